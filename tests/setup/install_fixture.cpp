/*
 * Builds the surroundings the step tests share and hands out one InstallSteps wired to them.
 * Message boxes go through a handler that records the request before the test's answer function
 * chooses the reply.
 */
#include "install_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

void WriteCompressed(const std::string& path, const std::string& content, char missing)
{
    QTemporaryDir work;
    const std::string original = work.filePath("original").toStdString();
    WriteFileBytes(original, content);
    ASSERT_EQ(QProcess::execute("mscompress", {QString::fromStdString(original)}), 0);
    std::string compressed = ReadFileBytes(original + "_");
    ASSERT_GE(compressed.size(), 14u);
    // The size check above guarantees that this header byte exists.
    compressed[9] = missing;
    WriteFileBytes(path, compressed);
}

InstallTest::InstallTest()
{
    QDir().mkpath(QString::fromStdString(Destination()));
    conversation.DdeService = "PROGMAN";
    conversation.DdeTopic = "PROGMAN";
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        shown.push_back(request);
        return answer(request);
    });
}

// The handler captured this, so it must be gone before the fixture is.
InstallTest::~InstallTest() { SetMessageBoxHandler({}); }

InstallSteps& InstallTest::Steps()
{
    // Built at the first call and then reused; changes to state between calls still reach it.
    if (!steps_)
        steps_ = std::make_unique<InstallSteps>(state, InstallTarget{medium.Dir(), Destination(), "My App"},
                                                progress, conversation);
    return *steps_;
}

void InstallTest::SetFiles(const std::vector<std::string>& names)
{
    state.file_list.Clear();
    for (const auto& name : names) state.file_list.Add(name);
}

std::vector<std::string> InstallTest::ShownTexts() const
{
    std::vector<std::string> texts;
    for (const auto& request : shown) texts.push_back(request.text);
    return texts;
}

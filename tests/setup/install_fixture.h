#pragma once
// What a test of the installation steps needs: a setup medium, a destination directory, the
// user's directories in a temporary place, a recording progress window and message boxes
// answered by the test.
#include "support/file_contents.h"
#include "setup/install_steps.h"
#include "platform/dde_client.h"
#include "platform/message_box.h"
#include "setup_medium.h"
#include "support/temp_config.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class RecordingProgress : public ProgressDisplay {
public:
    std::string caption, action;
    int minimum = 0, maximum = 100, position = 0, repaints = 0;
    bool shown = false, closed = false;

    void Show() override { shown = true; }
    void Close() override { closed = true; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetAction(const std::string& text) override { action = text; }
    int GaugeMinimum() const override { return minimum; }
    int GaugeMaximum() const override { return maximum; }
    void SetGaugeMaximum(int value) override { maximum = value; }
    void SetGaugePosition(int value) override { position = value; }
    void Repaint() override { ++repaints; }
};

// Compresses content into the file path with the COMPRESS-compatible tool, keeping
// missing (the expanded name's last character) in the header.
void WriteCompressed(const std::string& path, const std::string& content, char missing);

class InstallTest : public ::testing::Test {
protected:
    TempConfig config;
    SetupMedium medium;
    QTemporaryDir destinationDir;
    RecordingProgress progress;
    TDdeClientConv conversation;
    SetupState state;
    std::vector<MessageBoxRequest> shown;
    // Answers each message box; IDOK unless a test says otherwise.
    std::function<int(const MessageBoxRequest&)> answer = [](const MessageBoxRequest&) { return int(IDOK); };

    InstallTest();
    ~InstallTest() override;

    std::string Destination() const { return destinationDir.path().toStdString() + "/APP"; }
    std::string Installed(const std::string& name) const { return Destination() + "/" + name; }
    InstallSteps& Steps();
    void SetFiles(const std::vector<std::string>& names);
    std::vector<std::string> ShownTexts() const;

private:
    std::unique_ptr<InstallSteps> steps_;
};

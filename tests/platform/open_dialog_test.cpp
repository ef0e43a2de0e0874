#include "platform/open_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(OpenDialog, cancel_keeps_the_previous_file_name_and_a_choice_replaces_it)
{
    std::vector<OpenDialogRequest> requests;
    std::optional<std::string> answer = "/p/Project1.dpr";
    SetOpenDialogHandler([&](const OpenDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    TOpenDialog dialog;
    dialog.Title = "Open Delphi File";
    dialog.Filter = "Delphi Project|*.dpr";
    dialog.DefaultExt = "dpr";
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/p/Project1.dpr");
    answer.reset();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/p/Project1.dpr");
    SetOpenDialogHandler({});

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, "");
    EXPECT_EQ(requests[1].fileName, "/p/Project1.dpr");
    EXPECT_EQ(requests[1].title, "Open Delphi File");
    EXPECT_EQ(requests[1].filter, "Delphi Project|*.dpr");
    EXPECT_EQ(requests[1].defaultExt, "dpr");
}

} // namespace

namespace {

// The real dialog, answered by a timer that finds it once it is shown.
TEST(OpenDialog, real_dialog_shows_the_title_filters_and_default_extension)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath("Project1.DPR");
    QFile(chosen).open(QIODevice::WriteOnly);
    QString title, suffix;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog) continue;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    TOpenDialog open;
    open.Title = "Open Delphi File";
    open.Filter = "Delphi Project|*.dpr|Delphi Forms|*.dfm|Delphi Units|*.pas";
    open.DefaultExt = "dpr";
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, chosen.toStdString());
    EXPECT_EQ(title, "Open Delphi File");
    EXPECT_EQ(filters, (QStringList{"Delphi Project (*.dpr)", "Delphi Forms (*.dfm)", "Delphi Units (*.pas)"}));
    EXPECT_EQ(suffix, "dpr");
}

} // namespace

/*
 * Checks TOpenDialog on two levels: with a handler that stands in for the dialog and records each
 * request, and with the real Qt file dialog. Execute blocks while the real dialog is open, so
 * those tests set up a timer first, and its callback inspects and closes the dialog from within
 * the dialog's event loop. The handler is shared beyond the test that sets it and must be cleared
 * before the real dialog can appear.
 */
#include "platform/open_dialog.h"
#include "platform/pascal_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(OpenDialog, cancel_keeps_the_previous_file_name_and_a_choice_replaces_it)
{
    std::vector<OpenDialogRequest> requests;
    std::optional<std::string> answer = "/p/Project1.dpr";
    // The handler refers to two locals of this test. Resetting answer later therefore changes what
    // the next Execute gets: an empty optional stands for a cancelled dialog.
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
    // Without this, later tests would call a handler whose captured locals no longer exist.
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
    // Opening for writing creates the file, and the temporary QFile closes it at once, so the
    // dialog has an existing file to accept.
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
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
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
    // The filter text is read in pairs of description and pattern: six parts between bars become
    // three Qt filters.
    EXPECT_EQ(filters, (QStringList{"Delphi Project (*.dpr)", "Delphi Forms (*.dfm)", "Delphi Units (*.pas)"}));
    EXPECT_EQ(suffix, "dpr");
}

TEST(OpenDialog, real_dialog_columns_show_the_whole_size_type_and_date_of_a_file)
{
    QTemporaryDir dir;
    QFile project(dir.filePath("Shop.dpr"));
    project.open(QIODevice::WriteOnly);
    project.write(QByteArray(266, 'x'));
    project.close();
    QStringList clipped;
    bool loaded = false;
    // The folder is read in the background: look until its file is listed, then at the columns
    // once they have been laid out for it.
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QTreeView* view = dialog->findChild<QTreeView*>();
        if (!view) return;
        // QTreeView makes sizeHintForColumn protected, while the base class has it public; hence
        // the base pointer.
        const QAbstractItemView* entries = view;
        loaded = view->model()->rowCount(view->rootIndex()) > 0;
        // Until five seconds have passed, an empty listing means another look 20 ms later. After
        // that the callback goes on to close the dialog, so that the test fails on loaded and does
        // not hang.
        if (!loaded && waited.elapsed() < 5000) return;
        clipped.clear();
        // Column 0, the file name, is left out; the check is for the size, type and date columns
        // that follow it.
        for (int column = 1; column < view->header()->count(); ++column)
            if (entries->sizeHintForColumn(column) > view->header()->sectionSize(column))
                clipped << view->model()->headerData(column, Qt::Horizontal).toString();
        if (!clipped.isEmpty() && waited.elapsed() < 5000) return;
        dialog->reject();
    });
    poll.start(20);
    TOpenDialog open;
    open.Title = "Open Delphi File";
    open.Filter = "Delphi Project|*.dpr";
    open.FileName = PathFromQt(dir.filePath("Shop.dpr"));
    EXPECT_FALSE(open.Execute());
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(", ").toStdString();
}

} // namespace

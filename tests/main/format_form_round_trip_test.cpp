#include "main_window_fixture.h"

#include "platform/explorer_button.h"
#include "platform/help_window.h"
#include "scrivora/controls/color_combo_box.h"
#include "scrivora/main/format_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

void Pick(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

TEST_F(MainWindowTest, format_changes_survive_closing_and_restarting_the_program)
{
    Start();
    FormatFrm->show();
    Pick(FormatFrm->TopBox, 2);
    Pick(FormatFrm->SpaceBox, 1);
    FormatFrm->CheckBox5->click();
    FormatFrm->Comment1->click();
    Pick(FormatFrm->CommentColorBox, 12);
    FormatFrm->RadioButton2->click();
    FormatFrm->BorderButton3->click();
    Pick(FormatFrm->Line3C, 4);
    FormatFrm->CheckBox4->click();
    FormatFrm->TabbedNotebook1->setCurrentIndex(1);
    SetFontDialogHandler([](const FontDialogRequest&) {
        return FontChoice{"Courier New", 12, false, true, false, false, clMaroon};
    });
    FormatFrm->SpeedButton1->click();
    SetFontDialogHandler({});
    FormatFrm->DstList->findItems("begin", Qt::MatchExactly).at(0)->setSelected(true);
    FormatFrm->ExcludeBtn->click();
    FormatFrm->ExplorerButton3->click();
    EXPECT_FALSE(FormatFrm->isVisible());
    CloseAndFree();

    EXPECT_EQ(Setting("Margins", "Top"), "2");
    EXPECT_EQ(Setting("Fonts", "BName"), "Courier New");
    EXPECT_EQ(Setting("Fonts", "CColor"), "12");

    Start();
    FormatFrm->show();
    EXPECT_EQ(FormatFrm->TopBox->currentText().toStdString(), "1 in");
    EXPECT_EQ(FormatFrm->SpaceBox->currentText().toStdString(), "1.5 Lines");
    EXPECT_TRUE(FormatFrm->CheckBox5->isChecked());
    EXPECT_TRUE(FormatFrm->CheckBox4->isChecked());
    EXPECT_TRUE(FormatFrm->Comment1->Down());  // added to the default italic
    EXPECT_TRUE(FormatFrm->Comment2->Down());
    EXPECT_EQ(FormatFrm->CommentColor->Font.Color(), clBlue);
    EXPECT_TRUE(FormatFrm->RadioButton2->isChecked());
    EXPECT_TRUE(FormatFrm->BorderButton3->isChecked());
    EXPECT_EQ(FormatFrm->Line3C->currentText().toStdString(), "Date");
    EXPECT_EQ(FormatFrm->BaseColor->Font.Name(), "Courier New");
    EXPECT_EQ(FormatFrm->BaseColor->Font.Size(), 12);
    EXPECT_EQ(FormatFrm->BaseColor->Font.Style(), fsItalic);
    EXPECT_EQ(FormatFrm->BaseColor->Font.Color(), clMaroon);
    // The word lists are not stored: every start begins with all words chosen.
    EXPECT_EQ(FormatFrm->DstList->findItems("begin", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(FormatFrm->SrcList->count(), 0);
    FormatFrm->close();
}

TEST_F(MainWindowTest, format_button_shows_the_dialog_modally)
{
    Start();
    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        shownModal = FormatFrm->isVisible() && QApplication::activeModalWidget() == FormatFrm;
        FormatFrm->ExplorerButton3->click();
    });
    DocForm->FormatBtn->click();
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(FormatFrm->isVisible());
}

TEST_F(MainWindowTest, f1_in_the_format_dialog_opens_its_help_topic)
{
    SetApplicationHelpFile("SCRIVA.HLP");
    Start();
    FormatFrm->show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(FormatFrm, &f1);
    EXPECT_EQ(THelpWindow::Instance()->CurrentContext(), 1006);
    EXPECT_TRUE(messages.Shown().empty());
    THelpWindow::Instance()->close();
    FormatFrm->close();
}

} // namespace

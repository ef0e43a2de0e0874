/*
 * Lets a user edit a TDocSettings object that the dialog refers to but doesn't own. Construction
 * makes the controls and fills the sample panels; a later showing copies the fields into the
 * controls, and the handlers carry changes the other way. The four groups of the Fonts page share
 * one pair of routines, StyleChanged and ShowStyle, and a StyleGroup tells these which controls
 * and fields to work on. The settings object has to outlive the dialog.
 */
#pragma once
// The Format dialog: every listing option of the main window, edited in place (no OK or
// Cancel: each control writes its settings field at once). It also keeps the listing fonts,
// in its sample panels, and the reserved words that get the reserved-word format, in DstList;
// the listing pages read both from here.
#include "scrivora/source/doc_settings.h"
#include "platform/font_dialog.h"
#include "sample_panel.h"

#include <QDialog>
#include <cstdint>

// Pointer members need no more than these names. FontDialog1 is held by value, so its header has
// to be included above.
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TColorComboBox;
class TExplorerButton;

class TFormatFrm : public QDialog {
    Q_OBJECT
public:
    // Edits the main window's settings.
    TFormatFrm();
    explicit TFormatFrm(TDocSettings& settings, QWidget* parent = nullptr);

    // Components, by page.
    QFrame* Panel4 = nullptr;
    TExplorerButton* SpeedButton1 = nullptr;
    TExplorerButton* ExplorerButton3 = nullptr;
    // Holds the base font itself, from which the group samples take their name and size; it is
    // shown on the Fonts page alone.
    TSamplePanel* BaseColor = nullptr;
    QTabWidget* TabbedNotebook1 = nullptr;
    // Shared by the base and header fonts, and therefore loaded from the fields before each run.
    TFontDialog FontDialog1;

    // The four margin boxes and IndentBox are filled in inches or centimetres according to
    // Measure, and the settings keep the item's position.
    QComboBox* TopBox = nullptr;
    QComboBox* BottomBox = nullptr;
    QComboBox* LeftBox = nullptr;
    QComboBox* RightBox = nullptr;
    QComboBox* SpaceBox = nullptr;
    QComboBox* IndentBox = nullptr;
    QComboBox* EqualBox = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    // Built hidden: it is there to carry the bold font for routine names.
    TSamplePanel* ProcColor = nullptr;

    TColorComboBox* ReserveColorBox = nullptr;
    TColorComboBox* CommentColorBox = nullptr;
    TColorComboBox* MessageColorBox = nullptr;
    TColorComboBox* LineColorBox = nullptr;
    TExplorerButton* Reserve1 = nullptr;
    TExplorerButton* Reserve2 = nullptr;
    TExplorerButton* Comment1 = nullptr;
    TExplorerButton* Comment2 = nullptr;
    TExplorerButton* Message1 = nullptr;
    TExplorerButton* Message2 = nullptr;
    TExplorerButton* Line1 = nullptr;
    TExplorerButton* Line2 = nullptr;
    TSamplePanel* ReserveColor = nullptr;
    TSamplePanel* CommentColor = nullptr;
    TSamplePanel* MessageColor = nullptr;
    TSamplePanel* LineColor = nullptr;

    // The three buttons stand for Reserve 0, 1 and 2.
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;
    TExplorerButton* IncludeBtn = nullptr;
    TExplorerButton* IncAllBtn = nullptr;
    TExplorerButton* ExcludeBtn = nullptr;
    TExplorerButton* ExAllBtn = nullptr;

    QComboBox* Line1A = nullptr;
    QComboBox* Line1B = nullptr;
    QComboBox* Line1C = nullptr;
    // BorderButton1 to BorderButton4 stand for Border 0 to 3, one less than the number in the
    // name.
    QToolButton* BorderButton1 = nullptr;
    QToolButton* BorderButton2 = nullptr;
    QToolButton* BorderButton3 = nullptr;
    QToolButton* BorderButton4 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QComboBox* Line3B = nullptr;
    QComboBox* Line3C = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    TSamplePanel* HeaderColor = nullptr;

    // Colour index 0 to 15 of the colour boxes' order to a colour.
    static TColor ColorFromIndex(std::int16_t index);

    // Handlers.
    void FormCreate();
    // Runs when the program shows the dialog, not when the window system restores it; it goes back
    // to the Margins page and rereads the fields.
    void FormActivate();
    void TabbedNotebook1Click();
    void SpeedButton1Click();
    void ExplorerButton3Click();

    void TopBoxClick();
    void BottomBoxClick();
    void LeftBoxClick();
    void RightBoxClick();
    void SpaceBoxClick();
    void IndentBoxClick();
    void EqualBoxClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox9Click();
    void CheckBox10Click();

    void ReserveColorBoxChange();
    void CommentColorBoxClick();
    void MessageColorBoxClick();
    void LineColorBoxClick();
    void Reserve1Click();
    void Reserve2Click();
    void Comment1Click();
    void Comment2Click();
    void Message1Click();
    void Message2Click();
    void Line1Click();
    void Line2Click();

    // Serves RadioButton2 and RadioButton3 as well.
    void RadioButton1Click();
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExAllBtnClick();

    void Line1AClick();
    void Line1BClick();
    void Line1CClick();
    void Line3BClick();
    void Line3CClick();
    void BottomBorder1Click();
    void BottomBorder2Click();
    void BottomBorder3Click();
    void BottomBorder4Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox8Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One group of the Fonts page: its buttons, colour box, sample and fields.
    struct StyleGroup {
        TExplorerButton* bold;
        TExplorerButton* italic;
        TColorComboBox* colorBox;
        TSamplePanel* panel;
        // A reference, so an assignment through a group reaches the variable it was built on, even
        // through the const StyleGroup& that StyleChanged takes.
        std::int16_t& style;
        std::int16_t& color;
    };

    void BuildWindow();
    void BuildTopBar();
    QWidget* BuildMarginsPage();
    QWidget* BuildFontsPage();
    QWidget* BuildReservedPage();
    QWidget* BuildHeaderPage();
    void ConnectHandlers();

    // A group is returned by value, but it holds just pointers and references, so the temporary
    // one works on the same controls and fields.
    StyleGroup CommentGroup();
    StyleGroup ReservedGroup();
    StyleGroup MessageGroup();
    StyleGroup LineNumberGroup();
    void StyleChanged(const StyleGroup& group);
    void ShowStyle(const StyleGroup& group);
    void CommentStyleChanged() { StyleChanged(CommentGroup()); }
    void ReservedStyleChanged() { StyleChanged(ReservedGroup()); }
    void MessageStyleChanged() { StyleChanged(MessageGroup()); }
    void LineNumberStyleChanged() { StyleChanged(LineNumberGroup()); }
    void ShowCommentStyle() { ShowStyle(CommentGroup()); }
    void ShowReservedStyle() { ShowStyle(ReservedGroup()); }
    void ShowMessageStyle() { ShowStyle(MessageGroup()); }
    void ShowLineNumberStyle() { ShowStyle(LineNumberGroup()); }

    void FillReservedWords();
    void LoadListingFonts();
    void LoadProcFont();
    void GiveGroupsBaseFace();
    // Has to run before SetControlsFromFields, which can't select an item that isn't there yet.
    void FillMarginLists();
    void SetControlsFromFields();
    void TakeBaseFont();
    void TakeHeaderFont();

    static void MoveSelectedItems(QListWidget* source, QListWidget* target);
    static int FirstSelectedIndex(const QListWidget* list);
    void ReselectItem(QListWidget* list, int index);
    void UpdateMoveButtons();

    // Not owned. The handlers write through it at once, so closing the dialog has nothing to save
    // or undo.
    TDocSettings& settings_;
};

extern TFormatFrm* FormatFrm;

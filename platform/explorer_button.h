#pragma once
// The flat tool-bar button of the button kit: a caption with a bitmap above or beside it,
// raised only while the mouse is over it, optionally opening a drop-down menu instead of
// clicking, and optionally one of a group of buttons that stay down (GroupIndex).
#include <QPixmap>
#include <QToolButton>

class QMenu;

enum TButtonLayout { blGlyphTop, blGlyphLeft };

enum TButtonOption : unsigned {
    boPopupMark = 0x1,    // an arrow marks a button that opens a drop-down menu
    boMonoDisplay = 0x2,  // the bitmap shows without colour until the mouse is over it
};

class TExplorerButton : public QToolButton {
    Q_OBJECT
public:
    explicit TExplorerButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetBitmap(const QPixmap& bitmap);
    void SetLayout(TButtonLayout layout);
    void SetOptions(unsigned options);
    unsigned Options() const { return options_; }

    // A pressed button with a drop-down menu opens the menu below itself and does not click.
    void SetDropDownMenu(QMenu* menu);
    QMenu* DropDownMenu() const { return menu(); }

    // Buttons of one parent with the same non-zero group are exclusive: a click puts an up
    // button down and raises the others; a click on a down button raises it only when the
    // group allows all up. The click handler (clicked) runs after the state has changed.
    void SetGroupIndex(int groupIndex);
    int GroupIndex() const { return groupIndex_; }
    void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    bool AllowAllUp() const { return allowAllUp_; }
    // Follows the group rule and calls no click handler.
    void SetDown(bool down);
    bool Down() const { return isChecked(); }

protected:
    void nextCheckState() override;

private:
    void RaiseOthersOfGroup();
    void UpdateIcon();
    void UpdateMenuMark();

    QPixmap bitmap_;
    unsigned options_ = 0;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

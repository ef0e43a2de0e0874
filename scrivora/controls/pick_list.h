#pragma once
// A list box that draws its own items in one of four selection styles, expands tabs at tab
// stops given in average character widths, selects or clears every item of a multiple-selection
// list, and reports a move of the current item through OnChange.
//
// Items are texts kept as their bytes, each with its own picture (glyph); the list owns them, so
// clearing or refilling it frees every picture exactly once.
#include "platform/color.h"
#include "platform/string_list.h"
#include "scrivora/controls/control_hint.h"
#include "scrivora/controls/drag_control.h"

#include <QListWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

enum TSelectedStyle : std::uint8_t { psStandard, psCheckbox, psBoldText, psOwnerDraw };

// The owner-draw state of one item, as flags.
enum TOwnerDrawStateFlag : unsigned { odSelected = 0x1, odFocused = 0x10 };
using TOwnerDrawState = unsigned;

class TPickList;

using TNotifyEvent = std::function<void(TPickList& sender)>;
// Draws item index into rect; the canvas holds the list's font, and for a selected item the
// highlight colour as brush and the highlight text colour as pen, otherwise the list's colours.
using TDrawItemEvent = std::function<void(TPickList& control, QPainter& canvas, int index,
                                          const QRect& rect, TOwnerDrawState state)>;
// x and y in the list's client coordinates.
using TMouseMoveEvent =
    std::function<void(TPickList& sender, Qt::KeyboardModifiers shift, int x, int y)>;

// Writes text with its top-left corner at (x, y), as the platform's TextOut does.
void CanvasTextOut(QPainter& canvas, int x, int y, std::string_view text);

class TPickList : public QListWidget, public TDragTarget {
    Q_OBJECT
public:
    explicit TPickList(QWidget* parent = nullptr);

    // Items.
    int Count() const { return count(); }
    std::string Item(int index) const;
    QPixmap ItemGlyph(int index) const;
    // Adds at the end, or at its sorted place when Sorted; returns the index it went to.
    int AddItem(std::string_view text, const QPixmap& glyph = {});
    void ClearItems() { clear(); }
    std::vector<std::string> ItemTexts() const;

    // The current item (for multiple selection: the one with the focus), -1 when none.
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // Selects or deselects every item of a multiple-selection list; fires no click event.
    void SelectAll();
    void ClearSelection();

    // Properties.
    std::int16_t ItemHeight() const { return itemHeight_; }
    void SetItemHeight(std::int16_t height);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extendedSelect);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    const std::string& Hint() const { return hint_.Hint(); }
    void SetHint(std::string_view hint) { hint_.SetHint(*this, hint); }
    bool ShowHint() const { return hint_.ShowHint(); }
    void SetShowHint(bool show) { hint_.SetShowHint(*this, show); }
    // The width the rows may take beyond the visible width, reached by the horizontal scroll bar.
    int HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(int pixels);

    bool UseTabStops() const { return useTabStops_; }
    void SetUseTabStops(bool use);
    TSelectedStyle SelectedStyle() const { return selectedStyle_; }
    void SetSelectedStyle(TSelectedStyle style);
    // Tab stops in average character widths, separated by ";". Throws Exception with
    // "<token> is an invalid tab stop"; the stops before the invalid one are kept.
    std::string TabStops() const;
    void SetTabStops(std::string_view text);

    // Events.
    TNotifyEvent OnClick, OnDblClick, OnChange;
    TDrawItemEvent OnDrawItem;
    TMouseMoveEvent OnMouseMove;

    // A drag over the list gives x and y in its client area.
    QWidget& DragControl() override { return *this; }
    QWidget& DragClient() override { return *viewport(); }

    // Shows or removes an inverted band 5 pixels wide over the full height at client x:
    // inverting the same x twice removes it.
    void InvertLine(int x);

    // Draws one item as the selected style says (called for every visible item).
    void DrawItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state);

protected:
    virtual void Click();
    virtual void Change();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void ApplySelectionMode();
    void ApplyItemSize();
    void PrepareCanvas(QPainter& canvas, TOwnerDrawState state) const;
    std::vector<int> TabPositions(QPainter& canvas) const;
    // Tabs are measured from the left edge of the row, the client area's left when not scrolled;
    // the positions are taken from the list's font before the item's style changes it.
    void WriteItemText(QPainter& canvas, const QRect& rect, int x, int index,
                       const std::vector<int>& tabPositions) const;
    void DrawCheckboxItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state);
    void DrawBoldItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state);
    void DrawInheritedItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state);
    int SortedPlace(std::string_view text) const;

    bool useTabStops_ = true;
    TSelectedStyle selectedStyle_ = psCheckbox;
    std::int16_t lastItemIndex_ = -1;
    TStringList tabStopList_;
    std::vector<std::int32_t> tabStopUnits_;

    std::int16_t itemHeight_ = 16;
    bool sorted_ = false;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    TControlHint hint_;
    int horizontalExtent_ = 0;
    bool selectionMoved_ = false;
    std::vector<int> invertedLines_;
};

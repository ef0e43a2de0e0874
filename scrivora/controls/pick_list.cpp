/*
 * Extends Qt's list widget with rows it draws itself, tab-aligned text, sorted insertion and click
 * and change callbacks. The delegate sends rows to DrawItem, except in the psStandard style, and
 * DrawItem prepares the canvas before it picks the drawing for the style. Item text is kept as
 * bytes beside the text Qt shows, and sorting and the list's own drawing go by those bytes. The
 * press, release, move and key handlers clear selectionMoved_, run Qt's handling and then call
 * Click if the selection signals have set the flag; Click in turn decides on Change.
 */
#include "scrivora/controls/pick_list.h"

#include "platform/exception.h"
#include "platform/pascal_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Holds the item's stored bytes. Item reads them back from here, so the text returned does not
// depend on a conversion back from the displayed QString.
constexpr int kRawTextRole = Qt::UserRole;
constexpr int kDefaultTabWidthInChars = 8;
constexpr int kInvertedLineWidth = 5;

Exception InvalidTabStop(std::string_view token)
{
    return Exception(std::string(token) + " is an invalid tab stop");
}

std::int32_t TabStopValue(std::string_view token)
{
    const auto value = StrToIntOrNothing(token);
    if (!value) throw InvalidTabStop(token);
    return *value;
}

// Hands the drawing of every item to the list, as an owner-drawn list box does.
class PickListDelegate : public QStyledItemDelegate {
public:
    // The list is also the QObject parent and so deletes the delegate, which keeps list_ valid for
    // as long as the delegate is in use.
    explicit PickListDelegate(TPickList& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // This style leaves the row to Qt, so DrawItem and with it OnDrawItem are not called.
        if (list_.SelectedStyle() == psStandard)
            return QStyledItemDelegate::paint(painter, option, index);
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocused;
        // DrawItem changes the pen, brush and font, and a handler may change more; restoring keeps
        // that out of the focus frame and the rows painted next.
        painter->save();
        list_.DrawItem(*painter, index.row(), option.rect, state);
        painter->restore();
        if (state & odFocused) DrawFocusRect(*painter, option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A positive extent replaces the measured text width and so sets how far the list scrolls
        // sideways. The height comes from ItemHeight alone, whatever the font.
        const int width = list_.HorizontalExtent() > 0
                              ? list_.HorizontalExtent()
                              : QStyledItemDelegate::sizeHint(option, index).width();
        return {width, list_.ItemHeight()};
    }

private:
    static void DrawFocusRect(QPainter& painter, const QRect& rect)
    {
        painter.save();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // White combined by exclusive-or flips the pixels beneath, so the dotted frame does not
        // need to know the row's colour.
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }

    TPickList& list_;
};

// The platform's tabbed text output: a tab moves to the next stop right of the pen, measured
// from origin; one stop alone gives the interval of repeated stops; past the last stop, and
// without stops, tabs fall every defaultWidth.
void TabbedTextOut(QPainter& canvas, int x, int y, const QString& text,
                   const std::vector<int>& positions, int origin, int defaultWidth)
{
    int interval = defaultWidth;
    std::vector<int> stops = positions;
    if (stops.size() == 1) {
        // A single stop that is zero or negative is dropped and the default interval stays, which
        // keeps a bad stop from becoming the divisor below.
        if (stops.front() > 0) interval = stops.front();
        stops.clear();
    }
    const QFontMetrics metrics = canvas.fontMetrics();
    int pen = x;
    qsizetype start = 0;
    // The test includes the end of the text: after a trailing tab, start equals the size, the last
    // segment is empty and the loop ends at the break.
    while (start <= text.size()) {
        qsizetype tab = text.indexOf(u'\t', start);
        const QString segment = text.mid(start, tab < 0 ? -1 : tab - start);
        canvas.drawText(pen, y + metrics.ascent(), segment);
        pen += metrics.horizontalAdvance(segment);
        if (tab < 0) break;
        // Takes the first listed stop that fits, so the search relies on the stops being in
        // ascending order. Without one, the pen goes to the next multiple of the interval: with
        // origin 0 and interval 50, a pen at 60 moves to (60 / 50 + 1) * 50 = 100, and a pen
        // already at 100 moves on to 150.
        const auto next = std::find_if(stops.begin(), stops.end(),
                                       [&](int stop) { return origin + stop > pen; });
        if (next != stops.end()) pen = origin + *next;
        else pen = origin + ((pen - origin) / interval + 1) * interval;
        start = tab + 1;
    }
}

}  // namespace

void CanvasTextOut(QPainter& canvas, int x, int y, std::string_view text)
{
    // Here y is the top of the text, while QPainter expects the baseline; adding the ascent
    // converts one into the other.
    canvas.drawText(x, y + canvas.fontMetrics().ascent(), TextToQt(text));
}

TPickList::TPickList(QWidget* parent) : QListWidget(parent)
{
    // setItemDelegate does not take ownership; the delegate is freed as a child of the list.
    setItemDelegate(new PickListDelegate(*this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    ApplySelectionMode();
    SetColor(color_);
    // Both signals also fire for changes made by the program. They only set the flag, and as the
    // input handlers clear it before Qt's handling, a change by code outside those handlers raises
    // no Click.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { selectionMoved_ = true; });
    connect(this, &QListWidget::currentRowChanged, this, [this] { selectionMoved_ = true; });
}

// An index outside the list gives an empty string, since item() returns null for it.
std::string TPickList::Item(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kRawTextRole).toByteArray().toStdString() : std::string();
}

QPixmap TPickList::ItemGlyph(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

// Binary search for the place behind all texts that compare equal, so equal items keep the order
// they were added in. Adding "b" to a, b, b, c: middle 2 is "b", so low becomes 3; middle 3 is
// "c", so high becomes 3, and the result is 3. The list must already be sorted.
int TPickList::SortedPlace(std::string_view text) const
{
    int low = 0, high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareText(Item(middle), text) <= 0) low = middle + 1;
        else high = middle;
    }
    return low;
}

int TPickList::AddItem(std::string_view text, const QPixmap& glyph)
{
    const std::string stored = CutText(text);
    auto* entry = new QListWidgetItem(TextToQt(stored));
    entry->setData(kRawTextRole, QByteArray::fromStdString(stored));
    if (!glyph.isNull()) entry->setData(Qt::DecorationRole, glyph);
    // The place is searched with the shortened text, the same one later searches will compare. In
    // a sorted list the returned index is therefore often not the last row.
    const int index = sorted_ ? SortedPlace(stored) : count();
    insertItem(index, entry);
    return index;
}

std::vector<std::string> TPickList::ItemTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count()));
    for (int index = 0; index < count(); ++index) texts.push_back(Item(index));
    return texts;
}

void TPickList::SetItemIndex(int index)
{
    // An index outside the list means no current row. With MultiSelect the selected items stay
    // selected.
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        if (!multiSelect_) clearSelection();
        return;
    }
    // With MultiSelect only the current row moves and the selection is left alone; otherwise the
    // row becomes the one selected item.
    setCurrentRow(index, multiSelect_ ? QItemSelectionModel::NoUpdate
                                      : QItemSelectionModel::ClearAndSelect);
}

bool TPickList::Selected(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry && entry->isSelected();
}

void TPickList::SetSelected(int index, bool selected)
{
    if (QListWidgetItem* entry = item(index)) entry->setSelected(selected);
}

int TPickList::SelCount() const { return static_cast<int>(selectedItems().size()); }

void TPickList::SelectAll()
{
    // ExtendedSelect alone passes the first test, but ApplySelectionMode keeps single selection
    // until MultiSelect is set, so the second test still stops it.
    if (!(multiSelect_ || extendedSelect_) || selectionMode() == SingleSelection) return;
    selectAll();
}

void TPickList::ClearSelection()
{
    if (!(multiSelect_ || extendedSelect_) || selectionMode() == SingleSelection) return;
    clearSelection();
}

void TPickList::SetItemHeight(std::int16_t height)
{
    itemHeight_ = std::max<std::int16_t>(1, height);
    ApplyItemSize();
}

void TPickList::SetSorted(bool sorted)
{
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    // Switching sorting off leaves the items in their present order.
    if (!sorted_ || count() < 2) return;
    std::vector<QListWidgetItem*> entries;
    while (count() > 0) entries.push_back(takeItem(0));
    // takeItem hands each entry over to this method and addItem gives it back, so the entries
    // survive with their glyphs. The stable sort keeps equal texts in their earlier order, as
    // SortedPlace does for added ones.
    std::stable_sort(entries.begin(), entries.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
        return CompareText(a->data(kRawTextRole).toByteArray().toStdString(),
                           b->data(kRawTextRole).toByteArray().toStdString()) < 0;
    });
    for (QListWidgetItem* entry : entries) addItem(entry);
}

void TPickList::SetMultiSelect(bool multiSelect)
{
    multiSelect_ = multiSelect;
    ApplySelectionMode();
}

void TPickList::SetExtendedSelect(bool extendedSelect)
{
    extendedSelect_ = extendedSelect;
    ApplySelectionMode();
}

void TPickList::ApplySelectionMode()
{
    // ExtendedSelect counts only together with MultiSelect; its value is kept and takes effect
    // when MultiSelect is switched on.
    if (!multiSelect_) setSelectionMode(SingleSelection);
    else setSelectionMode(extendedSelect_ ? ExtendedSelection : MultiSelection);
}

void TPickList::SetColor(TColor color)
{
    color_ = color;
    QPalette colours = palette();
    // The palette colours what Qt paints itself, such as the area below the last row, while the
    // list's own row drawing reads color_. Both have to be set together.
    colours.setColor(QPalette::Base, ToQColor(color));
    setPalette(colours);
}

void TPickList::SetFontColor(TColor color)
{
    fontColor_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(color));
    setPalette(colours);
}

void TPickList::SetHorizontalExtent(int pixels)
{
    horizontalExtent_ = std::max(0, pixels);
    setHorizontalScrollBarPolicy(horizontalExtent_ > 0 ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    ApplyItemSize();
}

// Uniform rows keep their first measured size: tell the view the sizes changed.
void TPickList::ApplyItemSize()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void TPickList::SetUseTabStops(bool use)
{
    if (useTabStops_ == use) return;
    useTabStops_ = use;
    viewport()->update();
}

void TPickList::SetSelectedStyle(TSelectedStyle style)
{
    if (selectedStyle_ == style) return;
    selectedStyle_ = style;
    viewport()->update();
}

std::string TPickList::TabStops() const
{
    std::string joined;
    // Joins the stored pieces of text, not the numbers made from them.
    for (std::size_t i = 0; i < tabStopList_.Count(); ++i) {
        if (i > 0) joined += ';';
        joined += tabStopList_[i];
    }
    return joined;
}

void TPickList::SetTabStops(std::string_view text)
{
    tabStopList_.Clear();
    tabStopUnits_.clear();
    if (text.empty()) return;
    std::string token;
    const auto keep = [this](const std::string& stop) {
        // The conversion comes before both additions, so a token that is no number throws without
        // entering either list and the two stay in step. For "10;x;30" the stop 10 remains and 30
        // is never reached.
        const std::int32_t value = TabStopValue(stop);
        tabStopList_.Add(stop);
        tabStopUnits_.push_back(value);
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A semicolon in first place is not a separator but becomes part of the first token. Two
        // in a row hand an empty token to keep.
        if (text[at] == ';' && at > 0) {
            keep(token);
            token.clear();
        } else {
            token += text[at];
        }
    }
    keep(token);
    viewport()->update();
}

void TPickList::InvertLine(int x)
{
    // Acts as a switch: a second call with the same x removes the line. No x is therefore listed
    // twice, which would invert its pixels back again in paintEvent.
    const auto shown = std::find(invertedLines_.begin(), invertedLines_.end(), x);
    if (shown != invertedLines_.end()) invertedLines_.erase(shown);
    else invertedLines_.push_back(x);
    viewport()->update();
}

void TPickList::PrepareCanvas(QPainter& canvas, TOwnerDrawState state) const
{
    const bool selected = (state & odSelected) != 0;
    canvas.setFont(font());
    canvas.setBrush(ToQColor(selected ? clHighlight : color_));
    canvas.setPen(ToQColor(selected ? clHighlightText : fontColor_));
}

void TPickList::DrawItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state)
{
    // Has to come first: the inherited drawing and OnDrawItem rely on the font, brush and pen set
    // here, while the checkbox and bold styles replace the highlight colours with the plain ones.
    PrepareCanvas(canvas, state);
    switch (selectedStyle_) {
    case psCheckbox: return DrawCheckboxItem(canvas, index, rect, state);
    case psBoldText: return DrawBoldItem(canvas, index, rect, state);
    case psStandard:
    case psOwnerDraw: return DrawInheritedItem(canvas, index, rect, state);
    }
}

void TPickList::DrawInheritedItem(QPainter& canvas, int index, const QRect& rect,
                                  TOwnerDrawState state)
{
    // A handler takes over the whole row, background included.
    if (OnDrawItem) return OnDrawItem(*this, canvas, index, rect, state);
    canvas.fillRect(rect, canvas.brush());
    CanvasTextOut(canvas, rect.left() + 2, rect.top(), Item(index));
}

// Tab positions from the list's font before any style change, measured from the client area.
std::vector<int> TPickList::TabPositions(QPainter& canvas) const
{
    const int average = QFontMetrics(canvas.font()).averageCharWidth();
    std::vector<int> positions;
    positions.reserve(tabStopUnits_.size());
    for (const std::int32_t units : tabStopUnits_) {
        // Stops are given in average character widths: 4 units at 6 pixels make 24. The product is
        // formed in 64 bits so it cannot overflow, then limited to the 16-bit range, so 10000
        // units at 6 pixels give 32767.
        const long long pixels = static_cast<long long>(units) * average;
        positions.push_back(static_cast<int>(std::clamp<long long>(pixels, -32768, 32767)));
    }
    return positions;
}

void TPickList::WriteItemText(QPainter& canvas, const QRect& rect, int x, int index,
                              const std::vector<int>& tabPositions) const
{
    const int y = rect.top();
    const QString text = TextToQt(Item(index));
    if (!useTabStops_) return void(canvas.drawText(x, y + canvas.fontMetrics().ascent(), text));
    // Measured with the list's font and not the canvas font, which may be bold by now; this way
    // the default tabs fall in the same columns in bold and plain rows.
    const int average = QFontMetrics(font()).averageCharWidth();
    TabbedTextOut(canvas, x, y, text, tabPositions, rect.left(), kDefaultTabWidthInChars * average);
}

void TPickList::DrawCheckboxItem(QPainter& canvas, int index, const QRect& rect,
                                 TOwnerDrawState state)
{
    const std::vector<int> tabPositions = TabPositions(canvas);
    const int left = rect.left(), top = rect.top(), height = itemHeight_;
    const QColor text = ToQColor(fontColor_);
    canvas.fillRect(rect, ToQColor(color_));
    canvas.setBrush(ToQColor(color_));
    canvas.setPen(text);
    // With a height of 16 at left 0 and top 0, the box starts at (2, 1) and its far edges lie at
    // 15 and 14, which is where the two lines of the cross end. The text then starts at 16 + 4 =
    // 20.
    canvas.drawRect(left + 2, top + 1, height - 3, height - 3);
    if (state & odSelected) {
        canvas.drawLine(left + 2, top + 1, left + height - 1, top + height - 2);
        canvas.drawLine(left + height - 1, top + 1, left + 2, top + height - 2);
    }
    WriteItemText(canvas, rect, left + height + 4, index, tabPositions);
}

void TPickList::DrawBoldItem(QPainter& canvas, int index, const QRect& rect,
                             TOwnerDrawState state)
{
    // Must be taken before the bold font is set, or the stops of selected rows would be computed
    // from other character widths than those of plain rows.
    const std::vector<int> tabPositions = TabPositions(canvas);
    canvas.fillRect(rect, ToQColor(color_));
    canvas.setPen(ToQColor(fontColor_));
    QFont styled = canvas.font();
    styled.setBold((state & odSelected) != 0);
    canvas.setFont(styled);
    WriteItemText(canvas, rect, rect.left() + 2, index, tabPositions);
}

void TPickList::Click()
{
    if (OnClick) OnClick(*this);
    // The row is read after OnClick, so a handler that moves it is taken into account. Clicking
    // the row last reported raises OnClick alone. SetItemIndex does not update lastItemIndex_, so
    // after a move by code the next click is still compared with the row last reported.
    if (ItemIndex() != lastItemIndex_) Change();
}

void TPickList::Change()
{
    // Stored before the handler runs, so that a Click raised inside OnChange on the same row does
    // not report the change again.
    lastItemIndex_ = static_cast<std::int16_t>(ItemIndex());
    if (OnChange) OnChange(*this);
}

// The list box reports every press on an item as a selection change, even on the current one,
// and every other change of the selection by the user: a press or release on the empty part,
// a release that keeps one of several selected items.
void TPickList::mousePressEvent(QMouseEvent* event)
{
    selectionMoved_ = false;
    QListWidget::mousePressEvent(event);
    // The flag covers presses that change the selection, and itemAt adds the press on an item that
    // changes nothing.
    if (event->button() == Qt::LeftButton && (selectionMoved_ || itemAt(event->position().toPoint()))) Click();
}

void TPickList::mouseReleaseEvent(QMouseEvent* event)
{
    selectionMoved_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (selectionMoved_) Click();
}

// A single-selection list box keeps its highlighted item whatever modifier is held: where the
// view would take it away (Ctrl with a click or the space bar), it selects it again.
QItemSelectionModel::SelectionFlags TPickList::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Only single selection is adjusted; in the other modes Ctrl may still deselect an item.
    if (selectionMode() == SingleSelection && command.testFlag(QItemSelectionModel::Deselect))
        command = (command & ~QItemSelectionModel::Deselect) | QItemSelectionModel::ClearAndSelect;
    return command;
}

void TPickList::mouseMoveEvent(QMouseEvent* event)
{
    selectionMoved_ = false;
    QListWidget::mouseMoveEvent(event);
    // Mouse tracking also delivers moves with no button held, so a drag with the left button is
    // required for a Click. OnMouseMove runs for every move, after any Click.
    if (selectionMoved_ && (event->buttons() & Qt::LeftButton)) Click();
    const QPoint at = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(*this, event->modifiers(), at.x(), at.y());
}

void TPickList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
}

void TPickList::keyPressEvent(QKeyEvent* event)
{
    selectionMoved_ = false;
    QListWidget::keyPressEvent(event);
    // Keys that leave both selection and current row as they were raise nothing.
    if (selectionMoved_) Click();
}

void TPickList::paintEvent(QPaintEvent* event)
{
    // The rows must be painted first, because the lines invert the pixels they find.
    QListWidget::paintEvent(event);
    if (invertedLines_.empty()) return;
    QPainter painter(viewport());
    // This mode inverts what is there and ignores the fill colour, so black has no effect of its
    // own. Each line is centred on its x: 100 covers the columns 98 to 102.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const int x : invertedLines_)
        painter.fillRect(x - kInvertedLineWidth / 2, 0, kInvertedLineWidth,
                         viewport()->height(), Qt::black);
}

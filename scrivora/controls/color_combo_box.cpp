/*
 * Shows a drop-down list of colours, each drawn as a swatch and a name. GetColor supplies both for
 * the list, the selection and the painting: it reads the standard table, then lets OnGetColor
 * change the result. FillColors builds the items, while SetSelectedColor and UserSelected keep
 * selectedColor_ and the current item in step. The open list and the closed box both draw through
 * PaintPrepared, so they look alike. Colours are compared after ColorToRGB, so a system colour
 * matches an item with the same resolved value.
 */
#include "color_combo_box.h"

#include "platform/pascal_text.h"
#include "platform/standard_colors.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>

namespace {

// Applies while pictureWidth_ is negative; zero is a valid width and means no swatch.
constexpr std::int16_t kDefaultPictureWidth = 32;

// System colours resolve to their current value; others keep theirs.
TColor ColorToRGB(TColor color) { return color < 0 ? FromQColor(ToQColor(color)) : color; }

} // namespace

// Passes the drawing of list rows back to the box. The box is also its parent and deletes it, so
// box_ needs no ownership here.
class TCustomColorComboBox::ItemDelegate : public QStyledItemDelegate {
public:
    explicit ItemDelegate(TCustomColorComboBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // PaintPrepared changes pen, brush and clipping, which must not carry over to the next row
        // of the view's painter.
        painter->save();
        painter->setFont(box_->font());
        box_->PaintPrepared(*painter, index.row(), option.rect,
                            option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), box_->ItemHeight()};
    }

private:
    TCustomColorComboBox* box_;
};

TCustomColorComboBox::TCustomColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The drop-down list shows 8 items and scrolls, also in styles that would open it as a
    // menu of every item.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(8);
    setItemDelegate(new ItemDelegate(this));
    // Qt emits activated only for a choice by the user, so the setCurrentIndex calls in FillColors
    // and SetSelectedColor raise neither Click nor Change.
    connect(this, &QComboBox::activated, this, &TCustomColorComboBox::UserSelected);
    FillColors();
}

std::int16_t TCustomColorComboBox::GetPictureWidth() const
{
    return pictureWidth_ < 0 ? kDefaultPictureWidth : pictureWidth_;
}

void TCustomColorComboBox::SetPictureWidth(std::int16_t width)
{
    if (width == pictureWidth_) return;
    pictureWidth_ = width;
    update();
}

void TCustomColorComboBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    updateGeometry();
}

QSize TCustomColorComboBox::sizeHint() const
{
    const QSize text = QComboBox::sizeHint();
    // Mirrors the spacing in DrawItem: the swatch and the 3 pixels after it, then 3 at either
    // edge. The default width of 32 thus adds 35 + 6 = 41 pixels.
    const int swatch = GetPictureWidth() > 0 ? GetPictureWidth() + 3 : 0;
    return {text.width() + swatch + 6, std::max(text.height(), itemHeight_ + 4)};
}

QSize TCustomColorComboBox::minimumSizeHint() const { return sizeHint(); }

std::int16_t TCustomColorComboBox::GetColorNum()
{
    std::int16_t num = 16;
    if (OnGetColorNum) OnGetColorNum(this, num);
    return num;
}

// Both references are in-out: for an index outside the table they keep the caller's values unless
// OnGetColor changes them. For a table index the handler sees the standard colour and name first.
void TCustomColorComboBox::GetColor(std::int16_t index, TColor& color, std::string& colorName)
{
    if (index >= 0 && index < std::int16_t(kStandardColors.size())) {
        color = kStandardColors[index].value;
        colorName = kStandardColors[index].name;
    }
    if (OnGetColor) {
        OnGetColor(this, index, color, colorName);
        colorName = CutText(colorName);
    }
}

void TCustomColorComboBox::FillColors()
{
    const TColor wanted = ColorToRGB(selectedColor_);
    int found = -1;
    clear();
    // One colour and one name for the whole loop: an index the table lacks repeats the
    // values of the item before it.
    TColor color = clBlack;
    std::string name;
    const std::int16_t count = GetColorNum();
    for (std::int16_t i = 0; i < count; ++i) {
        GetColor(i, color, name);
        addItem(TextToQt(name));
        // A later match replaces an earlier one, so among equal colours the last is selected; with
        // no match, -1 leaves nothing selected.
        if (ColorToRGB(color) == wanted) found = i;
    }
    setCurrentIndex(found);
}

void TCustomColorComboBox::SetSelectedColor(TColor value)
{
    selectedColor_ = value;
    const TColor wanted = ColorToRGB(value);
    TColor color = ~wanted;
    std::string name;
    // Searches from the last item to the first, so equal colours resolve to the same item as in
    // FillColors. In an empty list the single pass runs with i at -1, and nothing is selected
    // either way.
    int i = count();
    do {
        --i;
        GetColor(std::int16_t(i), color, name);
    } while (i > 0 && ColorToRGB(color) != wanted);
    setCurrentIndex(ColorToRGB(color) == wanted ? i : -1);
}

void TCustomColorComboBox::UserSelected()
{
    if (currentIndex() >= 0) {
        std::string name;
        // Writes straight into selectedColor_, unresolved, so a system colour stays one. This
        // comes before the signals so that their receivers find the new colour in place.
        GetColor(std::int16_t(currentIndex()), selectedColor_, name);
    }
    emit Click();
    emit Change();
}

void TCustomColorComboBox::PaintPrepared(QPainter& painter, int index, const QRect& rect,
                                         bool selected)
{
    const QPalette& colors = palette();
    painter.setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setBrush(selected ? colors.highlight() : QBrush(ToQColor(clWindow)));
    DrawItem(painter, index, rect, selected);
    // Runs after the standard drawing, so whatever the handler paints lies on top.
    if (OnDrawItem) OnDrawItem(this, index, rect, selected);
}

void TCustomColorComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool)
{
    // Item rectangles run from left to right + width, as the class library counts them.
    int left = rect.left() + 3;
    const int right = rect.left() + rect.width() - 3;
    const int top = rect.top(), bottom = rect.top() + rect.height();
    TColor color = clBlack;
    std::string name;
    GetColor(std::int16_t(index), color, name);
    const QPen textPen = painter.pen();
    if (GetPictureWidth() > 0) {
        const QBrush brush = painter.brush();
        const QRect swatch(left, top + 2, GetPictureWidth(), bottom - top - 4);
        painter.setPen(QPen(Qt::black));
        painter.setBrush(ToQColor(color));
        // A one-pixel outline makes drawRect cover one pixel more each way than its rectangle;
        // shrinking by one makes it fill the swatch exactly.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setBrush(brush);
        // With rect.left() at 0 and a width of 32, the swatch starts at 3 and the text at 3 + 32 +
        // 3 = 38.
        left = swatch.left() + swatch.width() + 3;
    }
    const QRect textRect(left, top, right - left, bottom - top);
    if (textRect.width() <= 0) return;
    painter.fillRect(textRect, painter.brush());
    painter.setPen(textPen);
    const QString text = TextToQt(name);
    // Centres the line vertically: a 20-pixel item and a 14-pixel font give top + 3. drawText
    // takes the baseline, hence the ascent added below.
    const int y = top + (bottom - top - painter.fontMetrics().height()) / 2;
    painter.setClipRect(textRect);
    painter.drawText(QPoint(left, y + painter.fontMetrics().ascent()), text);
    painter.setClipping(false);
}

void TCustomColorComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style is to draw just the frame and arrow; the name comes from PaintPrepared, next to
    // its swatch.
    option.currentText.clear();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    if (currentIndex() < 0) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The closed box uses the highlight colours while it has the focus, as a selected row does in
    // the list.
    PaintPrepared(painter, currentIndex(), field, hasFocus());
}

/*
 * Checks the colour combo box through its public calls, sent key events and pictures of single
 * items. Two tables give the expected names and values by row. Several tests rest on the selected
 * colour and the selected row being separate: a colour without a row is still kept, and FillColors
 * looks for the row of the kept colour again. DrawableBox opens item drawing to the tests and
 * counts paint events.
 */
#include "scrivora/controls/color_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

const char* const kNames[16] = {"Black", "Maroon", "Green", "Olive", "Navy", "Purple",
                                "Teal", "Gray", "Silver", "Red", "Lime", "Yellow",
                                "Blue", "Fuchsia", "Aqua", "White"};
// Same order as kNames. Red is the lowest byte: Maroon is 0x000080 and Navy 0x800000.
const TColor kValues[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                            0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

class DrawableBox : public TColorComboBox {
public:
    using TColorComboBox::DrawItem;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TColorComboBox::paintEvent(event);
    }
};

// Draws one item on white, as the list does for an unselected item.
QImage DrawnItem(DrawableBox& box, int index)
{
    QImage image(100, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    box.DrawItem(painter, index, image.rect(), false);
    return image;
}

// Returns the leftmost column with a pixel of grey below 128, or -1 if there is none. Pure red has
// grey 87 and counts as dark too, so this finds the text only when no swatch is drawn.
int FirstDarkColumn(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

} // namespace

TEST(ColorComboBox, new_box_lists_16_colours_in_table_order_and_selects_black)
{
    TColorComboBox box;
    ASSERT_EQ(box.count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(box.itemText(i).toStdString(), kNames[i]) << i;
        // No table value is -1, so a GetColor that leaves color untouched fails the comparison.
        TColor color = -1;
        std::string name;
        box.GetColor(std::int16_t(i), color, name);
        EXPECT_EQ(color, kValues[i]) << i;
    }
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(box.SelectedColor(), clBlack);
}

TEST(ColorComboBox, selected_colour_selects_matching_item_or_none)
{
    // The system colour depends on the current palette, so its row is worked out here: 15 where
    // windows are white, and -1 where the table lacks the colour.
    const TColor windowRgb = FromQColor(ToQColor(clWindow));
    int windowItem = -1;
    for (int i = 0; i < 16; ++i)
        if (kValues[i] == windowRgb) windowItem = i;
    struct Case {
        const char* label;
        TColor color;
        int itemIndex;
    };
    const std::vector<Case> cases = {
        {"navy", clNavy, 4},
        {"white, the last item", clWhite, 15},
        {"black, the first item", clBlack, 0},
        {"outside the table", 0x00123456, -1},
        {"system colour by its current value", clWindow, windowItem},
    };
    for (const Case& c : cases) {
        TColorComboBox box;
        box.SetSelectedColor(c.color);
        // The colour is kept as given, even when no row matches or when it is a system colour.
        EXPECT_EQ(box.SelectedColor(), c.color) << c.label;
        EXPECT_EQ(box.ItemIndex(), c.itemIndex) << c.label;
    }
}

TEST(ColorComboBox, user_pick_holds_new_colour_before_click_and_change)
{
    TColorComboBox box;
    box.SetItemIndex(3);
    std::vector<std::string> events;
    QObject::connect(&box, &TCustomColorComboBox::Click, [&] {
        events.push_back("click " + std::to_string(box.SelectedColor()));
    });
    QObject::connect(&box, &TCustomColorComboBox::Change, [&] {
        events.push_back("change " + std::to_string(box.SelectedColor()));
    });
    // Moves from row 3, Olive, to row 4, Navy. Each handler records the colour it sees, so a
    // signal sent before the update would log the old one.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&box, &down);
    EXPECT_EQ(box.ItemIndex(), 4);
    const std::string navy = std::to_string(clNavy);
    EXPECT_EQ(events, (std::vector<std::string>{"click " + navy, "change " + navy}));
}

TEST(ColorComboBox, code_selection_fires_no_click_or_change)
{
    TColorComboBox box;
    int events = 0;
    QObject::connect(&box, &TCustomColorComboBox::Click, [&] { ++events; });
    QObject::connect(&box, &TCustomColorComboBox::Change, [&] { ++events; });
    box.SetSelectedColor(clRed);
    box.SetItemIndex(4);
    EXPECT_EQ(events, 0);
    // SetItemIndex moved the row to Navy but leaves the selected colour alone.
    EXPECT_EQ(box.SelectedColor(), clRed);
}

TEST(ColorComboBox, equal_colours_select_the_last_matching_item)
{
    TColorComboBox box;
    // Row 3, normally Olive, also becomes red, so red stands at rows 3 and 9.
    box.OnGetColor = [](TCustomColorComboBox*, std::int16_t index, TColor& color, std::string&) {
        if (index == 3) color = clRed;
    };
    // The box was filled on construction, before the handler was set, so it has to be filled
    // again.
    box.FillColors();
    box.SetSelectedColor(clRed);
    EXPECT_EQ(box.ItemIndex(), 9);
    // Only the row moves to 0; the selected colour stays red, and the refill therefore goes back
    // to row 9.
    box.SetItemIndex(0);
    box.FillColors();
    EXPECT_EQ(box.ItemIndex(), 9);
}

TEST(ColorComboBox, colour_count_from_handler_empties_or_repeats_last_colour)
{
    TColorComboBox box;
    box.OnGetColorNum = [](TCustomColorComboBox*, std::int16_t& num) { num = 0; };
    box.FillColors();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.ItemIndex(), -1);
    box.SetSelectedColor(clBlack);
    EXPECT_EQ(box.ItemIndex(), -1);

    box.OnGetColorNum = [](TCustomColorComboBox*, std::int16_t& num) { num = 20; };
    // The list is still empty here. The colour is only remembered, and FillColors then selects its
    // row.
    box.SetSelectedColor(clWhite);
    box.FillColors();
    ASSERT_EQ(box.count(), 20);
    // Rows past the 16 table entries repeat White, so rows 15 to 19 all match and the last, 19, is
    // selected.
    for (int i = 15; i < 20; ++i) EXPECT_EQ(box.itemText(i).toStdString(), "White") << i;
    EXPECT_EQ(box.ItemIndex(), 19);
}

TEST(ColorComboBox, picture_width_places_swatch_and_text)
{
    DrawableBox box;
    const QImage withSwatch = DrawnItem(box, 9);
    // The swatch starts at column 3 and is 32 wide by default, covering columns 3 to 34. Column 19
    // lies inside it and column 36 in the gap before the text.
    EXPECT_EQ(withSwatch.pixelColor(3 + 16, 8), ToQColor(clRed));
    EXPECT_EQ(withSwatch.pixelColor(3 + 31 + 2, 8), QColor(Qt::white));
    EXPECT_EQ(withSwatch.pixelColor(3 + 16, 1), QColor(Qt::white));  // band above the swatch

    box.SetPictureWidth(0);
    const QImage noSwatch = DrawnItem(box, 9);
    EXPECT_NE(noSwatch.pixelColor(3 + 16, 8), ToQColor(clRed));
    const int textStart = FirstDarkColumn(noSwatch);
    // With no swatch the text moves to the left margin; the range leaves room for the blank edge
    // of the first letter. An image without text gives -1 and fails here.
    EXPECT_GE(textStart, 3);
    EXPECT_LE(textStart, 5);

    // A negative width gives 32 again instead of keeping the 0 set before; column 33 is red only
    // with a swatch of nearly that width.
    box.SetPictureWidth(-5);
    EXPECT_EQ(box.GetPictureWidth(), 32);
    const QImage negative = DrawnItem(box, 9);
    EXPECT_EQ(negative.pixelColor(3 + 30, 8), ToQColor(clRed));
}

TEST(ColorComboBox, unchanged_picture_width_repaints_nothing)
{
    DrawableBox box;
    box.show();
    // Lets the paints caused by showing the box finish before the count is taken.
    for (int settle = 0; settle < 5; ++settle) QApplication::processEvents();
    const int before = box.paints;
    box.SetPictureWidth(32);
    QApplication::processEvents();
    EXPECT_EQ(box.paints, before);
    box.SetPictureWidth(20);
    QApplication::processEvents();
    // Only an increase is asked for, as the number of paint events for one change is up to Qt.
    EXPECT_GT(box.paints, before);
}

TEST(ColorComboBox, drop_down_list_shows_eight_items_and_scrolls)
{
    QWidget window;
    window.resize(200, 600);
    auto* box = new TColorComboBox(&window);
    box->setGeometry(10, 10, 150, 24);
    window.show();
    box->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // Whole rows that fit in the visible part. Eight of 16 are shown, which is why the scroll bar
    // is needed.
    const int rowsShown = list->viewport()->height() / list->sizeHintForRow(0);
    EXPECT_EQ(rowsShown, 8);
    box->hidePopup();
}

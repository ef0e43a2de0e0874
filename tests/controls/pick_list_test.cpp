/*
 * Exercises a pick list control from four sides: tab stop parsing, item storage, selection events
 * and drawn pixels. The selection tests show the list in a window, send clicks and keys to it and
 * compare the counters that its OnClick and OnChange handlers raise. The drawing tests skip the
 * window where they can and let the list paint a single row into an image, whose pixels are then
 * searched for ink. Each test builds its own list, but within a test the steps often build on the
 * selection or style left by the step before.
 */
#include "scrivora/controls/pick_list.h"

#include "platform/exception.h"
#include "support/send_input.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TabStopCase {
    const char* label;
    const char* text;
    // Compared after a throwing call as well, because the stops parsed before the bad token stay
    // stored.
    const char* storedAfter;
    const char* error;  // nullptr: no exception
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// raw bytes of the row.
void PrintTo(const TabStopCase& row, std::ostream* out) { *out << row.label; }

class TabStopAssignment : public ::testing::TestWithParam<TabStopCase> {};

TEST_P(TabStopAssignment, keeps_the_stops_before_an_invalid_token)
{
    const TabStopCase& row = GetParam();
    TPickList list;
    // Starts from three known stops, so a call that left the old list in place would read back as
    // "4;5;6" and fail.
    list.SetTabStops("4;5;6");
    if (row.error) {
        try {
            list.SetTabStops(row.text);
            FAIL() << "no exception";
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    } else {
        EXPECT_NO_THROW(list.SetTabStops(row.text));
    }
    EXPECT_EQ(list.TabStops(), row.storedAfter);
}

// Parsing replaces the old stops first and then appends token by token. "8;x1;16" stores 8, throws
// at x1 and never reaches 16, so "8" remains. A separator at the very start is not split off: ";8"
// is one bad token and nothing is stored, whereas "8;" yields 8 and then an empty token, which
// leaves the message without a name in front.
INSTANTIATE_TEST_SUITE_P(
    Texts, TabStopAssignment,
    ::testing::Values(
        TabStopCase{"two_stops_read_back", "8;16", "8;16", nullptr},
        TabStopCase{"empty_text_empties_the_list", "", "", nullptr},
        TabStopCase{"trailing_separator", "8;", "8", " is an invalid tab stop"},
        TabStopCase{"leading_separator_is_part_of_token", ";8", "", ";8 is an invalid tab stop"},
        TabStopCase{"empty_token_between_separators", "8;;16", "8", " is an invalid tab stop"},
        TabStopCase{"letters", "8;x1;16", "8", "x1 is an invalid tab stop"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PickListItems, sorted_list_places_items_in_windows_order_and_keeps_glyphs)
{
    TPickList list;
    list.SetSorted(true);
    // The two sizes serve as identity marks: a width of 4 means the glyph of zeta, a width of 6
    // the glyph of Alpha.
    QPixmap red(4, 4), blue(6, 6);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    list.AddItem("c:\\proj\\zeta.pas", red);
    // The returned index is the sorted position at the time of the call. Alpha goes ahead of zeta
    // and gets 0; the underscore item added next pushes it to 1.
    EXPECT_EQ(list.AddItem("c:\\proj\\Alpha.pas", blue), 0);
    list.AddItem("c:\\proj\\_under.pas");
    // Comparing plain bytes would put "Alpha" before "_under", as 'A' is 0x41 and '_' is 0x5F. The
    // expected order has the underscore first.
    EXPECT_EQ(list.ItemTexts(), (std::vector<std::string>{"c:\\proj\\_under.pas",
                                                          "c:\\proj\\Alpha.pas",
                                                          "c:\\proj\\zeta.pas"}));
    EXPECT_EQ(list.ItemGlyph(1).width(), 6);
    EXPECT_EQ(list.ItemGlyph(2).width(), 4);
    EXPECT_TRUE(list.ItemGlyph(0).isNull());
    list.ClearItems();
    EXPECT_EQ(list.Count(), 0);
    // Asking an empty list for an item gives an empty text and no exception.
    EXPECT_EQ(list.Item(0), "");
}

TEST(PickListItems, latin1_text_survives_round_trip)
{
    TPickList list;
    // A lone 0xE4 byte is not valid UTF-8, so the text only comes back unchanged if both
    // directions treat it as Latin-1.
    list.AddItem("procedure B\xe4r;");
    EXPECT_EQ(list.Item(0), "procedure B\xe4r;");
}

// Four rows of 16 pixels take 64 of the 100 pixels of height, which leaves an empty part below the
// last row for the tests that click there.
class PickListSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.SetItemHeight(16);
        for (const char* text : {"one", "two", "three", "four"}) list.AddItem(text);
        // The handlers are attached after the items are added, and the counters belong to the
        // fixture, so they run on through a whole test unless a test replaces a handler.
        list.OnClick = [this](TPickList&) { ++clicks; };
        list.OnChange = [this](TPickList&) { ++changes; };
        list.resize(200, 100);
        ShowAndSettle(list);
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The row's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list itself.
        const QRect rect = list.visualItemRect(list.item(row));
        SendClick(*list.viewport(), rect.center(), modifiers);
    }

    TPickList list;
    int clicks = 0, changes = 0;
};

TEST_F(PickListSelection, select_all_and_clear_fire_no_click_on_a_multiple_selection_list)
{
    list.SetMultiSelect(true);
    list.SelectAll();
    EXPECT_EQ(list.SelCount(), 4);
    list.ClearSelection();
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(PickListSelection, select_all_is_ignored_by_a_single_selection_list)
{
    list.SetItemIndex(1);
    list.SelectAll();
    EXPECT_EQ(list.SelCount(), 1);
    // Neither call has an effect in single selection: SelectAll leaves one item selected and
    // ClearSelection leaves item 1 highlighted.
    list.ClearSelection();
    EXPECT_TRUE(list.Selected(1));
}

TEST_F(PickListSelection, click_on_current_item_calls_on_click_but_not_on_change)
{
    ClickRow(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ItemIndex(), 2);
    // The second click on row 2 raises only the click count, to 2. The change count stays at 1
    // until the click on row 0 moves the current item.
    ClickRow(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 1);
    ClickRow(0);
    EXPECT_EQ(changes, 2);
}

TEST_F(PickListSelection, ctrl_click_extends_selection_of_multiple_selection_list)
{
    list.SetMultiSelect(true);
    ClickRow(0);
    ClickRow(3, Qt::ControlModifier);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_TRUE(list.Selected(3));
    EXPECT_EQ(list.SelCount(), 2);
}

TEST_F(PickListSelection, arrow_key_moves_current_item_and_reports_click)
{
    list.setFocus();
    list.SetItemIndex(0);
    SendKey(list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    // The count of 1 covers the SetItemIndex call above too, so setting the index from code is not
    // reported as a click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
}

// Whatever the mouse or the keyboard does to the selection of a multiple-selection list, the
// last click event saw the selection as it stands afterwards.
TEST_F(PickListSelection, every_selection_change_by_mouse_or_keyboard_reports_a_click)
{
    list.SetMultiSelect(true);
    list.setFocus();
    // Starts at -1, a value SelCount cannot give, so a handler that never ran cannot pass for one
    // that saw an empty selection.
    int seenSelected = -1;
    list.OnClick = [&](TPickList& sender) {
        ++clicks;
        seenSelected = sender.SelCount();
    };
    const QPoint emptyPart(20, list.viewport()->height() - 3);
    // Checked first, because with a row under this point the step that clears the selection would
    // select something instead.
    ASSERT_EQ(list.itemAt(emptyPart), nullptr);
    struct Step {
        const char* label;
        std::function<void()> act;
        int selected;
    };
    // The steps form one chain and cannot be reordered. Row 1 is clicked, Shift extends to rows 1
    // to 3, the empty part clears them and Ctrl+A takes four. A click keeps row 2, Ctrl adds row 0
    // and removes it again, which leaves row 0 current. Down therefore selects row 1, and
    // Ctrl+Space takes that one away.
    const Step steps[] = {
        {"click_on_an_item", [&] { ClickRow(1); }, 1},
        {"shift_click_extends", [&] { ClickRow(3, Qt::ShiftModifier); }, 3},
        {"click_on_the_empty_part_clears", [&] { SendClick(*list.viewport(), emptyPart); }, 0},
        {"ctrl_a_selects_all", [&] { SendKey(list, Qt::Key_A, Qt::ControlModifier); }, 4},
        {"click_on_a_selected_item_keeps_only_it", [&] { ClickRow(2); }, 1},
        {"ctrl_click_adds", [&] { ClickRow(0, Qt::ControlModifier); }, 2},
        {"ctrl_click_removes", [&] { ClickRow(0, Qt::ControlModifier); }, 1},
        {"arrow_moves_the_selection", [&] { SendKey(list, Qt::Key_Down); }, 1},
        {"ctrl_space_toggles", [&] { SendKey(list, Qt::Key_Space, Qt::ControlModifier, " "); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        const int before = clicks;
        step.act();
        EXPECT_EQ(list.SelCount(), step.selected);
        // More than one click event per step is allowed; what counts is that the last one saw the
        // final selection.
        EXPECT_GT(clicks, before);
        EXPECT_EQ(seenSelected, list.SelCount());
    }
}

// A single-selection list keeps its highlighted item: Ctrl with a click or the space bar
// cannot take it away.
TEST_F(PickListSelection, ctrl_click_on_the_highlighted_item_of_a_single_selection_list_keeps_it)
{
    ClickRow(2);
    // The click is still reported, as the count of 2 shows, although the selection does not
    // change.
    ClickRow(2, Qt::ControlModifier);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(clicks, 2);
    list.setFocus();
    SendKey(list, Qt::Key_Space, Qt::ControlModifier, " ");
    EXPECT_TRUE(list.Selected(2));
    ClickRow(1, Qt::ControlModifier);
    EXPECT_TRUE(list.Selected(1));
    EXPECT_EQ(list.SelCount(), 1);
}

// Renders one item of a list into an image with the list's own drawing.
QImage DrawnItem(TPickList& list, int index, TOwnerDrawState state, int width = 200)
{
    QImage image(width, list.ItemHeight(), QImage::Format_RGB32);
    // Magenta occurs in none of the expected colours, so a pixel the list fails to paint shows up
    // as a difference from white.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    list.DrawItem(painter, index, QRect(0, 0, width, list.ItemHeight()), state);
    return image;
}

int FirstInkColumnFrom(const QImage& image, int fromX, QRgb background)
{
    // Goes column by column, so the first hit is the leftmost ink in any row; -1 means there is
    // none, which fails a lower bound.
    for (int x = fromX; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) return x;
    return -1;
}

class PickListDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row height, colours and font are fixed here because the tests below look at exact pixel
        // positions.
        list.SetItemHeight(16);
        list.SetColor(clWhite);
        list.SetFontColor(clBlack);
        list.setFont(QFont("DejaVu Sans", 9));
    }
    TPickList list;
    const QRgb white = qRgb(255, 255, 255);
};

// The stops come from the list's font, so a selected bold item puts its tab where a plain one does.
TEST_F(PickListDrawing, tab_moves_text_to_stop_in_average_char_widths_in_both_styles)
{
    list.AddItem("\tX");
    list.SetTabStops("10");
    const int average = QFontMetrics(list.font()).averageCharWidth();
    QFont bold = list.font();
    bold.setBold(true);
    ASSERT_NE(QFontMetrics(bold).averageCharWidth(), average) << "bold must measure apart";
    for (TSelectedStyle style : {psCheckbox, psBoldText}) {
        for (TOwnerDrawState state : {0u, unsigned(odSelected)}) {
            list.SetSelectedStyle(style);
            const QImage image = DrawnItem(list, 0, state, 400);
            // The search starts past the checkbox square, whose outline would otherwise be taken
            // for the text.
            const int textStart = style == psCheckbox ? 16 + 4 : 2;
            const int ink = FirstInkColumnFrom(image, textStart, white);
            SCOPED_TRACE(testing::Message() << "style " << int(style) << " state " << state);
            // The stop counts from the left edge of the row, not from where the text starts. Both
            // styles must put the X in the same range, although their texts start at about 20 and
            // 2 pixels.
            EXPECT_GE(ink, 10 * average);
            EXPECT_LE(ink, 10 * average + 3);
        }
    }
}

TEST_F(PickListDrawing, checkbox_shows_cross_only_when_selected_and_never_highlights)
{
    list.AddItem("item");
    const QImage plain = DrawnItem(list, 0, 0);
    const QImage selected = DrawnItem(list, 0, odSelected);
    // The square's centre is white unless the X crosses it.
    EXPECT_EQ(plain.pixel(9, 8), white);
    EXPECT_NE(selected.pixel(9, 8), white);
    // Outside the square and the text the row stays the list's colour.
    EXPECT_EQ(selected.pixel(190, 1), white);
}

TEST_F(PickListDrawing, bold_selected_item_does_not_leave_next_item_bold)
{
    list.SetSelectedStyle(psBoldText);
    list.AddItem("WWWWWWWW");
    list.AddItem("WWWWWWWW");
    // Gives the last column with ink, which grows when the same text is drawn in bold.
    const auto inkWidth = [&](const QImage& image) {
        int last = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != white) last = x;
        return last;
    };
    const int normal = inkWidth(DrawnItem(list, 0, 0));
    const int bold = inkWidth(DrawnItem(list, 0, odSelected));
    EXPECT_GT(bold, normal);
    // DrawnItem makes a new painter for each call, so boldness could reach this second row only
    // through state kept by the list.
    EXPECT_EQ(inkWidth(DrawnItem(list, 1, 0)), normal);
    EXPECT_EQ(DrawnItem(list, 0, odSelected).pixel(150, 1), white);
}

TEST_F(PickListDrawing, owner_draw_hands_prepared_canvas_to_handler)
{
    list.SetSelectedStyle(psOwnerDraw);
    list.AddItem("a");
    QColor brush;
    int drawnIndex = -1;
    list.OnDrawItem = [&](TPickList&, QPainter& canvas, int index, const QRect&,
                          TOwnerDrawState) {
        brush = canvas.brush().color();
        drawnIndex = index;
    };
    DrawnItem(list, 0, odSelected);
    EXPECT_EQ(drawnIndex, 0);
    // The highlight brush is already set when the handler is called, so a handler can fill the row
    // without choosing a colour.
    EXPECT_EQ(brush, ToQColor(clHighlight));
}

TEST_F(PickListDrawing, inverting_a_line_twice_removes_it)
{
    list.resize(100, 60);
    ShowAndSettle(list);
    // Grabbing paints the viewport afresh, so the line is seen only if the list's own painting
    // includes it.
    const auto pixelAt = [&](int x) { return list.viewport()->grab().toImage().pixel(x, 30); };
    const QRgb before = pixelAt(50);
    list.InvertLine(50);
    EXPECT_NE(pixelAt(50), before);
    EXPECT_EQ(pixelAt(60), before);
    list.InvertLine(50);
    EXPECT_EQ(pixelAt(50), before);
}

}  // namespace

namespace {

TEST(PickListStyles, standard_style_paints_without_owner_handler_and_owner_draw_uses_it)
{
    TPickList list;
    list.AddItem("one");
    int handled = 0;
    list.OnDrawItem = [&](TPickList&, QPainter&, int, const QRect&, TOwnerDrawState) { ++handled; };
    list.resize(120, 60);
    list.SetSelectedStyle(psStandard);
    ShowAndSettle(list);
    handled = 0;
    list.viewport()->grab();
    EXPECT_EQ(handled, 0);
    list.SetSelectedStyle(psOwnerDraw);
    // With one item in the list, one paint makes exactly one call. No events are processed between
    // the change of style and the grab, so no queued repaint adds to the count.
    list.viewport()->grab();
    EXPECT_EQ(handled, 1);
}

}  // namespace

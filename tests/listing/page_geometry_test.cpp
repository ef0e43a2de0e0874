// The page geometry and furniture every listing page shares, on a 300 dpi Letter sheet whose
// printable area starts a quarter inch (75 units) in from every edge.
#include "listing_fixture.h"
#include "page_layout_check.h"

#include "listing/page_furniture.h"
#include "listing/page_geometry.h"

#include "preview/special_canvas.h"

namespace {

// 8.5 by 11 inches at 300 units an inch.
constexpr std::int16_t kSheetWidth = 2550, kSheetHeight = 3300;

// A test changes options and then draws. The geometry is worked out again for each DrawWith, so a
// changed option takes effect with the next page, while listing.State can be read after the call.
class PageGeometryTest : public ListingTest {
protected:
    // Draws one page whose content is `content`, after the geometry every page begins with.
    const RecordedPage& DrawWith(const std::function<void(TSpecialCanvas&)>& content)
    {
        // Header, footer and row checks depend on the margins in listing.State, so the geometry
        // comes before content. The content runs during this call, which lets tests capture locals
        // by reference and read them afterwards.
        return DrawPage(
            [&](TListingContext& context, TPageInfo&, TSpecialCanvas& canvas) {
                PreparePageGeometry(context, canvas);
                content(canvas);
            },
            1);
    }

    // Measures on a separate canvas that is paginating, so the page under test records nothing.
    // The font must be set before the width is taken. Expected positions thus follow the font in
    // use instead of a fixed number.
    std::int16_t WidthInHeaderFont(const std::string& text)
    {
        TSpecialCanvas canvas("Pagination");
        canvas.BeginPaginating();
        canvas.SetFont(headerFont);
        return canvas.TextWidth(text);
    }

    std::int16_t LetterHeight(const TFont& font)
    {
        TSpecialCanvas canvas("Pagination");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        return canvas.TextHeight("X");
    }
};

// Expected inches, with Units below holding the same five values at 300 an inch, rounded to the
// nearest: 0.985 gives 295.5 and so 296, 0.197 gives 59.1 and so 59.
struct Inches {
    double top, bottom, left, right, indent;
};
// A margin of 0 inches does not become 0 units: top and right are raised to 75, where the
// printable area starts.
struct Units {
    std::int16_t top, bottom, left, right, indent;
};

TEST_F(PageGeometryTest, margins_and_indent_follow_the_tables_and_keep_their_value_outside_a_column)
{
    struct Row {
        const char* label;
        std::int16_t measure, top, bottom, left, right, indent;
        Inches inches;
        Units units;
    };
    // A margin of 0 stays inside the printable area, and the bottom one keeps room there for
    // the footer's texts under its rule.
    const auto footerFloor = static_cast<std::int16_t>(75 + 8 + LetterHeight(headerFont));
    // In this order, on one context: a position outside a column keeps what the row before left.
    const Row rows[] = {
        {"settings defaults: 5 lies outside every column", 0, 5, 5, 0, 5, 1, {0, 0, 0.75, 0, 0.15},
         {75, footerFloor, 225, 75, 45}},
        {"inches, position 0", 0, 0, 0, 0, 0, 0, {0.5, 0.75, 0.75, 0.75, 0.1}, {150, 225, 225, 225, 30}},
        {"inches, position 1", 0, 1, 1, 1, 1, 1, {0.75, 1.0, 1.0, 1.0, 0.15}, {225, 300, 300, 300, 45}},
        {"inches, position 2", 0, 2, 2, 2, 2, 2, {1.0, 1.25, 1.25, 1.25, 0.2}, {300, 375, 375, 375, 60}},
        {"inches, position 3: no indent there", 0, 3, 3, 3, 3, 3, {1.25, 1.5, 1.5, 1.5, 0.2}, {375, 450, 450, 450, 60}},
        {"inches, position 4: only the top has one", 0, 4, 4, 4, 4, 4, {1.5, 1.5, 1.5, 1.5, 0.2}, {450, 450, 450, 450, 60}},
        {"negative positions", 0, -1, -1, -1, -1, -1, {1.5, 1.5, 1.5, 1.5, 0.2}, {450, 450, 450, 450, 60}},
        {"centimetres, position 0", 1, 0, 0, 0, 0, 0, {0.788, 0.788, 0.788, 0.788, 0.0985}, {236, 236, 236, 236, 30}},
        {"centimetres, position 1", 1, 1, 1, 1, 1, 1, {0.985, 0.985, 0.985, 0.985, 0.197}, {296, 296, 296, 296, 59}},
        {"centimetres, position 2", 1, 2, 2, 2, 2, 2, {1.182, 1.182, 1.182, 1.182, 0.2955}, {355, 355, 355, 355, 89}},
        {"centimetres, position 3: no indent there", 1, 3, 3, 3, 3, 3, {1.379, 1.379, 1.379, 1.379, 0.2955},
         {414, 414, 414, 414, 89}},
        {"centimetres, position 4, only from the settings file", 1, 4, 4, 4, 4, 4,
         {1.576, 1.576, 1.576, 1.576, 0.2955}, {473, 473, 473, 473, 89}},
        {"centimetres, settings defaults", 1, 5, 5, 0, 5, 1, {1.576, 1.576, 0.788, 1.576, 0.197}, {473, 473, 236, 473, 59}},
        {"any measure but 0 is centimetres", 7, 0, 1, 2, 3, 0, {0.788, 0.985, 1.182, 1.379, 0.0985},
         {236, 296, 355, 414, 30}},
        {"huge positions", 0, 30000, 30000, 30000, 30000, 30000, {0.788, 0.985, 1.182, 1.379, 0.0985},
         {236, 296, 355, 414, 30}},
    };
    // The rows share one listing, so values kept from an earlier row show. Inches position 4 moves
    // the top from 1.25 to 1.5, while the other margins still hold the 1.5 of position 3.
    // Reordering the rows changes what they must expect.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        options.Measure = row.measure;
        options.Top = row.top;
        options.Bottom = row.bottom;
        options.Left = row.left;
        options.Right = row.right;
        options.Indent = row.indent;
        DrawWith([](TSpecialCanvas&) {});
        const TInchValues& inches = listing.Inches;
        // The inch values are doubles and get a tolerance; the units below are whole numbers and
        // must match exactly.
        EXPECT_NEAR(inches.TopInches, row.inches.top, 1e-9);
        EXPECT_NEAR(inches.BottomInches, row.inches.bottom, 1e-9);
        EXPECT_NEAR(inches.LeftInches, row.inches.left, 1e-9);
        EXPECT_NEAR(inches.RightInches, row.inches.right, 1e-9);
        EXPECT_NEAR(inches.IndentInches, row.inches.indent, 1e-9);
        const TListingState& state = listing.State;
        // The top margin is checked through the cursor, which stands there once the geometry is
        // ready.
        EXPECT_EQ(state.CursorY, row.units.top);
        EXPECT_EQ(state.BottomMargin, row.units.bottom);
        EXPECT_EQ(state.LeftMargin, row.units.left);
        EXPECT_EQ(state.RightMargin, row.units.right);
        EXPECT_EQ(state.IndentWidth, row.units.indent);
        // RightMargin is a width, RightEdge a position counted from the left of the sheet: a
        // margin of 225 gives 2325.
        EXPECT_EQ(state.RightEdge, kSheetWidth - row.units.right);
    }
}

TEST_F(PageGeometryTest, line_height_follows_the_spacing_and_is_never_0)
{
    baseFont.SetName("Arial");
    // The heights in the rows are worked out from 47, so the test stops if the font measures
    // otherwise.
    ASSERT_EQ(LetterHeight(baseFont), 47);
    ASSERT_EQ(listing.State.LineHeight, 0) << "no page has set a line height yet";
    struct Row {
        const char* label;
        std::int16_t space, lineHeight;
    };
    // In this order: a spacing outside 0 to 2 keeps the height found last.
    const Row rows[] = {
        {"an invalid spacing before any valid one is single", 7, 47},
        {"double", 2, 94},
        {"invalid keeps double", 7, 94},
        {"negative keeps double", -1, 94},
        {"one and a half, 70.5 truncated", 1, 70},
        {"single", 0, 47},
    };
    // The line height carries over from row to row, as 94 does through the two invalid spacings
    // after double. An empty page is enough, because preparing the geometry sets the height.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        options.Space = row.space;
        DrawWith([](TSpecialCanvas&) {});
        EXPECT_EQ(listing.State.LineHeight, row.lineHeight);
    }
}

// A 400-point letter on Letter at 2,978 units an inch is about 18,000 units high: spaced,
// the line height stops at the 16-bit end instead of wrapping round to below 0.
TEST_F(PageGeometryTest, a_line_height_past_16_bits_is_held_at_its_end)
{
    // At 2978 units an inch the sheet is 25313 by 32758, so it still fits into 16 bits (32767)
    // while a doubled line does not.
    UsePrinter(std::make_unique<RecordingPrintDevice>(2978, 2978, QSize(25313, 32758), QRect(745, 745, 23823, 31268)));
    baseFont.SetSize(400);
    const std::int16_t letter = LetterHeight(baseFont);
    // The product is an int and can pass 32767. If it did not, the limit would not be reached and
    // the check below would prove nothing about it.
    ASSERT_GT(letter * 2, 32767);
    for (const std::int16_t space : {1, 2}) {
        SCOPED_TRACE(space);
        options.Space = space;
        DrawWith([](TSpecialCanvas&) {});
        // The factor is 3 / 2 or 4 / 2, worked out as int before the cut. With a letter of about
        // 18,000 the first gives some 27,000 and stays as it is; the second gives some 36,000 and
        // ends at 32767.
        EXPECT_EQ(listing.State.LineHeight, std::min(letter * (space == 1 ? 3 : 4) / 2, 32767));
    }
}

// With row numbers on, the left margin leaves room for the widest number the listing can
// reach between the printable area and the text: it moves right only when it lacks that room.
TEST_F(PageGeometryTest, row_numbers_move_the_left_margin_right_by_what_they_lack)
{
    // The printable area starts 40 units in here, which is the edge the row numbers are checked
    // against below.
    UsePrinter(std::make_unique<RecordingPrintDevice>(300, 300, QSize(2550, 3300), QRect(40, 40, 2470, 3220)));
    struct Row {
        const char* label;
        std::int16_t left, lineNo;
        bool moved;
    };
    const Row rows[] = {
        {"0.75 inch has room", 0, 1, false},
        {"no margin, numbered rows", 7, 1, true},
        {"no margin, no row numbers", 7, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Position 7 lies outside the column and keeps the margin found last. Clearing the inches
        // makes that 0; otherwise the 0.75 of the first row would stay and leave room enough.
        listing.Inches = {};
        options.Left = row.left;
        options.LineNo = row.lineNo;
        std::int16_t plain = 0, margin = 0;
        DrawWith([&](TSpecialCanvas& canvas) {
            plain = listing.State.LeftMargin;
            KeepRowNumbersPrintable(listing, canvas);
            margin = listing.State.LeftMargin;
        });
        EXPECT_EQ(margin != plain, row.moved);
        // The number with its colon has to start at or right of the printable edge. The row
        // without numbers has nothing to check.
        if (row.lineNo == 1) EXPECT_GE(RowNumberLeft(listing.State, WidthOf(lineFont, "10000:")), 40);
    }
}

TEST_F(PageGeometryTest, each_border_draws_its_rules_under_the_header_and_the_body_starts_two_lines_below)
{
    const std::int16_t lineHeight = LetterHeight(baseFont), headerHeight = LetterHeight(headerFont);
    const std::int16_t rule = 225 + headerHeight, right = kSheetWidth - 225;
    struct Row {
        std::int16_t border;
        std::vector<std::pair<std::int16_t, int>> rules;   // y and pen width of each rule
    };
    // 0 and 1 draw one thin or one thick rule, 2 and 3 a pair 8 units apart with the thick one
    // below or above. 4 and -1 draw none.
    const Row rows[] = {
        {0, {{rule, 1}}},
        {1, {{rule, 3}}},
        {2, {{rule, 1}, {rule + 8, 3}}},
        {3, {{rule, 3}, {rule + 8, 1}}},
        {4, {}},
        {-1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.border);
        options.Border = row.border;
        const RecordedPage& page = DrawWith([&](TSpecialCanvas& canvas) { DrawPageHeader(listing, canvas, true); });
        // Stops on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(page.lines.size(), row.rules.size());
        for (std::size_t i = 0; i < row.rules.size(); ++i) {
            EXPECT_EQ(page.lines[i].line, QLine(225, row.rules[i].first, right, row.rules[i].first));
            EXPECT_EQ(page.lines[i].width, row.rules[i].second);
        }
        // The body is measured from the lower rule, so a pair pushes it 8 units further down.
        // Without a rule it starts where a single one would have put it.
        const std::int16_t lowerRule = row.rules.empty() ? rule : row.rules.back().first;
        EXPECT_EQ(listing.State.CursorY, lowerRule + 2 * lineHeight);

        // Laid out without drawing, the header takes the same room.
        MeasurePage([&](TListingContext& context, TPageInfo&, TSpecialCanvas& canvas) {
            PreparePageGeometry(context, canvas);
            DrawPageHeader(context, canvas, false);
        }, 1);
        EXPECT_EQ(listing.State.CursorY, lowerRule + 2 * lineHeight);
    }
}

TEST_F(PageGeometryTest, header_and_footer_items_stand_where_their_choices_put_them)
{
    model.ListingFileName = "accounts.pas";
    options.User = "Kelvane";
    const std::string project = "c:\\projects\\ledger.dpr", date = "1 January 2027";
    // Sheet and text are halved separately, each dropping its fraction: a width of 101 gives 1275
    // - 50 = 1225, while (2550 - 101) / 2 would give 1224.
    const auto centred = [&](const std::string& text) { return kSheetWidth / 2 - WidthInHeaderFont(text) / 2; };
    const auto rightAligned = [&](const std::string& text) { return kSheetWidth - 225 - WidthInHeaderFont(text); };
    using Items = std::vector<std::pair<std::string, int>>;   // text and x, in the order drawn

    struct HeaderRow {
        std::int16_t a, b, c;
        Items items;
    };
    // 1 stands for the project, 2 for the file and 3 for the date in whichever of the three places
    // asks for it. 0, 4 and -1 leave their place empty.
    const HeaderRow headers[] = {
        {1, 2, 3, {{project, 225}, {"accounts.pas", centred("accounts.pas")}, {date, rightAligned(date)}}},
        {3, 1, 2, {{date, 225}, {project, centred(project)}, {"accounts.pas", rightAligned("accounts.pas")}}},
        {0, 4, -1, {}},
    };
    for (const HeaderRow& row : headers) {
        SCOPED_TRACE(testing::Message() << "header " << row.a << row.b << row.c);
        options.Line1A = row.a;
        options.Line1B = row.b;
        options.Line1C = row.c;
        const RecordedPage& page = DrawWith([&](TSpecialCanvas& canvas) { DrawPageHeader(listing, canvas, true); });
        Items drawn;
        for (const RecordedText& text : page.texts) {
            drawn.emplace_back(text.text, text.topLeft.x());
            EXPECT_EQ(text.topLeft.y(), 225);
        }
        EXPECT_EQ(drawn, row.items);
    }

    struct FooterRow {
        std::int16_t b, c;
        Items items;
    };
    // The numbers differ from the header's: 3 is the page number here and 4 the date. The owner
    // name needs no choice; it stands at the left but is drawn last.
    const FooterRow footers[] = {
        {1, 2, {{project, centred(project)}, {"accounts.pas", rightAligned("accounts.pas")}, {"Kelvane", 225}}},
        {3, 4, {{"Page 7", centred("Page 7")}, {date, rightAligned(date)}, {"Kelvane", 225}}},
        {4, 3, {{"Page 7", rightAligned("Page 7")}, {"Kelvane", 225}}},
        {0, 5, {{"Kelvane", 225}}},
    };
    for (const FooterRow& row : footers) {
        SCOPED_TRACE(testing::Message() << "footer " << row.b << row.c);
        options.Line3B = row.b;
        options.Line3C = row.c;
        const RecordedPage& page = DrawWith([&](TSpecialCanvas& canvas) { DrawPageFooter(listing, canvas, 7); });
        ASSERT_EQ(page.lines.size(), 1u);
        // The rule lies at 3300 - 225 = 3075 and the texts 8 units under it, within the bottom
        // margin.
        EXPECT_EQ(page.lines[0].line.y1(), kSheetHeight - 225);
        Items drawn;
        for (const RecordedText& text : page.texts) {
            drawn.emplace_back(text.text, text.topLeft.x());
            EXPECT_EQ(text.topLeft.y(), kSheetHeight - 225 + 8);
        }
        EXPECT_EQ(drawn, row.items);
    }
}

TEST_F(PageGeometryTest, the_footer_reserves_one_line_and_a_body_row_needs_two_lines_and_a_letter_above_it)
{
    const std::int16_t lineHeight = LetterHeight(baseFont), letter = LetterHeight(baseFont);
    for (const std::int16_t footer : {0, 1}) {
        SCOPED_TRACE(footer);
        options.Footer = footer;
        const std::int16_t bottom = 225 + (footer ? lineHeight : 0);
        // Both start as the opposite of what is expected, so the checks fail if the content does
        // not set them.
        bool fitsAtLimit = true, fitsAbove = false;
        const RecordedPage& page = DrawWith([&](TSpecialCanvas& canvas) {
            // Has to run before the row checks and the footer: with the footer on it raises the
            // bottom margin by a line, and both are placed by that margin.
            ReserveFooter(listing);
            // The limit itself no longer fits, but one unit higher does. With a height of 47 and
            // no footer, for example, it is 3300 - 225 - 94 - 47 = 2934, and a row at 2933 is the
            // last to fit.
            const std::int16_t limit = kSheetHeight - bottom - 2 * lineHeight - letter;
            listing.State.CursorY = limit;
            fitsAtLimit = BodyRowFits(listing, canvas);
            listing.State.CursorY = limit - 1;
            fitsAbove = BodyRowFits(listing, canvas);
            DrawPageFooter(listing, canvas, 1);
        });
        EXPECT_EQ(listing.State.BottomMargin, bottom);
        EXPECT_FALSE(fitsAtLimit);
        EXPECT_TRUE(fitsAbove);
        ASSERT_EQ(page.lines.size(), 1u);
        EXPECT_EQ(page.lines[0].line.y1(), kSheetHeight - bottom) << "the rule stands one line higher with the footer on";
    }
}

} // namespace

namespace {

TEST_F(PageGeometryTest, header_and_footer_items_too_long_for_their_row_stay_apart_and_keep_what_fits)
{
    model.ListingFileName = "accounts.pas";
    const std::string date = "1 January 2027";
    const std::string longName = "c:\\projects\\" + std::string(150, 'p') + "\\ledger.dpr";
    struct Row {
        const char* label;
        // Called after the geometry is prepared, so it can still change names and the choice of
        // items; a change of margins or spacing would come too late for the page.
        std::function<void(TSpecialCanvas&)> draw;
        std::vector<std::string> whole;   // items that keep all of their text
        std::string cutFrom;              // the item that keeps only its start, if any
    };
    const Row rows[] = {
        {"header: a long project name gives way to the file and the date",
         [&](TSpecialCanvas& canvas) {
             model.MainFileName = longName;
             options.Line1A = 1, options.Line1B = 2, options.Line1C = 3;
             DrawPageHeader(listing, canvas, true);
         },
         {"accounts.pas", date}, longName},
        {"header: a long centre item moves right of the left one and gives way to the right one",
         [&](TSpecialCanvas& canvas) {
             model.MainFileName = longName;
             options.Line1A = 3, options.Line1B = 1, options.Line1C = 2;
             DrawPageHeader(listing, canvas, true);
         },
         {date, "accounts.pas"}, longName},
        {"footer: a long owner name gives way to the page and the date",
         [&](TSpecialCanvas& canvas) {
             options.User = std::string(120, 'K');
             options.Line3B = 3, options.Line3C = 4;
             DrawPageFooter(listing, canvas, 7);
         },
         {"Page 7", date}, std::string(120, 'K')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RecordedPage& page = DrawWith(row.draw);
        // Faults are added one by one without stopping, so a failing row reports them together
        // with the checks below.
        for (const std::string& fault : LayoutFaults(page, QSize(kSheetWidth, kSheetHeight))) ADD_FAILURE() << fault;
        std::vector<std::string> whole;
        std::string cut;
        for (const RecordedText& text : page.texts) {
            EXPECT_GE(text.topLeft.x(), 225);
            EXPECT_LE(text.topLeft.x() + WidthInHeaderFont(text.text), kSheetWidth - 225) << text.text;
            // Three dots at the end mark a shortened item. If two items were shortened, whole
            // would lack one of its texts and the comparison below would fail.
            if (text.text.ends_with("...")) cut = text.text;
            else whole.push_back(text.text);
        }
        // Sorted on both sides, because which items stay complete matters here and not the order
        // they are drawn in.
        std::sort(whole.begin(), whole.end());
        std::vector<std::string> expected = row.whole;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(whole, expected);
        // At least one character must be left in front of the dots. This also keeps size() - 3
        // below from wrapping round.
        ASSERT_GT(cut.size(), 3u);
        // rfind from position 0 can match at the start alone, so this checks that the text without
        // its dots is the beginning of the full item.
        EXPECT_EQ(row.cutFrom.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << cut;
    }
}

} // namespace

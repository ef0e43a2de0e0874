// The unit and form listing pages: the input chooses the options, the fonts' size, the sheet
// and the resolution, and gives the lines listed. Every page is drawn on the recording
// printer; a page with texts over each other, over a rule, off the sheet or below the body
// limit, a listing that does not end within its rows, or a page drawn out of order (after a
// pagination on the measuring canvas or not) that is not the page drawn in order ends the run.
#include "page_fuzz_input.h"

#include "scrivora/listing/form_listing_page.h"
#include "scrivora/listing/page_furniture.h"
#include "scrivora/listing/page_geometry.h"
#include "scrivora/listing/unit_listing_page.h"

#include <numeric>

namespace {

using PageRoutine = std::function<void(TListingContext&, TPageInfo&, TSpecialCanvas&)>;

// Whether the sheet holds a header, a footer and a few rows of the body, and the text column
// a few letters: only then is every row bound to stay in its place.
bool RoomForRows(PageFuzzListing& page)
{
    TListingContext& listing = page.listing;
    TSpecialCanvas canvas("Measure");
    canvas.BeginPaginating();
    PreparePageGeometry(listing, canvas);
    KeepRowNumbersPrintable(listing, canvas);
    const TListingState& state = listing.State;
    const int letter = canvas.TextHeight("X"), letterWidth = canvas.TextWidth("W");
    canvas.Font.Assign(*listing.Fonts.Header);
    const int header = page.options.Header == 1 ? canvas.TextHeight("X") + 8 + 2 * state.LineHeight : 0;
    const int footer = page.options.Footer == 1 ? state.LineHeight : 0;
    const int body = canvas.PageHeight - state.BottomMargin - footer - state.CursorY - header;
    const int column = state.RightEdge - state.LeftMargin;
    return body > 3 * state.LineHeight + 2 * letter && column > 4 * letterWidth;
}

std::vector<std::string> Described(const std::vector<RecordedPage>& pages, std::size_t from)
{
    std::vector<std::string> described;
    for (std::size_t p = from; p < pages.size(); ++p) {
        std::string text;
        for (const RecordedText& run : pages[p].texts)
            text += std::to_string(run.topLeft.x()) + "," + std::to_string(run.topLeft.y()) + run.text + "\n";
        described.push_back(text);
    }
    return described;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PageFuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    const bool form = mode & 1, outOfOrder = mode & 2, measureFirst = mode & 4;
    PageFuzzListing page(input);
    const std::vector<std::string> lines = FuzzLines(input.Rest(), 400);
    for (const std::string& line : lines) page.model.ListingLines.Add(line);
    const PageRoutine routine = form ? PageRoutine(PrintPreview3PrintPage) : PageRoutine(PrintPreview2PrintPage);
    const auto begin = [&] {
        std::unique_ptr<TPageInfo> info;
        if (form) PrintPreview1BeginPrint(page.listing, info);
        else PrintPreview2BeginPrint(page.listing, info);
        return info;
    };
    const bool checkRows = RoomForRows(page);

    std::unique_ptr<TPageInfo> info = begin();
    const int pages = page.DrawAllPages(routine, info);
    // Every page draws at least one row, and a row at least a character or a line.
    const std::size_t characters =
        std::accumulate(lines.begin(), lines.end(), std::size_t{0}, [](std::size_t n, const std::string& l) { return n + l.size() + 1; });
    Require(static_cast<std::size_t>(pages) <= characters + 1, "a listing ends within its characters");
    if (checkRows) page.RequireSoundPages();
    if (!outOfOrder || pages < 2) return 0;
    const std::vector<std::string> inOrder = Described(page.Pages(), 0);
    info = begin();
    // As a print after the preview's pagination: every page laid out on the measuring canvas.
    if (measureFirst)
        for (int p = 1; p <= pages; ++p) page.MeasurePage(routine, *info, static_cast<std::int16_t>(p));
    Printer().BeginDoc();
    for (int p = pages; p >= 1; --p) {
        if (p < pages) Printer().NewPage();
        page.DrawPage(routine, *info, static_cast<std::int16_t>(p));
    }
    Printer().EndDoc();
    std::vector<std::string> reversed = Described(page.Pages(), 0);
    std::reverse(reversed.begin(), reversed.end());
    Require(reversed == inOrder, "a page drawn out of order is the page drawn in order");
    return 0;
}

/*
 * Feeds a preview with predictable pages through its three callbacks. The begin callback hands
 * over a fresh page info, the print callback logs the request and draws the page, and the end
 * callback frees the info. The counters and the request log live in the source, so a test can read
 * them once the preview is done.
 */
#include "test_page_source.h"

#include "preview/print_preview.h"
#include "preview/special_canvas.h"

#include "platform/pascal_text.h"

#include <stdexcept>

// The callbacks capture this, so the source must outlive any use the preview makes of them.
void TestPageSource::Attach(TPrintPreview& preview)
{
    preview.OnBeginPrint = [this](std::unique_ptr<TPageInfo>& info) {
        info = std::make_unique<TPageInfo>();
        info->Title = title;
        ++begun;
        infoReleased = false;
    };
    preview.OnPrintPage = [this](std::unique_ptr<TPageInfo>& info, TSpecialCanvas& canvas) { PrintPage(*info, canvas); };
    preview.OnEndPrint = [this](std::unique_ptr<TPageInfo>& info) {
        info.reset();
        ++ended;
        infoReleased = true;
    };
}

std::string TestPageSource::HeadingText(int page) { return "Page " + IntToStr(page); }

std::string TestPageSource::LineText(int page, int line)
{
    return "Line " + IntToStr(line) + " of page " + IntToStr(page) + " says something";
}

std::vector<std::int16_t> TestPageSource::PagesIn(std::uint8_t mode) const
{
    std::vector<std::int16_t> pages;
    for (const PageRequest& request : requests)
        if (request.mode == mode) pages.push_back(request.page);
    return pages;
}

void TestPageSource::PrintPage(TPageInfo& info, TSpecialCanvas& canvas)
{
    const std::int16_t page = info.PageNumber;
    // Logged before the throw and the hook, so a page that fails still shows up in the requests.
    requests.push_back({page, canvas.Mode()});
    if (page == throwOnPage) throw std::runtime_error("The page source failed on page " + IntToStr(page));
    if (onPage) onPage(page, canvas);
    // With lastPage 30, page 30 sets the flag and is drawn, while page 31 sets it too but leaves
    // before drawing.
    info.LastPage = lastPage != 0 && page >= lastPage;
    if (lastPage != 0 && page > lastPage) return;

    const std::int16_t left = canvas.InchesToDeviceX(1.0f);
    std::int16_t y = canvas.InchesToDeviceY(1.0f);
    TFont heading;
    heading.SetName("Courier New");
    heading.SetSize(12);
    heading.SetStyle(fsBold);
    canvas.SetFont(heading);
    canvas.TextOut(left, y, HeadingText(page));
    // Measured while the bold heading font is still set; the body's line height is taken after the
    // change to Arial 10.
    y = static_cast<std::int16_t>(y + 2 * canvas.TextHeight("X"));
    canvas.Font.SetStyle(0);
    canvas.Font.SetName("Arial");
    canvas.Font.SetSize(10);
    const std::int16_t lineHeight = canvas.TextHeight("X");
    for (int line = 1; line <= linesPerPage; ++line) {
        canvas.TextOut(left, y, LineText(page, line));
        y = static_cast<std::int16_t>(y + lineHeight);
    }
    canvas.MoveTo(left, y);
    canvas.LineTo(static_cast<std::int16_t>(canvas.PageWidth - left), y);
}

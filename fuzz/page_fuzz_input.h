#pragma once
// What the fuzz targets of the listing pages share: the input's first bytes choose the options,
// the fonts' size and the sheet, the rest is the text listed; the listing context is built on a
// recording printer of that sheet, and each page drawn is checked as a reader would see it.
#include "fuzz_support.h"

#include "scrivora/listing/listing_context.h"
#include "scrivora/listing/new_page_info.h"
#include "scrivora/preview/special_canvas.h"
#include "tests/listing/page_layout_check.h"

#include "platform/printer.h"
#include "platform/recording_device.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Font look-up keeps caches for the life of the process, which the leak check would report.
// Defined here, not inline: each fuzz target is one source file.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libQt6Gui.so\n";
}

// Reads the input from its start; past its end every byte is 0.
class PageFuzzInput {
public:
    PageFuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(InputBytes(data, size)) {}

    std::uint8_t Byte() { return next_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[next_++]) : 0; }
    // A value from low to high.
    int Choice(int low, int high) { return low + Byte() % (high - low + 1); }
    std::string_view Rest() const { return next_ < bytes_.size() ? bytes_.substr(next_) : std::string_view(); }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

// The lines of text as a list, each cut to 255 characters, at most maxLines of them.
inline std::vector<std::string> FuzzLines(std::string_view text, std::size_t maxLines)
{
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, std::min<std::size_t>(end, 255)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Text with its control characters shown as \xNN, for the fault report.
inline std::string Printable(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", byte);
        shown += code;
    }
    return shown;
}

// The header and footer stand in a face no body font uses, so a check can tell them apart.
inline bool IsFurniture(const RecordedText& run) { return run.font.family() == "DejaVu Sans"; }

// A listing context on a recording printer, with options, fonts and sheet from the input.
class PageFuzzListing {
public:
    explicit PageFuzzListing(PageFuzzInput& input)
    {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* application = [] {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            return new QGuiApplication(argc, argv);
        }();
        (void)application;
        ChooseOptions(input);
        ChooseFonts(input);
        ChoosePrinter(input);
    }

    // Draws pages 1, 2, ... on the recording printer until the last; returns how many.
    int DrawAllPages(const std::function<void(TListingContext&, TPageInfo&, TSpecialCanvas&)>& routine,
                     std::unique_ptr<TPageInfo>& info)
    {
        int pages = 0;
        Printer().BeginDoc();
        for (std::int16_t p = 1; p <= kMaxListingPages; ++p) {
            if (p > 1) Printer().NewPage();
            DrawPage(routine, *info, p);
            ++pages;
            if (info->LastPage) break;
        }
        Printer().EndDoc();
        return pages;
    }

    void DrawPage(const std::function<void(TListingContext&, TPageInfo&, TSpecialCanvas&)>& routine, TPageInfo& info,
                  std::int16_t page)
    {
        TSpecialCanvas surface("Print");
        surface.BeginPrinting();
        Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
        info.PageNumber = page;
        routine(listing, info, surface);
    }

    // Every page drawn last is sound: no text over another, over a rule or off the sheet, and
    // none of the body below the body limit.
    void RequireSoundPages() const
    {
        const QSize sheet = printer_->Geometry().sheet;
        const double bodyLimit = sheet.height() - listing.State.BottomMargin;
        for (const RecordedPage& page : Pages()) {
            std::vector<std::string> faults = LayoutFaults(page, sheet);
            for (std::string& fault : TextsBelow(page, bodyLimit, IsFurniture)) faults.push_back(std::move(fault));
            for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", Printable(fault).c_str());
            Require(faults.empty(), "no text over another, over a rule, off the sheet or below the body limit");
        }
    }

    // Lays the page out on a measuring canvas: nothing is drawn.
    void MeasurePage(const std::function<void(TListingContext&, TPageInfo&, TSpecialCanvas&)>& routine,
                     TPageInfo& info, std::int16_t page)
    {
        TSpecialCanvas surface("Pagination");
        surface.BeginPaginating();
        info.PageNumber = page;
        routine(listing, info, surface);
    }

    const std::vector<RecordedPage>& Pages() const { return printer_->Jobs().back().pages; }

    TDocSettings options;
    TListingModel model;
    TFont baseFont, headerFont, reserveFont, commentFont, messageFont, lineFont, procFont, sectionFont;
    TListingContext listing{options, model};

private:
    void ChooseOptions(PageFuzzInput& input)
    {
        const std::uint8_t switches = input.Byte();
        options.Header = switches & 1;
        options.Footer = (switches >> 1) & 1;
        options.LineNo = (switches >> 2) & 1;
        options.Blocks = (switches >> 3) & 1;
        options.Spacer = (switches >> 4) & 1;
        options.Auto = (switches >> 5) & 1;
        options.Measure = (switches >> 6) & 1;
        options.Bold = (switches >> 7) & 1;
        const int spaces[] = {0, 1, 2, 7};
        options.Space = static_cast<std::int16_t>(spaces[input.Choice(0, 3)]);
        // Positions past the tables too: such a margin is the sheet's printable edge.
        options.Top = static_cast<std::int16_t>(input.Choice(0, 7));
        options.Bottom = static_cast<std::int16_t>(input.Choice(0, 7));
        options.Left = static_cast<std::int16_t>(input.Choice(0, 7));
        options.Right = static_cast<std::int16_t>(input.Choice(0, 7));
        options.Indent = static_cast<std::int16_t>(input.Choice(0, 4));
        options.Equal = static_cast<std::int16_t>(input.Choice(-1, 5));
        options.Reserve = static_cast<std::int16_t>(input.Choice(0, 2));
        options.RStyle = static_cast<std::int16_t>(input.Choice(0, 4));
        options.Line1A = static_cast<std::int16_t>(input.Choice(0, 3));
        options.Line1B = static_cast<std::int16_t>(input.Choice(0, 3));
        options.Line1C = static_cast<std::int16_t>(input.Choice(0, 3));
        options.Line3B = static_cast<std::int16_t>(input.Choice(0, 4));
        options.Line3C = static_cast<std::int16_t>(input.Choice(0, 4));
        const char* const owners[] = {"", "Scrivora", "Kelvane Accounting and Ledger Services of the Northern Counties"};
        options.User = owners[input.Choice(0, 2)];
        listing.ReservedWords = {"begin", "end", "end;", "object", "procedure", "function", "if", "then", "record"};
        model.MainFileName = "c:\\projects\\ledger.dpr";
        model.ListingFileName = "orders.pas";
        listing.Clock = [] { return QDateTime(QDate(2027, 1, 1), QTime(9, 30)); };
    }

    static void SetFont(TFont& font, const char* name, int size, TFontStyles style, TColor color)
    {
        font.SetName(name);
        font.SetSize(static_cast<std::int16_t>(size));
        font.SetStyle(style);
        font.SetColor(color);
    }

    // The body fonts share one size from 1 to 400 points, as the Format dialog allows.
    void ChooseFonts(PageFuzzInput& input)
    {
        const int size = 1 + (input.Byte() << 8 | input.Byte()) % 400;
        SetFont(baseFont, "Liberation Mono", size, 0, clBlack);
        SetFont(reserveFont, "Liberation Mono", size, fsBold, clNavy);
        SetFont(commentFont, "Liberation Mono", size, fsItalic, clGreen);
        SetFont(messageFont, "Liberation Mono", size, 0, clRed);
        SetFont(procFont, "Liberation Mono", size, fsBold, clBlack);
        SetFont(lineFont, "Liberation Sans", std::max(1, size * 4 / 5), 0, clGray);
        SetFont(headerFont, "DejaVu Sans", 10, fsBold, clBlack);
        listing.Fonts = {&baseFont, &headerFont, &reserveFont, &commentFont, &messageFont, &lineFont,
                         &procFont, &sectionFont};
    }

    // A sheet in inches at a resolution at which it fits 16 bits, printable to its edge or
    // from a quarter inch in.
    void ChoosePrinter(PageFuzzInput& input)
    {
        struct Sheet { double width, height; };
        const Sheet sheets[] = {{8.5, 11}, {4, 11}, {5.8, 8.3}, {2, 3}};
        const int resolutions[] = {72, 150, 300, 600, 2978};
        const Sheet sheet = sheets[input.Choice(0, 3)];
        const int dpi = resolutions[input.Choice(0, 4)];
        const int offset = input.Byte() % 2 ? dpi / 4 : 0;
        const QSize size(static_cast<int>(sheet.width * dpi), static_cast<int>(sheet.height * dpi));
        auto device = std::make_unique<RecordingPrintDevice>(dpi, dpi, size,
                                                             QRect(offset, offset, size.width() - 2 * offset,
                                                                   size.height() - 2 * offset));
        printer_ = device.get();
        SetPrinterDevice(std::move(device));
    }

    RecordingPrintDevice* printer_ = nullptr;
};

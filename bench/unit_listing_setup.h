#pragma once
// What the unit listing benchmarks share: a listing context as the main window holds it,
// with the Format dialog's fonts at their usual choices, filled from a unit file the way the
// main window scans it.
#include "listing/listing_context.h"
#include "listing/new_page_info.h"
#include "listing/unit_listing_page.h"
#include "preview/special_canvas.h"
#include "source/unit_scanner.h"

#include "platform/printer.h"
#include "platform/text_file.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <string>

namespace unit_listing_setup {

inline void SetFont(TFont& font, const char* name, std::int16_t size, TFontStyles style, TColor color)
{
    font.SetName(name);
    font.SetSize(size);
    font.SetStyle(style);
    font.SetColor(color);
}

struct UnitListing {
    UnitListing()
    {
        options.Top = options.Bottom = options.Left = options.Right = 0;   // 0.75 inch round, as a2ps and vim
        options.Indent = 1;
        options.LineNo = 1;
        options.Header = 1;
        options.Footer = 1;
        options.Line1A = 2;
        options.Line3B = 3;
        SetFont(base, "Courier New", 10, 0, clBlack);
        SetFont(header, "Arial", 10, fsBold, clBlack);
        SetFont(reserve, "Courier New", 10, fsBold, clNavy);
        SetFont(comment, "Courier New", 10, fsItalic, clGreen);
        SetFont(message, "Courier New", 10, 0, clRed);
        SetFont(line, "Arial", 8, 0, clGray);
        SetFont(proc, "Courier New", 10, fsBold, clBlack);
        listing.Fonts = {&base, &header, &reserve, &comment, &message, &line, &proc, &section};
        listing.ReservedWords = {"and", "array", "begin", "case", "class", "const", "constructor", "destructor",
                                 "do", "else", "end", "end.", "end;", "except", "finally", "for", "function",
                                 "if", "implementation", "inherited", "interface", "not", "of", "or",
                                 "private", "procedure", "property", "protected", "public", "record", "repeat",
                                 "then", "to", "try", "type", "unit", "until", "uses", "var", "while", "with"};
    }

    // Scans the unit as the main window does and lists the whole of it.
    void Open(const std::string& path)
    {
        TextFileReader reader(path);
        TStringList routineEntries;
        UnitScanFlags flags;
        ScanUnitText(reader, {}, model.UnitLines, routineEntries, flags);
        model.ListingLines.Clear();
        model.ListingLines.Reserve(model.UnitLines.Count());
        for (std::size_t i = 0; i < model.UnitLines.Count(); ++i) model.ListingLines.Add(model.UnitLines[i]);
        model.ListingFileName = path.substr(path.rfind('/') + 1);
        model.ActiveUnitPath = path;
    }

    TDocSettings options;
    TListingModel model;
    TFont base, header, reserve, comment, message, line, proc, section;
    TListingContext listing{options, model};
};

// Prints every page of the unit listing on the program's printer, as a PDF file at 300 dpi
// on the sheet given (Letter unless told); returns the page count.
inline int PrintUnitListingToPdf(TListingContext& listing, const QString& pdfPath,
                                 const QPageSize& sheet = QPageSize(QPageSize::Letter))
{
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(pdfPath);
    qt.setPageSize(sheet);
    qt.setResolution(300);
    Printer().DeviceChanged();
    std::unique_ptr<TPageInfo> run;
    PrintPreview2BeginPrint(listing, run);
    Printer().BeginDoc();
    int pages = 0;
    for (bool last = false; !last;) {
        if (pages > 0) Printer().NewPage();
        TSpecialCanvas surface("Print");
        surface.BeginPrinting();
        surface.InitPageMetrics();
        Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
        run->PageNumber = static_cast<std::int16_t>(++pages);
        PrintPreview2PrintPage(listing, *run, surface);
        last = run->LastPage;
    }
    Printer().EndDoc();
    PrintPreview2EndPrint(run);
    return pages;
}

} // namespace unit_listing_setup

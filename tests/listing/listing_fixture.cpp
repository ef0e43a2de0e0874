/*
 * Sets up a listing context on a recording printer and drives page routines through it, then turns
 * the recorded pages into text, rows and font roles that tests can compare. The constructor
 * installs the printer, fills options and fonts and begins a run; DrawPage and MeasurePage then
 * pass the same info to each routine, so what one page leaves there is seen by the next. Drawn
 * pages collect in one print job, which opens with the first page and is closed by the destructor.
 */
#include "listing_fixture.h"

#include "preview/special_canvas.h"
#include "source/unit_scanner.h"

#include "platform/printer.h"
#include "support/file_contents.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

void SetFont(TFont& font, const char* name, std::int16_t size, TFontStyles style, TColor color)
{
    font.SetName(name);
    font.SetSize(size);
    font.SetStyle(style);
    font.SetColor(color);
}

RecordingPrintDevice* InstallPrinter(std::unique_ptr<RecordingPrintDevice> device)
{
    // The pointer is taken before ownership moves to the printer layer. It is for looking at the
    // recording only and must not be deleted.
    RecordingPrintDevice* recording = device.get();
    SetPrinterDevice(std::move(device));
    return recording;
}

} // namespace

// The printer is installed in the initialiser list, ahead of everything in the body, and BeginRun
// comes last because the begin handler is handed the finished context.
ListingTest::ListingTest() : printer(InstallPrinter(RecordingPrintDevice::Letter(300)))
{
    // Margins the Format dialog offers: 0.75 inch all round, indent 0.15 inch.
    options.Top = 1;
    // These are numbers of choices, not lengths: Top stands for 0.75 inch at 1, the other margins
    // at 0.
    options.Bottom = 0;
    options.Left = 0;
    options.Right = 0;
    options.Indent = 1;
    SetFont(baseFont, "Courier New", 10, 0, clBlack);
    SetFont(headerFont, "Arial", 10, fsBold, clBlack);
    SetFont(reserveFont, "Courier New", 10, fsBold, clNavy);
    SetFont(commentFont, "Courier New", 10, fsItalic, clGreen);
    SetFont(messageFont, "Courier New", 10, 0, clRed);
    SetFont(lineFont, "Arial", 8, 0, clGray);
    SetFont(procFont, "Courier New", 10, fsBold, clBlack);
    // The context holds pointers to the fixture's fonts, so a test may still change a font, such
    // as its size, after construction and the listing will use the change.
    listing.Fonts = {&baseFont, &headerFont, &reserveFont, &commentFont, &messageFont, &lineFont,
                     &procFont, &sectionFont};
    listing.Clock = [] { return QDateTime(QDate(2027, 1, 1), QTime(9, 30)); };
    model.MainFileName = "c:\\projects\\ledger.dpr";
    info = BeginRun();
}

ListingTest::~ListingTest()
{
    if (jobOpen_) Printer().EndDoc();
}

void ListingTest::UsePrinter(std::unique_ptr<RecordingPrintDevice> device)
{
    // jobOpen_ is not reset here. After a page has been drawn, OpenJob would ask the new device
    // for a further page without BeginDoc ever having been called on it.
    printer = InstallPrinter(std::move(device));
}

std::unique_ptr<TPageInfo> ListingTest::BeginRun()
{
    std::unique_ptr<TPageInfo> fresh;
    PrintPreview1BeginPrint(listing, fresh);
    return fresh;
}

std::unique_ptr<TPageInfo> ListingTest::BeginUnitRun()
{
    std::unique_ptr<TPageInfo> fresh;
    PrintPreview2BeginPrint(listing, fresh);
    return fresh;
}

void ListingTest::OpenJob()
{
    if (jobOpen_) {
        Printer().NewPage();
    } else {
        Printer().BeginDoc();
        jobOpen_ = true;
    }
}

// The result refers into the recorded job's page list, which the next page extends, so use or copy
// it before drawing again.
const RecordedPage& ListingTest::DrawPage(const ListingPageRoutine& routine, std::int16_t page)
{
    OpenJob();
    TSpecialCanvas surface("Print");
    surface.BeginPrinting();
    Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
    info->PageNumber = page;
    routine(listing, *info, surface);
    return printer->Jobs().back().pages.back();
}

void ListingTest::MeasurePage(const ListingPageRoutine& routine, std::int16_t page)
{
    // No job is opened and no page recorded, but info is the one drawing uses, so the layout
    // results stay behind for later pages.
    TSpecialCanvas surface("Pagination");
    surface.BeginPaginating();
    info->PageNumber = page;
    routine(listing, *info, surface);
}

// Stops after the page whose routine sets LastPage. If the limit ends the loop instead, LastPage
// is still false, which is how a caller can tell the two apart.
int ListingTest::DrawAllPages(const ListingPageRoutine& routine, int limit)
{
    int pages = 0;
    while (pages < limit) {
        DrawPage(routine, static_cast<std::int16_t>(++pages));
        if (info->LastPage) break;
    }
    return pages;
}

std::string ListingTest::DescribeUnitRun(const ListingPageRoutine& routine)
{
    info = BeginUnitRun();
    // Entries left by an earlier run would otherwise be described as this run's.
    model.IndexEntries.Clear();
    std::string text;
    // Page 1 is drawn whatever LastPage says; from then on the flag left by the page before
    // decides.
    for (std::int16_t p = 1; p == 1 || !Info().LastPage; ++p)
        text += "page " + std::to_string(p) + "\n" + DescribePage(DrawPage(routine, p));
    text += "index\n";
    for (const std::string& entry : model.IndexEntries.Strings()) text += entry + "\n";
    return text;
}

// Needs a job to exist, so at least one page must have been drawn on the current printer.
const std::vector<RecordedPage>& ListingTest::DrawnPages() const { return printer->Jobs().back().pages; }

std::int16_t ListingTest::WidthOf(const TFont& font, const std::string& text)
{
    TSpecialCanvas surface("Measure");
    surface.BeginPaginating();
    surface.SetFont(font);
    return surface.TextWidth(text);
}

void ListingTest::SetLines(TStringList& list, const std::vector<std::string>& lines)
{
    list.Clear();
    for (const std::string& line : lines) list.Add(line);
}

void ListingTest::ListUnitText(const std::string& text)
{
    // Declared before the reader so that it is destroyed after it: the file is removed only once
    // the reader is gone.
    QTemporaryDir dir;
    const std::string path = dir.filePath("unit.pas").toStdString();
    WriteFileBytes(path, text);
    TextFileReader reader(path);
    TStringList routineEntries;
    UnitScanFlags flags;
    ScanUnitText(reader, {}, model.UnitLines, routineEntries, flags);
    SetLines(model.ListingLines, model.UnitLines.Strings());
}

// Texts come first and lines after them, so the output does not show how the two were interleaved.
// Style letters are joined in the order B, I, U, as in "BI", with "-" for none.
std::string DescribePage(const RecordedPage& page)
{
    std::ostringstream out;
    for (const RecordedText& run : page.texts) {
        const QFont& font = run.font;
        std::string style;
        if (font.bold()) style += 'B';
        if (font.italic()) style += 'I';
        if (font.underline()) style += 'U';
        if (style.empty()) style = "-";
        out << "T " << run.topLeft.x() << ' ' << run.topLeft.y() << " \"" << run.text << "\" "
            << font.family().toStdString() << ' ' << font.pixelSize() << ' ' << style << ' '
            << run.color.name().toStdString() << '\n';
    }
    for (const RecordedLine& line : page.lines)
        out << "L " << line.line.x1() << ' ' << line.line.y1() << ' ' << line.line.x2() << ' ' << line.line.y2()
            << ' ' << line.width << ' ' << static_cast<int>(line.style) << ' ' << line.color.name().toStdString()
            << '\n';
    return out.str();
}

// Colour decides first; only black runs are told apart by family and weight. The answer therefore
// holds only while a test keeps the fixture's colours and families: a plain black base font
// renamed to Arial is reported as "other".
std::string FontRole(const RecordedText& run)
{
    const bool courier = run.font.family().startsWith("Courier") || run.font.family().startsWith("Liberation Mono");
    const QColor colour = run.color;
    if (colour == QColor(0, 0, 128)) return "reserved";
    if (colour == QColor(0, 128, 0)) return "comment";
    if (colour == QColor(255, 0, 0)) return "message";
    if (colour == QColor(128, 128, 128)) return "line";
    if (colour != QColor(0, 0, 0)) return "other";
    if (!courier) return run.font.bold() ? "header" : "other";
    return run.font.bold() ? "proc" : "base";
}

std::vector<RecordedText> RunsWithText(const RecordedPage& page, const std::string& text)
{
    std::vector<RecordedText> runs;
    for (const RecordedText& run : page.texts)
        if (run.text == text) runs.push_back(run);
    return runs;
}

std::vector<std::vector<RecordedText>> RowsOf(const RecordedPage& page)
{
    std::vector<RecordedText> runs = page.texts;
    // The stable sort keeps runs at the same point in the order they were drawn.
    std::stable_sort(runs.begin(), runs.end(), [](const RecordedText& a, const RecordedText& b) {
        return a.topLeft.y() != b.topLeft.y() ? a.topLeft.y() < b.topLeft.y() : a.topLeft.x() < b.topLeft.x();
    });
    std::vector<std::vector<RecordedText>> rows;
    for (const RecordedText& run : runs) {
        // Tops are compared exactly, so a run that sits one unit lower starts a row of its own.
        if (rows.empty() || rows.back().front().topLeft.y() != run.topLeft.y()) rows.emplace_back();
        rows.back().push_back(run);
    }
    return rows;
}

void ExpectGolden(const std::string& name, const std::string& text)
{
    const std::string path = std::string(FIXTURE_DIR) + "/" + name;
    // Only the presence of the variable counts, so a value of 0 rewrites the file too. Nothing is
    // compared in that case and the test passes this step.
    if (std::getenv("SCRIVA_REGENERATE_GOLDEN")) {
        WriteFileBytes(path, text);
        return;
    }
    EXPECT_EQ(ReadFileBytes(path), text) << "golden file " << path;
}

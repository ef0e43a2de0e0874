// The project source, routine list and index pages on the recording printer. The input's
// first bytes choose the page, the options (spacing, margins in and out of their tables,
// rules, header and footer), the font sizes (1 to 400 points), the sheet and the resolution;
// its lines after them are the project lines, the routine items or the index entries' names
// and unit files. Every page is drawn in order, and one of them again first in a fresh run.
// The run must end within the rows its lines can take, the page drawn first must be the page
// drawn in order, and wherever the sheet and the fonts leave room for a sound page (the
// furniture and one row fit, every font fits the line height, every character its column),
// no page may show a text over another, over a rule, off the sheet or below the body limit.
#include "fuzz_support.h"

#include "tests/listing/page_layout_check.h"

#include "scrivora/listing/index_page.h"
#include "scrivora/listing/listing_context.h"
#include "scrivora/listing/new_page_info.h"
#include "scrivora/listing/project_source_page.h"
#include "scrivora/listing/routine_list_page.h"
#include "scrivora/listing/row_split.h"
#include "scrivora/preview/special_canvas.h"

#include "platform/font_substitutes.h"
#include "platform/pascal_text.h"
#include "platform/printer.h"
#include "platform/recording_device.h"

#include <QDate>
#include <QRawFont>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

enum class ListPage { ProjectSource, RoutineList, Index };

// Bytes read from the front; 0 once they are used up.
class InputReader {
public:
    explicit InputReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t Byte()
    {
        if (bytes_.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }
    // A value from low to high.
    std::int16_t Between(int low, int high) { return static_cast<std::int16_t>(low + Byte() % (high - low + 1)); }
    std::string_view Rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

struct Sheet {
    double widthInches, heightInches;
};
constexpr std::array<Sheet, 5> kSheets{{{8.5, 11}, {5.5, 8.5}, {8.27, 11.69}, {3, 5}, {4, 12}}};
constexpr std::array<int, 7> kResolutions{72, 96, 150, 300, 600, 1200, 2978};
constexpr std::size_t kMostLines = 64;
// The colour of the header font, which tells the page's furniture from its body.
constexpr TColor kFurnitureColour = clMaroon;

struct FuzzCase {
    ListPage page = ListPage::ProjectSource;
    TDocSettings options;
    std::int16_t baseSize = 10, headerSize = 10, reserveSize = 10;
    bool serifBase = false;
    Sheet sheet{8.5, 11};
    int dpi = 300;
    bool printableOffset = true;
    std::uint8_t pageAskedFirst = 0;
    std::vector<std::string> lines;
};

std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMostLines) {
        const std::size_t feed = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, feed));
        text.remove_prefix(std::min(feed + 1, text.size()));
    }
    return lines;
}

FuzzCase CaseOf(std::string_view input)
{
    InputReader in(input);
    FuzzCase c;
    c.page = static_cast<ListPage>(in.Byte() % 3);
    TDocSettings& o = c.options;
    o.Space = in.Between(-1, 3);
    o.Measure = in.Between(0, 1);
    o.Top = in.Between(-1, 6);
    o.Bottom = in.Between(-1, 6);
    o.Left = in.Between(-1, 6);
    o.Right = in.Between(-1, 6);
    o.Border = in.Between(-1, 4);
    const std::uint8_t switches = in.Byte();
    o.Header = switches & 1;
    o.Footer = (switches >> 1) & 1;
    o.LineNo = (switches >> 2) & 1;
    o.Reserve = static_cast<std::int16_t>((switches >> 3) % 3);
    c.serifBase = (switches >> 5) & 1;
    c.printableOffset = (switches >> 6) & 1;
    o.Line1A = in.Between(0, 3);
    o.Line1B = in.Between(0, 3);
    o.Line1C = in.Between(0, 3);
    o.Line3B = in.Between(0, 4);
    o.Line3C = in.Between(0, 4);
    const auto size = [&] { return static_cast<std::int16_t>(1 + (in.Byte() << 8 | in.Byte()) % 400); };
    c.baseSize = size();
    c.headerSize = size();
    c.reserveSize = size();
    c.sheet = kSheets[in.Byte() % kSheets.size()];
    // Positions are 16 bits: no more units an inch than the sheet's longer side holds.
    c.dpi = std::min(kResolutions[in.Byte() % kResolutions.size()],
                     static_cast<int>(32767 / std::max(c.sheet.widthInches, c.sheet.heightInches)));
    c.pageAskedFirst = in.Byte();
    c.lines = LinesOf(in.Rest());
    return c;
}

// An index entry as the unit listing writes it: the name and unit file from the line (parted
// by a tab), a kind, a page of at most 500 and, for some, a line number. A "%" in the name or
// the unit file would make other fields of them, so it stands as "_".
std::string IndexEntryOf(const std::string& line, std::size_t k)
{
    static const std::array<const char*, 5> kinds{"procedure", "function", "constructor", "destructor", "object"};
    const std::size_t tab = std::min(line.find('\t'), line.size());
    std::string name = line.substr(0, tab), unitFile = tab < line.size() ? line.substr(tab + 1) : "unit1.pas";
    std::replace(name.begin(), name.end(), '%', '_');
    std::replace(unitFile.begin(), unitFile.end(), '%', '_');
    std::string entry = name + "%" + kinds[k % kinds.size()] + "%" + unitFile + "%" + std::to_string(1 + k * 37 % 500);
    if (k % 4 != 3) entry += "%" + std::to_string(1 + k * 7919 % 99999);
    return entry;
}

void SetFont(TFont& font, const char* name, std::int16_t size, TFontStyles style, TColor colour)
{
    font.SetName(name);
    font.SetSize(size);
    font.SetStyle(style);
    font.SetColor(colour);
}

// A listing context and a recording printer of the case's choosing.
struct PagesUnderTest {
    explicit PagesUnderTest(const FuzzCase& c) : case_(c)
    {
        const QSize sheet(static_cast<int>(c.sheet.widthInches * c.dpi), static_cast<int>(c.sheet.heightInches * c.dpi));
        const int offset = c.printableOffset ? c.dpi / 4 : 0;
        auto device = std::make_unique<RecordingPrintDevice>(
            c.dpi, c.dpi, sheet, QRect(offset, offset, sheet.width() - 2 * offset, sheet.height() - 2 * offset));
        printer_ = device.get();
        SetPrinterDevice(std::move(device));
        sheet_ = sheet;
        SetFont(base_, c.serifBase ? "Times New Roman" : "Courier New", c.baseSize, 0, clBlack);
        SetFont(reserve_, c.serifBase ? "Times New Roman" : "Courier New", c.reserveSize, fsBold, clNavy);
        SetFont(header_, "Arial", c.headerSize, fsBold, kFurnitureColour);
        listing_.Fonts = {&base_, &header_, &reserve_, &base_, &base_, &base_, &base_, &section_};
        listing_.ReservedWords = {"constructor", "destructor", "function", "object", "procedure"};
        listing_.Clock = [] { return QDateTime(QDate(2027, 1, 1), QTime(9, 30)); };
        model_.MainFileName = "c:\\projects\\ledger.dpr";
        model_.ListingFileName = "ledger.pas";
        Printer().BeginDoc();
    }
    ~PagesUnderTest() { Printer().EndDoc(); }
    PagesUnderTest(const PagesUnderTest&) = delete;
    PagesUnderTest& operator=(const PagesUnderTest&) = delete;

    void SetLines(const std::vector<std::string>& lines)
    {
        listing_.RoutineItems = lines;
        model_.ProjectSourceLines.Clear();
        model_.IndexEntries.Clear();
        for (const std::string& line : lines) model_.ProjectSourceLines.Add(line);
        for (std::size_t k = 0; k < lines.size(); ++k)
            model_.IndexEntries.Add(case_.page == ListPage::Index ? IndexEntryOf(lines[k], k) : lines[k]);
    }

    void BeginRun() { PrintPreview1BeginPrint(listing_, info_); }
    TNEWPageInfo& Info() { return ListingPageInfo(*info_); }

    const RecordedPage& DrawPage(std::int16_t page)
    {
        if (drawn_++ > 0) Printer().NewPage();
        TSpecialCanvas surface("Print");
        surface.BeginPrinting();
        Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
        info_->PageNumber = page;
        switch (case_.page) {
        case ListPage::ProjectSource: PrintPreview1PrintPage(listing_, *info_, surface); break;
        case ListPage::RoutineList: PrintPreview4PrintPage(listing_, *info_, surface); break;
        case ListPage::Index: PrintPreview5PrintPage(listing_, *info_, surface); break;
        }
        return printer_->Jobs().back().pages.back();
    }

    std::vector<std::string> Faults(const RecordedPage& page)
    {
        std::vector<std::string> faults = LayoutFaults(page, sheet_);
        const auto isFurniture = [](const RecordedText& run) { return run.color == QColor(128, 0, 0); };
        const std::vector<std::string> below =
            TextsBelow(page, sheet_.height() - listing_.State.BottomMargin, isFurniture);
        faults.insert(faults.end(), below.begin(), below.end());
        return faults;
    }

    // Widths and heights as the pages measure them.
    int Width(const TFont& font, std::string_view text)
    {
        TSpecialCanvas canvas("Measure");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        return TextWidthOf(canvas, text);
    }
    int LetterHeight(const TFont& font)
    {
        TSpecialCanvas canvas("Measure");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        return canvas.TextHeight("X");
    }
    // The widest character of text, each measured alone as a cut piece is drawn.
    int WidestCharacter(const TFont& font, std::string_view text)
    {
        TSpecialCanvas canvas("Measure");
        canvas.BeginPaginating();
        canvas.SetFont(font);
        int widest = 0;
        while (!text.empty()) {
            const std::size_t length = FittingStart(canvas, text, 0);
            widest = std::max(widest, TextWidthOf(canvas, text.substr(0, length)));
            text.remove_prefix(length);
        }
        return widest;
    }

    const FuzzCase& case_;
    TListingModel model_;
    TFont base_, header_, reserve_, section_;
    TListingContext listing_{case_.options, model_};
    std::unique_ptr<TPageInfo> info_;
    RecordingPrintDevice* printer_ = nullptr;
    QSize sheet_;
    int drawn_ = 0;
};

const RecordedText* RunWithText(const RecordedPage& page, const std::string& text)
{
    for (const RecordedText& run : page.texts)
        if (run.text == text) return &run;
    return nullptr;
}

// A character a font lacks is drawn from another font, and a combining mark over the letter
// before it, in a text run of its own that the check measures in the font asked for: lines
// that hold either are drawn but not checked.
bool FontsHoldEveryCharacter(const std::vector<const TFont*>& fonts, const std::vector<std::string>& lines)
{
    for (const TFont* font : fonts) {
        const QRawFont primary = QRawFont::fromFont(font->ToQFont());
        for (const std::string& line : lines)
            for (const char32_t character : TextToQt(line).toUcs4()) {
                const QChar::Category category = QChar::category(character);
                if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                    category == QChar::Mark_Enclosing)
                    return false;
                // Control characters take no room in any font.
                if (category != QChar::Other_Control && !primary.supportsCharacter(character)) return false;
            }
    }
    return true;
}

// Whether a sound page can be made of the case: a page of one short row lays out soundly, the
// body's fonts fit the line height, and every character of the lines fits its column.
bool LeavesRoomForASoundPage(const FuzzCase& c)
{
    PagesUnderTest probe(c);
    const std::string row = c.page == ListPage::Index ? "w\tw.pas" : c.page == ListPage::RoutineList ? "procedure W" : "W";
    probe.SetLines({row});
    probe.BeginRun();
    const RecordedPage& page = probe.DrawPage(1);
    if (!probe.Info().LastPage || !probe.Faults(page).empty()) return false;
    const TListingState& state = probe.listing_.State;
    std::vector<const TFont*> bodyFonts{&probe.base_, &probe.reserve_};
    if (c.page == ListPage::Index) bodyFonts.push_back(&probe.header_);
    for (const TFont* font : bodyFonts)
        if (probe.LetterHeight(*font) > state.LineHeight) return false;
    if (!FontsHoldEveryCharacter({&probe.base_, &probe.reserve_}, c.lines)) return false;
    if (c.page != ListPage::Index) {
        // Rows after an item's first stand at most half the column in.
        const int column = state.RightEdge - state.LeftMargin;
        const int room = c.page == ListPage::RoutineList ? column - column / 2 : column;
        for (const std::string& line : c.lines)
            for (const TFont* font : bodyFonts)
                if (probe.WidestCharacter(*font, line) > room) return false;
        return true;
    }
    const RecordedText* name = RunWithText(page, "w");
    const RecordedText* unitFile = RunWithText(page, "w.pas");
    if (!name || !unitFile) return false;
    const int blank = probe.Width(probe.base_, " ");
    int numbers = probe.sheet_.width();
    for (const RecordedText& run : page.texts)
        if (run.topLeft.y() == unitFile->topLeft.y() && run.topLeft.x() > unitFile->topLeft.x())
            numbers = std::min(numbers, run.topLeft.x());
    const int nameRoom = unitFile->topLeft.x() - blank - name->topLeft.x();
    const int unitRoom = numbers - blank - unitFile->topLeft.x();
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        const std::string& line = c.lines[k];
        const std::size_t tab = std::min(line.find('\t'), line.size());
        if (probe.WidestCharacter(probe.base_, line.substr(0, tab)) > nameRoom) return false;
        if (tab < line.size() && probe.WidestCharacter(probe.base_, line.substr(tab + 1)) > unitRoom) return false;
    }
    return true;
}

bool SamePage(const RecordedPage& a, const RecordedPage& b)
{
    const auto sameText = [](const RecordedText& x, const RecordedText& y) {
        return x.topLeft == y.topLeft && x.text == y.text && x.font == y.font && x.color == y.color;
    };
    const auto sameLine = [](const RecordedLine& x, const RecordedLine& y) {
        return x.line == y.line && x.width == y.width && x.style == y.style;
    };
    return std::equal(a.texts.begin(), a.texts.end(), b.texts.begin(), b.texts.end(), sameText) &&
           std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end(), sameLine);
}

// Each row takes a character, or a word, or an entry's letter heading at least.
std::size_t MostPages(const std::vector<std::string>& lines)
{
    std::size_t rows = 1;
    for (const std::string& line : lines) rows += 2 * line.size() + 3;
    return rows;
}

void Report(const std::vector<std::string>& faults, std::size_t page)
{
    for (const std::string& fault : faults) std::fprintf(stderr, "page %zu: %s\n", page, fault.c_str());
}

} // namespace

// The system's font libraries keep what they load until the process ends (as in the tests).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libfreetype.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    InstallFontSubstitutes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzCase c = CaseOf(InputBytes(data, size));
    const bool checked = LeavesRoomForASoundPage(c);

    PagesUnderTest pages(c);
    pages.SetLines(c.lines);
    pages.BeginRun();
    std::vector<RecordedPage> inOrder;
    do {
        inOrder.push_back(pages.DrawPage(static_cast<std::int16_t>(inOrder.size() + 1)));
        if (checked) {
            const std::vector<std::string> faults = pages.Faults(inOrder.back());
            Report(faults, inOrder.size());
            Require(faults.empty(), "no text over another, over a rule, off the sheet or below the body limit");
        }
    } while (!pages.Info().LastPage);
    Require(inOrder.size() <= MostPages(c.page == ListPage::Index ? pages.model_.IndexEntries.Strings() : c.lines),
            "a listing ends within the rows its lines take");

    const std::size_t first = 1 + c.pageAskedFirst % inOrder.size();
    pages.BeginRun();
    Require(SamePage(pages.DrawPage(static_cast<std::int16_t>(first)), inOrder[first - 1]),
            "a page asked for first is the page drawn in order");
    return 0;
}

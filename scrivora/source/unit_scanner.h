#pragma once
// The unit scanner: turns an Object Pascal unit into normalised logical lines (UnitLines)
// and lists the routine headings of its implementation section (RoutineEntries and the
// items of the routine list). Pass 1 spaces out the tokens of each physical line and cuts it
// before certain reserved words; pass 2 finds, joins and cuts the headings.
#include "platform/string_list.h"
#include "platform/text_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct UnitScanOptions {
    std::int16_t Lower = 0;   // 1: the text is lower-cased
    std::int16_t Begins = 0;  // 1: "begin" and "case" start a logical line of their own
};

// The per-line state of pass 1, kept by the main window between scans.
struct UnitScanFlags {
    std::uint8_t InQuote = 0;
    std::uint8_t InBraceComment = 0;
    std::uint8_t InParenComment = 0;
};

enum class RoutineKind { None, Function, Procedure, Constructor, Destructor };

// One item of the routine list: the heading text and the kind whose glyph it shows.
struct RoutineHeading {
    std::string text;
    RoutineKind kind = RoutineKind::None;
    bool operator==(const RoutineHeading&) const = default;
};

// Scans one unit: pass 1 line by line as the text is read, pass 2 when it is finished.
class UnitScanner {
public:
    explicit UnitScanner(const UnitScanOptions& options) : options_(options) {}

    // Pass 1 for one physical line: its logical lines.
    void AddPhysicalLine(std::string_view line);

    // Pass 2 over the logical lines, which then go to UnitLines (cleared first). Fills
    // RoutineEntries (cleared first) and returns the headings in source order; flags end
    // with both comment flags at 0 and InQuote as the last physical line left it.
    std::vector<RoutineHeading> Finish(TStringList& UnitLines, TStringList& RoutineEntries, UnitScanFlags& flags);

private:
    UnitScanOptions options_;
    UnitScanFlags flags_;
    std::vector<std::string> logicalLines_;
    std::string line_, scratch_;
};

// Both passes over every line the reader gives.
std::vector<RoutineHeading> ScanUnitText(TextFileReader& reader, const UnitScanOptions& options,
                                         TStringList& UnitLines, TStringList& RoutineEntries,
                                         UnitScanFlags& flags);

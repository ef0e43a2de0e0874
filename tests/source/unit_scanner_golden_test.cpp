// Whole units scanned and compared with the expected model, written out as text: every
// logical line in brackets (so blanks show), the routine entries, the routine list items
// with their kinds, and the quote state left behind. With SCRIVA_REGENERATE_GOLDEN set the
// expected files are written instead (tools/regenerate_golden.sh); read the diff before
// committing them.
#include "scrivora/source/unit_scanner.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct GoldenCase {
    const char* label;
    const char* input;
    const char* expected;
    UnitScanOptions options{};
};
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.label; }

const char* KindName(RoutineKind kind)
{
    switch (kind) {
    case RoutineKind::Function: return "function";
    case RoutineKind::Procedure: return "procedure";
    case RoutineKind::Constructor: return "constructor";
    case RoutineKind::Destructor: return "destructor";
    case RoutineKind::None: break;
    }
    return "none";
}

std::string Render(const TStringList& unitLines, const TStringList& routineEntries,
                   const std::vector<RoutineHeading>& headings, const UnitScanFlags& flags)
{
    std::ostringstream out;
    out << "UnitLines " << unitLines.Count() << "\n";
    for (std::size_t i = 0; i < unitLines.Count(); ++i) out << i << " [" << unitLines[i] << "]\n";
    out << "RoutineEntries " << routineEntries.Count() << "\n";
    for (const auto& entry : routineEntries.Strings()) out << "[" << entry << "]\n";
    out << "Routines " << headings.size() << "\n";
    for (const auto& heading : headings) out << KindName(heading.kind) << " [" << heading.text << "]\n";
    out << "InQuote " << int(flags.InQuote) << "\n";
    return out.str();
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class UnitScannerGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(UnitScannerGolden, scanned_model_matches_the_expected_file)
{
    const std::string directory = FIXTURE_DIR "/unit_scanner/";
    TextFileReader reader(directory + GetParam().input);
    ASSERT_TRUE(reader.IsOpen());
    TStringList unitLines, routineEntries;
    UnitScanFlags flags;
    const auto headings = ScanUnitText(reader, GetParam().options, unitLines, routineEntries, flags);
    const std::string actual = Render(unitLines, routineEntries, headings, flags);
    const std::string expectedPath = directory + GetParam().expected;
    if (std::getenv("SCRIVA_REGENERATE_GOLDEN")) {
        std::ofstream(expectedPath, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << expectedPath;
    }
    EXPECT_EQ(actual, ReadWhole(expectedPath));
}

INSTANTIATE_TEST_SUITE_P(Units, UnitScannerGolden, ::testing::Values(
    GoldenCase{"orders", "orders.pas", "orders.expected"},
    GoldenCase{"orders_begins_and_lower", "orders.pas", "orders.begins_lower.expected", {1, 1}},
    // Written on Linux: UTF-8 text whose lines end in line feeds alone.
    GoldenCase{"sizes_with_line_feeds", "sizes.pas", "sizes.expected"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

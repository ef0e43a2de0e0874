/*
 * Checks how setup.lst and ini.dat become the lists and options of SetupState. Helpers build both
 * inputs from short pieces and flatten the result into a single line of text, so a table row can
 * state its whole expected outcome and a failure shows all of it. The table covers the content of
 * the description; the tests after it cover missing files, letter case of file names, buffer
 * limits and ini.dat cut short at each byte.
 */
#include "setup/setup_list_reader.h"

#include "setup_medium.h"

#include <gtest/gtest.h>

namespace {

// Each entry followed by ";", so that one empty entry ("[;]") differs from none ("[]").
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items) text += item + ";";
    return text;
}

// Nests braces as file{section{entry;}}, so a section without entries shows as "[Empty]{}" and a
// file without sections as "A.INI{}".
std::string IniTree(const IniList& ini_list)
{
    std::string text;
    for (const auto& file : ini_list) {
        text += file.name + "{";
        for (const auto& section : file.sections) text += section.name + "{" + Join(section.entries) + "}";
        text += "}";
    }
    return text;
}

// Everything load_setup_list fills, in one line that a failing row shows whole.
std::string Summary(const SetupState& state)
{
    return "files[" + Join(state.file_list.Strings()) + "] pm[" + Join(state.pm_list.Strings()) +
           "] tasks[" + Join(state.task_list.Strings()) + "] extra[" + Join(state.extra_list.Strings()) +
           "] aliases[" + Join(state.alias_list.Strings()) + "] ini[" + IniTree(state.ini_list) +
           "] opts[" + (state.opt_insert_alias ? "A" : "-") + (state.opt_spawn_tasks ? "T" : "-") +
           (state.opt_ini_files ? "I" : "-") + "]";
}

std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    // Every line, the last included, ends in CR LF.
    for (auto line : lines) text += std::string(line) + "\r\n";
    return text;
}

// A text in ini.dat is one length byte followed by its characters, so "[Setup]" becomes the byte 7
// and seven characters. One byte limits the length to 255.
std::string Text(std::string_view text) { return std::string(1, static_cast<char>(text.size())) + std::string(text); }
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// The example of a one-file ini.dat: %W\WIN.INI, section [Setup], entry Path=%I.
const std::string kIniDatExample = Byte(1) + Text("%W\\WIN.INI") + Byte(1) + Text("[Setup]") + Byte(1) + Text("Path=%I");

// An iniDat without a value means that no ini.dat is put on the medium, which differs from an
// empty file.
struct LoadCase {
    const char* label;
    std::string setupLst;
    std::optional<std::string> iniDat;
    std::string expected;
};

// Must stay above the table, whose initialiser reads it; objects in one source file are
// initialised from top to bottom.
const std::string kLong200(200, 'x');

// Filelist and PMMappings are read in every case, and an absent or empty section gives one empty
// entry, shown as "files[;]" and "pm[=;]". Tasks and extra files are read when SpawnTasks is
// exactly True, aliases when InsertAlias is; otherwise their lists stay empty, shown as "tasks[]".
// Values are cut to 128 characters after the "=". An empty key name ends the list of names unless
// it is the first one, so "=orphan", "B.EXE=", "=again", "C.EXE=" gives an empty name and B.EXE.
const LoadCase kLoadCases[] = {
    {"every_section_in_file_order",
     Lines({"[Options]", "Appname=My App", "SpawnTasks=True", "InsertAlias=True", "[Filelist]",
            "APP.EX_=ignored value", "APP.HLP=", "[PMMappings]", "APP.EXE=My Application", "APP.HLP=",
            "[Tasks]", "1=NOTEPAD.EXE README.TXT", "2=INSTALL2.EXE", "[ExtraFiles]", "1=README.TXT",
            "[Aliases]", "1=MYDATA,C:\\APP\\DATA,"}),
     std::nullopt,
     "files[APP.EX_;APP.HLP;] pm[APP.EXE=My Application;APP.HLP=;] tasks[NOTEPAD.EXE README.TXT;INSTALL2.EXE;] "
     "extra[README.TXT;] aliases[MYDATA,C:\\APP\\DATA,;] ini[] opts[AT-]"},
    {"lower_case_true_is_off", Lines({"[Options]", "SpawnTasks=true", "[Tasks]", "1=X.EXE"}), std::nullopt,
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"capital_TRUE_is_off", Lines({"[Options]", "SpawnTasks=TRUE", "InsertAlias=TRUE", "IniFiles=TRUE"}),
     std::nullopt, "files[;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"Yes_is_off", Lines({"[Options]", "InsertAlias=Yes", "[Aliases]", "1=A,B,"}), std::nullopt,
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"absent_sections_give_one_empty_entry", Lines({"[Options]", "SpawnTasks=True", "InsertAlias=True"}),
     std::nullopt, "files[;] pm[=;] tasks[;] extra[;] aliases[;] ini[] opts[AT-]"},
    {"empty_sections_give_one_empty_entry",
     Lines({"[Filelist]", "; nothing yet", "[PMMappings]", "[Options]", "SpawnTasks=True"}), std::nullopt,
     "files[;] pm[=;] tasks[;] extra[;] aliases[] ini[] opts[-T-]"},
    {"values_cut_to_128_characters",
     Lines({"[Options]", "SpawnTasks=True", "[PMMappings]", "APP.EXE=" + kLong200, "[Tasks]", "1=" + kLong200}),
     std::nullopt,
     "files[;] pm[APP.EXE=" + std::string(128, 'x') + ";] tasks[" + std::string(128, 'x') +
         ";] extra[;] aliases[] ini[] opts[-T-]"},
    {"names_and_values_trimmed_sections_without_regard_to_case",
     Lines({"[filelist]", "  APP.EXE  =  1", "[pmmappings]", "APP.EXE =  My App  "}), std::nullopt,
     "files[APP.EXE;] pm[APP.EXE=My App;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"an_empty_key_name_ends_the_names", Lines({"[Filelist]", "A.EXE=", "=orphan", "B.EXE="}), std::nullopt,
     "files[A.EXE;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"an_empty_first_key_name_is_taken_and_the_names_go_on",
     Lines({"[Filelist]", "=orphan", "B.EXE=", "=again", "C.EXE="}), std::nullopt,
     "files[;B.EXE;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"ini_dat_example", Lines({"[Options]", "IniFiles=True"}), kIniDatExample,
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[%W\\WIN.INI{[Setup]{Path=%I;}}] opts[--I]"},
    {"ini_dat_count_0", Lines({"[Options]", "IniFiles=True"}), Byte(0) + kIniDatExample,
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[] opts[--I]"},
    {"ini_dat_section_with_no_entries", Lines({"[Options]", "IniFiles=True"}),
     Byte(1) + Text("A.INI") + Byte(2) + Text("[Empty]") + Byte(0) + Text("[Two]") + Byte(2) + Text("a=1") +
         Text("b=%W"),
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[A.INI{[Empty]{}[Two]{a=1;b=%W;}}] opts[--I]"},
    {"ini_dat_ignored_when_IniFiles_off", Lines({"[Options]", "IniFiles=False"}), kIniDatExample,
     "files[;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
    {"ini_dat_missing_is_never_opened_when_off", Lines({"[Filelist]", "A.EXE="}), std::nullopt,
     "files[A.EXE;] pm[=;] tasks[] extra[] aliases[] ini[] opts[---]"},
};

// GoogleTest finds this by its name and prints the label in place of the raw bytes of the row.
void PrintTo(const LoadCase& row, std::ostream* out) { *out << row.label; }

class LoadSetupList : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadSetupList, gives_the_lists_of_the_description)
{
    SetupMedium medium;
    medium.Write("setup.lst", GetParam().setupLst);
    if (GetParam().iniDat) medium.Write("ini.dat", *GetParam().iniDat);
    SetupState state;
    // Both values differ from what a successful load leaves, so the checks at the end prove that
    // it resets them.
    state.cancel_install = true;
    state.current_disk = 3;
    ASSERT_TRUE(load_setup_list(medium.Dir(), state));
    EXPECT_EQ(Summary(state), GetParam().expected);
    EXPECT_FALSE(state.cancel_install);
    EXPECT_EQ(state.current_disk, 1);
}

// The label becomes part of the test's name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoadSetupList, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LoadSetupListFile, missing_setup_lst_fails_and_reads_nothing)
{
    SetupMedium medium;
    medium.Write("ini.dat", kIniDatExample);
    SetupState state;
    // Unlike a successful load, a failed one must not reset this flag; the check at the end relies
    // on the value set here.
    state.cancel_install = true;
    EXPECT_FALSE(load_setup_list(medium.Dir(), state));
    EXPECT_TRUE(state.file_list.Empty());
    EXPECT_TRUE(state.cancel_install);
}

TEST(LoadSetupListFile, capitalised_names_of_a_dos_disk_are_found)
{
    SetupMedium medium;
    // On a file system that tells upper from lower case these are different names from setup.lst
    // and ini.dat, so the reader has to look for both forms.
    medium.Write("SETUP.LST", Lines({"[Options]", "IniFiles=True", "Appname=Caps", "[Filelist]", "A.EXE="}));
    medium.Write("INI.DAT", kIniDatExample);
    SetupState state;
    ASSERT_TRUE(load_setup_list(medium.Dir(), state));
    EXPECT_EQ(Join(state.file_list.Strings()), "A.EXE;");
    EXPECT_EQ(IniTree(state.ini_list), "%W\\WIN.INI{[Setup]{Path=%I;}}");
    EXPECT_EQ(read_setup_value(medium.Dir(), "Options", "Appname", "Unknown Application"), "Caps");
}

TEST(LoadSetupListFile, missing_ini_dat_raises_cannot_open_file_when_on)
{
    SetupMedium medium;
    medium.Write("setup.lst", Lines({"[Options]", "IniFiles=True"}));
    SetupState state;
    try {
        load_setup_list(medium.Dir(), state);
        // Reached when the load returns normally, which would mean the missing file went
        // unnoticed.
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + medium.Path("ini.dat"));
    }
}

TEST(LoadSetupListFile, key_names_beyond_the_12801_byte_buffer_are_lost)
{
    // 12-character names take 13 bytes each; with the final zero byte 984 fit in 12,801 bytes.
    std::string lst = "[Filelist]\r\n";
    // Dropping the leading 1 keeps the zeros: for 983 the number 10000983 becomes "0000983" and
    // the name F0000983.EXE, so all names have the same length.
    for (int i = 0; i < 1000; ++i) lst += "F" + std::to_string(10000000 + i).substr(1) + ".EXE=\r\n";
    SetupMedium medium;
    medium.Write("setup.lst", lst);
    SetupState state;
    ASSERT_TRUE(load_setup_list(medium.Dir(), state));
    // 984 names take 984 * 13 = 12,792 bytes, 12,793 with the final zero; one more name would need
    // 12,806.
    ASSERT_EQ(state.file_list.Count(), 984u);
    EXPECT_EQ(state.file_list[0], "F0000000.EXE");
    EXPECT_EQ(state.file_list[983], "F0000983.EXE");
}

TEST(ReadSetupValue, gives_the_default_cut_to_128_when_file_or_key_is_missing)
{
    SetupMedium medium;
    // With no setup.lst on the medium the default comes back instead of an error.
    EXPECT_EQ(read_setup_value(medium.Dir(), "Options", "Appname", "Unknown Application"), "Unknown Application");
    medium.Write("setup.lst", Lines({"[Options]", "DefaultDir=C:\\APP"}));
    EXPECT_EQ(read_setup_value(medium.Dir(), "Options", "DefaultDir", ""), "C:\\APP");
    EXPECT_EQ(read_setup_value(medium.Dir(), "Other", "DefaultDir", ""), "");
    // The default passes through the same limit as a value that was read, so 200 characters come
    // back as 128.
    EXPECT_EQ(read_setup_value(medium.Dir(), "Options", "Missing", kLong200), std::string(128, 'x'));
}

TEST(IsTrue, only_the_exact_text_True)
{
    EXPECT_TRUE(is_true("True"));
    // "True " has a trailing blank and is refused here: is_true compares without trimming.
    for (const char* other : {"true", "TRUE", "Yes", "1", "True ", ""}) EXPECT_FALSE(is_true(other)) << other;
}

// The tree read from the first n bytes of the example: only texts read in full, nothing after
// the cut. Offsets: 1 file count, 2..11 file name, 12 section count, 13..20 section text,
// 21 entry count, 22..29 entry text.
std::string ExpectedAtCut(std::size_t n)
{
    // The file name is complete with 12 bytes, the section name with 21 and the entry with 30. At
    // 29 bytes the entry has come as far as "Path=%", but a text that is not whole is dropped and
    // not kept in part.
    if (n < 12) return "";
    if (n < 21) return "%W\\WIN.INI{}";
    if (n < 30) return "%W\\WIN.INI{[Setup]{}}";
    return "%W\\WIN.INI{[Setup]{Path=%I;}}";
}

TEST(ParseIniDat, a_shortened_file_yields_only_what_was_read_at_every_cut)
{
    // 1 + 11 + 1 + 8 + 1 + 8 = 30: the three counts and the three texts, each with its length
    // byte. The limits in ExpectedAtCut hold for this layout alone.
    ASSERT_EQ(kIniDatExample.size(), 30u);
    // The last round uses all 30 bytes, so the uncut example is checked too.
    for (std::size_t n = 0; n <= kIniDatExample.size(); ++n) {
        // A copy of exactly n bytes, so that the sanitizer sees any read past the cut.
        const std::string cut = kIniDatExample.substr(0, n);
        EXPECT_EQ(IniTree(parse_ini_dat(cut)), ExpectedAtCut(n)) << "cut at " << n;
    }
}

TEST(ParseIniDat, counts_larger_than_the_data_and_bytes_after_the_last_record)
{
    // Replaces the file count 1 by 2 while the data still holds one file; the second is left out
    // without an empty record in its place.
    const std::string twoFilesPromised = Byte(2) + kIniDatExample.substr(1);
    EXPECT_EQ(IniTree(parse_ini_dat(twoFilesPromised)), "%W\\WIN.INI{[Setup]{Path=%I;}}");
    // Reading stops when the promised number of files is reached, so what follows is ignored.
    EXPECT_EQ(IniTree(parse_ini_dat(kIniDatExample + "trailing bytes")), "%W\\WIN.INI{[Setup]{Path=%I;}}");
    // The length byte 255 is negative where char is signed, so the parser has to take it as
    // unsigned to get the whole name.
    const std::string longest(255, 'k');
    EXPECT_EQ(IniTree(parse_ini_dat(Byte(1) + Text(longest) + Byte(0))), longest + "{}");
}

} // namespace

/*
 * Checks the way from a project's text to the list of its units: a line yields a lower-case unit
 * name, the name is completed with the project's directory, and the result becomes a path for the
 * list. The first tests call these steps one at a time. The later ones read whole files with
 * ReadProjectFile, which returns the lines and the completed names together, and cover line ends,
 * overlong lines and files that cannot be read.
 */
#include "scrivora/source/project_parser.h"
#include "support/file_contents.h"

#include "platform/in_out_error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct UnitLineCase {
    const char* label;
    const char* line;
    // No value means that the line names no unit; an empty string is a different answer, given
    // when .pas ends before the first quote.
    std::optional<std::string> unitName;
};
void PrintTo(const UnitLineCase& c, std::ostream* out) { *out << c.label; }

class ProjectLine : public ::testing::TestWithParam<UnitLineCase> {};

TEST_P(ProjectLine, names_the_unit_from_the_first_quote_through_pas)
{
    EXPECT_EQ(UnitNameOfProjectLine(GetParam().line), GetParam().unitName);
}

INSTANTIATE_TEST_SUITE_P(ProjectParser, ProjectLine, ::testing::Values(
    UnitLineCase{"quoted_with_form", "  Unit1 in 'Unit1.pas' {Form1},", "unit1.pas"},
    UnitLineCase{"subfolder_backslash", "  Editor in 'Forms\\Editor.PAS';", "forms\\editor.pas"},
    UnitLineCase{"two_units_first_only", "  A in 'a.pas', B in 'b.pas';", "a.pas"},
    UnitLineCase{"no_quote_from_line_start", "  Helpers.pas,", "  helpers.pas"},
    UnitLineCase{"quote_after_extension_is_empty", "x.pas 'y'", ""},
    UnitLineCase{"no_pas_names_nothing", "  Forms,", std::nullopt},
    UnitLineCase{"extension_inside_a_longer_word", "'my.pascal'", "my.pas"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProjectParser, short_directory_parts_get_the_project_directory)
{
    EXPECT_EQ(CompleteUnitName("unit1.pas", "/p/"), "/p/unit1.pas");
    EXPECT_EQ(CompleteUnitName("a\\x.pas", "/p/"), "/p/a\\x.pas");
    EXPECT_EQ(CompleteUnitName("c:\\lib\\x.pas", "/p/"), "c:\\lib\\x.pas");
    EXPECT_EQ(CompleteUnitName("forms\\editor.pas", "/p/"), "forms\\editor.pas");
}

TEST(ProjectParser, list_path_is_the_lower_case_full_path)
{
    // Backslashes become slashes except in the path with a drive letter, and the project directory
    // is lower-cased along with the name.
    EXPECT_EQ(UnitListPath("/p/a\\X.pas", "/p/"), "/p/a/x.pas");
    EXPECT_EQ(UnitListPath("forms\\Editor.pas", "/Home/P/"), "/home/p/forms/editor.pas");
    EXPECT_EQ(UnitListPath("c:\\Lib\\x.pas", "/p/"), "c:\\lib\\x.pas");
    EXPECT_TRUE(FitsPathField(std::string(128, 'a')));
    EXPECT_FALSE(FitsPathField(std::string(129, 'a')));
}

TEST(ProjectParser, project_lines_and_units_in_file_order)
{
    const std::string directory = FIXTURE_DIR "/project/Demo/";
    const ProjectFile project = ReadProjectFile(directory + "Demo.dpr", directory);
    ASSERT_EQ(project.lines.size(), 15u);
    EXPECT_EQ(project.lines[4], "  Main in 'Main.pas' {MainForm},");
    // Here the name alone is lower-cased, so the directory keeps the capital in Demo.
    EXPECT_EQ(project.unitNames,
              (std::vector<std::string>{directory + "main.pas", "forms\\editor.pas", "lib\\helpers.pas"}));
}

TEST(ProjectParser, long_project_lines_keep_128_characters)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.dpr").toStdString();
    WriteFileBytes(path, "  U in 'u.pas' {" + std::string(200, 'x') + "}\r\nend.\r\n");
    const ProjectFile project = ReadProjectFile(path, "/p/");
    ASSERT_EQ(project.lines.size(), 2u);
    EXPECT_EQ(project.lines[0].size(), 128u);
    EXPECT_EQ(project.unitNames, std::vector<std::string>{"/p/u.pas"});
}

TEST(ProjectParser, project_written_on_linux_lists_every_unit)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("linux.dpr").toStdString();
    // A line gives at most one name, so taking this text for a single line would list a.pas and
    // miss b.pas.
    WriteFileBytes(path, "program P;\nuses\n  A in 'a.pas',\n  B in 'b.pas';\nbegin\nend.\n");
    const ProjectFile project = ReadProjectFile(path, "/p/");
    EXPECT_EQ(project.lines.size(), 6u);
    EXPECT_EQ(project.unitNames, (std::vector<std::string>{"/p/a.pas", "/p/b.pas"}));
}

TEST(ProjectParser, binary_project_with_nul_bytes_and_an_endless_line_reads_without_harm)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("garbage.dpr").toStdString();
    // The length is given because construction from a plain literal would stop at the first NUL
    // byte and leave the string empty.
    std::string content("\0\x01'x.pas\0\r\n", 11);
    content += std::string(1 << 20, 'q') + ".pas";  // a megabyte without a line end
    WriteFileBytes(path, content);
    const ProjectFile project = ReadProjectFile(path, "/p/");
    ASSERT_EQ(project.lines.size(), 2u);
    // The .pas after the run of q lies beyond the 128 characters kept, so this line names no unit.
    EXPECT_EQ(project.lines[1].size(), 128u);
    EXPECT_EQ(project.unitNames, std::vector<std::string>{"/p/x.pas"});
}

TEST(ProjectParser, unreadable_projects_raise_the_input_output_error)
{
    QTemporaryDir dir;
    // Gives "read" when nothing is thrown, so a call that succeeds fails the comparison with the
    // expected message.
    const auto failureOf = [](const std::string& path) {
        try {
            ReadProjectFile(path, "/");
        } catch (const EInOutError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(failureOf(dir.filePath("missing.dpr").toStdString()), "File not found");
    EXPECT_EQ(failureOf(dir.filePath("no/such/dir/p.dpr").toStdString()), "Path not found");
    EXPECT_EQ(failureOf(dir.path().toStdString()), "Access denied");
}

} // namespace

/*
 * Checks the three steps from a name as written in a project to a file on disk: splitting off the
 * directory, completing a relative name from a base, and finding the file whatever its letter
 * case. The first two work on text and accept both separators, with completion also turning to the
 * current directory when the base is relative. The last is tried on a real directory tree built
 * anew for each test.
 */
#include "platform/file_names.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(FileNames, directory_part_ends_at_the_last_separator_of_either_kind)
{
    EXPECT_EQ(DirectoryPart("/home/u/Proj/Project1.dpr"), "/home/u/Proj/");
    EXPECT_EQ(DirectoryPart("c:\\lib\\x.pas"), "c:\\lib\\");
    EXPECT_EQ(DirectoryPart("sub\\deeper/x.pas"), "sub\\deeper/");
    // A drive colon ends the directory part too, so the drive is not taken for part of the name.
    EXPECT_EQ(DirectoryPart("c:x.pas"), "c:");
    EXPECT_EQ(DirectoryPart("x.pas"), "");
    EXPECT_EQ(NamePart("sub\\deeper/X.pas"), "X.pas");
}

struct FullPathCase {
    const char* label;
    const char* name;
    const char* base;
    const char* expected;
};
void PrintTo(const FullPathCase& c, std::ostream* out) { *out << c.label; }

class FullPathNameCase : public ::testing::TestWithParam<FullPathCase> {};

TEST_P(FullPathNameCase, completes_from_the_project_directory_with_linux_separators)
{
    EXPECT_EQ(FullPathName(GetParam().name, GetParam().base), GetParam().expected);
}

// ".." removes the folder before it: /p/proj/ with ..\lib\x.pas gives /p/lib/x.pas, and at the
// root a further ".." changes nothing. A name with a drive letter is returned as it stands,
// backslashes included, since it has no place below the base.
INSTANTIATE_TEST_SUITE_P(FileNames, FullPathNameCase, ::testing::Values(
    FullPathCase{"relative", "unit1.pas", "/p/proj/", "/p/proj/unit1.pas"},
    FullPathCase{"backslash_subfolder", "sub\\Unit2.pas", "/p/proj/", "/p/proj/sub/Unit2.pas"},
    FullPathCase{"parent_folder", "..\\lib\\x.pas", "/p/proj/", "/p/lib/x.pas"},
    FullPathCase{"dot_and_doubled_separators", ".\\a\\\\b.pas", "/p/", "/p/a/b.pas"},
    FullPathCase{"absolute_kept", "/q/x.pas", "/p/", "/q/x.pas"},
    FullPathCase{"rooted_backslash", "\\q\\x.pas", "/p/", "/q/x.pas"},
    FullPathCase{"drive_letter_kept", "c:\\lib\\x.pas", "/p/", "c:\\lib\\x.pas"},
    FullPathCase{"base_with_backslashes", "x.pas", "/p/proj\\", "/p/proj/x.pas"},
    FullPathCase{"above_root_stays_at_root", "..\\..\\x.pas", "/p/", "/x.pas"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FileNames, relative_base_directory_is_completed_from_the_current_directory)
{
    // A current directory too long for any short-string buffer, so a dangling view of it
    // cannot go unnoticed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path current = std::filesystem::path(dir.path().toStdString()) /
                                          "a_directory_name_well_beyond_a_short_string";
    std::filesystem::create_directories(current);
    // The current directory belongs to the whole process, so it is put back before the result is
    // checked and later tests start from the old one.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(current);
    // The base becomes <current>/rel/proj, and ".." drops proj, which leaves
    // <current>/rel/lib/x.pas. None of these folders exists below the current directory, so the
    // name is completed as text.
    const std::string full = FullPathName("..\\lib\\x.pas", "rel\\proj\\");
    std::filesystem::current_path(before);
    EXPECT_EQ(full, current.string() + "/rel/lib/x.pas");
}

class ResolvedTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        std::filesystem::create_directories(root_ + "/Proj/SubDir");
        // Dup.pas and dup.pas must be two files, so the tree needs a file system that tells letter
        // case apart.
        for (const char* file : {"/Proj/Unit1.pas", "/Proj/SubDir/Unit2.PAS", "/Proj/Dup.pas", "/Proj/dup.pas"})
            std::ofstream(root_ + file) << "unit x;";
    }
    std::optional<std::string> Resolve(const std::string& relative) { return ResolveFileName(root_ + relative); }

    QTemporaryDir dir_;
    std::string root_;
};

TEST_F(ResolvedTree, lower_cased_path_finds_the_file_of_any_letter_case)
{
    EXPECT_EQ(Resolve("/proj/unit1.pas"), root_ + "/Proj/Unit1.pas");
    EXPECT_EQ(Resolve("/proj/subdir/unit2.pas"), root_ + "/Proj/SubDir/Unit2.PAS");
    EXPECT_EQ(Resolve("\\proj\\subdir\\unit2.pas"), root_ + "/Proj/SubDir/Unit2.PAS");
}

TEST_F(ResolvedTree, exact_name_wins_over_a_case_insensitive_match)
{
    EXPECT_EQ(Resolve("/Proj/dup.pas"), root_ + "/Proj/dup.pas");
    EXPECT_EQ(Resolve("/Proj/Dup.pas"), root_ + "/Proj/Dup.pas");
    // No exact match exists here and both files fit. The answer is fixed as Dup.pas, the first in
    // byte order, and must not depend on the order in which the directory is listed.
    EXPECT_EQ(Resolve("/proj/DUP.PAS"), root_ + "/Proj/Dup.pas");
}

TEST_F(ResolvedTree, names_that_match_nothing_are_missing)
{
    EXPECT_FALSE(Resolve("/proj/unit3.pas"));
    EXPECT_FALSE(Resolve("/nothing/unit1.pas"));
    EXPECT_FALSE(ResolveFileName("c:\\lib\\x.pas"));
    EXPECT_FALSE(ResolveFileName(""));
    // The system would see only the text before the 0 byte, and so another file.
    EXPECT_FALSE(Resolve(std::string("/Proj/Unit1.pas\0.bak", 20)));
    // The length of 14 takes in the 13 characters of the name and the 0 byte, which a string built
    // from the literal alone would lose.
    EXPECT_FALSE(ResolveExistingFile(root_ + std::string("/Proj/Dup.pas\0", 14) + "x.pas"));
    // A directory resolves as a name but does not count as an existing file; the next line shows
    // the other half.
    EXPECT_FALSE(ResolveExistingFile(root_ + "/proj/subdir"));
    EXPECT_TRUE(ResolveFileName(root_ + "/proj/subdir"));
    EXPECT_EQ(ResolveExistingFile(root_ + "/PROJ/UNIT1.PAS"), root_ + "/Proj/Unit1.pas");
}

} // namespace

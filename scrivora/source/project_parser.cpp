/*
 * Extracts unit file names from a project's text. ReadProjectFile passes each line it keeps
 * through UnitNameOfProjectLine and completes the names found with CompleteUnitName.
 */
#include "project_parser.h"

#include "platform/file_names.h"
#include "platform/in_out_error.h"
#include "platform/pascal_text.h"
#include "platform/text_file.h"

std::optional<std::string> UnitNameOfProjectLine(std::string_view line)
{
    const std::string lower = LowerCase(line);
    const std::size_t extension = Pos(".pas", lower);
    if (extension == 0) return std::nullopt;
    const std::size_t quote = Pos("'", lower);
    if (quote > extension) return std::string();
    // From position quote + 1 through position extension + 3, counted from 1.
    return CutText(Copy(lower, quote + 1, extension + 3 - quote), kPathFieldLength);
}

std::string CompleteUnitName(std::string_view unitName, std::string_view projectDirectory)
{
    if (DirectoryPart(unitName).size() >= 3) return std::string(unitName);
    // Joined without adding a separator, so projectDirectory has to end in one.
    return std::string(projectDirectory) + std::string(unitName);
}

std::string UnitListPath(std::string_view fileName, std::string_view baseDirectory)
{
    return LowerCase(FullPathName(fileName, baseDirectory));
}

bool FitsPathField(std::string_view path) { return path.size() <= kPathFieldLength; }

ProjectFile ReadProjectFile(const std::string& fileName, std::string_view projectDirectory)
{
    const auto path = ResolveExistingFile(fileName);
    if (!path) throw EInOutError(InOutErrorText(fileName));
    TextFileReader reader(*path, kProjectLineLength);
    if (!reader.IsOpen()) throw EInOutError(InOutErrorText(*path));
    ProjectFile project;
    while (!reader.Eof()) {
        project.lines.push_back(reader.ReadLine());
        // The name is sought in the line as kept, so a ".pas" beyond its length limit does not
        // count.
        if (const auto unitName = UnitNameOfProjectLine(project.lines.back()))
            project.unitNames.push_back(CompleteUnitName(*unitName, projectDirectory));
    }
    return project;
}

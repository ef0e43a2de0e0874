/*
 * Builds the names and lines of the files that describe a program group to a freedesktop menu;
 * writing them is left to the caller. The id from MenuIdOf ties them together: it starts each file
 * name, and the category made from it appears both in the menu's Include rule and in each
 * launcher, which is how the launchers land in the group. Pass the same id to all of these
 * functions.
 */
#include "xdg_menu.h"

#include "pascal_text.h"

#include <QString>

namespace {

constexpr std::string_view kVendor = "qxsetup";

// Turns each run of other characters into one hyphen and drops hyphens at both ends: "My App 2.0!"
// becomes "my-app-2-0". Names that differ only in case or punctuation share an identifier, and a
// name with no usable character becomes "group".
std::string Identifier(std::string_view text)
{
    std::string id;
    for (const char c : text) {
        const char lower = LowerChar(c);
        const bool keep = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
        if (keep) id += lower;
        else if (!id.empty() && id.back() != '-') id += '-';
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id.empty() ? "group" : id;
}

std::string Utf8(std::string_view text) { return TextToQt(text).toUtf8().toStdString(); }

// Escapes of a string value: backslash, and the control characters a line cannot hold.
std::string EscapedValue(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Quotes one argument for a command line in an Exec key. The backslash layer for string values is
// added later by DesktopExecValue.
std::string ExecArgument(std::string_view argument)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string text;
    for (const char c : argument) {
        // A percent sign starts a field code in Exec, so a literal one is doubled.
        if (c == '%') text += '%';
        text += c;
    }
    // An empty argument has to be quoted, or it would vanish from the command line.
    if (!text.empty() && text.find_first_of(reserved) == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string DirectoryOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // Keeps the slash for a file directly under the root: "/setup" gives "/", "/a/b" gives "/a".
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string BaseNameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The "X-" prefix is the menu standard's mark for categories outside its registered list.
std::string Category(std::string_view menuId) { return "X-" + std::string(menuId); }

} // namespace

std::string MenuIdOf(std::string_view groupName)
{
    return std::string(kVendor) + "-" + Identifier(groupName);
}

std::string DirectoryEntryFileName(std::string_view menuId) { return std::string(menuId) + ".directory"; }

std::string MergedMenuFileName(std::string_view menuId) { return std::string(menuId) + ".menu"; }

std::string DesktopEntryFileName(std::string_view menuId, std::string_view itemPath)
{
    return std::string(menuId) + "-" + Identifier(BaseNameOf(itemPath)) + ".desktop";
}

std::vector<std::string> DirectoryEntryLines(std::string_view groupName)
{
    return {"[Desktop Entry]", "Type=Directory", "Name=" + EscapedValue(Utf8(groupName))};
}

// The id goes into the XML unescaped, which holds for ids from MenuIdOf since they contain only
// lower-case letters, digits and hyphens. The outer menu bears the name Applications so that
// merging adds the group to that menu.
std::vector<std::string> MergedMenuLines(std::string_view menuId)
{
    const std::string id(menuId);
    return {"<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"",
            " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">",
            "<Menu>",
            "  <Name>Applications</Name>",
            "  <Menu>",
            "    <Name>" + id + "</Name>",
            "    <Directory>" + DirectoryEntryFileName(id) + "</Directory>",
            "    <Include>",
            "      <Category>" + Category(id) + "</Category>",
            "    </Include>",
            "  </Menu>",
            "</Menu>"};
}

std::vector<std::string> DesktopEntryLines(std::string_view title, std::string_view itemPath,
                                           bool isProgram, std::string_view menuId)
{
    const std::string path(itemPath);
    const std::vector<std::string> command =
        isProgram ? std::vector<std::string>{path} : std::vector<std::string>{"xdg-open", path};
    return {"[Desktop Entry]",
            "Type=Application",
            "Name=" + EscapedValue(Utf8(title)),
            "Exec=" + DesktopExecValue(command),
            "Path=" + EscapedValue(DirectoryOf(path)),
            "Categories=" + Category(menuId) + ";"};
}

std::string DesktopExecValue(const std::vector<std::string>& arguments)
{
    std::string value;
    for (const auto& argument : arguments) {
        // Testing value for emptiness is enough to place the blanks, because ExecArgument returns
        // at least a pair of quotes.
        if (!value.empty()) value += ' ';
        value += ExecArgument(argument);
    }
    // The second escaping comes on top of the quoting, as a reader undoes it first: a backslash in
    // an argument is doubled by ExecArgument and doubled again here, giving four.
    return EscapedValue(value);
}

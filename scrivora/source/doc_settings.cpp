/*
 * Moves the options between TDocSettings and the settings file and works out where that file lies.
 * One table of section, key and field drives both reading and writing of the integers, so a new
 * integer option needs a field and a row there, and neither loop changes. The texts are handled
 * one by one after the table.
 */
#include "doc_settings.h"

#include "platform/ini_file.h"
#include "platform/pascal_text.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <variant>

namespace {

using Field16 = std::int16_t TDocSettings::*;
using ColorField = TColor TDocSettings::*;

struct IntegerKey {
    const char* section;
    const char* key;
    // The alternative held tells the field's width: 16-bit fields are cut to size on reading,
    // colours are not.
    std::variant<Field16, ColorField> field;
};

// The integer keys in the order in which they are read and written; the defaults are those
// of the fields.
const IntegerKey kIntegerKeys[] = {
    {"Fonts", "BSize", &TDocSettings::BSize},     {"Fonts", "BStyle", &TDocSettings::BStyle},
    {"Fonts", "BColor", &TDocSettings::BColor},   {"Fonts", "RStyle", &TDocSettings::RStyle},
    {"Fonts", "RColor", &TDocSettings::RColor},   {"Fonts", "CStyle", &TDocSettings::CStyle},
    {"Fonts", "CColor", &TDocSettings::CColor},   {"Fonts", "LStyle", &TDocSettings::LStyle},
    {"Fonts", "LColor", &TDocSettings::LColor},   {"Fonts", "MColor", &TDocSettings::MColor},
    {"Fonts", "MStyle", &TDocSettings::MStyle},   {"Fonts", "HSize", &TDocSettings::HSize},
    {"Fonts", "HStyle", &TDocSettings::HStyle},   {"Fonts", "HColor", &TDocSettings::HColor},
    {"Margins", "Top", &TDocSettings::Top},       {"Margins", "Bottom", &TDocSettings::Bottom},
    {"Margins", "Left", &TDocSettings::Left},     {"Margins", "Right", &TDocSettings::Right},
    {"Margins", "Space", &TDocSettings::Space},   {"Margins", "Indent", &TDocSettings::Indent},
    {"Margins", "Equal", &TDocSettings::Equal},   {"Header", "Line1A", &TDocSettings::Line1A},
    {"Header", "Line1B", &TDocSettings::Line1B},  {"Header", "Line1C", &TDocSettings::Line1C},
    {"Header", "Border", &TDocSettings::Border},  {"Footer", "Line3B", &TDocSettings::Line3B},
    {"Footer", "Line3C", &TDocSettings::Line3C},  {"Main", "Style", &TDocSettings::Style},
    {"Main", "Hint", &TDocSettings::Hint},        {"Main", "Measure", &TDocSettings::Measure},
    {"Main", "Reserve", &TDocSettings::Reserve},  {"Switch", "LineNo", &TDocSettings::LineNo},
    {"Switch", "Blocks", &TDocSettings::Blocks},  {"Switch", "Auto", &TDocSettings::Auto},
    {"Switch", "Header", &TDocSettings::Header},  {"Switch", "Footer", &TDocSettings::Footer},
    {"Switch", "Path", &TDocSettings::Path},      {"Switch", "Path2", &TDocSettings::Path2},
    {"Switch", "Spacer", &TDocSettings::Spacer},  {"Switch", "Begins", &TDocSettings::Begins},
    {"Switch", "Lower", &TDocSettings::Lower},    {"Switch", "Bold", &TDocSettings::Bold},
};

} // namespace

void TDocSettings::ReadSettings(const TIniFile& ini)
{
    // Defaults come from a fresh object, not from the current values: if BSize is 12 in memory and
    // its key is missing, it goes back to 10.
    const TDocSettings defaults;
    for (const auto& entry : kIntegerKeys) {
        if (const auto* field = std::get_if<Field16>(&entry.field))
            this->*(*field) = Low16(ini.ReadInteger(entry.section, entry.key, defaults.*(*field)));
        else {
            const auto color = std::get<ColorField>(entry.field);
            // Stored whole, since a colour such as 0xFFFFFF does not fit in 16 bits.
            this->*color = ini.ReadInteger(entry.section, entry.key, defaults.*color);
        }
    }
    // The three texts are fields of limited length, 30 characters for the font names and 60 for
    // User, so each value goes through CutText first.
    BName = CutText(ini.ReadString("Fonts", "BName", defaults.BName));
    HName = CutText(ini.ReadString("Fonts", "HName", defaults.HName));
    User = CutText(ini.ReadString("Owner", "User", defaults.User));
}

void TDocSettings::WriteSettings(TIniFile& ini) const
{
    for (const auto& entry : kIntegerKeys) {
        // Both kinds of field are widened to 32 bits, so one call writes either; a negative 16-bit
        // value keeps its sign.
        const std::int32_t value = std::visit([this](auto field) { return std::int32_t(this->*field); },
                                              entry.field);
        ini.WriteInteger(entry.section, entry.key, value);
    }
    ini.WriteString("Fonts", "BName", BName);
    ini.WriteString("Fonts", "HName", HName);
}

std::string SettingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is treated like an unset one; otherwise the file's place would depend on
    // the directory the program was started from.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.config";
    return PathFromQt(base + "/scrivora/scriva.ini");
}

void PrepareSettingsDirectory()
{
    // mkpath also creates missing parent directories and accepts a directory that is already
    // there, so repeated calls do no harm. The file name is taken off first, or a directory named
    // scriva.ini would be made.
    QDir().mkpath(QFileInfo(PathToQt(SettingsFilePath())).absolutePath());
}

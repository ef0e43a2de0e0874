#pragma once
// The options of the main window as the settings file scriva.ini keeps them: one field per
// key, named after its key, with the key's default.
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/short_text.h"

class TIniFile;

struct TDocSettings {
    std::int16_t BSize = 10;
    std::int16_t BStyle = 0;
    std::int16_t Path = 0;
    std::int16_t RStyle = 1;
    std::int16_t RColor = 0;
    std::int16_t CStyle = 2;
    std::int16_t CColor = 0;
    std::int16_t LStyle = 0;
    std::int16_t LColor = 0;
    std::int16_t HSize = 10;
    std::int16_t HStyle = 0;
    std::int16_t Equal = 1;
    std::int16_t Spacer = 0;
    std::int16_t Top = 5;
    std::int16_t Bottom = 5;
    std::int16_t Left = 0;
    std::int16_t Right = 5;
    std::int16_t Space = 0;
    std::int16_t Indent = 1;
    std::int16_t Line1A = 0;
    std::int16_t Line1B = 0;
    std::int16_t Line1C = 0;
    std::int16_t Border = 0;
    std::int16_t Path2 = 0;
    std::int16_t Line3B = 0;
    std::int16_t Line3C = 0;
    std::int16_t Style = 0;
    std::int16_t Hint = 1;
    std::int16_t Measure = 0;
    std::int16_t LineNo = 0;
    std::int16_t Blocks = 0;
    std::int16_t Auto = 0;
    std::int16_t Header = 0;
    std::int16_t Footer = 0;
    std::int16_t MColor = 0;
    std::int16_t Reserve = 0;
    std::int16_t Begins = 0;
    std::int16_t MStyle = 0;
    std::int16_t Lower = 0;
    std::int16_t Bold = 0;
    ShortText<30> BName = "Arial";
    ShortText<30> HName = "Arial";
    TColor BColor = clBlack;
    TColor HColor = clBlack;
    ShortText<60> User = "Scrivora";

    // Every key but the recent files: integers first, in the file's order, then the three
    // texts. A missing key, an empty value or a value that is no integer gives the default;
    // a 16-bit field keeps the low 16 bits of the value.
    void ReadSettings(const TIniFile& ini);

    // Every integer key and then BName and HName; the recent files and User are left alone.
    // Throws EIniFileException when the file cannot be written; the keys after the failing
    // one are not written.
    void WriteSettings(TIniFile& ini) const;
};

// $XDG_CONFIG_HOME/scrivora/scriva.ini, or ~/.config/scrivora/scriva.ini when the variable
// is unset or not an absolute path.
std::string SettingsFilePath();
// Creates the settings file's directory if it is missing; call before the first write.
void PrepareSettingsDirectory();

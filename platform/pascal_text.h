#pragma once
// Text rules of the original program: single-byte strings of at most 255 characters,
// ASCII-only case changes, 1-based positions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QString;

inline constexpr std::size_t kMaxText = 255;

// Cuts a text to the length of the field that receives it.
std::string CutText(std::string_view text, std::size_t maxLength = kMaxText);

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
// Defined here so that the scanners' per-character loops inline them.
inline char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
inline char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool SameText(std::string_view a, std::string_view b);

// 1-based position of the first occurrence of needle, 0 when absent.
std::size_t Pos(std::string_view needle, std::string_view text);
// Up to count characters from the 1-based index; empty when index lies past the end.
std::string Copy(std::string_view text, std::size_t index, std::size_t count);

std::string IntToStr(long long value);
// A whole text in decimal with an optional sign; nothing for anything else.
std::optional<std::int32_t> StrToIntOrNothing(std::string_view text);
// Decimal, or hexadecimal after "0x"/"0X" or "$"; nothing when it is no valid integer.
std::optional<std::int32_t> ParsePrefixedInteger(std::string_view text);
inline std::int16_t Low16(std::int32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

// Texts are kept as the bytes they were read as, and decoded only where they meet the screen,
// the printer or the clipboard: valid UTF-8 (as Linux sources and Lazarus forms write it) as
// UTF-8, anything else as Windows-1252 (old Delphi sources). A text cut inside its last UTF-8
// character shows the characters before it. Texts taken from Qt are UTF-8, which TextToQt
// reads back unchanged. File names are the system's 8-bit encoding.
QString TextToQt(std::string_view text);
// The bytes of the UTF-8 character that begins with this byte: 1 for ASCII and for a byte that
// begins none.
inline std::size_t Utf8CharLength(unsigned char leadByte)
{
    return leadByte >= 0xF0 ? 4 : leadByte >= 0xE0 ? 3 : leadByte >= 0xC2 ? 2 : 1;
}
// Whether TextToQt reads text as UTF-8 (the characters before a cut one included).
bool ReadsAsUtf8(std::string_view text);
std::string TextFromQt(const QString& text);
QString PathToQt(std::string_view path);
std::string PathFromQt(const QString& path);

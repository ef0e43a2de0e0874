#include "pascal_text.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <charconv>
#include <limits>

std::string CutText(std::string_view text, std::size_t maxLength)
{
    return std::string(text.substr(0, maxLength));
}

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = LowerChar(c);
    return result;
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = UpperChar(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i])) return false;
    return true;
}

std::size_t Pos(std::string_view needle, std::string_view text)
{
    if (needle.empty()) return 0;
    const auto at = text.find(needle);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string Copy(std::string_view text, std::size_t index, std::size_t count)
{
    if (index < 1) index = 1;
    if (index > text.size()) return {};
    return std::string(text.substr(index - 1, count));
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

std::optional<std::int32_t> ParseDigits(std::string_view digits, int base, bool negative)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (base == 10) {
        const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
        if (value > limit) return std::nullopt;
        return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                                  : static_cast<std::int64_t>(value));
    }
    // Hexadecimal texts name a 32-bit pattern, so $FFFFFFFF is -1.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

} // namespace

std::optional<std::int32_t> StrToIntOrNothing(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    return ParseDigits(text, 10, negative);
}

std::optional<std::int32_t> ParsePrefixedInteger(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseDigits(text.substr(2), 16, false);
    if (!text.empty() && text[0] == '$') return ParseDigits(text.substr(1), 16, false);
    return StrToIntOrNothing(text);
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves free stand for themselves.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsValidUtf8(std::string_view text) { return QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8(); }

bool HasNonAscii(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Where a UTF-8 character that the text's end cuts short begins; the text's size when the
// last character is whole or no UTF-8 at all.
std::size_t CutCharacterStart(std::string_view text)
{
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        return byte <= 0xF4 && Utf8CharLength(byte) > back ? text.size() - back : text.size();
    }
    return text.size();
}

QString FromWindows1252(std::string_view text)
{
    QString result(qsizetype(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        result[qsizetype(i)] = QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
    }
    return result;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

bool ReadsAsUtf8(std::string_view text)
{
    if (IsValidUtf8(text)) return true;
    const std::string_view whole = text.substr(0, CutCharacterStart(text));
    return whole.size() < text.size() && HasNonAscii(whole) && IsValidUtf8(whole);
}

QString TextToQt(std::string_view text)
{
    if (IsValidUtf8(text)) return FromUtf8(text);
    // A cut to a field's length may end a UTF-8 text inside its last character: the whole
    // characters before it are shown. A text with no other UTF-8 character gives no such sign.
    const std::string_view whole = text.substr(0, CutCharacterStart(text));
    if (whole.size() < text.size() && HasNonAscii(whole) && IsValidUtf8(whole)) return FromUtf8(whole);
    return FromWindows1252(text);
}

std::string TextFromQt(const QString& text) { return text.toUtf8().toStdString(); }

QString PathToQt(std::string_view path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

std::string PathFromQt(const QString& path) { return path.toLocal8Bit().toStdString(); }

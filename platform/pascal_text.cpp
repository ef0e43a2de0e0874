#include "pascal_text.h"

#include <QString>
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

QString TextToQt(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TextFromQt(const QString& text) { return text.toLatin1().toStdString(); }

QString PathToQt(std::string_view path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

std::string PathFromQt(const QString& path) { return path.toLocal8Bit().toStdString(); }

#include "platform/date_time_format.h"

#include <QDateTime>

#include <array>
#include <cctype>

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    return true;
}

// The name of a 1-based day or month number; empty for the 0 of an invalid date.
template <std::size_t N>
std::string_view Name(const std::array<const char*, N>& names, int number)
{
    return number >= 1 && number <= int(N) ? names[std::size_t(number - 1)] : "";
}

std::size_t RunLength(std::string_view text, std::size_t at)
{
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    std::size_t end = at;
    while (end < text.size() && std::tolower(static_cast<unsigned char>(text[end])) == letter)
        ++end;
    return end - at;
}

std::string TwoDigits(int value)
{
    value %= 100;
    if (value < 0) value = -value;
    return std::string{char('0' + value / 10), char('0' + value % 10)};
}

std::string Number(int value, std::size_t digits)
{
    return digits >= 2 ? TwoDigits(value) : std::to_string(value);
}

// The marker "am/pm", "a/p" (either case) at a position, or empty.
std::string_view AmPmMarker(std::string_view pattern, std::size_t at)
{
    if (StartsWithNoCase(pattern, at, "am/pm")) return pattern.substr(at, 5);
    if (StartsWithNoCase(pattern, at, "a/p")) return pattern.substr(at, 3);
    return {};
}

bool UsesTwelveHourClock(std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!AmPmMarker(pattern, i).empty()) return true;
    return false;
}

// Writes am/pm in the case of the marker's first letter for each half.
std::string AmPmText(std::string_view marker, int hour)
{
    const bool pm = hour >= 12;
    if (marker.size() == 3) return std::string(1, pm ? marker[2] : marker[0]);
    const std::string_view half = pm ? marker.substr(3, 2) : marker.substr(0, 2);
    return std::string(half);
}

class Formatter {
public:
    Formatter(std::string_view pattern, const QDateTime& when)
        : pattern_(pattern), date_(when.date()), time_(when.time()),
          twelveHour_(UsesTwelveHourClock(pattern))
    {
    }

    std::string Run()
    {
        while (at_ < pattern_.size()) Step();
        return out_;
    }

private:
    void Step()
    {
        const char c = pattern_[at_];
        if (c == '"' || c == '\'') return Quoted(c);
        if (const auto marker = AmPmMarker(pattern_, at_); !marker.empty()) {
            out_ += AmPmText(marker, time_.hour());
            at_ += marker.size();
            return;
        }
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'd': return Days();
        case 'm': return MonthsOrMinutes();
        case 'y': return Years();
        case 'h': return Field(Hour(), true);
        case 'n': return Field(time_.minute(), false);
        case 's': return Field(time_.second(), false);
        default:  // separators and other literals keep "h:mm" meaning minutes
            out_ += c;
            ++at_;
        }
    }

    int Hour() const
    {
        const int hour = time_.hour();
        if (!twelveHour_) return hour;
        return hour % 12 == 0 ? 12 : hour % 12;
    }

    void Field(int value, bool isHour)
    {
        const std::size_t run = RunLength(pattern_, at_);
        out_ += Number(value, run);
        at_ += run;
        lastWasHour_ = isHour;
    }

    void Quoted(char quote)
    {
        const std::size_t end = pattern_.find(quote, at_ + 1);
        const std::size_t stop = end == std::string_view::npos ? pattern_.size() : end;
        out_.append(pattern_.substr(at_ + 1, stop - at_ - 1));
        at_ = end == std::string_view::npos ? stop : end + 1;
    }

    void Days()
    {
        const std::size_t run = RunLength(pattern_, at_);
        const std::size_t used = run >= 4 ? 4 : run;
        const std::string_view day = Name(kDayNames, date_.dayOfWeek());
        if (used == 4) out_ += day;
        else if (used == 3) out_ += day.substr(0, 3);
        else out_ += Number(date_.day(), used);
        at_ += used;
        lastWasHour_ = false;
    }

    void MonthsOrMinutes()
    {
        const std::size_t run = RunLength(pattern_, at_);
        if (lastWasHour_) return Field(time_.minute(), false);
        const std::size_t used = run >= 4 ? 4 : run;
        const std::string_view month = Name(kMonthNames, date_.month());
        if (used == 4) out_ += month;
        else if (used == 3) out_ += month.substr(0, 3);
        else out_ += Number(date_.month(), used);
        at_ += used;
    }

    void Years()
    {
        const std::size_t run = RunLength(pattern_, at_);
        out_ += run >= 4 ? std::to_string(date_.year()) : TwoDigits(date_.year());
        at_ += run;
        lastWasHour_ = false;
    }

    std::string_view pattern_;
    QDate date_;
    QTime time_;
    bool twelveHour_;
    bool lastWasHour_ = false;
    std::size_t at_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, const QDateTime& when)
{
    return Formatter(pattern, when).Run();
}

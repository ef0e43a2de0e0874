/*
 * Runs a table of patterns through FormatDateTime and compares the text with what is expected, one
 * named test per row. The rows cover the 12-hour markers, the two meanings of mm, English names,
 * quoted text and an invalid date.
 */
#include "platform/date_time_format.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

QDateTime At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

struct FormatCase {
    const char* label;
    const char* pattern;
    QDateTime when;
    const char* expected;
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes of the row.
void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.label; }

class FormatDateTimeCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeCases, gives_the_class_library_text)
{
    EXPECT_EQ(FormatDateTime(GetParam().pattern, GetParam().when), GetParam().expected);
}

// In "mm/dd/yy  hh:mm am/pm" the first mm is the month, 12, and the second follows the hour and so
// gives the minutes, 59. The invalid date yields only the blank between its two names. Labels
// become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDateTimeCases,
    ::testing::Values(
        FormatCase{"clock_upper_case_marker", "h:mm:ss AM/PM", At(1996, 3, 7, 14, 5, 9),
                   "2:05:09 PM"},
        FormatCase{"clock_lower_case_marker", "h:mm:ss am/pm", At(1996, 3, 7, 9, 5, 9),
                   "9:05:09 am"},
        FormatCase{"midnight_is_twelve_am", "h:mm:ss am/pm", At(1996, 3, 7, 0, 0, 0),
                   "12:00:00 am"},
        FormatCase{"noon_is_twelve_pm", "h:mm am/pm", At(1996, 3, 7, 12, 30), "12:30 pm"},
        FormatCase{"no_marker_keeps_24_hours", "hh:nn", At(1996, 3, 7, 17, 4), "17:04"},
        FormatCase{"short_date_with_month_not_minutes", "mm/dd/yy", At(1996, 3, 7, 14, 5),
                   "03/07/96"},
        FormatCase{"long_date_with_english_month", "d mmmm yyyy", At(2026, 9, 1, 8, 0),
                   "1 September 2026"},
        FormatCase{"file_stamp_minutes_after_hour", "mm/dd/yy  hh:mm am/pm",
                   At(1979, 12, 31, 23, 59), "12/31/79  11:59 pm"},
        FormatCase{"two_digit_year_of_far_future", "mm/dd/yy", At(2107, 1, 2, 0, 0),
                   "01/02/07"},
        FormatCase{"short_names_and_quoted_text", "ddd mmm d 'at' h", At(2024, 2, 29, 7, 0),
                   "Thu Feb 29 at 7"},
        FormatCase{"single_letter_marker", "h a/p", At(2024, 2, 29, 19, 0), "7 p"},
        FormatCase{"invalid_date_gives_no_names", "dddd mmmm", QDateTime(), " "}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

#pragma once
// The class library's FormatDateTime for the patterns the program uses: d dd ddd dddd,
// m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss, am/pm a/p AM/PM
// A/P (their case as written; any of them switches the hours to the 12-hour clock),
// "/" and ":" as separators, quoted text. English day and month names.
#include <string>
#include <string_view>

class QDateTime;

std::string FormatDateTime(std::string_view pattern, const QDateTime& when);

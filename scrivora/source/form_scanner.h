#pragma once
// The logical lines of a form's text form and the list of its objects, built without a
// window; the main window shows the objects in its second pick list.
#include "platform/string_list.h"

#include <string>
#include <string_view>
#include <vector>

// One line of the text form as a logical line: lower-cased when `lower`, trimmed, one blank
// appended, then spaced out by the form replacement table.
std::string NormaliseFormLine(std::string_view line, bool lower);

// Fills UnitLines with the logical line of every text line and RoutineEntries with
// "<object line> |<index>" for each line that starts an object; objectItems receives the
// object lines (trimmed and lower-cased) in the same order. The lists are not cleared.
void ScanFormText(const std::vector<std::string>& lines, bool lower, TStringList& UnitLines,
                  TStringList& RoutineEntries, std::vector<std::string>& objectItems);

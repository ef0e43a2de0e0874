#pragma once
// The text routines the scanners and the listing pages share. Every argument is taken as a
// text of at most 255 characters and every result is cut to 255, as the original's
// length-prefixed strings were; the exact handling of empty fragments shapes the logical
// lines and the index fields, so it must not be "improved".
#include "platform/pascal_text.h"
#include "platform/string_list.h"

#include <string>
#include <string_view>

// Calls onFragment for each piece of text between occurrences of delimiter, left to right:
// k occurrences give k + 1 pieces, empty ones included. An empty delimiter gives the whole
// text as one piece.
template <class OnFragment>
void ForEachFragment(std::string_view text, std::string_view delimiter, OnFragment&& onFragment)
{
    text = text.substr(0, kMaxText);
    delimiter = delimiter.substr(0, kMaxText);
    if (delimiter.empty()) {
        onFragment(text);
        return;
    }
    if (delimiter.size() == 1) {
        // The common case (words at blanks), without a library call per word.
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != delimiter.front()) continue;
            onFragment(text.substr(start, at - start));
            start = at + 1;
        }
        onFragment(text.substr(start));
        return;
    }
    for (;;) {
        const auto at = text.find(delimiter);
        if (at == std::string_view::npos) break;
        onFragment(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    onFragment(text);
}

// Adds the delimiter-separated fragments of text to list (without clearing it).
TStringList& SplitToList(std::string_view text, std::string_view delimiter, TStringList& list);

// Every non-overlapping occurrence of search, left to right and case-sensitive, replaced;
// the text unchanged when search is empty or absent.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);
// The same into a buffer the caller keeps, for the scanners' inner loops.
void ReplaceAllInPlace(std::string& text, std::string_view search, std::string_view replacement,
                       std::string& scratch);

// The "%"-separated fields of an index entry, added to IndexFields.
void SplitIndexFields(std::string_view text, TStringList& IndexFields);
// The blank-separated words of a normalised line, added to the list (RoutineEntries in the
// unit scanner).
void SplitWords(std::string_view text, TStringList& RoutineEntries);

// Leading characters of code 32 or less go.
std::string TrimLeftText(std::string_view text);
// Trailing blanks go; a trailing tab or other control character stays.
std::string TrimRightText(std::string_view text);
std::string TrimText(std::string_view text);

inline std::string_view TrimLeftView(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    return text.substr(first);
}

inline std::string_view TrimRightView(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

// TrimText without copying: a view into text. Inline, as the scanners call it on every line.
inline std::string_view TrimmedView(std::string_view text)
{
    return TrimRightView(TrimLeftView(text.substr(0, kMaxText)));
}

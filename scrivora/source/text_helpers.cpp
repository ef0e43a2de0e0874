/*
 * Splits, replaces and trims short texts for the scanners. SplitToList underlies both named
 * splitters, and ReplaceAll wraps ReplaceAllInPlace with a scratch buffer of its own.
 */
#include "text_helpers.h"

TStringList& SplitToList(std::string_view text, std::string_view delimiter, TStringList& list)
{
    ForEachFragment(text, delimiter, [&list](std::string_view fragment) { list.Add(std::string(fragment)); });
    return list;
}

// The result is built in scratch and swapped into text, so neither search nor replacement may view
// either string.
void ReplaceAllInPlace(std::string& text, std::string_view search, std::string_view replacement,
                       std::string& scratch)
{
    if (text.size() > kMaxText) text.resize(kMaxText);
    search = search.substr(0, kMaxText);
    replacement = replacement.substr(0, kMaxText);
    if (search.empty()) return;
    const auto next = [&](std::size_t from) { return std::string_view(text).find(search, from); };
    auto at = next(0);
    if (at == std::string::npos) return;
    scratch.clear();
    std::size_t start = 0;
    while (at != std::string::npos && scratch.size() < kMaxText) {
        scratch.append(text, start, at - start);
        scratch.append(replacement);
        // Searching resumes after the match and in the old text, so replacements are not searched
        // again: "aaa" with "aa" replaced by "a" gives "aa".
        start = at + search.size();
        at = next(start);
    }
    if (scratch.size() < kMaxText) scratch.append(text, start, std::string::npos);
    if (scratch.size() > kMaxText) scratch.resize(kMaxText);
    text.swap(scratch);
}

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement)
{
    std::string result(text.substr(0, kMaxText));
    std::string scratch;
    ReplaceAllInPlace(result, search, replacement, scratch);
    return result;
}

void SplitIndexFields(std::string_view text, TStringList& IndexFields) { SplitToList(text, "%", IndexFields); }

// Neighbouring blanks yield empty words: "a", two blanks and "b" add three entries.
void SplitWords(std::string_view text, TStringList& RoutineEntries) { SplitToList(text, " ", RoutineEntries); }

std::string TrimLeftText(std::string_view text) { return std::string(TrimLeftView(text.substr(0, kMaxText))); }
std::string TrimRightText(std::string_view text) { return std::string(TrimRightView(text.substr(0, kMaxText))); }
// Not symmetric: a leading tab goes, a trailing one stays.
std::string TrimText(std::string_view text) { return std::string(TrimmedView(text)); }

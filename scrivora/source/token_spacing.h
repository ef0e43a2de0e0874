#pragma once
// The text replacements with which both scanners space out the tokens of a line: each step
// replaces every occurrence of its search text, left to right, and the order matters (later
// steps join again what earlier ones split apart: ":=", "(*", "*)").
#include <array>
#include <string>
#include <string_view>

#include "text_helpers.h"

struct TextReplacement {
    std::string_view find;
    std::string_view replaceWith;
};

// The steps the unit and form scanners share; each scanner follows them with its own.
inline constexpr std::array<TextReplacement, 18> kTokenSpacing{{
    {"\t", " "},
    {"{", " { "},
    {"}", " } "},
    {"(", " ( "},
    {")", " ) "},
    {"[", " ["},
    {"]", "] "},
    {"+", " + "},
    {"-", " - "},
    {",", ", "},
    {";", "; "},
    {"*", " * "},
    {"=", " = "},
    {":", " : "},
    {":  =", ":="},
    {"(  *", "(*"},
    {"*  )", "*)"},
    {"'", " ' "},
}};

template <std::size_t Count>
void ApplyReplacements(std::string& line, const std::array<TextReplacement, Count>& steps,
                       std::string& scratch)
{
    for (const TextReplacement& step : steps) ReplaceAllInPlace(line, step.find, step.replaceWith, scratch);
}

#pragma once
// The words that get the reserved-word format at every program start, in the order the
// Format dialog lists them.
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 78> kStartReservedWords{
    "absolute", "abstract", "and", "array", "as", "asm", "assembler", "at", "begin", "case",
    "cdecl", "class", "const", "constructor", "default", "destructor", "div", "do", "downto",
    "dynamic", "else", "end", "end.", "end;", "except", "export", "external", "far", "finally",
    "for", "function", "goto", "if", "implementation", "in", "inherited", "initialization",
    "inline", "interface", "is", "library", "mod", "near", "nodefault", "not", "object", "of",
    "on", "or", "override", "packed", "private", "procedure", "program", "property",
    "protected", "public", "published", "raise", "read", "record", "repeat", "resident", "set",
    "stored", "then", "to", "try", "type", "unit", "until", "uses", "var", "virtual", "while",
    "with", "write", "xor"};

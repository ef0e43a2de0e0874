#pragma once
// Where the words of a normalised line stand as the compiler reads them: in code, in a
// string, or in one of the three kinds of comment. The scanners' spacing stands "{", "}",
// "(*", "*)" and every quote apart, so a word is a whole token and the place after it follows
// from the place before it and the word alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class TWordPlace : std::uint8_t { Code, String, BraceComment, ParenComment, LineComment };

// The place after `word`, which stands at `place`. In code, "{" and "(*" open their comment, a
// word holding "//" opens one to the end of its line, and a word with an odd number of quotes
// ("'", "',") opens a string ("'{'" is a whole string); in a string only such a word ends it;
// a comment ends only at its own closing word, so nothing inside a string or a comment opens
// a comment. A string and a "//" comment end with their physical line: a caller starts each
// line in code or in the brace or parenthesis comment the line before left open.
TWordPlace PlaceAfterWord(TWordPlace place, std::string_view word);

// The length of the part of `line` before the word that opens its "//" comment, or its whole
// length when it has none. The line starts in code, its words apart at single blanks.
std::size_t CodeLength(std::string_view line);

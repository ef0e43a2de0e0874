#include "word_places.h"

#include "text_helpers.h"

#include <algorithm>

namespace {

bool TogglesString(std::string_view word) { return std::count(word.begin(), word.end(), '\'') % 2 == 1; }

} // namespace

TWordPlace PlaceAfterWord(TWordPlace place, std::string_view word)
{
    switch (place) {
    case TWordPlace::Code:
        if (word == "{") return TWordPlace::BraceComment;
        if (word == "(*") return TWordPlace::ParenComment;
        if (word.find("//") != std::string_view::npos) return TWordPlace::LineComment;
        return TogglesString(word) ? TWordPlace::String : TWordPlace::Code;
    case TWordPlace::String: return TogglesString(word) ? TWordPlace::Code : TWordPlace::String;
    case TWordPlace::BraceComment: return word == "}" ? TWordPlace::Code : place;
    case TWordPlace::ParenComment: return word == "*)" ? TWordPlace::Code : place;
    case TWordPlace::LineComment: return place;
    }
    return place;
}

std::size_t CodeLength(std::string_view line)
{
    if (line.find("//") == std::string_view::npos) return line.size();
    TWordPlace place = TWordPlace::Code;
    std::size_t length = line.size();
    ForEachFragment(line, " ", [&](std::string_view word) {
        if (place == TWordPlace::LineComment) return;
        place = PlaceAfterWord(place, word);
        if (place == TWordPlace::LineComment) length = static_cast<std::size_t>(word.data() - line.data());
    });
    return length;
}

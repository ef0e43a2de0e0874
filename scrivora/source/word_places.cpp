#include "word_places.h"

#include "text_helpers.h"

TWordPlace PlaceAfterWord(TWordPlace place, std::string_view word)
{
    // One look at each character: whether the quotes are odd in number, whether "//" stands.
    bool oddQuotes = false, slashes = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '\'') oddQuotes = !oddQuotes;
        else if (word[i] == '/' && i + 1 < word.size() && word[i + 1] == '/') slashes = true;
    }
    switch (place) {
    case TWordPlace::Code:
        if (word == "{") return TWordPlace::BraceComment;
        if (word == "(*") return TWordPlace::ParenComment;
        if (slashes) return TWordPlace::LineComment;
        return oddQuotes ? TWordPlace::String : TWordPlace::Code;
    case TWordPlace::String: return oddQuotes ? TWordPlace::Code : TWordPlace::String;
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

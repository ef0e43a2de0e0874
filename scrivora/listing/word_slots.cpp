#include "word_slots.h"

#include "scrivora/preview/special_canvas.h"

#include <QByteArrayView>
#include <string>
#include <vector>

void SplitIntoWordSlots(std::string_view text, TListingState& state)
{
    std::size_t count = 0;
    for (;;) {
        const std::size_t blank = text.find(' ');
        TWordSlot& slot = state.WordSlots[count++];
        slot.Style = wsBase;
        if (blank == std::string_view::npos || count == state.WordSlots.size()) {
            slot.Text.assign(text);
            break;
        }
        slot.Text.assign(text.substr(0, blank));
        text.remove_prefix(blank + 1);
    }
    state.WordCount = static_cast<std::int16_t>(count);
}

namespace {

// Where each character of text ends: after each byte, or after each UTF-8 character when
// text is valid UTF-8.
std::vector<std::size_t> CharacterEnds(std::string_view text)
{
    const bool utf8 = QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (!utf8 || i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}

} // namespace

std::size_t FittingPrefix(TSpecialCanvas& SCanvas, std::string_view text, int width)
{
    const std::vector<std::size_t> ends = CharacterEnds(text);
    if (ends.empty()) return 0;
    std::size_t fits = 0, wider = ends.size();   // indexes into ends: ends[fits] is kept
    while (wider - fits > 1) {
        const std::size_t middle = (fits + wider) / 2;
        if (SCanvas.TextWidth(std::string(text.substr(0, ends[middle]))) <= width) fits = middle;
        else wider = middle;
    }
    return ends[fits];
}

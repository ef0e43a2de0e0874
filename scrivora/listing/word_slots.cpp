#include "word_slots.h"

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

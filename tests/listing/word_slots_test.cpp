// Splitting a line into the word slots: every blank ends a word, nothing is cut, nothing is
// written past the slots, and the words joined by blanks give the line back.
#include "listing/word_slots.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Builds a list a little longer than wanted and cuts it, so the text has exactly `length`
// characters. Constants(5) grows to "0 , 1 , " and keeps "0 , 1".
std::string Constants(std::size_t length)
{
    std::string text;
    for (int value = 0; text.size() < length; ++value) text += std::to_string(value) + " , ";
    return text.substr(0, length);
}

TEST(WordSlots, lines_of_many_short_words_fill_the_slots_and_lose_nothing)
{
    struct Row {
        const char* label;
        std::string text;
        // Zero leaves the count unchecked, as for the table of constants.
        std::int16_t words;
    };
    const Row rows[] = {
        {"two words with 100 blanks between", "a" + std::string(100, ' ') + "b", 101},
        {"a table of constants, 255 characters", Constants(255), 0},
        {"128 one-letter words", Repeat("x ", 127) + "x", 128},
        {"255 blanks", std::string(255, ' '), 256},
        {"a word of 90 characters", std::string(90, 'q'), 1},
        {"a and b two blanks apart", "a  b", 3},
        {"an empty line", "", 1},
        {"more words than any line of the files holds", Repeat("y ", 400), static_cast<std::int16_t>(kWordSlotCount)},
    };
    // One state serves all the rows, so text or a count left over from the row before would show.
    auto state = std::make_unique<TListingState>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // A style other than the expected one goes in first, so the check below proves that the
        // split sets it.
        state->WordSlots[0].Style = wsComment;
        SplitIntoWordSlots(row.text, *state);
        ASSERT_GE(state->WordCount, 1);
        ASSERT_LE(static_cast<std::size_t>(state->WordCount), kWordSlotCount);
        if (row.words) EXPECT_EQ(state->WordCount, row.words);
        std::string joined;
        for (std::int16_t k = 0; k < state->WordCount; ++k) {
            // Empty slots matter: "a  b" is held as "a", "", "b", and a blank before each slot but
            // the first gives both blanks back.
            if (k) joined += ' ';
            joined += state->WordSlots[static_cast<std::size_t>(k)].Text;
            EXPECT_EQ(state->WordSlots[static_cast<std::size_t>(k)].Style, wsBase);
        }
        // 400 times "y " would make 401 words. The count stops at the slot limit, yet the joined
        // text must still be whole, so the surplus has to stay inside the slots.
        EXPECT_EQ(joined, row.text);
    }
}

} // namespace

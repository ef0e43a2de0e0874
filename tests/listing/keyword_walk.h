#pragma once
// The keyword rules and the bracket steps driven line by line as the unit page drives them,
// without the page around them: a line's words are split (every blank ends a word, the end
// word closes the line), each word goes through the page's word analysis (comments, strings
// and message calls followed, the rules run for the words outside them), and the row steps
// that move the cursor and clear the line's flags follow. Nothing is drawn here but the
// brackets, so a test sees the state the rules leave per line.
#include "listing/listing_context.h"

#include <cstdint>
#include <string>
#include <vector>

class TSpecialCanvas;

// Letter at 300 dots per inch with 0.75-inch margins, a 0.15-inch indent step and rows 50
// units high.
void UseLetterGeometry(TListingState& state);

// What a line left behind, taken after its words and before its rows.
struct TWalkedLine {
    std::int16_t LineX = 0, NextLineX = 0, NestLevel = 0, InDeclaration = 0, BracketCount = 0;
    bool GapBefore = false, RuleAfter = false, BlockOpened = false, BlockClosed = false;
    std::int16_t SecondWordStyle = wsBase;
};

class KeywordWalk {
public:
    explicit KeywordWalk(TListingContext& listing) : listing_(listing) {}

    // The brackets are drawn on this canvas when it is given and `draw` is set.
    void UseCanvas(TSpecialCanvas* canvas, bool draw) { canvas_ = canvas; draw_ = draw; }
    // A body starting at y: the cursor goes there, and rows that need room above them
    // (gap and separator rows) are made only below it.
    void StartBody(std::int16_t y);

    TWalkedLine Line(const std::string& line);
    std::vector<TWalkedLine> Lines(const std::vector<std::string>& lines);

    // The heading keywords reported by the rules, in order.
    std::vector<std::string> Headings;

private:
    void AnalyseWords(const std::string& line);
    void FinishRows();

    TListingContext& listing_;
    TSpecialCanvas* canvas_ = nullptr;
    bool draw_ = false;
    std::int16_t bodyTop_ = 0;
};

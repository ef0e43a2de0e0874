#pragma once
// Everything a listing page routine reads and keeps: the options, the source model, the
// fonts of the Format dialog, the reserved words, and the listing state that the five page
// routines share and that survives from one page call to the next. The main window owns one
// and hands it to the page routines; a test builds one without a window.
#include "scrivora/source/doc_settings.h"
#include "scrivora/source/listing_model.h"
#include "scrivora/source/word_places.h"

#include "platform/graphics_objects.h"
#include "platform/short_text.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The fonts the pages draw with. The Format dialog's sample panels own them; the section font
// is the page's own copy of the reserved-word font with the section look, rebuilt every page.
struct TListingFonts {
    const TFont* Base = nullptr;
    const TFont* Header = nullptr;
    const TFont* Reserve = nullptr;
    const TFont* Comment = nullptr;
    const TFont* Message = nullptr;
    const TFont* Line = nullptr;
    const TFont* Proc = nullptr;
    TFont* Section = nullptr;
};

// Style codes of a word slot.
enum TWordStyle : std::int16_t {
    wsBase = 0,
    wsReserved = 1,
    wsComment = 2,
    wsMessage = 3,
    wsSection = 4,
    wsRoutineName = 5,
};

struct TWordSlot {
    std::string Text;    // the whole word: a word of the source is never cut on the page
    std::int16_t Style = wsBase;
};

// A 255-character line holds at most 255 words (one letter and one blank each, or empty
// words between blanks); one more slot takes the end word of a line.
inline constexpr std::size_t kWordSlotCount = 257;

// The five inch values of the page geometry: they keep their last value while an option
// holds a position that no table has.
struct TInchValues {
    double TopInches = 0, BottomInches = 0, LeftInches = 0, RightInches = 0, IndentInches = 0;
};

// A position moved by amount, held at the ends of the 16-bit range: rows that run past the
// sheet stay past it instead of wrapping round onto it.
inline std::int16_t Advanced(std::int16_t position, int amount)
{
    return static_cast<std::int16_t>(std::clamp(position + amount, -32768, 32767));
}

// The listing state every page routine shares, in printer units.
struct TListingState {
    std::int16_t CursorY = 0, CursorX = 0;
    std::int16_t BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
    std::int16_t IndentWidth = 0, RightEdge = 0, LineHeight = 0;
    // A line index: 32 bits, so a listing of more than 32,767 lines keeps its places.
    std::int32_t CurrentLine = 0;
    std::int16_t WordCount = 0;
    std::array<TWordSlot, kWordSlotCount> WordSlots;
};

// The unit listing page's state that lives from one page to the next.
struct TUnitPageState {
    static constexpr int kDeepestLevel = 16;

    // 32 bits, so the rows of a long listing in a small font keep counting up.
    std::int32_t RowNumber = 1;
    std::int16_t NestLevel = 0;
    std::int16_t LineX = 0, NextLineX = 0;
    std::int16_t CommentState = 0;
    bool InMessageCall = false;
    // Where the word being analysed stands; each line starts it afresh from the comment flags.
    TWordPlace WordPlace = TWordPlace::Code;
    bool GapBefore = false, RuleAfter = false, BlockOpened = false, BlockClosed = false;
    bool InTypeSection = false, InImplementation = false, InRepeat = false;
    std::int16_t InDeclaration = 0;
    std::array<std::int16_t, kDeepestLevel + 1> BlockStartX{};
    std::array<std::int16_t, kDeepestLevel + 1> IfStartX{};
    struct Bracket {
        std::int16_t x = 0, y = 0;
    };
    std::int16_t BracketCount = 0;
    std::array<Bracket, kDeepestLevel + 1> BlockBracketTable{};
};

// The rest of a line that the page before could not hold, which the page begins with: its
// words as the line's word analysis left them (styles and casing), the first of them maybe the
// tail of a word split over rows, and what the line still does after its last row. The line's
// word analysis is not run again, so its index entry, nesting and comment state count once.
struct TCarriedLine {
    std::vector<TWordSlot> Words;   // empty: the page begins with a line of its own
    std::int16_t NextLineX = 0;
    bool RuleAfter = false;
    bool SectionLine = false;       // its words are drawn without their blank (a section line)
};

// What the unit listing page keeps of the start of each page besides its page-state table
// entry: the rest of the state the lines of a page depend on, so that a page drawn out of
// order is the page drawn in order. Valid for page p while the table says page p is saved.
struct TUnitPageStart {
    std::int32_t RowNumber = 1;
    bool InBraceComment = false, InParenComment = false, InQuote = false, InMessageCall = false;
    bool InTypeSection = false, InImplementation = false, InRepeat = false;
    std::array<std::int16_t, TUnitPageState::kDeepestLevel + 1> BlockStartX{};
    std::array<std::int16_t, TUnitPageState::kDeepestLevel + 1> IfStartX{};
    // Where the page's first line resumes, as an offset into that line trimmed: after the
    // page-break word that ended the page before. 0: the whole line.
    std::int16_t ResumeAt = 0;
    // The rest of the page's first line when the page before ended inside it.
    TCarriedLine Carried;
};

// The form listing page's state carried from line to line and page to page: the quote and
// brace flags, the row number and the indent positions of the current and the next line
// (x positions; 0 means not set).
struct TFormPageState {
    bool InQuote = false;
    bool InBraces = false;
    // 32 bits: the numbering of a long form goes on past 32,767 rows.
    std::int32_t RowNumber = 1;
    std::int16_t LineX = 0, NextLineX = 0;
};

struct TListingContext {
    TListingContext(const TDocSettings& options, TListingModel& model) : Options(options), Model(model) {}

    const TDocSettings& Options;
    TListingModel& Model;
    TListingFonts Fonts;
    // The Format dialog's reserved-word list, as it stands when the page is drawn.
    std::vector<std::string> ReservedWords;
    // The items of the routine list, for the routine list page.
    std::vector<std::string> RoutineItems;
    // The date and time the page furniture shows.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };

    TInchValues Inches;
    TListingState State;
    TUnitPageState Unit;
    std::array<TUnitPageStart, 501> UnitPageStarts{};
    TFormPageState Form;
    // Entry p: the rest of the form line that page p begins with; valid while page p is saved.
    std::array<TCarriedLine, 501> FormCarried{};
};

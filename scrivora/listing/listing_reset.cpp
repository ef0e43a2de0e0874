/*
 * Puts the listing model and the unit page state back to a starting point, so that nothing counted
 * or left open by one listing reaches the next, and derives the new listing's name.
 */
#include "listing_reset.h"

#include "scrivora/source/text_helpers.h"

#include "platform/file_names.h"

std::string ListingFileNameFor(const TListingContext& listing, const std::string& highlightedUnit)
{
    const ShortText<128> name = TrimText(highlightedUnit);
    return listing.Options.Path == 0 ? NamePart(name.str()) : name.str();
}

void ResetListingState(TListingContext& listing, const std::string& highlightedUnit)
{
    TListingModel& model = listing.Model;
    TUnitPageState& unit = listing.Unit;
    model.ListingLines.Clear();
    unit.InImplementation = unit.InTypeSection = unit.InRepeat = unit.GapBefore = unit.RuleAfter = false;
    unit.InMessageCall = false;
    model.InBraceComment = model.InParenComment = model.InQuote = false;
    listing.Form = {};
    listing.State.WordCount = 0;
    unit.NestLevel = 0;
    unit.BracketCount = 0;
    // A value left over here would make HeadingRules pass over routine headings.
    unit.InDeclaration = 0;
    model.ListingFileName = ListingFileNameFor(listing, highlightedUnit);
    unit.BlockBracketTable = {};
    model.PageStateTable = {};
}

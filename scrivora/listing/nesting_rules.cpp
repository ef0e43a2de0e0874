#include "nesting_rules.h"

// No keyword rule yet: every line stands where the line before it stood.
void ApplyNestingRules(TListingContext&, const TRuleWord&, const TRoutineHeadingHandler&) {}

/*
 * Opens and closes a listing run by creating and releasing its TNEWPageInfo, which callers hold
 * through a base-class pointer. The two begin handlers differ only in the title they pass.
 */
#include "new_page_info.h"

#include "listing_context.h"

#include "platform/message_box.h"
#include "platform/pascal_text.h"

#include <typeinfo>

TNEWPageInfo& ListingPageInfo(TPageInfo& Info) { return dynamic_cast<TNEWPageInfo&>(Info); }

namespace {

void BeginListingRun(TListingContext& listing, std::unique_ptr<TPageInfo>& Info, const std::string& title)
{
    listing.Model.PageStateTable = {};
    auto info = std::make_unique<TNEWPageInfo>();
    info->Title = CutText(title);
    // Page 1 counts as laid out from the start, because its StartLine entry is already 0.
    info->MaxLaidOut = 1;
    info->DrawPass = 1;
    Info = std::move(info);
}

void EndListingRun(std::unique_ptr<TPageInfo>& Info)
{
    const auto* info = dynamic_cast<const TNEWPageInfo*>(Info.get());
    // The flag is copied before the reset destroys the object info points to. A null pointer or
    // another kind of page information counts as not cut.
    const bool cut = info && info->ListingCut;
    Info.reset();
    if (cut)
        ShowMessage("The listing is longer than " + IntToStr(kMaxListingPages) +
                    " pages: it ends at page " + IntToStr(kMaxListingPages) + ".");
}

} // namespace

void PrintPreview1BeginPrint(TListingContext& listing, std::unique_ptr<TPageInfo>& Info)
{
    BeginListingRun(listing, Info, LowerCase(listing.Model.MainFileName.str()));
}

void PrintPreview2BeginPrint(TListingContext& listing, std::unique_ptr<TPageInfo>& Info)
{
    BeginListingRun(listing, Info, LowerCase(listing.Model.ActiveUnitPath.str()));
}

void PrintPreview1EndPrint(std::unique_ptr<TPageInfo>& Info) { EndListingRun(Info); }
void PrintPreview2EndPrint(std::unique_ptr<TPageInfo>& Info) { EndListingRun(Info); }

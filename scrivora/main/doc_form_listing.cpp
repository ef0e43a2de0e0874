// The main window's side of the listing pages: the page events of the five preview
// components, the listing context they draw from, and what the window locks while a run is
// going on.
#include "doc_form.h"
#include "format_form.h"

#include "scrivora/listing/form_listing_page.h"
#include "scrivora/listing/index_page.h"
#include "scrivora/listing/new_page_info.h"
#include "scrivora/listing/project_source_page.h"
#include "scrivora/listing/routine_list_page.h"
#include "scrivora/listing/unit_listing_page.h"
#include "scrivora/preview/print_preview.h"

#include "platform/edit.h"
#include "platform/explorer_button.h"
#include "platform/pascal_text.h"

#include <QListWidget>
#include <QMenu>
#include <functional>

namespace {

// The largest letter a listing prints; a row of it still fits on a sheet, and its height in
// printer units stays within 16 bits up to 4800 dots per inch.
constexpr std::int16_t kLargestPagePoints = 400;
// The settings' default size.
constexpr std::int16_t kDefaultPagePoints = 10;

// The recent-file items stand between the separator after Memory Available and their own
// separator.
std::vector<QAction*> RecentFileItems(const TDocForm& form)
{
    std::vector<QAction*> items;
    if (!form.RecentSeparator) return items;
    const QList<QAction*> actions = form.File1->actions();
    const auto end = actions.indexOf(form.RecentSeparator);
    for (auto at = actions.indexOf(form.N1) + 1; at < end; ++at) items.push_back(actions[at]);
    return items;
}

} // namespace

void TDocForm::ConnectPageEvents()
{
    // The project source and the unit listing have begin and end handlers of their own; the
    // form, routine list and index listings share the project source's.
    for (TPrintPreview* preview : {PrintPreview1, PrintPreview3, PrintPreview4, PrintPreview5}) {
        preview->OnBeginPrint = std::bind_front(&TDocForm::PrintPreview1BeginPrint, this);
        preview->OnEndPrint = std::bind_front(&TDocForm::PrintPreview1EndPrint, this);
    }
    PrintPreview2->OnBeginPrint = std::bind_front(&TDocForm::PrintPreview2BeginPrint, this);
    PrintPreview2->OnEndPrint = std::bind_front(&TDocForm::PrintPreview2EndPrint, this);
    PrintPreview1->OnPrintPage = std::bind_front(&TDocForm::PrintPreview1PrintPage, this);
    PrintPreview2->OnPrintPage = std::bind_front(&TDocForm::PrintPreview2PrintPage, this);
    PrintPreview3->OnPrintPage = std::bind_front(&TDocForm::PrintPreview3PrintPage, this);
    PrintPreview4->OnPrintPage = std::bind_front(&TDocForm::PrintPreview4PrintPage, this);
    PrintPreview5->OnPrintPage = std::bind_front(&TDocForm::PrintPreview5PrintPage, this);
}

// A font as the Format dialog holds it; a size the settings file gave outside 1 to 400 points
// (0, negative, or so large that its height wraps round) is no size a page can print in, and
// the page takes the default size instead.
const TFont* TDocForm::PageFont(std::size_t slot, const TFont& source)
{
    TFont& font = PageFonts.at(slot);
    font.Assign(source);
    if (font.Size() < 1 || font.Size() > kLargestPagePoints) font.SetSize(kDefaultPagePoints);
    return &font;
}

// The Format dialog is created after the main window and its fonts and word list change
// while the program runs: the pages take them as they stand at every call.
void TDocForm::BindListingContext()
{
    Listing.Fonts = {PageFont(0, FormatFrm->BaseColor->Font),    PageFont(1, FormatFrm->HeaderColor->Font),
                     PageFont(2, FormatFrm->ReserveColor->Font), PageFont(3, FormatFrm->CommentColor->Font),
                     PageFont(4, FormatFrm->MessageColor->Font), PageFont(5, FormatFrm->LineColor->Font),
                     PageFont(6, FormatFrm->ProcColor->Font),    &UColor->Font};
    Listing.ReservedWords.clear();
    for (int row = 0; row < FormatFrm->DstList->count(); ++row)
        Listing.ReservedWords.push_back(TextFromQt(FormatFrm->DstList->item(row)->text()));
}

void TDocForm::PrintPreview1BeginPrint(std::unique_ptr<TPageInfo>& Info) { ::PrintPreview1BeginPrint(Listing, Info); }
void TDocForm::PrintPreview2BeginPrint(std::unique_ptr<TPageInfo>& Info) { ::PrintPreview2BeginPrint(Listing, Info); }
void TDocForm::PrintPreview1EndPrint(std::unique_ptr<TPageInfo>& Info) { ::PrintPreview1EndPrint(Info); }
void TDocForm::PrintPreview2EndPrint(std::unique_ptr<TPageInfo>& Info) { ::PrintPreview2EndPrint(Info); }

void TDocForm::DrawListingPage(TListingPageRoutine routine, TPageInfo& Info, TSpecialCanvas& SCanvas)
{
    BindListingContext();
    routine(Listing, Info, SCanvas);
}

void TDocForm::PrintPreview1PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)
{
    DrawListingPage(::PrintPreview1PrintPage, *Info, SCanvas);
}

void TDocForm::PrintPreview2PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)
{
    DrawListingPage(::PrintPreview2PrintPage, *Info, SCanvas);
}

void TDocForm::PrintPreview3PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)
{
    DrawListingPage(::PrintPreview3PrintPage, *Info, SCanvas);
}

void TDocForm::PrintPreview4PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)
{
    DrawListingPage(::PrintPreview4PrintPage, *Info, SCanvas);
}

void TDocForm::PrintPreview5PrintPage(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)
{
    DrawListingPage(::PrintPreview5PrintPage, *Info, SCanvas);
}

// A print run lets the window's events through between pages so that Cancel works: nothing
// that resets the listing lines or the page states, or changes the printer or the page
// geometry, may run in the middle of a job. Afterwards the listing commands are enabled as
// the lists say; the caller gives the index items their state.
void TDocForm::EnableChangingCommands(bool enabled)
{
    ListingRunning = !enabled;
    for (QWidget* control : std::initializer_list<QWidget*>{OpenFileBtn, FormatBtn, PrintBtn, PreviewBtn, SelectBtn,
                                                            ClearBtn, PickList1, PickList2})
        control->setEnabled(enabled);
    for (QAction* item : {OpenProject1, PrinterSetup1, Exit1, Measurements1->menuAction()}) item->setEnabled(enabled);
    for (QAction* item : RecentFileItems(*this)) item->setEnabled(enabled);
    if (enabled) {
        UpdateListingCommands();
        return;
    }
    CopyBtn->setEnabled(false);
    for (QAction* item : {PrevProcMenu, PrevUnitMenu, PrevProjMenu, PrevIndexCreated, PrintProcMenu, PrintUnitMenu,
                          PrintProjMenu, EntireProjMenu, PrintIndexCreated})
        item->setEnabled(false);
}

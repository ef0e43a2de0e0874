// The preview and print commands of the main window: the double-clicks in both lists and the
// items of the Print and Preview drop-down menus. Each prepares the listing model, starts one
// of the five preview components and then sets the index flags and the index items.
#include "doc_form.h"

#include "scrivora/listing/listing_reset.h"
#include "scrivora/preview/print_preview.h"
#include "scrivora/source/text_helpers.h"

#include "platform/application_errors.h"
#include "platform/file_names.h"
#include "platform/hourglass_cursor.h"
#include "scrivora/controls/pick_list.h"

#include <QAction>
#include <QScopeGuard>
#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The file a listing printed to a file is proposed, in the folder chosen last: the listing's
// own name, so that pressing Enter never offers to replace another listing's file. It is
// the file name of what is listed without its extension, followed by the listing's suffix
// ("ledger.dpr", "-index": "ledger-index.pdf"). Nothing listed: empty, the printer's file.
std::string OwnOutputName(std::string_view listed, std::string_view suffix)
{
    const std::string name = NamePart(TrimText(std::string(listed)));
    if (name.empty()) return {};
    return name.substr(0, std::min(name.rfind('.'), name.size())) + std::string(suffix) + ".pdf";
}

} // namespace

void TDocForm::ConnectListingCommands()
{
    // A double-click does what the preview of the highlighted unit does, and only when that
    // command is enabled: a list without a scanned unit has nothing to list.
    PickList1->OnDblClick = [this](TPickList&) {
        if (PrevUnitMenu->isEnabled()) RunListingCommand(&TDocForm::PickList1DblClick);
    };
    PickList2->OnDblClick = [this](TPickList&) {
        if (PrevUnitMenu->isEnabled()) RunListingCommand(&TDocForm::PickList2DblClick);
    };
    const std::pair<QAction*, void (TDocForm::*)()> commands[] = {
        {PrintUnitMenu, &TDocForm::PrintUnitMenuClick},         {PrintProcMenu, &TDocForm::PrintProcMenuClick},
        {PrintProjMenu, &TDocForm::PrintProjMenuClick},         {EntireProjMenu, &TDocForm::EntireProjMenuClick},
        {PrintIndexCreated, &TDocForm::PrintIndexCreatedClick}, {PrevUnitMenu, &TDocForm::PrevUnitMenuClick},
        {PrevProcMenu, &TDocForm::PrevProcMenuClick},           {PrevProjMenu, &TDocForm::PrevProjMenuClick},
        {PrevIndexCreated, &TDocForm::PrevIndexCreatedClick},
    };
    for (const auto& [item, command] : commands)
        connect(item, &QAction::triggered, this, [this, command] { RunListingCommand(command); });
}

// A close asked for during the command's runs is carried out when the command is over, so
// that its last steps still find the lists.
void TDocForm::RunListingCommand(void (TDocForm::*command)())
{
    CallShowingExceptions([this, command] { (this->*command)(); });
    if (!CloseWhenRunEnds) return;
    CloseWhenRunEnds = false;
    close();
}

std::string TDocForm::HighlightedUnitText() const
{
    const int index = PickList1->ItemIndex();
    return index < 0 ? std::string() : PickList1->Item(index);
}

// A file read as a form is listed by the form page, anything else by the unit page.
TPrintPreview& TDocForm::UnitListingPreview() const { return ListingIsForm ? *PrintPreview3 : *PrintPreview2; }

void TDocForm::ListWholeUnit()
{
    ListingLines.Reserve(UnitLines.Count());
    for (std::size_t line = 0; line < UnitLines.Count(); ++line) ListingLines.Add(UnitLines[line]);
}

// The selected routines when PickList2 has a selection, else the whole unit. True for the
// selected routines.
bool TDocForm::FillUnitListing()
{
    if (PickList2->SelCount() > 0) {
        CollectSelectedRoutines();
        return true;
    }
    ListWholeUnit();
    return false;
}

// A unit or form printed to a file is proposed a file of the unit's own name.
void TDocForm::ResetUnitListing()
{
    ResetListingState(Listing, HighlightedUnitText());
    const std::string name = OwnOutputName(HighlightedUnitText(), "");
    PrintPreview2->OutputName = name;
    PrintPreview3->OutputName = name;
}

void TDocForm::StartUnitListing()
{
    IndexEntries.Clear();
    IndexCreated = false;
    ResetUnitListing();
}

void TDocForm::SetIndexItemsEnabled(bool enabled)
{
    PrevIndexCreated->setEnabled(enabled);
    PrintIndexCreated->setEnabled(enabled);
}

// However the run ends, the window gets its commands back, and the index items the state
// they had; the command's own steps after the run then set them.
void TDocForm::RunListing(TPrintPreview& preview, void (TPrintPreview::*run)())
{
    const bool previewIndex = PrevIndexCreated->isEnabled(), printIndex = PrintIndexCreated->isEnabled();
    EnableChangingCommands(false);
    const auto unlock = qScopeGuard([&] {
        EnableChangingCommands(true);
        PrevIndexCreated->setEnabled(previewIndex);
        PrintIndexCreated->setEnabled(printIndex);
    });
    (preview.*run)();
}

// Every command shows the hourglass from its start to its end, an end through an exception
// included.

void TDocForm::PickList1DblClick()
{
    const HourglassCursor busy;
    StartUnitListing();
    IndexAllowed = !FillUnitListing();
    RunListing(UnitListingPreview(), &TPrintPreview::Preview);
    SetIndexItemsEnabled(IndexCreated);
}

void TDocForm::PrevUnitMenuClick() { PickList1DblClick(); }

void TDocForm::PickList2DblClick()
{
    const HourglassCursor busy;
    StartUnitListing();
    IndexAllowed = false;
    FillUnitListing();
    RunListing(UnitListingPreview(), &TPrintPreview::Preview);
}

void TDocForm::PrintUnitMenuClick()
{
    const HourglassCursor busy;
    StartUnitListing();
    FillUnitListing();
    RunListing(UnitListingPreview(), &TPrintPreview::Print);
    IndexCreated = true;
    SetIndexItemsEnabled(true);
}

// The routine list lists the items of PickList2 under the highlighted unit's name.
void TDocForm::StartRoutineList()
{
    IndexEntries.Clear();
    ListingFileName = ListingFileNameFor(Listing, HighlightedUnitText());
    Listing.RoutineItems = PickList2->ItemTexts();
    PrintPreview4->OutputName = OwnOutputName(HighlightedUnitText(), "-routines");
}

// The project source and the index are proposed files of the project's name.
void TDocForm::StartProjectSource()
{
    IndexEntries.Clear();
    PrintPreview1->OutputName = OwnOutputName(MainFileName.str(), "");
}

void TDocForm::StartIndexListing() { PrintPreview5->OutputName = OwnOutputName(MainFileName.str(), "-index"); }

// After a listing that collects no index.
void TDocForm::EndWithoutIndex()
{
    IndexCreated = false;
    SetIndexItemsEnabled(false);
}

void TDocForm::PrevProcMenuClick()
{
    const HourglassCursor busy;
    StartRoutineList();
    IndexCreated = false;
    IndexAllowed = false;
    RunListing(*PrintPreview4, &TPrintPreview::Preview);
    EndWithoutIndex();
}

void TDocForm::PrintProcMenuClick()
{
    const HourglassCursor busy;
    StartRoutineList();
    RunListing(*PrintPreview4, &TPrintPreview::Print);
    EndWithoutIndex();
}

void TDocForm::PrevProjMenuClick()
{
    const HourglassCursor busy;
    StartProjectSource();
    IndexAllowed = false;
    RunListing(*PrintPreview1, &TPrintPreview::Preview);
    EndWithoutIndex();
}

void TDocForm::PrintProjMenuClick()
{
    const HourglassCursor busy;
    StartProjectSource();
    RunListing(*PrintPreview1, &TPrintPreview::Print);
    EndWithoutIndex();
}

void TDocForm::PrevIndexCreatedClick()
{
    const HourglassCursor busy;
    StartIndexListing();
    IndexAllowed = false;
    RunListing(*PrintPreview5, &TPrintPreview::Preview);
    IndexFields.Clear();
}

void TDocForm::PrintIndexCreatedClick()
{
    const HourglassCursor busy;
    StartIndexListing();
    RunListing(*PrintPreview5, &TPrintPreview::Print);
    IndexFields.Clear();
}

// Every unit of the project in turn, each a print job of its own with its own print dialog.
// Cancel in a unit's status window ends the run once the next unit has been read; a close of
// the window asked for during a unit's job ends it after that unit.
void TDocForm::EntireProjMenuClick()
{
    const HourglassCursor busy;
    IndexEntries.Clear();
    IndexCreated = false;
    PrintCancelled = false;
    for (int unit = 0; unit < PickList1->Count(); ++unit) {
        PickList1->SetItemIndex(unit);
        PickList1Click();
        if (PrintCancelled) break;
        ResetUnitListing();
        ListWholeUnit();
        RunListing(*PrintPreview2, &TPrintPreview::Print);
        if (CloseWhenRunEnds) break;
    }
    SetIndexItemsEnabled(true);
    PickList1->SetItemIndex(0);
    PickList1Click();
}

// The main window's routine selection and its copying through the copy window.
#include "copy_form.h"
#include "doc_form.h"
#include "scrivora/source/routine_selection.h"

#include "platform/explorer_button.h"
#include "platform/hourglass_cursor.h"
#include "platform/message_box.h"
#include "scrivora/controls/pick_list.h"

// Copies the selected routines by way of ListingLines, which CollectSelectedRoutines fills anew
// from the selected PickList2 items and CopyBtnClick hands to the copy window, emptying it again
// whether or not the text fits.
void TDocForm::CollectSelectedRoutines()
{
    HourglassCursor busy;
    ListingLines.Clear();
    std::vector<std::string> selected;
    for (int i = 0; i < PickList2->Count(); ++i)
        if (PickList2->Selected(i)) selected.push_back(PickList2->Item(i));
    CollectRoutineLines(selected, RoutineEntries, UnitLines, ListingIsForm, ListingLines);
    // The new lines start outside a comment, whatever state an earlier listing left behind.
    InBraceComment = false;
    InParenComment = false;
}

void TDocForm::CopyBtnClick()
{
    CollectSelectedRoutines();
    bool fits = false;
    {
        // Ends with this block, before the modal window or the message box opens.
        HourglassCursor busy;
        fits = frmCopy->LoadLines(ListingLines);
    }
    if (fits) {
        frmCopy->ShowModal();
    } else {
        ListingLines.Clear();
        CopyBtn->setEnabled(false);
        MessageBox("The maximum allowable text is 32K. Reduce the amount of text selected.",
                   "Information", MB_OK | MB_ICONINFORMATION);
        PickList2->ClearSelection();
    }
    ListingLines.Clear();
}

// The two reserved-word lists of the Format dialog and the moving of words between them.
#include "format_form.h"

#include "scrivora/source/reserved_words.h"

#include "platform/explorer_button.h"
#include "platform/pascal_text.h"
#include "platform/string_list.h"

#include <QListWidget>

namespace {

// Both lists are sorted: a word goes to its place in the Windows collation order.
void AddSorted(QListWidget* list, const QString& word)
{
    const std::string text = TextFromQt(word);
    // Scans from the end and stops at the first word that does not sort after the new one, so a
    // duplicate lands behind its equal. With "and", "end" in the list, "begin" passes "end" and
    // goes in at row 1.
    int row = list->count();
    while (row > 0 && CompareText(TextFromQt(list->item(row - 1)->text()), text) > 0) --row;
    list->insertItem(row, word);
}

} // namespace

void TFormatFrm::FillReservedWords()
{
    DstList->clear();
    // The length is passed along because a string_view need not end in a null character.
    for (std::string_view word : kStartReservedWords) AddSorted(DstList, QString::fromLatin1(word.data(), static_cast<int>(word.size())));
}

void TFormatFrm::MoveSelectedItems(QListWidget* source, QListWidget* target)
{
    // Runs backwards because takeItem moves the later rows up by one; a forward loop would skip
    // the row after each word taken.
    for (int row = source->count() - 1; row >= 0; --row) {
        if (!source->item(row)->isSelected()) continue;
        AddSorted(target, source->item(row)->text());
        // takeItem hands the item to the caller, so it must be deleted here, after its text has
        // gone to the target.
        delete source->takeItem(row);
    }
}

int TFormatFrm::FirstSelectedIndex(const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) return row;
    return -1;
}

void TFormatFrm::ReselectItem(QListWidget* list, int index)
{
    list->setFocus();
    if (list->count() > 0) {
        // The index was taken before the move, so it now points at the word that followed the
        // moved ones, or past the end. With rows 3 and 4 of five moved, index 3 becomes row 2; -1,
        // for no selection, becomes row 0.
        if (index < 0) index = 0;
        if (index >= list->count()) index = list->count() - 1;
        list->item(index)->setSelected(true);
        list->setCurrentItem(list->item(index), QItemSelectionModel::Current);
    }
    UpdateMoveButtons();
}

void TFormatFrm::UpdateMoveButtons()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

void TFormatFrm::IncludeBtnClick()
{
    const int first = FirstSelectedIndex(SrcList);
    MoveSelectedItems(SrcList, DstList);
    ReselectItem(SrcList, first);
}

void TFormatFrm::ExcludeBtnClick()
{
    const int first = FirstSelectedIndex(DstList);
    MoveSelectedItems(DstList, SrcList);
    ReselectItem(DstList, first);
}

void TFormatFrm::IncAllBtnClick()
{
    // The words are copied before clear() deletes the items; ReselectItem then finds an empty list
    // and only sets the focus and the buttons.
    for (int row = 0; row < SrcList->count(); ++row) AddSorted(DstList, SrcList->item(row)->text());
    SrcList->clear();
    ReselectItem(SrcList, 0);
}

void TFormatFrm::ExAllBtnClick()
{
    for (int row = 0; row < DstList->count(); ++row) AddSorted(SrcList, DstList->item(row)->text());
    DstList->clear();
    ReselectItem(DstList, 0);
}

// The main window's Format button.
#include "doc_form.h"
#include "format_form.h"

// Modal: the main window waits until the dialog is closed.
void TDocForm::FormatBtnClick() { FormatFrm->exec(); }

#pragma once
// The copy window: the collected lines in a text box, from which the user selects text and
// copies it to the clipboard.
#include <QDialog>

#include "platform/string_list.h"

class QFrame;
class QPlainTextEdit;
class TExplorerButton;

// The text box holds at most 32K characters, a line end after each line included.
inline constexpr int kCopyMemoCapacity = 32 * 1024;

class TfrmCopy : public QDialog {
    Q_OBJECT
public:
    TfrmCopy();

    QFrame* Panel1 = nullptr;
    TExplorerButton* CopyBtn = nullptr;
    TExplorerButton* SpeedButton11 = nullptr;
    TExplorerButton* ExplorerButton3 = nullptr;
    QFrame* Panel2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Puts the lines into Memo1; false, with Memo1 left empty, when they do not fit.
    bool LoadLines(const TStringList& lines);
    int ShowModal() { return exec(); }

    void FormActivate();
    void FormClose();
    void SpeedButton11Click();
    void CopyBtnClick();
    void ExplorerButton3Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmCopy* frmCopy;

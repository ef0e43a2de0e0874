#pragma once
// The window shown, not modally, while a print run goes on: the job, the page being
// printed, and Cancel. Cancel takes effect when the run next lets messages through.
#include <QDialog>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

class TPrintStatusForm : public QDialog {
public:
    explicit TPrintStatusForm(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* TitleLabel;
    QLabel* PageNumLabel;
    QPushButton* CancelBtn;

    bool Cancelled = false;

    void SetStatusTitle(const std::string& text);
    void SetStatusPage(std::int16_t page);
    void FormShow();
    void CancelBtnClick();

    // Escape and a close from the window manager are Cancel, as the Cancel button's kind makes
    // them; the run must not go on unseen.
    void reject() override { CancelBtnClick(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool shown_ = false;  // FormShow ran for this run
};

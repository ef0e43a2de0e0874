#pragma once
// The modal dialog that asks the preview window which page to go to.
#include <QDialog>
#include <cstdint>

class QFrame;
class QPushButton;
class QSpinBox;

class TGoPageForm : public QDialog {
public:
    explicit TGoPageForm(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QSpinBox* PageNum;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // The number in PageNum within its limits; a text that is no number reads as the least.
    std::int16_t PageNumValue() const;
    void SetPageNumValue(std::int16_t page);
};

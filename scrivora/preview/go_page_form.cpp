/*
 * Lays out a fixed-size dialog with a spin box for a page from 1 to 999 and ends it through accept
 * or reject. The caller can preset the page with SetPageNumValue and read it back with
 * PageNumValue.
 */
#include "go_page_form.h"

#include "platform/pascal_text.h"

#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

TGoPageForm::TGoPageForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Go to Page Number"));
    setFixedSize(231, 115);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);
    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(11, 8, 209, 57);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PageNum = new QSpinBox(this);
    PageNum->setGeometry(87, 27, 57, 22);
    PageNum->setRange(1, 999);
    PageNum->setValue(1);
    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    OKBtn->setGeometry(35, 76, 77, 27);
    // Makes Enter act as OK.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(119, 76, 77, 27);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    OKBtn->setFocus();
}

std::int16_t TGoPageForm::PageNumValue() const
{
    // Reads the text rather than value(), so what has been typed counts as it stands; an empty box
    // gives 1.
    const auto number = StrToIntOrNothing(TextFromQt(PageNum->cleanText()));
    const int value = number.value_or(PageNum->minimum());
    // The limits 1 to 999 fit in 16 bits, so the cast loses nothing.
    return static_cast<std::int16_t>(std::clamp(value, PageNum->minimum(), PageNum->maximum()));
}

// QSpinBox brings a page outside its range to the nearest limit, so 0 becomes 1.
void TGoPageForm::SetPageNumValue(std::int16_t page) { PageNum->setValue(page); }

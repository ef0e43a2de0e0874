#include "about_form.h"

#include "platform/color.h"
#include "scrivora/controls/vyx_bmp.h"

TAboutZNT* AboutZNT = nullptr;

TAboutZNT::TAboutZNT()
{
    setWindowTitle(QStringLiteral("About Scrivora"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(264, 96);
    VyxBmp1 = new TVyxBmp(this);
    VyxBmp1->SetBitMap(QImage(QStringLiteral(":/main/about.png")));
    VyxBmp1->SetTransparentColor(clPurple);
    VyxBmp1->setGeometry(2, 2, 259, 91);
}

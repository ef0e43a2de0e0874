#include "explorer_button.h"

#include <QIcon>
#include <QImage>
#include <QMenu>

namespace {

QPixmap Greyed(const QPixmap& bitmap)
{
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

TExplorerButton::TExplorerButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::TabFocus);
    UpdateMenuMark();
}

void TExplorerButton::SetCaption(const QString& caption) { setText(caption); }

void TExplorerButton::SetBitmap(const QPixmap& bitmap)
{
    bitmap_ = bitmap;
    setIconSize(bitmap.size());
    UpdateIcon();
}

void TExplorerButton::SetLayout(TButtonLayout layout)
{
    setToolButtonStyle(layout == blGlyphTop ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

void TExplorerButton::SetOptions(unsigned options)
{
    options_ = options;
    UpdateIcon();
    UpdateMenuMark();
}

void TExplorerButton::SetDropDownMenu(QMenu* dropDown)
{
    setMenu(dropDown);
    setPopupMode(QToolButton::InstantPopup);
    UpdateMenuMark();
}

void TExplorerButton::SetGroupIndex(int groupIndex)
{
    groupIndex_ = groupIndex;
    setCheckable(groupIndex != 0);
}

void TExplorerButton::SetDown(bool down)
{
    if (groupIndex_ == 0 || down == isChecked()) return;
    if (!down && !allowAllUp_) return;
    setChecked(down);
    if (down) RaiseOthersOfGroup();
}

void TExplorerButton::nextCheckState()
{
    if (groupIndex_ == 0) return;
    if (isChecked()) {
        if (allowAllUp_) setChecked(false);
        return;
    }
    setChecked(true);
    RaiseOthersOfGroup();
}

void TExplorerButton::RaiseOthersOfGroup()
{
    if (!parentWidget()) return;
    for (auto* other : parentWidget()->findChildren<TExplorerButton*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->groupIndex_ == groupIndex_) other->setChecked(false);
}

void TExplorerButton::UpdateIcon()
{
    if (bitmap_.isNull()) {
        setIcon(QIcon());
        return;
    }
    QIcon icon;
    if (options_ & boMonoDisplay) {
        icon.addPixmap(Greyed(bitmap_), QIcon::Normal);
        icon.addPixmap(bitmap_, QIcon::Active);
    } else {
        icon.addPixmap(bitmap_, QIcon::Normal);
    }
    setIcon(icon);
}

void TExplorerButton::UpdateMenuMark()
{
    const bool marked = (options_ & boPopupMark) && menu();
    setStyleSheet(marked ? QString() : QStringLiteral("QToolButton::menu-indicator { image: none; }"));
}

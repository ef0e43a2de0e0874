// The main window's two lists: how their rows are drawn, what a click or a mouse movement
// over them does, the splitter between them, the Select and Clear buttons, and the enabled
// state and captions of the listing commands.
#include "doc_form.h"

#include "platform/date_time_format.h"
#include "platform/explorer_button.h"
#include "platform/file_names.h"
#include "platform/pascal_text.h"
#include "scrivora/controls/status_bar.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLayout>
#include <QPainter>

#include <cmath>
#include <functional>

namespace {

// The date column starts, and the size column ends, this far right of the widest unit text.
constexpr int kDateColumnOffset = 50;
constexpr int kSizeColumnEndOffset = 220;

// Groups of three digits separated by commas; an empty file shows 0 rather than nothing.
std::string ThousandsText(std::uint64_t bytes)
{
    std::string digits = std::to_string(bytes);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return digits;
}

bool AnySelected(const TPickList& list)
{
    for (int index = 0; index < list.Count(); ++index)
        if (list.Selected(index)) return true;
    return false;
}

// The row's picture at its left edge and its text right after it, as both lists draw them.
void DrawGlyphAndText(TPickList& list, QPainter& canvas, int index, const QRect& rect)
{
    canvas.fillRect(rect, canvas.brush());
    const QPixmap glyph = list.ItemGlyph(index);
    canvas.drawPixmap(rect.left(), rect.top() + 1, glyph);
    CanvasTextOut(canvas, rect.left() + glyph.width() + 1, rect.top() + 1, list.Item(index));
}

// Runs a handler after each resize of a widget, once its own layout has followed.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QWidget& widget, std::function<void()> handler)
        : QObject(&widget), handler_(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

bool HasDirectory(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), IsPathSeparator);
}

}  // namespace

void TDocForm::ConnectLists()
{
    PickList1->OnDrawItem = std::bind_front(&TDocForm::PickList1DrawItem, this);
    PickList2->OnDrawItem = std::bind_front(&TDocForm::PickList2DrawItem, this);
    PickList1->OnClick = [this](TPickList&) { PickList1Click(); };
    PickList2->OnClick = [this](TPickList&) { PickList2Click(); };
    PickList1->OnMouseMove = [this](TPickList&, Qt::KeyboardModifiers, int, int) {
        PickList1MouseMove();
    };
    PickList2->OnMouseMove = [this](TPickList&, Qt::KeyboardModifiers, int, int) {
        PickList2MouseMove();
    };
    DragBar->OnDragOver = std::bind_front(&TDocForm::DragBarDragOver, this);
    PickList1->OnDragOver = std::bind_front(&TDocForm::PickList1DragOver, this);
    PickList2->OnDragOver = std::bind_front(&TDocForm::PickList2DragOver, this);
    PickList1->OnDragDrop = std::bind_front(&TDocForm::PickList1DragDrop, this);
    PickList2->OnDragDrop = std::bind_front(&TDocForm::PickList2DragDrop, this);
    // The window's lists take their places from the group box, so its resizes stand for the
    // window's own.
    new ResizeWatcher(*GroupBox1, [this] { FormResize(); });
    connect(SelectBtn, &QAbstractButton::clicked, this, &TDocForm::SelectBtnClick);
    connect(ClearBtn, &QAbstractButton::clicked, this, &TDocForm::ClearBtnClick);
}

void TDocForm::PickList1DrawItem(TPickList& control, QPainter& canvas, int index,
                                 const QRect& rect, TOwnerDrawState)
{
    DrawGlyphAndText(control, canvas, index, rect);
    const std::string text = control.Item(index);
    const std::string path = HasDirectory(text) ? text : ProjectDirectory.str() + text;
    const int dateX = rect.left() + WidestUnitText + kDateColumnOffset;
    const int y = rect.top() + 1;
    const auto file = ResolveExistingFile(path);
    if (!file) return CanvasTextOut(canvas, dateX, y, "File not found");
    const QFileInfo info(PathToQt(*file));
    CanvasTextOut(canvas, dateX, y, FormatDateTime("mm/dd/yy  hh:mm am/pm", info.lastModified()));
    const std::string size = ThousandsText(std::uint64_t(std::max<qint64>(0, info.size())));
    const int sizeEnd = rect.left() + WidestUnitText + kSizeColumnEndOffset;
    CanvasTextOut(canvas, sizeEnd - canvas.fontMetrics().horizontalAdvance(TextToQt(size)), y,
                  size);
}

void TDocForm::PickList2DrawItem(TPickList& control, QPainter& canvas, int index,
                                 const QRect& rect, TOwnerDrawState)
{
    DrawGlyphAndText(control, canvas, index, rect);
}

void TDocForm::PickList1Click()
{
    ActiveUnitPath.clear();
    if (FormFileLoaded != 0) ScanFormFile();
    else ScanUnitFile();
    ZEMStatusBar1->StatPanel().SetCaption(" Active Unit: " + LowerCase(ActiveUnitPath));
    UpdateListingCommands();
}

void TDocForm::PickList2Click() { UpdateListingCommands(); }

void TDocForm::PickList1MouseMove()
{
    ZEMStatusBar1->StatPanel().SetCaption(" Unit: " + ActiveUnitPath.str());
}

void TDocForm::PickList2MouseMove() { PickList1MouseMove(); }

void TDocForm::SelectBtnClick()
{
    PickList2->SelectAll();
    UpdateListingCommands();
}

void TDocForm::ClearBtnClick()
{
    PickList2->ClearSelection();
    UpdateListingCommands();
}

void TDocForm::UpdateListingCommands()
{
    CopyBtn->setEnabled(false);
    for (QAction* item : {PrevProcMenu, PrevUnitMenu, PrevProjMenu, PrintProcMenu, PrintUnitMenu,
                          PrintProjMenu, EntireProjMenu})
        item->setEnabled(false);
    const auto enableUnitCommands = [this](const char* caption) {
        for (QAction* item : {PrevUnitMenu, PrintUnitMenu}) item->setText(QString::fromLatin1(caption));
        for (QAction* item : {PrevProcMenu, PrevUnitMenu, PrintProcMenu, PrintUnitMenu})
            item->setEnabled(true);
    };
    if (PickList1->Count() > 0 && !ActiveUnitPath.empty() && AnySelected(*PickList1)) {
        enableUnitCommands("&Highlited unit");
        if (ProjectLoaded)
            for (QAction* item : {EntireProjMenu, PrintProjMenu, PrevProjMenu}) item->setEnabled(true);
    }
    if (PickList2->Count() > 0 && !ActiveUnitPath.empty() && AnySelected(*PickList2)) {
        enableUnitCommands("&Highlited procedures and functions");
        CopyBtn->setEnabled(true);
        if (ProjectLoaded)
            for (QAction* item : {PrintProjMenu, PrevProjMenu}) item->setEnabled(true);
    }
}

// Every resize of the window gives the unit list a third of the group box again, undoing
// the splitter.
void TDocForm::FormResize()
{
    PickList1->setFixedWidth(int(std::lround(GroupBox1->width() / 3.0)));
    Panel5->layout()->activate();
    FormActivate();
}

void TDocForm::DragBarDragOver(QWidget& sender, QObject& source, int, int, TDragState,
                               bool& accept)
{
    accept = &source == &sender;
}

void TDocForm::PickList1DragOver(QWidget&, QObject& source, int x, int, TDragState state,
                                 bool& accept)
{
    accept = false;
    if (&source != DragBar) return;
    if (x > 180) {
        accept = true;
        DrawSplitterLine(*PickList1, x, state);
    } else {
        EraseSplitterLine();
    }
}

void TDocForm::PickList2DragOver(QWidget&, QObject& source, int x, int, TDragState state,
                                 bool& accept)
{
    accept = &source == DragBar && x < PickList2->width();
    if (accept) DrawSplitterLine(*PickList2, x, state);
    else EraseSplitterLine();
}

void TDocForm::PickList1DragDrop(QWidget&, QObject&, int x, int)
{
    EraseSplitterLine();
    PickList1->setFixedWidth(x);
    Panel5->layout()->activate();
    FormActivate();
}

void TDocForm::PickList2DragDrop(QWidget&, QObject&, int x, int)
{
    EraseSplitterLine();
    PickList1->setFixedWidth(PickList1->width() + x);
    Panel5->layout()->activate();
    FormActivate();
}

// The line is inverted, so drawing it again where it is removes it.
void TDocForm::DrawSplitterLine(TPickList& list, int x, TDragState state)
{
    EraseSplitterLine();
    if (state == dsDragLeave) return;
    list.InvertLine(x);
    SplitterLineX = Low16(x);
    SplitterLineList = &list;
}

void TDocForm::EraseSplitterLine()
{
    if (!SplitterLineList) return;
    SplitterLineList->InvertLine(SplitterLineX);
    SplitterLineX = -10;
    SplitterLineList = nullptr;
}

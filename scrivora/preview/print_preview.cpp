#include "print_preview.h"

#include "preview_exceptions.h"
#include "preview_form.h"
#include "print_status_form.h"
#include "special_canvas.h"

#include "platform/message_box.h"
#include "platform/pascal_text.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>

namespace {

// Page numbers are 16-bit: no run goes past this page.
constexpr std::int16_t kLastPossiblePage = 32767;

// The status window of one run, over the owner's window; the component's reference to it
// is cleared however the run ends.
class StatusWindowScope {
public:
    StatusWindowScope(TPrintStatusForm*& reference, QWidget* ownerWindow)
        : reference_(reference), window_(std::make_unique<TPrintStatusForm>(ownerWindow))
    {
        reference_ = window_.get();
    }
    ~StatusWindowScope() { reference_ = nullptr; }
    TPrintStatusForm& operator*() const { return *window_; }
    TPrintStatusForm* operator->() const { return window_.get(); }

private:
    TPrintStatusForm*& reference_;
    std::unique_ptr<TPrintStatusForm> window_;
};

// Clears the component's reference to the preview window however the run ends.
class WindowReference {
public:
    WindowReference(TPreviewForm*& reference, TPreviewForm* window) : reference_(reference) { reference_ = window; }
    ~WindowReference() { reference_ = nullptr; }

private:
    TPreviewForm*& reference_;
};

// Ends an open job without output when an exception leaves the run.
class PrintJobGuard {
public:
    ~PrintJobGuard()
    {
        if (Printer().Printing()) Printer().Abort();
    }
};

void RequirePageEvents(const TPrintPreview& preview)
{
    if (!preview.OnBeginPrint) throw PrintException("Begin Print Function Not Assigned!");
    if (!preview.OnPrintPage) throw PrintException("Print Page Function Not Assigned!");
}

// Puts the status window's new text on the screen at once. The window appears and is painted
// only once the window system has been heard; the user's input still waits until printing
// begins.
void ShowStatusNow(TPrintStatusForm& status)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    status.repaint();
}

// The run's page information, read afresh at every use: a page source may replace it.
TPageInfo& StoredInfo(std::unique_ptr<TPageInfo>& info)
{
    if (!info) throw PrintException("Begin Print Function stored no page information!");
    return *info;
}

} // namespace

TPrintPreview::TPrintPreview(QObject* owner) : QObject(owner) {}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::Preview()
{
    auto window = std::make_unique<TPreviewForm>();
    const WindowReference reference(PreviewWindow, window.get());
    window->OnBeginPrint = OnBeginPrint;
    window->OnPrintPage = OnPrintPage;
    window->OnEndPrint = OnEndPrint;
    window->ZoomMin = ZoomOptions().MinZoom() / 100.0f;
    window->ZoomMax = ZoomOptions().MaxZoom() / 100.0f;
    window->ZoomFactor = ZoomOptions().ZoomStep() / 100.0f + 1.0f;
    window->CurrentPage = CurrentPage;
    window->GridColor = GridColor;
    window->GridWidth = GridWidth;
    window->setWindowTitle(TextToQt(Title));
    window->RunPreview();
    if (window->PrintRequested) Print();
}

void TPrintPreview::Print()
{
    TPrintDialog dialog;
    StatusWindowScope status(StatusWindow, qobject_cast<QWidget*>(parent()));
    dialog.poPageNums = true;
    dialog.MinPage = 1;
    dialog.MaxPage = kLastPossiblePage;
    dialog.FromPage = 1;
    dialog.ToPage = kLastPossiblePage;
    dialog.OutputName = OutputName;
    if (!dialog.Execute()) return;
    RequirePageEvents(*this);

    status->show();
    status->SetStatusTitle("Initializing");
    std::unique_ptr<TPageInfo> Info;
    OnBeginPrint(Info);
    StoredInfo(Info);   // OnBeginPrint must have stored one
    const std::int16_t toPage = dialog.ToPage;
    std::int16_t p = static_cast<std::int16_t>(std::max<int>(dialog.FromPage, 1) - 1);

    // Measure-only pass over the pages before the first one wanted. A document that ends
    // there leaves nothing to print.
    bool endsBeforeRange = false;
    {
        TSpecialCanvas surface("Pagination");
        surface.BeginPaginating();
        for (std::int16_t j = 1; j <= p && !endsBeforeRange; ++j) {
            status->SetStatusTitle("Paginating Page " + IntToStr(j));
            ShowStatusNow(*status);
            StoredInfo(Info).PageNumber = j;
            OnPrintPage(Info, surface);
            endsBeforeRange = StoredInfo(Info).LastPage;
        }
    }

    // The job opens when its first page is about to print, and a page is begun only once
    // the one before it is done and printing goes on: a cancelled run leaves no blank sheet.
    PrintJobGuard jobGuard;
    if (!endsBeforeRange) {
        TSpecialCanvas surface("Print");
        surface.BeginPrinting();
        status->SetStatusTitle(StoredInfo(Info).Title);
        for (;;) {
            QCoreApplication::processEvents();
            if (status->Cancelled) {
                if (Printer().Printing()) Printer().Abort();
                break;
            }
            if (Printer().Printing()) {
                Printer().NewPage();
            } else {
                Printer().Title = StoredInfo(Info).Title;
                Printer().BeginDoc();
                surface.InitPageMetrics();
            }
            Printer().SetWindowOrg(surface.OffsetLeft, surface.OffsetTop);
            ++p;
            status->SetStatusPage(p);
            StoredInfo(Info).PageNumber = p;
            OnPrintPage(Info, surface);
            if (StoredInfo(Info).LastPage || p >= toPage || p == kLastPossiblePage) break;
        }
        if (Printer().Printing()) Printer().EndDoc();
    }
    const bool unfinished = p == kLastPossiblePage && !StoredInfo(Info).LastPage && !status->Cancelled;
    const std::int16_t lastPaginated = StoredInfo(Info).PageNumber;

    if (!OnEndPrint) throw PrintException("End Print Function Not Assigned!");
    OnEndPrint(Info);
    status->hide();
    if (endsBeforeRange)
        ShowMessage("Nothing was printed: the document ends at page " + IntToStr(lastPaginated) + ".");
    else if (unfinished)
        ShowMessage("Printing stopped at page " + IntToStr(kLastPossiblePage) +
                    ": the document did not report its last page.");
}

#pragma once
// A component without a window of its own that previews and prints pages it knows nothing
// of: the page source supplies them through the three page events.
#include "page_info.h"
#include "zoom_options.h"

#include "platform/color.h"

#include <QObject>
#include <cstdint>
#include <string>

class TPreviewForm;
class TPrintStatusForm;

class TPrintPreview : public QObject {
public:
    explicit TPrintPreview(QObject* owner = nullptr);
    ~TPrintPreview() override;

    TBeginPrintEvent OnBeginPrint;
    TPrintPageEvent OnPrintPage;
    TEndPrintEvent OnEndPrint;

    TPreviewForm* PreviewWindow = nullptr;       // during Preview only
    TPrintStatusForm* StatusWindow = nullptr;    // during Print only

    const TZoomOptions& ZoomOptions() const { return zoomOptions_; }
    TZoomOptions& ZoomOptions() { return zoomOptions_; }
    void SetZoomOptions(const TZoomOptions& options) { zoomOptions_.Assign(options); }
    const TVisibleButtons& VisibleButtons() const { return visibleButtons_; }
    void SetVisibleButtons(const TVisibleButtons& buttons) { visibleButtons_.Assign(buttons); }

    std::int16_t CurrentPage = 1;           // the page the preview window opens on
    TColor GridColor = clSilver;
    std::int16_t GridWidth = 1;
    std::string Title = "Scrivora Print Preview";
    bool ShowGrid = false;
    // The file name of what is printed, for the print dialog to name a file printed to after
    // it (TPrintDialog::OutputName).
    std::string OutputName;

    // One preview run in the preview window; prints afterwards when its Print button closed it.
    void Preview();
    // Asks for a page range and prints it with a status window that can cancel.
    void Print();

private:
    TZoomOptions zoomOptions_;
    TVisibleButtons visibleButtons_;
};

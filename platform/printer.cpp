/*
 * Runs print jobs on a replaceable device and turns device pixels into the 16-bit units used for
 * page layout. A single TPrinter is held in ProgramPrinter, created on demand by Printer() or
 * replaced through SetPrinterDevice. BeginDoc opens a painter on the device and lends it to the
 * canvas; NewPage and SetWindowOrg adjust that painter, and EndDoc or Abort takes it back.
 * LayoutMetrics supplies the unit sizes, and DeviceChanged derives the matching drawing scale, so
 * it must run after device settings change.
 */
#include "printer.h"

#include "pascal_text.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxUnits = 32767;

class QtPrintDevice final : public PrintDevice {
public:
    QtPrintDevice() : printer_(QPrinter::HighResolution) { UsePdfLayoutResolution(printer_); }

    QPaintDevice& PaintDevice() override { return printer_; }

    DeviceGeometry Geometry() const override
    {
        DeviceGeometry geometry;
        geometry.pixelsPerInchX = printer_.logicalDpiX();
        geometry.pixelsPerInchY = printer_.logicalDpiY();
        const QRectF paper = printer_.paperRect(QPrinter::DevicePixel);
        const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
        geometry.sheet = paper.size().toSize();
        // Subtracting the paper's corner gives the margins from the sheet's corner, wherever the
        // two rectangles have their common origin.
        geometry.printable = QRect(qRound(page.left() - paper.left()), qRound(page.top() - paper.top()),
                                   qRound(page.width()), qRound(page.height()));
        return geometry;
    }

    void SetJobTitle(const std::string& title) override { printer_.setDocName(TextToQt(title)); }
    bool NewPage() override { return printer_.newPage(); }
    // Qt's PDF and CUPS engines cannot drop a job once begun: the pages drawn before it
    // still come out when the job ends. Engines that can abort do so here.
    void DiscardJob() override { printer_.abort(); }
    QPrinter* QtPrinter() override { return &printer_; }

    std::string OpenFailure() const override
    {
        // The missing file name is tested first, so that the second message has a name to show.
        if (printer_.outputFormat() == QPrinter::PdfFormat) {
            if (printer_.outputFileName().isEmpty()) return "No file was chosen to print to.";
            return "Cannot write the file " + PathFromQt(printer_.outputFileName()) + ".";
        }
        return "The printer " + TextFromQt(printer_.printerName()) + " could not be opened.";
    }

private:
    QPrinter printer_;
};

// Rounds to the nearest unit and clamps before the cast, so a large value cannot wrap to a
// negative one: 40000 becomes 32767.
std::int16_t Units(double value) { return static_cast<std::int16_t>(std::clamp<long>(std::lround(value), -kMaxUnits, kMaxUnits)); }

// Device pixels per printer unit, 1 unless the sheet would not fit 16 bits.
double LayoutScale(const DeviceGeometry& geometry)
{
    const int largest = std::max(geometry.sheet.width(), geometry.sheet.height());
    return largest > kMaxUnits ? static_cast<double>(largest) / kMaxUnits : 1.0;
}

std::unique_ptr<TPrinter>& ProgramPrinter()
{
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

void DestroyProgramPrinter() { ProgramPrinter().reset(); }

TPrinter& InstallPrinter(std::unique_ptr<PrintDevice> device)
{
    auto& printer = ProgramPrinter();
    // Thrown before anything is replaced, so the open job and its printer stay as they were.
    if (printer && printer->Printing()) throw EPrinter("Printing in progress");
    const bool first = !printer;
    // The old printer is destroyed here, so references to it or its canvas must not be used
    // afterwards.
    printer = std::make_unique<TPrinter>(std::move(device));
    // The Qt printer must go before the application object does.
    if (first) qAddPostRoutine(DestroyProgramPrinter);
    return *printer;
}

} // namespace

PageMetrics LayoutMetrics(const DeviceGeometry& geometry)
{
    const double scale = LayoutScale(geometry);
    PageMetrics metrics;
    // Rounding the resolution down keeps the longest side within 16 bits. A sheet of 40000 x 50000
    // pixels at 1200 dpi has scale 50000 / 32767 = 1.526, which gives 786 dpi; 787 would make the
    // height 32791.
    metrics.pixelsPerInchX = Units(std::floor(geometry.pixelsPerInchX / scale));
    metrics.pixelsPerInchY = Units(std::floor(geometry.pixelsPerInchY / scale));
    // The unit size comes from the rounded resolution, not from the scale, so that an inch has the
    // same length in layout and drawing: 1200 / 786 pixels per unit makes the 50000 pixels 32750
    // units.
    const double unitsX = scale == 1.0 ? 1.0 : static_cast<double>(geometry.pixelsPerInchX) / metrics.pixelsPerInchX;
    const double unitsY = scale == 1.0 ? 1.0 : static_cast<double>(geometry.pixelsPerInchY) / metrics.pixelsPerInchY;
    metrics.pageWidth = Units(std::floor(geometry.sheet.width() / unitsX));
    metrics.pageHeight = Units(std::floor(geometry.sheet.height() / unitsY));
    metrics.offsetLeft = Units(geometry.printable.left() / unitsX);
    metrics.offsetTop = Units(geometry.printable.top() / unitsY);
    metrics.printableWidth = Units(std::floor(geometry.printable.width() / unitsX));
    metrics.printableHeight = Units(std::floor(geometry.printable.height() / unitsY));
    return metrics;
}

std::unique_ptr<PrintDevice> MakeQtPrintDevice() { return std::make_unique<QtPrintDevice>(); }

void UsePdfLayoutResolution(QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setResolution(kPdfLayoutResolution);
}

// DeviceChanged creates the canvas, which is why Canvas() may dereference it without a test.
TPrinter::TPrinter(std::unique_ptr<PrintDevice> device) : device_(std::move(device)) { DeviceChanged(); }

TPrinter::~TPrinter()
{
    // Abort throws when no job is open, and a destructor must not let that escape.
    if (Printing()) Abort();
}

PageMetrics TPrinter::Metrics() const { return LayoutMetrics(device_->Geometry()); }

TCanvas& TPrinter::Canvas() { return *canvas_; }

void TPrinter::DeviceChanged()
{
    const DeviceGeometry geometry = device_->Geometry();
    const PageMetrics metrics = LayoutMetrics(geometry);
    // The same ratio as in LayoutMetrics, from units back to pixels; a resolution of zero falls
    // back to 1 instead of dividing by it.
    deviceScale_ = QTransform::fromScale(
        metrics.pixelsPerInchX > 0 ? static_cast<double>(geometry.pixelsPerInchX) / metrics.pixelsPerInchX : 1.0,
        metrics.pixelsPerInchY > 0 ? static_cast<double>(geometry.pixelsPerInchY) / metrics.pixelsPerInchY : 1.0);
    // An existing canvas is rebound, not replaced, so references from Canvas() stay valid.
    if (canvas_) canvas_->Rebind(&device_->PaintDevice(), metrics.pixelsPerInchY);
    else canvas_.emplace(&device_->PaintDevice(), metrics.pixelsPerInchY);
}

void TPrinter::BeginDoc()
{
    if (Printing()) throw EPrinter("Printing in progress");
    DeviceChanged();
    // Must come before begin(): the recording device opens its job record in this call.
    device_->SetJobTitle(Title);
    auto painter = std::make_unique<QPainter>();
    // The painter is still local here, so a refusal leaves Printing() false and the canvas without
    // a painter.
    if (!painter->begin(&device_->PaintDevice())) throw EPrinter(device_->OpenFailure());
    painter_ = std::move(painter);
    aborted_ = false;
    pageNumber_ = 1;
    windowOrg_ = QPoint();
    ApplyTransform();
    canvas_->SetPainter(painter_.get());
}

void TPrinter::NewPage()
{
    if (!Printing()) throw EPrinter("Printer is not currently printing");
    device_->NewPage();
    ++pageNumber_;
    // The window origin is kept from the page before; only BeginDoc resets it.
    ApplyTransform();
}

void TPrinter::EndDoc()
{
    if (!Printing()) throw EPrinter("Printer is not currently printing");
    // The canvas gives up the painter before it is destroyed. aborted_ is left alone, so Aborted()
    // still answers for this job until the next BeginDoc.
    canvas_->SetPainter(nullptr);
    painter_->end();
    painter_.reset();
    pageNumber_ = 0;
}

void TPrinter::Abort()
{
    if (!Printing()) throw EPrinter("Printer is not currently printing");
    device_->DiscardJob();
    aborted_ = true;
    EndDoc();
}

void TPrinter::SetWindowOrg(int x, int y)
{
    // An origin set before BeginDoc is lost, because BeginDoc sets it back to zero.
    windowOrg_ = QPoint(x, y);
    if (Printing()) ApplyTransform();
}

void TPrinter::ApplyTransform()
{
    // Qt applies the left factor first, so the origin is subtracted in units and the result scaled
    // to pixels: with origin x 100 and scale 1200 / 786, unit 886 lands on pixel 1200. The
    // transform is replaced, not combined, so repeated calls do not add up.
    painter_->setTransform(QTransform::fromTranslate(-windowOrg_.x(), -windowOrg_.y()) * deviceScale_);
}

TPrinter& Printer()
{
    auto& printer = ProgramPrinter();
    if (!printer) return InstallPrinter(MakeQtPrintDevice());
    return *printer;
}

TPrinter& SetPrinterDevice(std::unique_ptr<PrintDevice> device) { return InstallPrinter(std::move(device)); }

#pragma once
// The one printer object every print run and every page measurement uses. It stands over a
// print device: a Qt printer (a CUPS printer or a PDF file) in the program, a recording device
// with chosen metrics in tests. All lengths are printer units: device pixels of the device,
// counted from the corner of the physical sheet.
#include "platform/canvas.h"

#include <QRect>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class QPainter;
class QPaintDevice;
class QPrinter;

// Raised for printer faults: no device to print on, a job already open, none open.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a device reports, in its own pixels.
struct DeviceGeometry {
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    QSize sheet;          // the physical sheet
    QRect printable;      // the printable area, from the sheet's corner
};

// The metrics of the printer in printer units, as page layout uses them. They always fit
// 16 bits: a sheet too large for that at the device's resolution is laid out at the highest
// resolution that fits, and the drawing is scaled up to the device.
struct PageMetrics {
    std::int16_t pageWidth = 0, pageHeight = 0;
    std::int16_t pixelsPerInchX = 0, pixelsPerInchY = 0;
    std::int16_t offsetLeft = 0, offsetTop = 0;
    std::int16_t printableWidth = 0, printableHeight = 0;
};
PageMetrics LayoutMetrics(const DeviceGeometry& geometry);

// A device that print jobs go to. A job is open while a painter is active on PaintDevice();
// the painter's origin is the printable area's corner, as on a Qt printer.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual QPaintDevice& PaintDevice() = 0;
    virtual DeviceGeometry Geometry() const = 0;
    virtual void SetJobTitle(const std::string& title) = 0;
    virtual bool NewPage() = 0;
    // Drops the job being printed, called while it is still open; it then is ended.
    virtual void DiscardJob() = 0;
    // The Qt printer behind the device, for the print and set-up dialogs; nullptr if none.
    virtual QPrinter* QtPrinter() { return nullptr; }
    // Why opening a job failed, for the message.
    virtual std::string OpenFailure() const { return "The printer could not be opened."; }
};

// A Qt printer: the system's default printer at its own resolution, or PDF output when there
// is none.
std::unique_ptr<PrintDevice> MakeQtPrintDevice();

// PDF output is laid out at 300 dpi, the resolution of the printers the fixed distances of the
// listings (in printer units) were made for; its text stays vector, so nothing is lost. Called
// whenever PDF output may have been chosen afresh; a printer keeps its own resolution.
inline constexpr int kPdfLayoutResolution = 300;
void UsePdfLayoutResolution(QPrinter& printer);

class TPrinter {
public:
    explicit TPrinter(std::unique_ptr<PrintDevice> device);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    PageMetrics Metrics() const;
    // The canvas of the printer: measures with the printer's fonts at all times, draws only
    // while a job is open.
    TCanvas& Canvas();

    std::string Title;
    void BeginDoc();        // EPrinter when a job is open or the device refuses one
    void NewPage();
    void EndDoc();          // EPrinter when no job is open
    void Abort();           // drops the open job and ends it
    bool Printing() const { return painter_ != nullptr; }
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return pageNumber_; }
    // Makes printer unit (x, y) the corner of the printable area on the current page.
    void SetWindowOrg(int x, int y);

    PrintDevice& Device() { return *device_; }
    QPrinter* QtPrinter() { return device_->QtPrinter(); }
    // Reads the device again after its settings changed (printer, paper, orientation).
    void DeviceChanged();

private:
    void ApplyTransform();

    std::unique_ptr<PrintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    std::optional<TCanvas> canvas_;
    QTransform deviceScale_;
    QPoint windowOrg_;
    bool aborted_ = false;
    int pageNumber_ = 0;
};

// The program's printer, made on first use over the system's default printer.
TPrinter& Printer();
// Replaces the program's printer device (tests: a recording device); the old printer must
// have no job open. Returns the new printer.
TPrinter& SetPrinterDevice(std::unique_ptr<PrintDevice> device);

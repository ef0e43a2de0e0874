#pragma once
// Paint and print devices with chosen metrics that draw nothing and keep everything drawn on
// them: every text run with its place and font, every line with its pen. Page routines are
// tested on them, at a resolution and sheet of the test's choosing.
#include "platform/printer.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPaintDevice>
#include <QPoint>
#include <QSize>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct RecordedText {
    QPoint topLeft;          // the corner of the text's cell, in the device's units
    std::string text;        // as drawn, in UTF-8: an ASCII text as the page source wrote it
    QFont font;
    QColor color;
};

struct RecordedLine {
    QLine line;
    int width = 0;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    int otherShapes = 0;     // anything else drawn (fills, pictures, paths)
};

class RecordingEngine;

// Draws into recorded pages. Places are in device units from the device's origin plus
// originOffset (a print device adds the printing offset, so places count from the sheet).
class RecordingPaintDevice : public QPaintDevice {
public:
    RecordingPaintDevice(QSize size, int pixelsPerInchX, int pixelsPerInchY, QPoint originOffset = {});
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    std::vector<RecordedPage>& Pages() { return *pages_; }
    const std::vector<RecordedPage>& Pages() const { return *pages_; }
    void StartPage() { pages_->emplace_back(); }
    // Records into another list of pages from now on (nullptr: the device's own).
    void RecordInto(std::vector<RecordedPage>* pages) { pages_ = pages ? pages : &ownPages_; }
    QPoint OriginOffset() const { return originOffset_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    int dpiX_, dpiY_;
    QPoint originOffset_;
    std::vector<RecordedPage> ownPages_;
    std::vector<RecordedPage>* pages_ = &ownPages_;
    std::unique_ptr<RecordingEngine> engine_;
};

struct RecordedJob {
    std::string title;
    std::vector<RecordedPage> pages;
    bool discarded = false;
};

// A printer with chosen metrics whose jobs are kept: their titles, what each page got, and
// whether a job was dropped.
class RecordingPrintDevice final : public PrintDevice {
public:
    // Sheet and printable area in device pixels.
    RecordingPrintDevice(int pixelsPerInchX, int pixelsPerInchY, QSize sheet, QRect printable);
    // US Letter with quarter-inch offsets on all sides.
    static std::unique_ptr<RecordingPrintDevice> Letter(int pixelsPerInch = 300);

    QPaintDevice& PaintDevice() override { return device_; }
    DeviceGeometry Geometry() const override { return geometry_; }
    void SetJobTitle(const std::string& title) override;
    bool NewPage() override;
    void DiscardJob() override;

    // Every job begun, in order; the last one gets the pages drawn now.
    const std::deque<RecordedJob>& Jobs() const { return jobs_; }

private:
    DeviceGeometry geometry_;
    RecordingPaintDevice device_;
    std::deque<RecordedJob> jobs_;
};

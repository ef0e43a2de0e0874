/*
 * Records what a QPainter draws as page data instead of pixels. RecordingPrintDevice opens a job
 * in SetJobTitle and directs the paint device to that job's pages; the engine then adds texts and
 * lines to the last page and merely counts other shapes. Recorded positions have the painter's
 * transform applied and the origin offset added, so they count from the sheet's corner.
 */
#include "recording_device.h"

#include "pascal_text.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

class RecordingEngine final : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating them, so coordinates arrive
    // untransformed and the engine maps them itself.
    explicit RecordingEngine(RecordingPaintDevice& device) : QPaintEngine(AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override
    {
        // SetJobTitle has already started a page for a print job; another one here would leave the
        // first page blank.
        if (device_.Pages().empty()) device_.StartPage();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Drawing calls carry neither transform nor pen, so the last reported values are kept;
        // only those flagged as changed are read.
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        // Qt passes the baseline, but the top is recorded. Without a transform, baseline (100,
        // 240) with ascent 40 gives (100, 200), and an offset of (75, 75) makes it (175, 275).
        const QPointF top = transform_.map(QPointF(baseline.x(), baseline.y() - item.ascent()));
        Page().texts.push_back({top.toPoint() + device_.OriginOffset(), TextFromQt(item.text()), item.font(),
                                pen_.color()});
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLine line = transform_.map(lines[i]).toLine().translated(device_.OriginOffset());
            // The pen width is stored as set, without the transform's scale.
            Page().lines.push_back({line, pen_.width(), pen_.color(), pen_.style()});
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Converted and passed on, so that both overloads record in one way.
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }

    // Each rectangle counts as one shape, as does a whole path or polygon below.
    void drawRects(const QRectF*, int count) override { Page().otherShapes += count; }
    void drawRects(const QRect*, int count) override { Page().otherShapes += count; }
    void drawPath(const QPainterPath&) override { ++Page().otherShapes; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++Page().otherShapes; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++Page().otherShapes; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++Page().otherShapes; }

private:
    RecordedPage& Page()
    {
        // Guarantees a page, since back() on an empty list is undefined.
        if (device_.Pages().empty()) device_.StartPage();
        return device_.Pages().back();
    }

    RecordingPaintDevice& device_;
    QTransform transform_;
    QPen pen_;
};

RecordingPaintDevice::RecordingPaintDevice(QSize size, int pixelsPerInchX, int pixelsPerInchY, QPoint originOffset)
    : size_(size), dpiX_(pixelsPerInchX), dpiY_(pixelsPerInchY), originOffset_(originOffset),
      engine_(std::make_unique<RecordingEngine>(*this))
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const { return engine_.get(); }

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // 25.4 mm per inch in whole numbers, rounded down: 2400 pixels at 300 dpi give 609600 / 3000 =
    // 203.
    case PdmWidthMM: return size_.width() * 254 / (10 * dpiX_);
    case PdmHeightMM: return size_.height() * 254 / (10 * dpiY_);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX: case PdmPhysicalDpiX: return dpiX_;
    case PdmDpiY: case PdmPhysicalDpiY: return dpiY_;
    case PdmDevicePixelRatio: return 1;
    // Qt expects this ratio multiplied by its fixed scale, so a ratio of 1 is the scale itself.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

RecordingPrintDevice::RecordingPrintDevice(int pixelsPerInchX, int pixelsPerInchY, QSize sheet, QRect printable)
    : geometry_{pixelsPerInchX, pixelsPerInchY, sheet, printable},
      device_(printable.size(), pixelsPerInchX, pixelsPerInchY, printable.topLeft())
{
}

std::unique_ptr<RecordingPrintDevice> RecordingPrintDevice::Letter(int pixelsPerInch)
{
    // Multiplying before halving keeps the half inch. At 300 dpi the sheet is 2550 x 3300, the
    // margin 75 and the printable area 2400 x 3150.
    const QSize sheet(pixelsPerInch * 17 / 2, pixelsPerInch * 11);
    const int offset = pixelsPerInch / 4;
    const QRect printable(offset, offset, sheet.width() - 2 * offset, sheet.height() - 2 * offset);
    return std::make_unique<RecordingPrintDevice>(pixelsPerInch, pixelsPerInch, sheet, printable);
}

void RecordingPrintDevice::SetJobTitle(const std::string& title)
{
    jobs_.push_back({title, {}, false});
    // Taken after push_back, so that it is the new job's page list; every call opens another job.
    device_.RecordInto(&jobs_.back().pages);
    device_.StartPage();
}

void RecordingPrintDevice::DiscardJob()
{
    // The job is only marked, and its pages remain for inspection; without any job this does
    // nothing.
    if (!jobs_.empty()) jobs_.back().discarded = true;
}

bool RecordingPrintDevice::NewPage()
{
    device_.StartPage();
    return true;
}

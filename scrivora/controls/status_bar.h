#pragma once
// The status bar: a clock, a date, a free status text and four key indicators (Caps Lock,
// Num Lock, Insert, Scroll Lock), each a sub-panel reached through its TPanelOptions.
// The clock and date follow every second, the indicators every 10 ms.
#include "scrivora/controls/control_hint.h"
#include "scrivora/controls/panel.h"

#include <QFont>

#include <cstdint>
#include <memory>
#include <string>

class QTimer;

// The look of one sub-panel and its display pattern: for the clock and date a FormatDateTime
// pattern, for an indicator the text shown while the key is on (empty: the built-in text).
class TPanelOptions {
public:
    // A panel that fills the room the others leave keeps no width of its own.
    explicit TPanelOptions(TPanel& panel, bool fillsRest = false)
        : panel_(panel), fillsRest_(fillsRest)
    {
    }

    TAlignment Alignment() const { return panel_.Alignment(); }
    void SetAlignment(TAlignment alignment) { panel_.SetAlignment(alignment); }
    TPanelBevel BevelInner() const { return panel_.BevelInner(); }
    void SetBevelInner(TPanelBevel bevel) { panel_.SetBevelInner(bevel); }
    TPanelBevel BevelOuter() const { return panel_.BevelOuter(); }
    void SetBevelOuter(TPanelBevel bevel) { panel_.SetBevelOuter(bevel); }
    int BevelWidth() const { return panel_.BevelWidth(); }
    void SetBevelWidth(int width) { panel_.SetBevelWidth(width); }
    TBorderStyle BorderStyle() const { return panel_.BorderStyle(); }
    void SetBorderStyle(TBorderStyle style) { panel_.SetBorderStyle(style); }
    const std::string& Caption() const { return panel_.Caption(); }
    void SetCaption(std::string_view caption) { panel_.SetCaption(caption); }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }
    Qt::CursorShape Cursor() const { return panel_.cursor().shape(); }
    void SetCursor(Qt::CursorShape cursor) { panel_.setCursor(cursor); }
    TColor Color() const { return panel_.Color(); }
    void SetColor(TColor color) { panel_.SetColor(color); }
    const std::string& Display() const { return display_; }
    void SetDisplay(std::string_view display);
    QFont Font() const { return panel_.font(); }
    void SetFont(const QFont& font) { panel_.setFont(font); }
    const std::string& Hint() const { return hint_.Hint(); }
    void SetHint(std::string_view hint) { hint_.SetHint(panel_, hint); }
    bool ShowHint() const { return hint_.ShowHint(); }
    void SetShowHint(bool show) { hint_.SetShowHint(panel_, show); }
    bool Visible() const { return !panel_.isHidden(); }
    void SetVisible(bool visible) { panel_.setVisible(visible); }
    std::int16_t Width() const { return static_cast<std::int16_t>(panel_.width()); }
    void SetWidth(std::int16_t width);

    TPanel& Panel() const { return panel_; }

private:
    TPanel& panel_;
    bool fillsRest_;
    std::string display_;
    TControlHint hint_;
    bool ctl3D_ = true;
};

class TZEMStatusBar : public TPanel {
    Q_OBJECT
public:
    explicit TZEMStatusBar(QWidget* parent = nullptr);
    ~TZEMStatusBar() override;

    TPanelOptions& TimePanel() { return *timePanel_; }
    TPanelOptions& DatePanel() { return *datePanel_; }
    TPanelOptions& StatPanel() { return *statPanel_; }
    TPanelOptions& NumPanel() { return *numPanel_; }
    TPanelOptions& CapPanel() { return *capPanel_; }
    TPanelOptions& InsertPanel() { return *insertPanel_; }
    TPanelOptions& ScrollPanel() { return *scrollPanel_; }

    // Colour and font belong to the sub-panels; the bar's own stay as they are.
    TColor Color() const { return statPanel_->Color(); }
    void SetColor(TColor color);
    QFont Font() const { return statPanel_->Font(); }
    void SetFont(const QFont& font);

    QTimer& ClockTimer() const { return *clockTimer_; }
    QTimer& KeyTimer() const { return *keyTimer_; }

    void UpdateClockPanels();
    void UpdateKeyPanels();

    QSize sizeHint() const override;

private:
    TPanel& NewStatusPanel();
    QTimer& NewStatusTimer();
    void PlacePanels();
    template <typename Apply> void ForEachPanel(Apply apply);

    std::unique_ptr<TPanelOptions> timePanel_, datePanel_, statPanel_, numPanel_, capPanel_,
        insertPanel_, scrollPanel_;
    QTimer* clockTimer_ = nullptr;
    QTimer* keyTimer_ = nullptr;
};

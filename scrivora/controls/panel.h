#pragma once
// The class library's bevelled panel: a filled rectangle with an outer bevel, a border, an
// inner bevel and a one-line caption. Changing a property to the value it has repaints nothing.
#include "platform/color.h"

#include <QWidget>

#include <cstdint>
#include <string>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // The area inside the border and both bevels, where the caption and children go.
    QRect ClientInterior() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T> void Change(T& field, T value);
    int FrameThickness() const;

    std::string caption_;
    TAlignment alignment_ = taCenter;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    TBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
};

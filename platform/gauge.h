#pragma once
// The class library's gauge: the share of Progress between MinValue and MaxValue, shown as a
// bar filling from the left or a pie filling clockwise from the top, with that share in
// percent written in its middle.
#include <QWidget>

#include "color.h"

enum TGaugeKind { gkHorizontalBar, gkPie };

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(TGaugeKind kind, QWidget* parent = nullptr);

    TGaugeKind Kind() const { return kind_; }
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Progress() const { return progress_; }
    // A maximum below the minimum is taken as the minimum; the progress stays in between.
    void SetMaxValue(int value);
    void SetProgress(int value);
    // Whole percent, rounded down; 0 when maximum and minimum are equal.
    int PercentDone() const;

    void SetForeColor(TColor color);
    void SetBackColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBar(QPainter& painter) const;
    void PaintPie(QPainter& painter) const;

    TGaugeKind kind_;
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    TColor foreColor_ = clBlack;
    TColor backColor_ = clWhite;
};

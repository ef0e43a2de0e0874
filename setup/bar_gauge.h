#pragma once
// The class library's gauge in its horizontal-bar kind: a bar that fills from the left with
// the share of Progress between MinValue and MaxValue, that share in percent written across it.
#include "platform/color.h"

#include <QWidget>

class TBarGauge : public QWidget {
public:
    explicit TBarGauge(QWidget* parent = nullptr);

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
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    TColor foreColor_ = clBlack;
    TColor backColor_ = clWhite;
};

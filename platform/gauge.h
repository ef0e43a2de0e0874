#pragma once
// A pie gauge: a circle filled clockwise from the top by Progress, between 0 and 100,
// with the percentage written in its middle.
#include <QWidget>

#include "color.h"

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    int Progress() const { return progress_; }
    // Values outside 0 to 100 are held at the nearer end.
    void SetProgress(int progress);
    void SetForeColor(TColor color);
    void SetBackColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
    TColor foreColor_ = clBlack;
    TColor backColor_ = clWhite;
};

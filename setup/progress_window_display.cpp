/*
 * Forwards each ProgressDisplay call to the window, its action label or its gauge, and keeps no
 * progress state of its own. Texts pass through TextToQt because the widgets take Qt strings.
 */
#include "progress_window_display.h"

#include "platform/gauge.h"
#include "platform/pascal_text.h"
#include "progress_form.h"

#include <QLabel>

void ProgressWindowDisplay::Show() { window_.show(); }

// A close() from code is not spontaneous, so TfrmProgress::closeEvent lets it through.
void ProgressWindowDisplay::Close() { window_.close(); }

void ProgressWindowDisplay::SetCaption(const std::string& caption) { window_.setWindowTitle(TextToQt(caption)); }

void ProgressWindowDisplay::SetAction(const std::string& action) { window_.labAction->setText(TextToQt(action)); }

int ProgressWindowDisplay::GaugeMinimum() const { return window_.TotalGauge->MinValue(); }

int ProgressWindowDisplay::GaugeMaximum() const { return window_.TotalGauge->MaxValue(); }

void ProgressWindowDisplay::SetGaugeMaximum(int maximum) { window_.TotalGauge->SetMaxValue(maximum); }

void ProgressWindowDisplay::SetGaugePosition(int position) { window_.TotalGauge->SetProgress(position); }

void ProgressWindowDisplay::Repaint() { window_.repaint(); }

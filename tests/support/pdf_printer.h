#pragma once
// The program's printer turned to a PDF file, as the print dialog's "Print to file" does.
#include <QPageSize>
#include <QString>

// A printer of Qt's own that writes file, on sheet at the resolution given.
void UsePdfPrinter(const QString& file, const QPageSize& sheet = QPageSize(QPageSize::Letter), int pixelsPerInch = 300);

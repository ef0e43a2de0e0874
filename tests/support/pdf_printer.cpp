/*
 * Installs a new Qt print device and sets it up; DeviceChanged comes last, once page size and
 * resolution are in place.
 */
#include "pdf_printer.h"

#include "platform/printer.h"

#include <QPrinter>

void UsePdfPrinter(const QString& file, const QPageSize& sheet, int pixelsPerInch)
{
    SetPrinterDevice(MakeQtPrintDevice());
    QPrinter& qt = *Printer().QtPrinter();
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(file);
    qt.setPageSize(sheet);
    qt.setResolution(pixelsPerInch);
    Printer().DeviceChanged();
}

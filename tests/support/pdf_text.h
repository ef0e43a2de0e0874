#pragma once
// Reading printed PDF files back with poppler's command-line tools.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// What the tool wrote on its standard output, or "<program failed>".
std::string RunTool(const QString& program, const QStringList& arguments);

std::vector<std::string> Split(const std::string& text, char separator);

// The non-empty lines of each page of the PDF, as pdftotext reads them; with physicalLayout
// one line a printed row, top to bottom, its pieces in their columns.
std::vector<std::vector<std::string>> PdfPageLines(const QString& file, bool physicalLayout = false);

// Every two words drawn over each other and every word off the sheet, on any page of the PDF,
// as `pdftotext -bbox` places them (one description a fault, see FindLayoutFaults); a PDF
// that pdftotext cannot read gives one line that says so.
std::vector<std::string> PdfLayoutFaults(const QString& file);

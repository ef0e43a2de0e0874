/*
 * Reads a PDF back through pdftotext, either as text lines by page or as word boxes checked for
 * layout faults. RunTool reports failure in its return text, which has no form feed and no page
 * tag, so PdfPageLines then gives no pages and PdfLayoutFaults its single message.
 */
#include "pdf_text.h"

#include "word_boxes.h"

#include <QProcess>

std::string RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds; a tool that cannot start, runs over or exits with a code other
    // than 0 counts as failed.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return "<" + program.toStdString() + " failed>";
    return process.readAllStandardOutput().toStdString();
}

// Two separators give three parts: "a,b," split at the comma gives "a", "b" and an empty part.
// Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::vector<std::string>> PdfPageLines(const QString& file, bool physicalLayout)
{
    std::vector<std::vector<std::string>> pages;
    const QStringList options = physicalLayout ? QStringList{"-layout"} : QStringList{};
    const auto texts = Split(RunTool("pdftotext", options + QStringList{file, "-"}), '\f');
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {   // the text ends with a form feed
        std::vector<std::string> lines;
        for (const std::string& line : Split(texts[i], '\n'))
            if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
        pages.push_back(lines);
    }
    return pages;
}

std::vector<std::string> PdfLayoutFaults(const QString& file)
{
    const std::vector<PageBoxes> pages = ParseWordBoxes(RunTool("pdftotext", {"-bbox", file, "-"}));
    if (pages.empty()) return {"no page read from " + file.toStdString()};
    std::vector<std::string> faults;
    for (const LayoutFault& fault : FindLayoutFaults(pages)) faults.push_back(DescribeFault(fault, pages));
    return faults;
}

// Reads what `pdftotext -bbox` writes for a PDF file and prints every two words drawn over
// each other and every word off the sheet, one line each, e.g.
//   pdftotext -bbox listing.pdf - | check_pdf_layout
//   check_pdf_layout listing.html
// Exits 0 when the pages hold no fault, 1 when they do, 2 when the text holds no page.
#include "word_boxes.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [BBOX.html]   (default: standard input)\n", argv[0]);
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
            return 2;
        }
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<PageBoxes> pages = ParseWordBoxes(html);
    if (pages.empty()) {
        std::fprintf(stderr, "%s: no page in the input\n", argv[0]);
        return 2;
    }
    const std::vector<LayoutFault> faults = FindLayoutFaults(pages);
    for (const LayoutFault& fault : faults) std::cout << DescribeFault(fault, pages) << '\n';
    std::size_t words = 0;
    for (const PageBoxes& page : pages) words += page.words.size();
    std::fprintf(stderr, "%zu pages, %zu words, %zu faults\n", pages.size(), words, faults.size());
    return faults.empty() ? 0 : 1;
}

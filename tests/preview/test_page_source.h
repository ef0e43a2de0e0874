#pragma once
// A page source for engine tests: page p has a heading "Page p" and numbered body lines;
// a chosen page is the last one (or none is). It records every request with its mode and
// can fail on a chosen page or run a hook while a page renders.
#include "preview/page_info.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TPrintPreview;

struct PageRequest {
    std::int16_t page;
    std::uint8_t mode;
    bool operator==(const PageRequest&) const = default;
};

class TestPageSource {
public:
    int lastPage = 30;          // 0: no page ever reports that it is the last
    int linesPerPage = 10;
    int throwOnPage = 0;        // the page whose rendering throws, 0 for none
    std::string title = "test.pas";
    std::function<void(std::int16_t page, TSpecialCanvas& canvas)> onPage;

    std::vector<PageRequest> requests;
    int begun = 0;
    int ended = 0;
    bool infoReleased = true;

    void Attach(TPrintPreview& preview);
    static std::string HeadingText(int page);
    static std::string LineText(int page, int line);
    // The pages requested in the given mode, in order.
    std::vector<std::int16_t> PagesIn(std::uint8_t mode) const;

private:
    void PrintPage(TPageInfo& info, TSpecialCanvas& canvas);
};

#pragma once
// The page information a page source and the engine share for one run, and the three page
// events. The engine sets PageNumber before every page; the page source sets LastPage and,
// when the run begins, Title. Page sources derive from it to keep their layout state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TSpecialCanvas;

class TPageInfo {
public:
    virtual ~TPageInfo() = default;

    std::int16_t PageNumber = 0;
    bool LastPage = false;
    std::string Title;           // at most 255 characters
};

// Info belongs to the run: empty before OnBeginPrint, which stores the page source's object
// in it; OnEndPrint releases it. An object left there when a run fails is released with it.
using TBeginPrintEvent = std::function<void(std::unique_ptr<TPageInfo>& Info)>;
using TPrintPageEvent = std::function<void(std::unique_ptr<TPageInfo>& Info, TSpecialCanvas& SCanvas)>;
using TEndPrintEvent = std::function<void(std::unique_ptr<TPageInfo>& Info)>;

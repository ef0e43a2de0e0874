#pragma once
// A listing context without a window: options, source model and fonts of the test's choosing
// on a recording printer, with a fixed date. Pages are drawn into a recorded print job, or
// only laid out, through the page routine as a run of the engine would call it.
#include "listing/listing_context.h"
#include "listing/new_page_info.h"

#include "platform/graphics_objects.h"
#include "platform/recording_device.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSpecialCanvas;

using ListingPageRoutine = std::function<void(TListingContext&, TPageInfo&, TSpecialCanvas&)>;

class ListingTest : public ::testing::Test {
protected:
    ListingTest();
    ~ListingTest() override;

    // A fresh run's page information, as the begin-print handler makes it: of the project
    // source listing, and of the unit listing.
    std::unique_ptr<TPageInfo> BeginRun();
    std::unique_ptr<TPageInfo> BeginUnitRun();
    TNEWPageInfo& Info() { return ListingPageInfo(*info); }

    // Draws the page into the recorded job and returns what it got.
    const RecordedPage& DrawPage(const ListingPageRoutine& routine, std::int16_t page);
    // Lays the page out on a measure-only canvas: nothing is drawn.
    void MeasurePage(const ListingPageRoutine& routine, std::int16_t page);
    // Draws pages 1, 2, ... until the last, at most `limit`; returns how many.
    int DrawAllPages(const ListingPageRoutine& routine, int limit = 500);
    // Every page of a fresh unit listing run, in order and described, then the index entries
    // the run collected.
    std::string DescribeUnitRun(const ListingPageRoutine& routine);
    const std::vector<RecordedPage>& DrawnPages() const;

    // The width of text in font, measured as the page routines measure it.
    std::int16_t WidthOf(const TFont& font, const std::string& text);

    static void SetLines(TStringList& list, const std::vector<std::string>& lines);
    // Scans the text of a unit file as the main window scans an opened unit, and lists the
    // whole unit.
    void ListUnitText(const std::string& text);

    // Another recording printer in place of the Letter one, before any page is drawn.
    void UsePrinter(std::unique_ptr<RecordingPrintDevice> device);

    RecordingPrintDevice* printer;
    TDocSettings options;
    TListingModel model;
    TFont baseFont, headerFont, reserveFont, commentFont, messageFont, lineFont, procFont, sectionFont;
    TListingContext listing{options, model};
    std::unique_ptr<TPageInfo> info;

private:
    void OpenJob();
    bool jobOpen_ = false;
};

// Every text run and line of a page, one per row, in the order drawn:
//   T x y "text" family size style #colour      L x1 y1 x2 y2 width style #colour
std::string DescribePage(const RecordedPage& page);

// Which of the fixture's fonts a run was drawn in: "base", "header", "reserved", "comment",
// "message", "line", "proc", or "other".
std::string FontRole(const RecordedText& run);

// The runs of a page whose text is exactly text, in the order drawn.
std::vector<RecordedText> RunsWithText(const RecordedPage& page, const std::string& text);

// The rows of a page that carry text, top to bottom, each with its runs from left to right.
std::vector<std::vector<RecordedText>> RowsOf(const RecordedPage& page);

// Compares text with the expected file FIXTURE_DIR/name, or rewrites the file when
// SCRIVA_REGENERATE_GOLDEN is set.
void ExpectGolden(const std::string& name, const std::string& text);

/*
 * Turns the bbox text into pages of word boxes in one forward scan over its tags, then tests each
 * page's boxes against the sheet and against each other. Faults hold copies of their words, so
 * they stay valid after the pages are gone. DescribeFault still wants the pages the faults came
 * from, since it looks up the sheet size by page number. No state is kept between calls.
 */
#include "word_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The value of name="..." in a tag, as a number; nothing when it is missing or no number.
std::optional<double> NumberAttribute(std::string_view tag, std::string_view name)
{
    // The leading space stops a name from matching the tail of a longer attribute name.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    // Without a closing quote the count is larger than what remains, and substr cuts it to the end
    // of the tag. The copy gives strtod its terminating null.
    const std::string value(tag.substr(at + key.size(), tag.find('"', at + key.size()) - at - key.size()));
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // Refuses an empty value, trailing characters as in "12pt", and the "inf" and "nan" that
    // strtod accepts; a NaN top would break the ordering the sort in AddOverlaps relies on.
    if (end == value.c_str() || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

// pdftotext writes &, <, >, " and ' as entities.
std::string DecodeEntities(std::string_view text)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string decoded;
    // One pass that never rereads its output: "&amp;lt;" becomes "&lt;", not "<". An ampersand
    // that starts none of the five entities is copied as it is.
    for (std::size_t at = 0; at < text.size();) {
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const auto& e) { return text.substr(at, e.first.size()) == e.first; });
        if (entity != std::end(kEntities)) {
            decoded += entity->second;
            at += entity->first.size();
        } else {
            decoded += text[at++];
        }
    }
    return decoded;
}

std::optional<WordBox> ParseWord(std::string_view tag, std::string_view text)
{
    const auto xMin = NumberAttribute(tag, "xMin"), yMin = NumberAttribute(tag, "yMin");
    const auto xMax = NumberAttribute(tag, "xMax"), yMax = NumberAttribute(tag, "yMax");
    if (!xMin || !yMin || !xMax || !yMax) return std::nullopt;
    return WordBox{DecodeEntities(text), *xMin, *yMin, *xMax, *yMax};
}

// Length common to two ranges, negative when there is a gap: 10 to 20 and 18 to 30 give 2, 10 to
// 20 and 25 to 30 give -5.
double Shared(double firstMin, double firstMax, double secondMin, double secondMax)
{
    return std::min(firstMax, secondMax) - std::max(firstMin, secondMin);
}

bool OffSheet(const WordBox& word, const PageBoxes& page)
{
    return word.xMin < -kTouchingPoints || word.yMin < -kTouchingPoints || word.xMax > page.width + kTouchingPoints ||
           word.yMax > page.height + kTouchingPoints;
}

// Words sorted by their tops: a word meets only those that start above its foot.
void AddOverlaps(const PageBoxes& page, std::vector<LayoutFault>& faults)
{
    std::vector<const WordBox*> words;
    for (const WordBox& word : page.words) words.push_back(&word);
    // Stable, so words with equal tops keep their input order and the faults come out in a
    // repeatable order.
    std::stable_sort(words.begin(), words.end(), [](const WordBox* a, const WordBox* b) { return a->yMin < b->yMin; });
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordBox& first = *words[i];
        // With a first box from 100 to 112 the scan stops at the first top of 111.5 or lower down
        // the page; all later words start there or below.
        for (std::size_t j = i + 1; j < words.size() && words[j]->yMin < first.yMax - kTouchingPoints; ++j) {
            const WordBox& second = *words[j];
            // The height is tested again because a very flat second box, say 105 to 105.3, passes
            // the loop condition yet shares only 0.3.
            if (Shared(first.yMin, first.yMax, second.yMin, second.yMax) > kTouchingPoints &&
                Shared(first.xMin, first.xMax, second.xMin, second.xMax) > kTouchingPoints)
                faults.push_back({LayoutFault::kOverlap, page.number, first, second});
        }
    }
}

std::string Box(const WordBox& word)
{
    char box[128];
    std::snprintf(box, sizeof box, " [%.1f %.1f %.1f %.1f]", word.xMin, word.yMin, word.xMax, word.yMax);
    return "\"" + word.text + "\"" + box;
}

} // namespace

std::vector<PageBoxes> ParseWordBoxes(std::string_view html)
{
    std::vector<PageBoxes> pages;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const std::size_t tagEnd = html.find('>', at);
        if (tagEnd == std::string_view::npos) break;
        const std::string_view tag = html.substr(at, tagEnd - at);
        if (tag.starts_with("<page ")) {
            // A page without a usable size counts as 0 by 0, so nearly any word on it is reported
            // as off the sheet.
            pages.push_back({static_cast<int>(pages.size()) + 1, NumberAttribute(tag, "width").value_or(0),
                             NumberAttribute(tag, "height").value_or(0), {}});
        } else if (tag.starts_with("<word ") && !pages.empty()) {
            const std::size_t textEnd = html.find("</word>", tagEnd);
            if (textEnd == std::string_view::npos) break;
            if (auto word = ParseWord(tag, html.substr(tagEnd + 1, textEnd - tagEnd - 1)))
                pages.back().words.push_back(std::move(*word));
            // Resumes after the word's closing tag, so its text is not scanned for tags.
            at = textEnd;
        }
    }
    return pages;
}

std::vector<LayoutFault> FindLayoutFaults(const std::vector<PageBoxes>& pages)
{
    std::vector<LayoutFault> faults;
    for (const PageBoxes& page : pages) {
        for (const WordBox& word : page.words)
            if (OffSheet(word, page)) faults.push_back({LayoutFault::kOffSheet, page.number, word, {}});
        AddOverlaps(page, faults);
    }
    return faults;
}

std::string DescribeFault(const LayoutFault& fault, const std::vector<PageBoxes>& pages)
{
    const std::string page = "page " + std::to_string(fault.page) + ": ";
    if (fault.kind == LayoutFault::kOverlap) return page + "overlap " + Box(fault.first) + " and " + Box(fault.second);
    char sheet[64] = "";
    // Page numbers run from 1 without gaps, so number minus one is the index. For a page outside
    // the list the size is left out of the message.
    if (fault.page >= 1 && static_cast<std::size_t>(fault.page) <= pages.size()) {
        const PageBoxes& on = pages[static_cast<std::size_t>(fault.page) - 1];
        std::snprintf(sheet, sizeof sheet, "(%.1f x %.1f) ", on.width, on.height);
    }
    return page + "off the sheet " + sheet + Box(fault.first);
}

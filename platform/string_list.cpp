/*
 * Orders texts by a rank per byte and keeps a vector of text and object pairs, in insertion order
 * or in that ranking. CompareText decides the order for both Add and Sort. While sorted_ is set,
 * Add finds its place by binary search, which needs the entries to be in order already; SetSorted
 * sorts before it sets the flag for that reason. Put and Insert do not consult the flag, so on a
 * sorted list the caller chooses an index that keeps the order.
 */
#include "string_list.h"

#include "pascal_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Rank of a byte in the collation: punctuation and controls first, digits next, then
// letters without regard to case, then the characters above 127.
int CollationRank(unsigned char c)
{
    // The bases 0x100 to 0x400 are further apart than the byte ranges added to them, so the
    // classes cannot overlap: '_' ranks 0x15F, '9' 0x239, 'A' and 'a' both 0x361.
    if (c >= '0' && c <= '9') return 0x200 + c;
    const unsigned char lower = static_cast<unsigned char>(LowerChar(static_cast<char>(c)));
    if (lower >= 'a' && lower <= 'z') return 0x300 + lower;
    if (c >= 0x80) return 0x400 + c;
    return 0x100 + c;
}

} // namespace

int CompareText(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = CollationRank(static_cast<unsigned char>(a[i])) -
                               CollationRank(static_cast<unsigned char>(b[i]));
        // The first differing byte decides, so digits count singly and not as numbers: "item10"
        // comes before "Item2", because '1' ranks below '2'.
        if (difference != 0) return difference;
    }
    // When one text begins the other, the shorter comes first.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void TStringList::Put(std::size_t index, std::string text) { items_.at(index).text = std::move(text); }

std::size_t TStringList::Add(std::string text, Object object)
{
    if (!sorted_) {
        items_.push_back({std::move(text), object});
        return items_.size() - 1;
    }
    // upper_bound places a text after its equals, so duplicates stay in the order they were added:
    // "B" added to a, b, c goes to index 2.
    const auto place = std::upper_bound(items_.begin(), items_.end(), text,
        [](const std::string& value, const Item& item) { return CompareText(value, item.text) < 0; });
    // Taken before the insertion, which may move the storage and invalidate place.
    const auto index = static_cast<std::size_t>(place - items_.begin());
    items_.insert(place, {std::move(text), object});
    return index;
}

void TStringList::Insert(std::size_t index, std::string text, Object object)
{
    // An index equal to the count is allowed and appends.
    if (index > items_.size()) throw std::out_of_range("List index out of bounds");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), {std::move(text), object});
}

void TStringList::Delete(std::size_t index)
{
    if (index >= items_.size()) throw std::out_of_range("List index out of bounds");
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::ptrdiff_t TStringList::IndexOf(std::string_view text) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (SameText(items_[i].text, text)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !sorted_) Sort();
    sorted_ = sorted;
}

void TStringList::Sort()
{
    // Stable, so texts that differ only in case keep their relative order; each object moves with
    // its text. The sorted flag is left as it was.
    std::stable_sort(items_.begin(), items_.end(),
        [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
}

std::vector<std::string> TStringList::Strings() const
{
    std::vector<std::string> result;
    result.reserve(items_.size());
    for (const auto& item : items_) result.push_back(item.text);
    return result;
}

std::string TStringList::Text() const
{
    std::string result;
    for (const auto& item : items_) result += item.text + "\r\n";
    return result;
}

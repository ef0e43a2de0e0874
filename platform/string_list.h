#pragma once
// The class library's string list: texts with an optional object each, kept in insertion
// order or, when sorted, in the Windows collation order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Case-insensitive comparison in the Windows order: punctuation, then digits, then letters.
// Negative, zero or positive like strcmp.
int CompareText(std::string_view a, std::string_view b);

class TStringList {
public:
    using Object = std::intptr_t;

    explicit TStringList(bool sorted = false) : sorted_(sorted) {}

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const std::string& operator[](std::size_t index) const { return items_.at(index).text; }
    Object Objects(std::size_t index) const { return items_.at(index).object; }
    void SetObject(std::size_t index, Object object) { items_.at(index).object = object; }
    void Put(std::size_t index, std::string text);

    // Adds in order, or at its sorted place; returns the index it went to.
    std::size_t Add(std::string text, Object object = 0);
    void Insert(std::size_t index, std::string text, Object object = 0);
    void Delete(std::size_t index);
    void Clear() { items_.clear(); }
    // Room for count entries, so that filling a long list does not move it again and again.
    void Reserve(std::size_t count) { items_.reserve(count); }
    // Index of the first entry equal to text without regard to case, or -1.
    std::ptrdiff_t IndexOf(std::string_view text) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    void Sort();

    std::vector<std::string> Strings() const;
    // The entries joined with CR LF after each, as the class library's Text property.
    std::string Text() const;

private:
    struct Item {
        std::string text;
        Object object = 0;
    };
    std::vector<Item> items_;
    bool sorted_ = false;
};

/*
 * Wraps a std::string whose contents change only through CutText or clear(), so the limit is
 * applied at construction and at each assignment alike. Reading is by const access only, which
 * leaves callers no way to lengthen the text in place.
 */
#pragma once
// A text field of a stated maximum length: every assignment cuts a longer text silently,
// as the length-prefixed strings of the original program do.
#include <cstddef>
#include <string>
#include <string_view>

#include "pascal_text.h"

template <std::size_t MaxLength>
class ShortText {
public:
    ShortText() = default;
    ShortText(std::string_view text) : text_(CutText(text, MaxLength)) {}
    ShortText(const char* text) : ShortText(std::string_view(text)) {}
    ShortText(const std::string& text) : ShortText(std::string_view(text)) {}

    ShortText& operator=(std::string_view text)
    {
        text_ = CutText(text, MaxLength);
        return *this;
    }
    // Without this overload and the next, assigning a literal or a std::string would be ambiguous
    // between the string_view assignment and a conversion to ShortText. The pointer must not be
    // null.
    ShortText& operator=(const char* text) { return *this = std::string_view(text); }
    ShortText& operator=(const std::string& text) { return *this = std::string_view(text); }

    static constexpr std::size_t MaxSize() { return MaxLength; }
    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    void clear() { text_.clear(); }

    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    // Compares the text as kept, after the cut: with MaxLength 3, a field given "abcd" equals
    // "abc" and not "abcd".
    friend bool operator==(const ShortText& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
};

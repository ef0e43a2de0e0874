#pragma once
// Builds binary form files byte by byte for the converter's tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class FormStreamBuilder {
public:
    // 0xFF, resource type 10, the name and its 0 byte, flags, size, "TPF0".
    FormStreamBuilder& Header(std::string_view resourceName = "TFORM1");

    FormStreamBuilder& Byte(std::uint8_t value);
    FormStreamBuilder& Raw(std::string_view bytes);
    FormStreamBuilder& Word(std::uint16_t value);
    FormStreamBuilder& Long(std::uint32_t value);
    FormStreamBuilder& Short(std::string_view text);

    FormStreamBuilder& Object(std::string_view className, std::string_view name = "");
    FormStreamBuilder& Property(std::string_view name) { return Short(name); }
    FormStreamBuilder& End() { return Byte(0); }

    FormStreamBuilder& Int8(std::int8_t value);
    FormStreamBuilder& Int16(std::int16_t value);
    FormStreamBuilder& Int32(std::int32_t value);
    FormStreamBuilder& Extended(bool negative, std::uint16_t exponent, std::uint64_t mantissa);
    FormStreamBuilder& String(std::string_view text);
    FormStreamBuilder& Ident(std::string_view text);
    FormStreamBuilder& Boolean(bool value) { return Byte(value ? 9 : 8); }
    FormStreamBuilder& Binary(std::string_view bytes);
    FormStreamBuilder& Set(std::initializer_list<std::string_view> names);
    FormStreamBuilder& ListBegin() { return Byte(1); }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Lines joined with CR LF after each, as the text form is written.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

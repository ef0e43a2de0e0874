/*
 * Appends the pieces of a binary form file to one string, in the order of the calls. The appending
 * methods return the builder, so calls chain; typed values write a type byte and then their
 * content through the smaller methods. Nesting is not tracked, so the caller closes objects and
 * lists with End.
 */
#include "form_stream_builder.h"

FormStreamBuilder& FormStreamBuilder::Header(std::string_view resourceName)
{
    Byte(0xFF).Word(10).Raw(resourceName).Byte(0).Word(0x1030).Long(0);
    return Raw("TPF0");
}

FormStreamBuilder& FormStreamBuilder::Byte(std::uint8_t value)
{
    bytes_ += static_cast<char>(value);
    return *this;
}

FormStreamBuilder& FormStreamBuilder::Raw(std::string_view bytes)
{
    bytes_ += bytes;
    return *this;
}

// Low byte first, so 0x1030 goes out as 30 10; Long sends its low word first in the same way.
FormStreamBuilder& FormStreamBuilder::Word(std::uint16_t value)
{
    return Byte(value & 0xFF).Byte(value >> 8);
}

FormStreamBuilder& FormStreamBuilder::Long(std::uint32_t value)
{
    return Word(value & 0xFFFF).Word(value >> 16);
}

// The length takes one byte, so text must be at most 255 bytes long.
FormStreamBuilder& FormStreamBuilder::Short(std::string_view text)
{
    return Byte(static_cast<std::uint8_t>(text.size())).Raw(text);
}

FormStreamBuilder& FormStreamBuilder::Object(std::string_view className, std::string_view name)
{
    return Short(className).Short(name);
}

FormStreamBuilder& FormStreamBuilder::Int8(std::int8_t value)
{
    return Byte(2).Byte(static_cast<std::uint8_t>(value));
}

FormStreamBuilder& FormStreamBuilder::Int16(std::int16_t value)
{
    return Byte(3).Word(static_cast<std::uint16_t>(value));
}

FormStreamBuilder& FormStreamBuilder::Int32(std::int32_t value)
{
    return Byte(4).Long(static_cast<std::uint32_t>(value));
}

// Ten bytes after the type: the mantissa, low half first, then sign and exponent in one word. For
// -1.0, with exponent 0x3FFF and mantissa 0x8000000000000000, that word is 0xBFFF.
FormStreamBuilder& FormStreamBuilder::Extended(bool negative, std::uint16_t exponent,
                                               std::uint64_t mantissa)
{
    Byte(5).Long(static_cast<std::uint32_t>(mantissa)).Long(static_cast<std::uint32_t>(mantissa >> 32));
    return Word(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent));
}

FormStreamBuilder& FormStreamBuilder::String(std::string_view text) { return Byte(6).Short(text); }

FormStreamBuilder& FormStreamBuilder::Ident(std::string_view text) { return Byte(7).Short(text); }

FormStreamBuilder& FormStreamBuilder::Binary(std::string_view bytes)
{
    return Byte(10).Long(static_cast<std::uint32_t>(bytes.size())).Raw(bytes);
}

// The closing 0 byte reads as an empty name, so an empty name in the list would end the set early.
FormStreamBuilder& FormStreamBuilder::Set(std::initializer_list<std::string_view> names)
{
    Byte(11);
    for (const std::string_view name : names) Short(name);
    return Byte(0);
}

std::string CrLfLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

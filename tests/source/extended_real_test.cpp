#include "scrivora/source/extended_real.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

ExtendedBytes Extended(bool negative, int exponent, std::uint64_t mantissa)
{
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const int top = (negative ? 0x8000 : 0) | exponent;
    bytes[8] = static_cast<std::uint8_t>(top);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

// An integer stored exactly, normalised as the format keeps it.
ExtendedBytes Whole(std::uint64_t value, bool negative = false)
{
    const int highBit = 63 - std::countl_zero(value);
    return Extended(negative, 16383 + highBit, value << (63 - highBit));
}

struct RealCase {
    const char* label;
    ExtendedBytes bytes;
    const char* text;
};

TEST(ExtendedReal, general_format_with_fifteen_digits)
{
    const RealCase cases[] = {
        {"zero", Extended(false, 0, 0), "0"},
        {"negative_zero", Extended(true, 0, 0), "0"},
        {"one", Whole(1), "1"},
        {"minus_one_and_a_half", Extended(true, 0x3FFF, 0xC000000000000000), "-1.5"},
        {"tenth_rounds_back_to_one_digit", Extended(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD), "0.1"},
        {"third", Extended(false, 0x3FFD, 0xAAAAAAAAAAAAAAAB), "0.333333333333333"},
        {"two_thirds_rounds_up", Extended(false, 0x3FFE, 0xAAAAAAAAAAAAAAAB), "0.666666666666667"},
        {"fifteen_digits_stay_fixed", Whole(999999999999999), "999999999999999"},
        {"sixteen_digits_go_scientific", Whole(1000000000000000), "1E15"},
        {"rounding_carry_adds_a_digit", Whole(9999999999999999), "1E16"},
        {"exact_tie_rounds_to_even_up", Whole(1234567890123455), "1.23456789012346E15"},
        {"exact_tie_rounds_to_even_down", Whole(1234567890123445), "1.23456789012344E15"},
        {"above_tie_rounds_up", Whole(1234567890123445001), "1.23456789012345E18"},
        {"large_integer_trailing_zeros", Whole(123000), "123000"},
        {"smallest_fixed_value", Extended(false, 0x3FEE, 0xA7C5AC471B478423), "0.00001"},
        {"below_fixed_range", Extended(false, 0x3FEB, 0x8637BD05AF6C69B6), "1E-6"},
        {"negative_exponent_of_scientific", Extended(true, 0x3FEB, 0xC9539B8887229E90), "-1.5E-6"},
        {"largest_finite", Extended(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF), "1.18973149535723E4932"},
        {"smallest_denormal", Extended(false, 0, 1), "3.64519953188247E-4951"},
        // Values this far out are rounded from their leading digits (see bench_extended_real).
        {"largest_denormal", Extended(false, 0, 0xFFFFFFFFFFFFFFFF), "6.72420628622419E-4932"},
        {"smallest_normal", Extended(false, 1, 0x8000000000000000), "3.36210314311209E-4932"},
        {"most_negative_finite", Extended(true, 0x7FFE, 0xFFFFFFFFFFFFFFFF), "-1.18973149535723E4932"},
        {"infinity", Extended(false, 0x7FFF, 0x8000000000000000), "INF"},
        {"minus_infinity", Extended(true, 0x7FFF, 0x8000000000000000), "-INF"},
        {"not_a_number", Extended(false, 0x7FFF, 0xC000000000000000), "NAN"},
    };
    for (const RealCase& c : cases) EXPECT_EQ(ExtendedToText(c.bytes), c.text) << c.label;
}

}  // namespace

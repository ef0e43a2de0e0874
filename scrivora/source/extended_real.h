#pragma once
// The 80-bit extended real of form files, decoded exactly from its bytes (the host's
// long double is not relied on) and written in the general floating-point format.
#include <array>
#include <cstdint>
#include <string>

using ExtendedBytes = std::array<std::uint8_t, 10>;  // little-endian, as stored in the file

// General format with at most `precision` significant digits: fixed notation when the value
// is at least 0.00001 and has no more than `precision` digits before the point, otherwise
// scientific notation as "1.5E-7" / "1E20" (exponent without '+' and without leading
// zeros). Trailing zeros and a bare point are dropped. Infinities and NaNs read "INF",
// "-INF" and "NAN".
std::string ExtendedToText(const ExtendedBytes& bytes, int precision = 15);

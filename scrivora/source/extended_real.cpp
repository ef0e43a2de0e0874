#include "extended_real.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kExponentBias = 16383;
constexpr std::uint32_t kLimbBase = 1000000000;  // nine decimal digits per limb

// A non-negative integer in base 10^9, least significant limb first; only what the exact
// decimal expansion of mantissa * 2^e needs. With a limb limit it keeps only its leading
// limbs, counting those dropped, and so is a lower bound of the exact product.
class DecimalInteger {
public:
    DecimalInteger(std::uint64_t value, std::size_t maxLimbs) : maxLimbs_(maxLimbs)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kLimbBase));
            value /= kLimbBase;
        } while (value != 0);
    }

    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
            carry /= kLimbBase;
        }
        if (maxLimbs_ == 0 || limbs_.size() <= maxLimbs_) return;
        const auto dropped = static_cast<std::ptrdiff_t>(limbs_.size() - maxLimbs_);
        inexact_ = inexact_ || std::any_of(limbs_.begin(), limbs_.begin() + dropped, [](std::uint32_t limb) { return limb != 0; });
        limbs_.erase(limbs_.begin(), limbs_.begin() + dropped);
        droppedLimbs_ += static_cast<int>(dropped);
    }

    // Multiplies by base^count in chunks that keep each factor below 2^31.
    void MultiplyByPower(std::uint32_t base, int count, std::uint32_t chunkFactor, int chunkSize)
    {
        for (; count >= chunkSize; count -= chunkSize) MultiplyBy(chunkFactor);
        for (; count > 0; --count) MultiplyBy(base);
    }

    std::string Digits() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0').append(part);
        }
        return text;
    }

    int DroppedDigits() const { return 9 * droppedLimbs_; }
    bool Inexact() const { return inexact_; }

private:
    std::vector<std::uint32_t> limbs_;
    std::size_t maxLimbs_;  // 0: exact
    int droppedLimbs_ = 0;
    bool inexact_ = false;  // a dropped limb was not 0
};

// A positive value as 0.digits * 10^pointPosition, digits without leading zeros.
struct DecimalValue {
    std::string digits;
    int pointPosition = 0;
    bool inexact = false;  // digits are a lower bound, cut short: the true value lies above
    bool operator==(const DecimalValue&) const = default;
};

// mantissa * 2^binaryExponent written out in decimal: exactly without a limb limit,
// otherwise its leading digits.
DecimalValue DecimalExpansion(std::uint64_t mantissa, int binaryExponent, std::size_t maxLimbs)
{
    DecimalInteger number(mantissa, maxLimbs);
    int decimalShift = 0;  // the value is number * 10^decimalShift
    if (binaryExponent >= 0) {
        number.MultiplyByPower(2, binaryExponent, 1u << 30, 30);
    } else {
        // m / 2^k == m * 5^k / 10^k
        number.MultiplyByPower(5, -binaryExponent, 1220703125u, 13);
        decimalShift = binaryExponent;
    }
    DecimalValue value{number.Digits(), 0, number.Inexact()};
    value.pointPosition = static_cast<int>(value.digits.size()) + decimalShift + number.DroppedDigits();
    return value;
}

// Rounds to at most `precision` digits, half to even on the exact value, and drops trailing
// zeros.
void RoundToPrecision(DecimalValue& value, int precision)
{
    std::string& digits = value.digits;
    if (static_cast<int>(digits.size()) > precision) {
        const char next = digits[precision];
        const bool restIsZero = !value.inexact &&
            std::all_of(digits.begin() + precision + 1, digits.end(), [](char c) { return c == '0'; });
        const bool lastIsOdd = (digits[precision - 1] - '0') % 2 == 1;
        const bool roundUp = next > '5' || (next == '5' && (!restIsZero || lastIsOdd));
        digits.resize(precision);
        if (roundUp) {
            int i = precision - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++value.pointPosition;
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    value.inexact = false;
}

// Adds one unit in the digit at index `at` (counted from the first digit).
void AddUnitAt(DecimalValue& value, std::size_t at)
{
    std::string& digits = value.digits;
    if (digits.size() <= at) digits.resize(at + 1, '0');
    std::size_t i = at + 1;  // one past the digit to raise
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
        ++digits[i - 1];
    } else {
        digits.insert(digits.begin(), '1');
        ++value.pointPosition;
    }
}

// The value rounded to `precision` digits. The exact expansion of an extreme exponent runs
// to thousands of digits and costs milliseconds, so a damaged form of such values would
// take hours: the leading limbs are tried first, and they decide whenever the whole range
// the dropped limbs leave open rounds alike.
DecimalValue RoundedDecimal(std::uint64_t mantissa, int binaryExponent, int precision)
{
    for (const std::size_t maxLimbs : {std::size_t(4), std::size_t(8)}) {
        DecimalValue low = DecimalExpansion(mantissa, binaryExponent, maxLimbs);
        if (!low.inexact) {
            RoundToPrecision(low, precision);
            return low;
        }
        // Each of at most 1,300 cuts loses less than one part in 10^(9 * (maxLimbs - 1)) of
        // the value, so the true value lies below low plus a unit in digit 9 * (maxLimbs - 1) - 5.
        DecimalValue high = low;
        AddUnitAt(high, 9 * (maxLimbs - 1) - 5);
        if (precision + 1 < static_cast<int>(9 * (maxLimbs - 1) - 5)) {
            RoundToPrecision(low, precision);
            RoundToPrecision(high, precision);
            if (low == high) return low;
        }
    }
    DecimalValue exact = DecimalExpansion(mantissa, binaryExponent, 0);
    RoundToPrecision(exact, precision);
    return exact;
}

std::string FixedNotation(const DecimalValue& value)
{
    const int point = value.pointPosition;
    const int count = static_cast<int>(value.digits.size());
    if (point <= 0) return "0." + std::string(-point, '0') + value.digits;
    if (count <= point) return value.digits + std::string(point - count, '0');
    return value.digits.substr(0, point) + "." + value.digits.substr(point);
}

std::string ScientificNotation(const DecimalValue& value)
{
    std::string text = value.digits.substr(0, 1);
    if (value.digits.size() > 1) text += "." + value.digits.substr(1);
    return text + "E" + std::to_string(value.pointPosition - 1);
}

}  // namespace

std::string ExtendedToText(const ExtendedBytes& bytes, int precision)
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
    const int signAndExponent = bytes[8] | (bytes[9] << 8);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int exponent = signAndExponent & 0x7FFF;
    const std::string sign = negative ? "-" : "";

    if (exponent == 0x7FFF) {
        // Only an infinity has a fraction of zero below the integer bit.
        const bool infinity = (mantissa << 1) == 0;
        return infinity ? sign + "INF" : "NAN";
    }
    if (mantissa == 0) return "0";

    // Denormals use the smallest exponent; the integer bit is explicit in every case.
    const int effectiveExponent = exponent == 0 ? 1 : exponent;
    const DecimalValue value = RoundedDecimal(mantissa, effectiveExponent - kExponentBias - 63, precision);

    const bool fixed = value.pointPosition <= precision && value.pointPosition >= -4;
    return sign + (fixed ? FixedNotation(value) : ScientificNotation(value));
}

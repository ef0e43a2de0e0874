// Times the form converter's extended reals at both ends of their range, whose exact
// expansions run to thousands of digits, and a whole damaged form made of them. Prints
// microseconds per value and seconds per form.
#include "scrivora/source/extended_real.h"
#include "scrivora/source/form_converter.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const ExtendedBytes smallestDenormal{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const ExtendedBytes largestFinite{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F};
    constexpr int kRounds = 10'000;
    for (const auto& [label, bytes] : {std::pair{"smallest denormal", smallestDenormal},
                                       std::pair{"largest finite", largestFinite}}) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t length = 0;
        for (int i = 0; i < kRounds; ++i) length += ExtendedToText(bytes).size();
        std::printf("%s: %.1f us each (%zu characters)\n", label, Seconds(start) * 1e6 / kRounds, length);
    }

    // A form file of the largest size read, all of it properties holding denormals.
    std::string form = std::string("\xFF\x0A\x00", 3) + "F" + std::string(7, '\0') + "TPF0";
    form += "\x01T\x01o";
    const std::string property = std::string("\x01p\x05", 3) + std::string("\x01", 1) + std::string(9, '\0');
    while (form.size() + property.size() + 2 < kMaxFormFileSize) form += property;
    form += std::string(2, '\0');
    const auto start = std::chrono::steady_clock::now();
    const FormTextResult result = ConvertFormBytes(form);
    std::printf("%zu-byte form of denormals: %.2f s (%s)\n", form.size(), Seconds(start),
                result.ok ? "converted" : result.error.c_str());
}

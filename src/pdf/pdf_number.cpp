#include "pdf/pdf_number.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Writes the digits of `value`, at least `width` of them, ending just before `end`; returns where
// they begin. Page contents are mostly numbers: written by hand into a buffer and appended at once,
// they cost a fraction of a formatted print.
char* DigitsBefore(char* end, unsigned long long value, int width)
{
    for (int written = 0; value > 0 || written < width; ++written) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return end;
}

}  // namespace

void AppendNumber(std::string& out, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    const long long scale = kPowersOfTen[decimals];
    const double scaled = std::round(value * static_cast<double>(scale));
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e17) {
        out += '0';
        return;
    }
    const long long units = static_cast<long long>(scaled);
    const unsigned long long magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    unsigned long long fraction = magnitude % static_cast<unsigned long long>(scale);
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* start = end;
    if (fraction != 0) {
        int width = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        start = DigitsBefore(start, fraction, width);
        *--start = '.';
    }
    start = DigitsBefore(start, magnitude / static_cast<unsigned long long>(scale), 1);
    if (units < 0)
        *--start = '-';
    out.append(start, static_cast<std::size_t>(end - start));
}

void AppendHex4(std::string& out, unsigned value)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

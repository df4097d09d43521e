#include "pdf/pdf_number.h"

#include <cmath>

namespace {

constexpr long long kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Page contents are mostly numbers: written by hand, several times faster than a formatted print.
void AppendDigits(std::string& out, unsigned long long value, int width)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || count < width);
    while (count > 0)
        out += digits[--count];
}

}  // namespace

void AppendNumber(std::string& out, double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 6)
        decimals = 6;
    const long long scale = kPowersOfTen[decimals];
    const double scaled = std::round(value * static_cast<double>(scale));
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e17) {
        out += '0';
        return;
    }
    long long units = static_cast<long long>(scaled);
    if (units < 0) {
        out += '-';
        units = -units;
    }
    AppendDigits(out, static_cast<unsigned long long>(units / scale), 1);
    long long fraction = units % scale;
    if (fraction == 0)
        return;
    int width = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --width;
    }
    out += '.';
    AppendDigits(out, static_cast<unsigned long long>(fraction), width);
}

void AppendHex4(std::string& out, unsigned value)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

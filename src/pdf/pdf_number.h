#pragma once
// Numbers as a PDF writes them: plain decimals, no exponent, no trailing zeros.
#include <string>

// Appends `value` rounded to `decimals` places (0..6); "0" for a value that is no number.
void AppendNumber(std::string& out, double value, int decimals = 2);

// Appends `value` as four hexadecimal digits, as a two-byte glyph code is written.
void AppendHex4(std::string& out, unsigned value);

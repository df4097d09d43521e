/*
 * A product offers frames only when its code exactly matches one in a fixed list; the comparison
 * is case-sensitive and byte for byte.
 */
#include "format/sheet_rules.h"

#include <algorithm>
#include <iterator>

namespace {
const char* const kFrameSheetCodes[] = {"M013AA00", "M012AA00", "M011AA00", "M010AA00"};
}

bool SheetOffersFrames(const std::string& code)
{
    return std::any_of(std::begin(kFrameSheetCodes), std::end(kFrameSheetCodes),
                       [&code](const char* frameCode) { return code == frameCode; });
}

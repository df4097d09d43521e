/*
 * Picks the record Tab reaches, skipping a pair's back part when leaving a front record in
 * same-text layouts.
 */
#include "controls/piece_moves.h"

#include "format/sheet_rules.h"
#include "text/layout_mode.h"

#include <algorithm>

int TabTarget(int mode, int current, int count, int layoutMode, bool backwards)
{
    if (count <= 0)
        return 0;
    if (mode == kEditSingle)
        return std::clamp(current + (backwards ? -1 : 1), 0, count - 1);
    const int step = SameTextPairs(layoutMode) && !IsBackPart(current) ? 2 : 1;
    const int target = current + (backwards ? -step : step);
    // Example: among 6 paired records, front record 4 moving forward reaches 6, so it stops on 4.
    if (target > count - 1)
        return std::max(0, step == 2 ? count - 2 : count - 1);
    return std::max(target, 0);
}

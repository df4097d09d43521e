/*
 * Maps a sticker's layout mode, and for some modes which part is being drawn, to a drawing mode.
 * The mode gives the writing family, the turn of Latin text, and for both the along-line and
 * stacking alignments which of alignH and alignV it takes and with which sign.
 */
#include "render/draw_mode.h"

#include "format/sheet_rules.h"

namespace {

constexpr WritingFamily H = WritingFamily::kHorizontal;
constexpr WritingFamily V = WritingFamily::kVertical;

DrawModeInfo Mode(WritingFamily family, int type, bool vertical, int latinRotation, bool alongFromH, int alongSign,
                  bool stackFromH, int stackSign)
{
    return {family, type, vertical, latinRotation, alongFromH, alongSign, stackFromH, stackSign};
}

// Upright text reads in the sticker's own frame; upside-down parts turn both alignments round.
const DrawModeInfo kUpright = Mode(H, 0, false, 0, true, 1, false, 1);
const DrawModeInfo kUpsideDown = Mode(H, 2, false, 2, true, -1, false, -1);

}  // namespace

std::optional<DrawModeInfo> DrawModeFor(int layoutMode, int partParity)
{
    const bool second = IsBackPart(partParity);
    switch (layoutMode) {
    case 187:
        return kUpright;
    case 182:
        return Mode(H, 3, false, 3, true, -1, false, 1);
    case 188:
        return Mode(V, 1, true, 0, false, 1, true, 1);
    case 186:
        return Mode(V, 0, true, 3, false, 1, true, -1);
    case 144:
    case 145:
        return Mode(V, 2, true, 1, false, -1, true, 1);
    case 146:
    case 147:
        // For these modes the back part is drawn upright and the front upside down; the next pair
        // of modes swaps the two.
        return second ? kUpright : kUpsideDown;
    case 148:
    case 149:
        return second ? kUpsideDown : kUpright;
    default:
        return std::nullopt;
    }
}

LineAlignment AlignmentsFor(const DrawModeInfo& mode, int alignH, int alignV)
{
    // For example, kUpsideDown with alignH 1 and alignV 1 takes -1 * alignH along the line and -1
    // * alignV across it, giving {-1, -1}.
    return {mode.alongSign * (mode.alongFromH ? alignH : alignV), mode.stackSign * (mode.stackFromH ? alignH : alignV)};
}

/*
 * Resets a design's look and records, builds the look that layout and drawing read from the nine
 * settings, loads a catalog format into the record of its kind, and maps text colour ids to colour
 * values and back.
 */
#include "design/seal_format.h"

#include "design/design_value.h"

namespace {
template <typename Record>
void ResetSheetDesign(Record& record)
{
    record.m_bFrame = 0;
    record.m_crFrame = kNoFrameColour;
    record.ClearPieces();
}
}  // namespace

void ClearDesign(Design& design)
{
    // Only these five settings return to their starting values; sheet type, sheet image, layout
    // mode and sheet picture are kept.
    for (SettingIndex setting :
         {kSettingTextColour, kSettingBold, kSettingJapaneseFace, kSettingLatinFace, kSettingLatinSample})
        design.settings[setting] = kStartingSettings[setting];
    ResetSheets(design, kKindOrvanel);
    ResetSheets(design, kKindZolvi);
    ResetSheetDesign(design.orvanel);
    ResetSheetDesign(design.zolvi);
    design.otherFace.clear();
}

DesignLook LookOfSettings(const SettingValues& settings)
{
    return DesignLook{settings[kSettingLayoutMode],      settings[kSettingSheetType], settings[kSettingJapaneseFace],
                      settings[kSettingLatinFace],       settings[kSettingBold] != 0, settings[kSettingTextColour],
                      settings[kSettingLatinSample] != 0};
}

void UseFormat(Design& design, const CatalogEntry& entry)
{
    // Only the entry's kind is reset and then refilled from the catalog record; the record of the
    // other kind stays as it is.
    ResetSheets(design, IsZolvi(entry) ? kKindZolvi : kKindOrvanel);
    if (IsZolvi(entry)) {
        design.zolvi.Reset();
        design.zolvi.CopyFrom(AsZolvi(entry));
    } else {
        design.orvanel.Reset();
        design.orvanel.CopyFrom(AsOrvanel(entry));
    }
}

namespace {
// The colour strings of ids 102 to 118, as the string table holds them.
constexpr unsigned long kTextColours[] = {0x000000, 0x0000ff, 0x008000, 0xff0000, 0x000080, 0xffff00,
                                          0x00ffff, 0x008080, 0x808080, 0x800000, 0x800080, 0x808000,
                                          0xff00ff, 0x00ff00, 0xaa00aa, 0xbb0000, 0xfffffe};
constexpr int kFirstColourId = 102;
constexpr int kColourCount = sizeof kTextColours / sizeof kTextColours[0];
}  // namespace

long TextColourValue(int id)
{
    // The seventeen entries cover ids 102 to 118: id 118 reads index 16, while 101 or 119 gives
    // -1.
    if (id < kFirstColourId || id >= kFirstColourId + kColourCount)
        return -1;
    return static_cast<long>(kTextColours[id - kFirstColourId]);
}

int TextColourId(unsigned long value)
{
    // The value at index i answers 102 + i; a value not in the table gives kNoTextColour.
    for (int i = 0; i < kColourCount; ++i)
        if (kTextColours[i] == value)
            return kFirstColourId + i;
    return kNoTextColour;
}

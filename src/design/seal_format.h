#pragma once
// The records and settings a design is made of (the design itself is a Design value,
// design_value.h).
#include "format/catalog.h"
#include "format/design_look.h"
#include "format/seal_data.h"

#include <array>

// Design kinds held by the wizard.
enum DesignKind : int { kKindNone = 0, kKindOrvanel = 1, kKindZolvi = -2 };

// Settings 1 to 9 in their stored order, read and written as one group.
using SettingValues = std::array<int, 9>;
// Where each setting stands among the nine.
enum SettingIndex : std::size_t {
    kSettingSheetType,
    kSettingSheetImage,
    kSettingLayoutMode,
    kSettingTextColour,
    kSettingBold,
    kSettingJapaneseFace,
    kSettingLatinFace,
    kSettingLatinSample,
    kSettingSheetPicture,
};

// The settings layout and drawing need, read from nine settings.
DesignLook LookOfSettings(const SettingValues& settings);

// A text colour id 102..118 as its colour value (red in the low byte); -1 for other ids.
long TextColourValue(int id);
// The id whose colour is `value`, or kNoTextColour.
int TextColourId(unsigned long value);

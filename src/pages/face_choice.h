#pragma once
// Which typeface button stands for the design's typeface, and what a click on one stores.
// Buttons: gothic, mincho and the other typeface (Japanese faces 0, 1, 2), and the four Latin
// faces 0 to 3.
#include "design/seal_format.h"

// The button of the current typeface, or 0 when the design names none of them.
int CurrentFaceButton(const SettingValues& settings);
// Stores the typeface of one of the typeface buttons into the design's settings.
void ChooseFaceButton(SettingValues& settings, int buttonId);
// The other typeface became the design's typeface.
void ChooseOtherFace(SettingValues& settings);

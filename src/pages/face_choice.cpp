/*
 * Translates between the typeface settings and the typeface button ids. The Latin-sample flag
 * decides which of the two face settings counts, and each click stores a face together with that
 * flag, so the next lookup returns the clicked button.
 */
#include "pages/face_choice.h"

#include "design/seal_format.h"
#include "res/resource_ids.h"

namespace {
constexpr int kFirstLatinButton = 3035;
constexpr int kLatinButtons = 4;
constexpr int kJapaneseButtons[] = {kIdcGothic, kIdcMincho, kIdcOtherFace};
}  // namespace

int CurrentFaceButton(const SettingValues& settings)
{
    if (settings[kSettingLatinSample]) {
        const int face = settings[kSettingLatinFace];
        // Example: a Latin face of 2 gives kFirstLatinButton + 2, while a face outside 0 to 3
        // gives 0.
        return face >= 0 && face < kLatinButtons ? kFirstLatinButton + face : 0;
    }
    const int face = settings[kSettingJapaneseFace];
    return face >= 0 && face < 3 ? kJapaneseButtons[face] : 0;
}

void ChooseFaceButton(SettingValues& settings, int buttonId)
{
    // Ids that are neither in the Latin range nor gothic or mincho change nothing.
    if (buttonId >= kFirstLatinButton && buttonId < kFirstLatinButton + kLatinButtons) {
        settings[kSettingLatinFace] = buttonId - kFirstLatinButton;
        settings[kSettingLatinSample] = 1;
    } else if (buttonId == kIdcGothic || buttonId == kIdcMincho) {
        settings[kSettingJapaneseFace] = buttonId == kIdcGothic ? 0 : 1;
        settings[kSettingLatinSample] = 0;
    }
}

void ChooseOtherFace(SettingValues& settings)
{
    settings[kSettingJapaneseFace] = 2;
    settings[kSettingLatinSample] = 0;
}

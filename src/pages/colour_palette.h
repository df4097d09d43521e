#pragma once
// The text colours offered as buttons: each button stands for a string-table id whose text is
// the colour value in hexadecimal. The font page shows the first sixteen; the colour dialog all
// seventeen, the last being the near-white "no frame" value.
#include <array>
#include <cstdint>

class CFontButton;

struct PaletteEntry {
    int buttonId;
    int stringId;
    const char* name;  // what assistive tools call the colour (UTF-8)
};

inline constexpr std::array<PaletteEntry, 17> kPalette = {{{1039, 102, "黒"},
                                                           {1040, 103, "赤"},
                                                           {1044, 104, "緑"},
                                                           {1041, 105, "青"},
                                                           {1042, 106, "茶色"},
                                                           {1043, 107, "水色"},
                                                           {1046, 115, "黄緑"},
                                                           {1047, 116, "赤紫"},
                                                           {1051, 117, "濃い青"},
                                                           {1048, 114, "マゼンタ"},
                                                           {1049, 113, "青緑"},
                                                           {1050, 112, "紫"},
                                                           {1053, 108, "黄色"},
                                                           {1052, 109, "オリーブ色"},
                                                           {1055, 110, "灰色"},
                                                           {1054, 111, "紺色"},
                                                           {1056, 118, "枠無"}}};
inline constexpr std::size_t kTextPaletteSize = 16;

// The colour value (red in the low byte) of a string id's text; a text the table lacks or that
// is no hexadecimal number counts as black.
std::uint32_t PaletteColour(int stringId);

// Gives a palette button its colour face and name. The chosen button (toggled on) shows pushed in
// and ticked.
void SetUpColourButton(CFontButton& button, const PaletteEntry& entry);

/*
 * Maps a design's face numbers to the names stored and shown to the user, and to ordered lists of
 * installed families to try. Each family comes with its stretch, a forced-bold flag and the system
 * package that installs it. Japanese faces 0 and 1 have fixed names and families; any other number
 * stands for the user's own typeface, passed in by the caller. Latin faces 0 to 3 have fixed
 * lists, and any other Latin number gets an empty name and no families.
 */
#include "render/typefaces.h"

namespace {
const char* const kJapaneseNames[] = {"ＭＳ ゴシック", "ＭＳ 明朝"};
const char* const kLatinNames[] = {"Times New Roman", "Arial", "Courier New", "Impact"};
constexpr int kNormal = QFont::Unstretched;
// The Debian packages of the fonts.
const char* const kNoto = "fonts-noto-cjk";
const char* const kLiberation = "fonts-liberation2";
const char* const kDejaVu = "fonts-dejavu-core";
}  // namespace

std::string JapaneseFaceName(int face, const std::string& otherFaceUtf8)
{
    // Any number other than 0 or 1, negative ones included, yields the user's own typeface name
    // unchanged.
    if (face == 0 || face == 1)
        return kJapaneseNames[face];
    return otherFaceUtf8;
}

// An out-of-range Latin face gives an empty name rather than reading past the table.
std::string LatinFaceName(int face) { return face >= 0 && face < kLatinFaces ? kLatinNames[face] : ""; }

std::vector<FamilyChoice> JapaneseFamilies(int face, const QString& otherFace)
{
    switch (face) {
    // Each list puts the best match first and a wider fallback family after it.
    case 0: return {{"IPAGothic", kNormal, false, "fonts-ipafont-gothic"}, {"Noto Sans CJK JP", kNormal, false, kNoto}};
    case 1:
        // The mincho list ends with a gothic family, so a system without either serif family still
        // gets a Japanese face.
        return {{"IPAMincho", kNormal, false, "fonts-ipafont-mincho"},
                {"Noto Serif CJK JP", kNormal, false, kNoto},
                {"IPAGothic", kNormal, false, "fonts-ipafont-gothic"}};
    default:
        // No user typeface means no families at all, which leaves the choice to whoever resolves
        // the list.
        if (otherFace.isEmpty())
            return {};
        // The user's own family is tried with the default stretch, no forced bold and no package.
        return {{otherFace}};
    }
}

std::vector<FamilyChoice> LatinFamilies(int face)
{
    switch (face) {
    case 0: return {{"Liberation Serif", kNormal, false, kLiberation}, {"DejaVu Serif", kNormal, false, kDejaVu}};
    case 1: return {{"Liberation Sans", kNormal, false, kLiberation}, {"DejaVu Sans", kNormal, false, kDejaVu}};
    case 2: return {{"Liberation Mono", kNormal, false, kLiberation}, {"DejaVu Sans Mono", kNormal, false, kDejaVu}};
    case 3:
        // No metric-compatible Impact exists in Debian; a condensed heavy sans comes closest.
        return {{"DejaVu Sans", QFont::Condensed, true, "fonts-dejavu-extra"},
                {"Liberation Sans Narrow", kNormal, true, kLiberation},
                {"Liberation Sans", kNormal, true, kLiberation}};
    default:
        // Unknown Latin numbers give an empty list, matching the empty name from LatinFaceName.
        return {};
    }
}

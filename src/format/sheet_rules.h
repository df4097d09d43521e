#pragma once
// Rules of the sheet products that several parts of the program apply, each in one place.
#include "format/seal_data.h"

#include <string>

// A sheet's folder: "印刷情報/<code>/" holds its format file and its two pictures.
inline constexpr char kSheetsFolderName[] = "印刷情報";
inline constexpr char kFormatFileName[] = "format.tsd";
inline constexpr char kBlankSheetPicture[] = "whiteseal.bmp";      // the sheet as sold, for the list
inline constexpr char kNumberedSheetPicture[] = "numberseal.bmp";  // its stickers numbered, the map

// A fold-over (Zolvi) sticker is two records: 2k its front part, 2k + 1 its back part.
inline bool IsBackPart(int record) { return record % 2 != 0; }
inline int FrontRecord(int record) { return record - record % 2; }
inline int BackRecord(int record) { return FrontRecord(record) + 1; }

// The products that can have frames printed around their stickers (four Zolvi products): the
// layout page offers the frame only for them, the text page its colour.
bool SheetOffersFrames(const std::string& code);

// A Zolvi sheet of format kind 5 comes on small paper (L判) and has its parts framed by a grey
// band; kinds 2 and 4 come on postcards.
inline bool IsSmallPaperSheet(const CSealData3& sheet) { return sheet.m_nKind == 5; }

#pragma once
// The text pages' size list: its entries and the entry a sticker's size selects (the commands
// on the stickers themselves are design/sticker_edits.h).
#include <QStringList>

// The size list's texts: the first 22 point sizes of the font pool, in decimal.
QStringList SizeListTexts();
// The entry a size (tenths of a point; -1 meaning `defaultSize`) selects: the first entry that
// begins with its whole points in decimal, or -1.
int SizeListIndex(const QStringList& entries, int sizeTenths, int defaultSize);

#pragma once
// What the text pages' commands do to the stickers of a design, apart from the widgets: which
// record is current and shown, which record a click on the sheet map chooses, copying one
// sticker's values to all and clearing them.
#include "design/design_value.h"

#include <vector>

// The current record of `kind`, or nullptr when there is none.
SealPiece* CurrentSticker(Design& design, int kind);
// The record whose settings the text page shows: the current one; in Zolvi same-text layouts the
// front part of the current sticker.
SealPiece* ShownSticker(Design& design, int kind);
// The record a click on record `hit` of the sheet map makes current: the back part of a Zolvi
// same-text sticker has no text of its own, so the sticker's front part is chosen.
int RecordChosenByHit(const Design& design, int kind, int hit);

// Every record other than `current` takes the current record's text, size, text colour, spare
// value, frame colour, alignments and overflow flag.
void CopyPieceToAll(std::vector<SealPiece>& pieces, int current);
// Fold-over stickers with a text per part: every front (even) record takes those values from the
// current sticker's front record, every back (odd) record from its back record.
void CopyPairToAll(std::vector<SealPiece>& pieces, int current);
// The copy of the Zolvi text page under `layoutMode`; a layout that is no fold-over mode copies nothing.
void CopyZolviToAll(std::vector<SealPiece>& pieces, int current, int layoutMode);
// The text page's "copy to all" on `design` of `kind`.
void CopyCurrentToAll(Design& design, int kind);
// Every sticker of the current record of `kind` loses its text and its own values.
void ClearAllStickers(Design& design, int kind);

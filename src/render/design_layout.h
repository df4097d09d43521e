#pragma once
// Laying out a design with the real fonts, as every view, the printer and the export need before
// they draw it, and walking its sheets laid out one after another.
#include "design/design_value.h"
#include "render/font_pool.h"
#include "text/layout_cache.h"
#include "text/line_breaks.h"

#include <functional>
#include <vector>

// Lays out the current record of `kind` in `design` (the Zolvi one for kKindZolvi, the Orvanel one
// otherwise) in the design's look, wrapping lines as `breaks` says; with a cache, only changed
// stickers are redone.
void LayOutDesign(Design& design, int kind, LineBreaks breaks, const CFontPool& pool, LayoutCache* cache = nullptr);

// Told of each sheet of a walk with the design showing it laid out; returns false to stop.
using SheetVisit = std::function<bool(const Design& design, int sheet)>;

// Shows and lays out each of `sheets` (0-based) of `design` in turn and tells `visit`; the walk
// works on its own copy, so what the caller shows stays as it is. Returns whether every sheet was
// visited.
bool EachLaidOutSheet(Design design, int kind, const std::vector<int>& sheets, LineBreaks breaks, const CFontPool& pool,
                      LayoutCache* cache, const SheetVisit& visit);

#include "render/design_layout.h"

#include "render/pool_measurer.h"
#include "text/layout_sheet.h"

// The measurer lets LayoutSheet size text with the pool's real fonts. Only one of the design's two
// records is laid out, chosen by `kind`.
void LayOutDesign(Design& design, int kind, LineBreaks breaks, const CFontPool& pool, LayoutCache* cache)
{
    FontPoolMeasurer measurer(pool);
    if (kind == kKindZolvi)
        LayoutSheet(measurer, design.zolvi, LookOf(design), breaks, cache);
    else
        LayoutSheet(measurer, design.orvanel, LookOf(design), breaks, cache);
}

bool EachLaidOutSheet(Design design, int kind, const std::vector<int>& sheets, LineBreaks breaks, const CFontPool& pool,
                      LayoutCache* cache, const SheetVisit& visit)
{
    // A sheet must be shown before it is laid out, because the layout works on the current record.
    // A false from `visit` ends the walk at once.
    for (int sheet : sheets) {
        ShowSheet(design, kind, sheet);
        LayOutDesign(design, kind, breaks, pool, cache);
        if (!visit(design, sheet))
            return false;
    }
    return true;
}

/*
 * Picks between the design's Zolvi and Orvanel records by kind and hands out references into the
 * chosen one, so callers read and change its stickers and default size in place.
 */
#include "pages/design_of_kind.h"

#include "render/design_layout.h"
#include "text/line_break_setting.h"
#include "wizard/wizard_sheet.h"

#include <algorithm>

DesignOfKind CurrentDesign(Design& design, int kind)
{
    // Every kind other than kKindZolvi, kKindNone included, gets the Orvanel record; AnyOverflow
    // chooses the same way.
    if (kind == kKindZolvi)
        return {design.zolvi, design.zolvi.m_pieces, design.zolvi.m_nDefaultSize};
    return {design.orvanel, design.orvanel.m_pieces, design.orvanel.m_nDefaultSize};
}

void LayOutDesign(CWizardSheetDlg& wizard, int kind)
{
    LayOutDesign(wizard.m_design, kind, UserLineBreaks(), wizard.Fonts(), &wizard.LayoutsOf(kind));
}

bool AnyOverflow(const Design& design, int kind)
{
    const SealDataCommon& sheet = kind == kKindZolvi ? static_cast<const SealDataCommon&>(design.zolvi)
                                                     : static_cast<const SealDataCommon&>(design.orvanel);
    return std::any_of(sheet.m_pieces.begin(), sheet.m_pieces.end(),
                       [](const SealPiece& piece) { return piece.Overflows(); });
}

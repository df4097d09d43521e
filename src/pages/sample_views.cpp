/*
 * Gives the sample controls of the layout and font pages paint callbacks that draw from the page's
 * design each time the control paints. The callbacks hold the design and the sheet's font pool by
 * reference, so they show whatever the design holds at that moment, and both must outlive the
 * controls. A page that lacks one of the controls simply gets no view for it.
 */
#include "pages/sample_views.h"

#include "controls/layout_font_static.h"
#include "design/design_value.h"
#include "render/sticker_previews.h"
#include "res/resource_ids.h"
#include "text/line_break_setting.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_sheet.h"

namespace {

PictureFrame FrameOf(const ViewFrame& view)
{
    return PictureFrame{view.pictureSize, view.memorySize, view.clientSize, true};
}

// ControlAs yields null when the page has no such control; that control is skipped, so one call
// can serve pages holding different sets of samples.
void SetViewOf(CWizardPageDlg& page, int controlId, LayoutView view)
{
    if (auto* control = page.ControlAs<CLayoutFontStatic>(controlId))
        control->SetView(std::move(view));
}

}  // namespace

void SetSampleViews(CWizardPageDlg& page)
{
    Design& design = page.TheDesign();
    const CFontPool& fonts = page.m_pSheet->Fonts();
    SetViewOf(page, kIdcSample,
              {[&design, &fonts](QPainter& painter, const ViewFrame& view) {
                   // Showing the Orvanel sample has always set the sheet type back to the first family.
                   design.settings[kSettingSheetType] = 137;
                   DrawOrvanelSample(painter, FrameOf(view), design.orvanel, LookOf(design), UserLineBreaks(), fonts);
               },
               ViewCopy::Direct});
    SetViewOf(page, kIdcZolviLayoutSample,
              {[&design, &fonts](QPainter& painter, const ViewFrame& view) {
                   DrawZolviSample(painter, FrameOf(view), design.zolvi, LookOf(design), false, UserLineBreaks(),
                                   fonts);
               },
               ViewCopy::Direct});
    SetViewOf(page, kIdcZolviFontSample,
              {[&design, &fonts](QPainter& painter, const ViewFrame& view) {
                   DrawZolviSample(painter, FrameOf(view), design.zolvi, LookOf(design), true, UserLineBreaks(), fonts);
               },
               ViewCopy::Direct});
}

/*
 * Gives the picture controls of the sheet and text pages paint callbacks that draw from the design
 * at paint time: the whole sheet, the sheet map and the sticker preview of the Zolvi or Orvanel
 * kind. The callbacks hold the design and the font pool by reference, so both must outlive the
 * controls. Each preview passes the ReducedSize its drawing returns to an optional listener.
 */
#include "pages/sheet_page_views.h"

#include "controls/layout_font_static.h"
#include "design/design_value.h"
#include "render/sheet_views.h"
#include "render/sticker_previews.h"
#include "res/text_print_ids.h"
#include "text/line_break_setting.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_sheet.h"

namespace {

PictureFrame FrameOf(const ViewFrame& view)
{
    return PictureFrame{view.pictureSize, view.memorySize, view.clientSize, true};
}

void Notify(const std::function<void(ReducedSize)>& painted, ReducedSize reduced)
{
    // An empty listener means the drawing's result is dropped.
    if (painted)
        painted(reduced);
}

void SetViewOf(CWizardPageDlg& page, int controlId, LayoutView view)
{
    if (auto* control = page.ControlAs<CLayoutFontStatic>(controlId))
        control->SetView(std::move(view));
}

}  // namespace

void SetWholeSheetView(CLayoutFontStatic& control, const Design& design, int kind, const CFontPool& fonts)
{
    // Every kind other than Zolvi is drawn as Orvanel.
    if (kind == kKindZolvi) {
        control.SetView({[&design, &fonts](QPainter& painter, const ViewFrame& view) {
                             DrawZolviSheet(painter, FrameOf(view), design.zolvi, LookOf(design), fonts);
                         },
                         ViewCopy::BorderWhenFlagged});
        return;
    }
    control.SetView({[&design, &fonts](QPainter& painter, const ViewFrame& view) {
                         DrawOrvanelSheet(painter, FrameOf(view), design.orvanel, LookOf(design), fonts);
                     },
                     ViewCopy::BorderWhenFlagged});
}

void SetTextPageViews(CWizardPageDlg& page, int kind, std::function<void(ReducedSize)> painted)
{
    Design& design = page.TheDesign();
    const CFontPool& fonts = page.m_pSheet->Fonts();
    // Only the map and preview controls of the given kind get views; the other kind's controls are
    // left unset.
    if (kind == kKindZolvi) {
        SetViewOf(page, kIdcZolviMap,
                  {[&design](QPainter& painter, const ViewFrame& view) {
                       DrawSheetMap(painter, FrameOf(view), design.zolvi);
                   },
                   ViewCopy::StretchWhenFlagged});
        SetViewOf(page, kIdcZolviPreview,
                  {[&design, &fonts, painted](QPainter& painter, const ViewFrame& view) {
                       Notify(painted, DrawZolviPreview(painter, FrameOf(view), design.zolvi, LookOf(design),
                                                        UserLineBreaks(), fonts));
                   },
                   ViewCopy::Direct});
        return;
    }
    SetViewOf(
        page, kIdcOrvanelMap,
        {[&design](QPainter& painter, const ViewFrame& view) { DrawSheetMap(painter, FrameOf(view), design.orvanel); },
         ViewCopy::StretchWhenFlagged});
    SetViewOf(page, kIdcOrvanelPreview,
              {[&design, &fonts, painted](QPainter& painter, const ViewFrame& view) {
                   Notify(painted, DrawOrvanelPreview(painter, FrameOf(view), design.orvanel, LookOf(design),
                                                      UserLineBreaks(), fonts));
               },
               ViewCopy::Direct});
}

PictureFrame FrameOf(const CLayoutFontStatic& control)
{
    // This is the same frame the callbacks get, built from the control's own sizes instead of a
    // ViewFrame.
    return PictureFrame{control.PictureSize(), control.MemorySize(), control.size(), true};
}

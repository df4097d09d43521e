#include "pages/sheet_page_views.h"

#include "controls/layout_font_static.h"
#include "design/design_value.h"
#include "render/sheet_views.h"
#include "render/sticker_previews.h"
#include "res/text_print_ids.h"
#include "text/line_break_setting.h"
#include "wizard/wizard_page.h"

namespace {

PictureFrame FrameOf(const ViewFrame& view)
{
    return PictureFrame{view.pictureSize, view.memorySize, view.clientSize, true};
}

void Notify(const std::function<void(ReducedSize)>& painted, ReducedSize reduced)
{
    if (painted)
        painted(reduced);
}

void SetViewOf(CWizardPageDlg& page, int controlId, LayoutView view)
{
    if (auto* control = page.ControlAs<CLayoutFontStatic>(controlId))
        control->SetView(std::move(view));
}

}  // namespace

void SetWholeSheetView(CLayoutFontStatic& control, const Design& design, int kind)
{
    if (kind == kKindZolvi) {
        control.SetView({[&design](QPainter& painter, const ViewFrame& view) {
                             DrawZolviSheet(painter, FrameOf(view), design.zolvi, LookOf(design), g_fontPool);
                         },
                         ViewCopy::BorderWhenFlagged});
        return;
    }
    control.SetView({[&design](QPainter& painter, const ViewFrame& view) {
                         DrawOrvanelSheet(painter, FrameOf(view), design.orvanel, LookOf(design), g_fontPool);
                     },
                     ViewCopy::BorderWhenFlagged});
}

void SetTextPageViews(CWizardPageDlg& page, int kind, std::function<void(ReducedSize)> painted)
{
    Design& design = page.TheDesign();
    if (kind == kKindZolvi) {
        SetViewOf(page, kIdcZolviMap,
                  {[&design](QPainter& painter, const ViewFrame& view) {
                       DrawSheetMap(painter, FrameOf(view), design.zolvi);
                   },
                   ViewCopy::StretchWhenFlagged});
        SetViewOf(page, kIdcZolviPreview,
                  {[&design, painted](QPainter& painter, const ViewFrame& view) {
                       Notify(painted, DrawZolviPreview(painter, FrameOf(view), design.zolvi, LookOf(design),
                                                        UserLineBreaks(), g_fontPool));
                   },
                   ViewCopy::Direct});
        return;
    }
    SetViewOf(
        page, kIdcOrvanelMap,
        {[&design](QPainter& painter, const ViewFrame& view) { DrawSheetMap(painter, FrameOf(view), design.orvanel); },
         ViewCopy::StretchWhenFlagged});
    SetViewOf(page, kIdcOrvanelPreview,
              {[&design, painted](QPainter& painter, const ViewFrame& view) {
                   Notify(painted, DrawOrvanelPreview(painter, FrameOf(view), design.orvanel, LookOf(design),
                                                      UserLineBreaks(), g_fontPool));
               },
               ViewCopy::Direct});
}

PictureFrame FrameOf(const CLayoutFontStatic& control)
{
    return PictureFrame{control.PictureSize(), control.MemorySize(), control.size(), true};
}

/*
 * Runs the print step for either sticker kind. It shows the laid-out sheet on its canvas, with two
 * read-only offset edits driven by spin controls, and draws an overlay frame that moves with the
 * design's shared print offsets. It also provides sheet navigation and the print and save buttons.
 * OnInitDialog builds the controls once, and OnDestroyPage deletes them through m_made.
 * OnSetActive reloads the canvas, layout and offsets on every visit. Every change of sheet or
 * offset ends in EnableOutput or a frame repaint, which greys both outputs while a sticker
 * overflows.
 */
#include "pages/print_page.h"

#include "controls/button_st.h"
#include "controls/font_static.h"
#include "controls/image_font_static.h"
#include "controls/layout_font_static.h"
#include "controls/num_spin_ctrl.h"
#include "design/design_sheets.h"
#include "design/print_offsets.h"
#include "pages/control_frame.h"
#include "pages/data_folder_check.h"
#include "pages/design_commands.h"
#include "pages/design_of_kind.h"
#include "pages/offset_text.h"
#include "pages/print_sheet.h"
#include "pages/print_sheets.h"
#include "pages/sheet_navigation.h"
#include "pages/sheet_page_views.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"
#include "wizard/wizard_sheet.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include <functional>

namespace {

// Must exceed the largest frame shift: a ±5.0 mm offset is ±500 hundredths, or 50 pixels, and the
// frame grows by 1 more pixel, so 51 stays within 60.
constexpr int kFrameMargin = 60;  // pixels around the sheet picture the frame may move into

// The offset controls at their places in pixels at 96 dots per inch.
constexpr QRect kVerticalSpinPlace(170, 185, 30, 60);
constexpr QRect kHorizontalSpinPlace(370, 460, 60, 30);
constexpr QRect kVerticalEditPlace(100, 205, 40, 20);
constexpr QRect kHorizontalEditPlace(270, 465, 40, 20);
constexpr QRect kVerticalUnitPlace(144, 210, 20, 10);
constexpr QRect kHorizontalUnitPlace(320, 470, 20, 10);
constexpr QPoint kSheetsPlace(6, 145);  // between the caption and the vertical offset

// The frame around the sheet picture, drawn over the page and its controls so that it shows where
// the offsets move the print.
class OffsetFrameOverlay : public QWidget {
public:
    OffsetFrameOverlay(QWidget* page, std::function<QRect()> frame) : QWidget(page), m_frame(std::move(frame))
    {
        // Lets clicks reach the spin controls and edits lying under the frame.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The frame rectangle is in page coordinates, so shifting it by -pos() maps it into this
        // overlay's own coordinates.
        DrawControlFrame(painter, QRectF(m_frame().translated(-pos())));
    }

private:
    std::function<QRect()> m_frame;
};

}  // namespace

KeptPrinter::KeptPrinter() = default;
KeptPrinter::~KeptPrinter() = default;

QPrinter& KeptPrinter::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

CPrintStepPage::CPrintStepPage(CWizardSheetDlg* sheet, const DesignStep& step, int designKind,
                               std::shared_ptr<KeptPrinter> kept)
    : CDesignStepPage(sheet, step), m_nDesignKind(designKind), m_kept(std::move(kept))
{
}

CPage500Dlg::CPage500Dlg(CWizardSheetDlg* sheet, std::shared_ptr<KeptPrinter> kept)
    : CPrintStepPage(sheet, {kBmpFooterPrint, 5, kIddOrvanelText, -1, false}, kKindOrvanel, std::move(kept))
{
}

CPage5000Dlg::CPage5000Dlg(CWizardSheetDlg* sheet, std::shared_ptr<KeptPrinter> kept)
    : CPrintStepPage(sheet, {kBmpFooterPrint, 5, kIddZolviText, -1, false}, kKindZolvi, std::move(kept))
{
}

namespace {

int SheetPictureId(int kind)
{
    // Any kind other than Zolvi uses the Orvanel picture.
    return kind == kKindZolvi ? kIdcZolviSheet : kIdcOrvanelSheet;
}

// A place in pixels at 96 dots per inch on a screen of `dpi`.
QRect Scaled(const QRect& place, int dpi)
{
    // Integer division truncates: at 144 dpi, (170, 185, 30, 60) becomes (255, 277, 45, 90), since
    // 185 × 144 / 96 is 277.5.
    return QRect(place.x() * dpi / 96, place.y() * dpi / 96, place.width() * dpi / 96, place.height() * dpi / 96);
}

}  // namespace

bool CPrintStepPage::OnInitDialog()
{
    CDesignStepPage::OnInitDialog();
    auto* sheetPicture = ControlAs<CLayoutFontStatic>(SheetPictureId(m_nDesignKind));
    SetWholeSheetView(*sheetPicture, TheDesign(), m_nDesignKind, m_pSheet->Fonts());
    sheetPicture->SetDisplayFlag(true);
    Control(SheetPictureId(m_nDesignKind))->setAccessibleName(QStringLiteral("シールのプリントイメージ"));
    const QRgb cream = PageColour().rgb();
    auto* print = ControlAs<CButtonST>(kIdcPrint);
    print->SetBitmaps(kBmpPrintButton, cream, kBmpPrintDisabled);
    connect(print, &CButtonST::clicked, this, &CPrintStepPage::OnPrint);
    auto* save = ControlAs<CButtonST>(kIdcSaveDesign);
    save->SetBitmaps(kBmpSaveButton, cream, kBmpSaveDisabled);
    connect(save, &CButtonST::clicked, this, [this] { OnSaveDesign(this, m_nDesignKind); });
    BuildOffsetControls();
    BuildSheetNavigation();
    return true;
}

QPushButton* CPrintStepPage::DefaultButton() const { return ControlAs<CButtonST>(kIdcPrint); }

void CPrintStepPage::BuildSheetNavigation()
{
    m_sheets = new SheetNavigation(this, m_pSheet->History(), m_nDesignKind, m_nTemplateId);
    m_sheets->setObjectName(QStringLiteral("sheets"));
    // Only the scaled top-left corner is used; the 1×1 size exists only so the point can go
    // through Scaled.
    m_sheets->move(Scaled(QRect(kSheetsPlace, QSize(1, 1)), logicalDpiY()).topLeft());
    connect(m_sheets, &SheetNavigation::SheetShown, this, &CPrintStepPage::OnSheetShown);
    m_made.push_back(m_sheets);
}

void CPrintStepPage::OnSheetShown()
{
    // The newly chosen sheet must be laid out again before it is repainted and before EnableOutput
    // checks it for overflow.
    LayOutDesign(*m_pSheet, m_nDesignKind);
    Control(SheetPictureId(m_nDesignKind))->update();
    EnableOutput();
}

void CPrintStepPage::BuildOffsetControls()
{
    const int dpi = logicalDpiY();
    struct Offset {
        bool vertical;
        int editId, spinId, unitId;
        QRect edit, spin, unit;
    };
    const Offset offsets[] = {
        {true, kIdcVerticalOffset, kIdcVerticalSpin, kIdcVerticalUnit, kVerticalEditPlace, kVerticalSpinPlace,
         kVerticalUnitPlace},
        {false, kIdcHorizontalOffset, kIdcHorizontalSpin, kIdcHorizontalUnit, kHorizontalEditPlace,
         kHorizontalSpinPlace, kHorizontalUnitPlace},
    };
    // Runs once for the vertical offset and once for the horizontal one; each pass makes an edit,
    // its spin control and a "mm" label.
    for (const Offset& offset : offsets) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(offset.editId));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setAccessibleName(offset.vertical ? QStringLiteral("上下の印刷位置 (mm)")
                                                : QStringLiteral("左右の印刷位置 (mm)"));
        edit->setGeometry(Scaled(offset.edit, dpi));
        auto* spin = new CNumSpinCtrl(this, offset.vertical ? Qt::Vertical : Qt::Horizontal);
        spin->setObjectName(QString::number(offset.spinId));
        spin->setGeometry(Scaled(offset.spin, dpi));
        spin->SetBuddy(edit);
        // Steps of 0.1 mm between -5 and 5 mm, without wrapping, keep the frame shift inside
        // kFrameMargin.
        spin->SetRange(-5.0, 5.0, 0.1);
        spin->SetDecimals(1);
        spin->SetTrimTrailingZeros(false);
        spin->SetWrap(false);
        spin->SetValue(0.0);
        // Each spin step copies the edit's new text into the design through TakeOffset.
        connect(spin, &CNumSpinCtrl::deltaPos, this, [this, vertical = offset.vertical] { TakeOffset(vertical); });
        auto* unit = new CFontStatic(this);
        unit->setObjectName(QString::number(offset.unitId));
        unit->setGeometry(Scaled(offset.unit, dpi));
        unit->CreateFont(CaptionFont(10, 400));
        unit->SetColours(Qt::black, PageColour());
        unit->SetFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        unit->SetText(QStringLiteral("mm"));
        (offset.vertical ? m_vertical : m_horizontal) = edit;
        (offset.vertical ? m_verticalSpin : m_horizontalSpin) = spin;
        m_made.insert(m_made.end(), {edit, spin, unit});
    }
    // The lambda reads the offsets on every paint, so m_frame->update() is enough to move the
    // frame.
    m_frame = new OffsetFrameOverlay(this, [this] { return OffsetFrame(); });
    PlaceOffsetFrame();
    // Keeps the frame painted above the edits and spin controls created before it.
    m_frame->raise();
    m_made.push_back(m_frame);
}

// The sheet picture takes its canvas's proportions when the canvas is loaded; the frame follows it.
void CPrintStepPage::PlaceOffsetFrame()
{
    // Must run again whenever the picture's geometry changes, which is why LoadCanvas calls it.
    m_frame->setGeometry(Control(SheetPictureId(m_nDesignKind))
                             ->geometry()
                             .adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
}

void CPrintStepPage::OnDestroyPage()
{
    // The spin controls, edits, labels, frame and navigation are deleted here, so every pointer is
    // cleared and none is left dangling.
    qDeleteAll(m_made);
    m_made.clear();
    m_vertical = m_horizontal = nullptr;
    m_verticalSpin = m_horizontalSpin = nullptr;
    m_frame = nullptr;
    m_sheets = nullptr;
}

QRect CPrintStepPage::OffsetFrame() const
{
    // The rectangle grows one pixel on each side so the frame lies just outside the picture.
    const QRect picture = Control(SheetPictureId(m_nDesignKind))->geometry().adjusted(-1, -1, 1, 1);
    // Offsets are in hundredths of a millimetre, and dividing by 10 gives one pixel per 0.1 mm: dx
    // = 150 moves the frame 15 pixels. Integer division truncates toward zero, so dy = -15 moves
    // it -1.
    return picture.translated(-TheDesign().offsets.dx / 10, TheDesign().offsets.dy / 10);
}

// The offsets are the design's, shared by both kinds' pages: the edits show them as they are.
void CPrintStepPage::ShowOffsets()
{
    // Hundredths become millimetres: dy = -230 shows as -2.3.
    m_verticalSpin->SetValue(TheDesign().offsets.dy / 100.0);
    m_horizontalSpin->SetValue(TheDesign().offsets.dx / 100.0);
    m_frame->update();
}

void CPrintStepPage::TakeOffset(bool vertical)
{
    // Only the offset whose control moved is stored, and each call records a step.
    if (vertical)
        TheDesign().offsets.dy = OffsetFromText(m_vertical->text());
    else
        TheDesign().offsets.dx = OffsetFromText(m_horizontal->text());
    m_frame->update();
    RecordStep("印刷位置の調整");
}

void CPrintStepPage::OnSetActive()
{
    // When the data folder is absent, the page is left without reloading anything.
    if (!DataFolderPresent(this))
        return;
    // The canvas is loaded before the base activation and the layout, so both work with the
    // current picture geometry and frame position.
    LoadCanvas();
    CDesignStepPage::OnSetActive();
    LayOutDesign(*m_pSheet, m_nDesignKind);
    ShowOffsets();
    // m_sheets is null after OnDestroyPage, so the page has to be initialised again before it is
    // activated.
    m_sheets->Refresh();
    Control(kIdcPrint)->setFocus(Qt::OtherFocusReason);
    EnableOutput();
}

void CPrintStepPage::LoadCanvas()
{
    auto* picture = ControlAs<CLayoutFontStatic>(SheetPictureId(m_nDesignKind));
    picture->LoadPicture(SheetCanvasPicture(TheDesign(), m_nDesignKind));
    picture->update();
    if (m_frame)
        PlaceOffsetFrame();
}

void CPrintStepPage::EnableOutput()
{
    // Printing and saving are enabled or disabled together, based on whether any sticker of the
    // design overflows.
    const bool enabled = !AnyOverflow(TheDesign(), m_nDesignKind);
    Control(kIdcPrint)->setEnabled(enabled);
    Control(kIdcSaveDesign)->setEnabled(enabled);
    // The shown sheet's own sticker is named; other sheets are checked when printing.
    const int shown = ShownSheet(TheDesign(), m_nDesignKind);
    const std::optional<OverflowPlace> over =
        enabled ? std::nullopt : FindOverflow(TheDesign(), m_nDesignKind, SheetList{shown}, m_pSheet->Fonts());
    Control(kIdcPrint)->setToolTip(over ? OverflowMessage(*over) : QString());
    // The footer tells why the buttons are grey instead of promising what they cannot do.
    if (auto* footer = ControlAs<CImageFontStatic>(kIdcFooter))
        footer->LoadResource(enabled ? kBmpFooterPrint : kBmpFooterOverflow);
}

void CPrintStepPage::OnPrint()
{
    // Both edits are stored before printing, so the printed offsets match what the edits show.
    TakeOffset(true);
    TakeOffset(false);
    PrintSheet(this, m_kept->Printer(), m_kept->ownPaper, TheDesign(), m_nDesignKind, m_pSheet->Fonts(),
               PrintJobTitle(m_pSheet->m_designFile));
    // For Orvanel, the canvas is reloaded only while the data folder is still present.
    if (m_nDesignKind == kKindOrvanel && !DataFolderPresent(this))
        return;
    LoadCanvas();
}

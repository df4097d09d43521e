/*
 * CLayoutPage serves both layout pages. Arrangement buttons write the design's layout mode. A
 * frame box and a frame-colour button write the sheet record returned by the subclass's Sheet().
 * The shared line-breaking box holds the user's own setting. OnInitDialog wires the controls once.
 * OnSetActive checks the data folder, loads the canvas, reloads fonts when FontsWanted says so,
 * then shows the frame, line-breaking and arrangement state and focuses the chosen arrangement.
 * Subclasses supply the sheet record, the font-reload rule and how far frame controls are shown.
 */
#include "pages/layout_page.h"

#include "controls/font_button.h"
#include "controls/image_button.h"
#include "controls/layout_font_static.h"
#include "design/design_value.h"
#include "format/sheet_rules.h"
#include "pages/data_folder_check.h"
#include "pages/font_colour_dialog.h"
#include "pages/kinsoku_box.h"
#include "pages/missing_fonts_notice.h"
#include "pages/sample_views.h"
#include "render/font_pool.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/wizard_sheet.h"

#include <QCheckBox>
#include <QGroupBox>

#include <string>

namespace {

// Face of the frame-colour button, as a colour reference converted with ColourFromRef.
constexpr std::uint32_t kFrameButtonFace = 0x47AF47;
constexpr int kFrameButtonPixels = 14;
constexpr int kGroupPixels = 12;
constexpr int kCheckPixels = 11;

// Rows are light bands titled at their left; columns are frames titled at their top centre and
// show through the bands.
QString GroupStyle(bool row)
{
    return QStringLiteral("QGroupBox { border: 1px solid #C8B48C; border-radius: 7px; margin-top: 9px; %1 }"
                          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top %2;"
                          " left: 8px; padding: 0 3px; color: #6B3A10; }")
        .arg(row ? QStringLiteral("background-color: rgba(255, 255, 255, 70);") : QString(),
             row ? QStringLiteral("left") : QStringLiteral("center"));
}

// Each mode appears once, so ShowChosenArrangement marks at most one button. Entries are buttonId,
// mode, picture, chosen picture and name.
const std::vector<ArrangementButton> kOrvanelButtons = {{4022, 188, 188, 212, "縦書き・縦置き"},
                                                        {4023, 186, 186, 214, "縦書き・横置き"},
                                                        {4020, 187, 187, 211, "横書き・縦置き"},
                                                        {4021, 182, 182, 213, "横書き・横置き"}};

// The rows name the index tab's edge as the pictures beside them show it.
const std::vector<ArrangementButton> kZolviButtons = {
    {1027, 146, 146, 177, "横書き・タブが上・両面同じ文字"}, {1028, 147, 147, 176, "横書き・タブが上・両面異なる文字"},
    {1029, 148, 148, 178, "横書き・タブが下・両面同じ文字"}, {1030, 149, 149, 179, "横書き・タブが下・両面異なる文字"},
    {1025, 144, 144, 175, "縦書き・タブが横・両面同じ文字"}, {1026, 145, 145, 174, "縦書き・タブが横・両面異なる文字"}};

// The controls that offer frames, on Zolvi products that have them.
constexpr int kZolviFrameControls[] = {kIdcPrintFrame, kIdcFrameColour, kIdcFrameCaption, kIdcZolviFrameWarning,
                                       kIdcColourHint};

}  // namespace

// Apart from `next`, the step record is the same for both pages; the button list is moved into the
// member.
CLayoutPage::CLayoutPage(CWizardSheetDlg* sheet, int next, std::vector<ArrangementButton> buttons, int sampleId,
                         int canvas)
    : CDesignStepPage(sheet, {kBmpFooterLayout, 2, kIddSelection, next, true}), m_buttons(std::move(buttons)),
      m_nSampleId(sampleId), m_nCanvas(canvas)
{
}

bool CLayoutPage::OnInitDialog()
{
    CDesignStepPage::OnInitDialog();
    SetSampleViews(*this);
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->setFont(CaptionFont(kGroupPixels, 700));
        // A group wider than it is tall is styled as a row.
        group->setStyleSheet(GroupStyle(group->width() > group->height()));
    }
    for (const ArrangementButton& arrangement : m_buttons) {
        auto* button = ControlAs<CImageButton>(arrangement.buttonId);
        // The third picture is the plain picture again, so only the chosen state looks different.
        button->SetPictures(arrangement.picture, arrangement.chosenPicture, arrangement.picture);
        button->setAccessibleName(QString::fromUtf8(arrangement.name));
        button->setAccessibleDescription(QStringLiteral("文字並び"));
        // The entry is captured by value, so each lambda keeps its own copy of the mode it stores.
        connect(button, &QPushButton::clicked, this, [this, arrangement] { OnArrangement(arrangement); });
    }
    auto* frame = ControlAs<QCheckBox>(kIdcPrintFrame);
    frame->setFont(CaptionFont(kCheckPixels, 700));
    connect(frame, &QCheckBox::clicked, this, &CLayoutPage::OnPrintFrame);
    SetUpKinsokuBox(ControlAs<QCheckBox>(kIdcKinsoku), [this] { Sample()->update(); });
    auto* colour = ControlAs<CFontButton>(kIdcFrameColour);
    colour->CreateFont(CaptionFont(kFrameButtonPixels));
    colour->SetCaption(QStringLiteral("枠の色"));
    colour->SetColours(Qt::white, ColourFromRef(kFrameButtonFace));
    // Disabled until ShowFrameChoice or a tick on the frame box enables it.
    colour->setEnabled(false);
    connect(colour, &QPushButton::clicked, this, &CLayoutPage::OnFrameColour);
    return true;
}

void CLayoutPage::OnSetActive()
{
    // A missing data folder stops the visit before the canvas, fonts or base OnSetActive are
    // touched.
    if (!DataFolderPresent(this))
        return;
    Sample()->LoadPicture(m_nCanvas);
    Sample()->setAccessibleName(QStringLiteral("仕上がり例"));
    if (FontsWanted()) {
        m_pSheet->Fonts().Create();
        TellMissingFonts(m_pSheet->Fonts(), this);
    }
    ShowFrameControls();
    ShowKinsokuChoice(ControlAs<QCheckBox>(kIdcKinsoku));
    QWidget* chosen = ShowChosenArrangement();
    Sample()->update();
    // Nothing takes focus when the design's mode is none of this page's buttons.
    if (chosen)
        chosen->setFocus();
    // The base OnSetActive runs last, after the sample has been repainted.
    CDesignStepPage::OnSetActive();
}

CLayoutFontStatic* CLayoutPage::Sample() const
{
    return ControlAs<CLayoutFontStatic>(m_nSampleId);
}

void CLayoutPage::ShowFrameChoice()
{
    // Any nonzero m_bFrame counts as printed.
    ControlAs<QCheckBox>(kIdcPrintFrame)->setChecked(Sheet().m_bFrame != 0);
    Control(kIdcFrameColour)->setEnabled(Sheet().m_bFrame != 0);
}

QWidget* CLayoutPage::ShowChosenArrangement()
{
    QWidget* chosen = nullptr;
    // If several buttons shared a mode, the last chosen one would be returned.
    for (const ArrangementButton& arrangement : m_buttons) {
        auto* button = ControlAs<CImageButton>(arrangement.buttonId);
        button->SetChosen(arrangement.mode == TheDesign().settings[kSettingLayoutMode]);
        if (button->IsChosen())
            chosen = button;
    }
    return chosen;
}

void CLayoutPage::OnArrangement(const ArrangementButton& chosen)
{
    TheDesign().settings[kSettingLayoutMode] = chosen.mode;
    ShowChosenArrangement();
    Sample()->update();
    RecordStep("文字並び");
}

// A new tick starts with a white frame: the colour of an earlier frame is not kept.
void CLayoutPage::OnPrintFrame(bool on)
{
    Sheet().m_crFrame = kNoFrameColour;
    Sheet().m_bFrame = on ? 1 : 0;
    Control(kIdcFrameColour)->setEnabled(on);
    Sample()->update();
    RecordStep("枠の印刷");
}

void CLayoutPage::OnFrameColour()
{
    // The dialog opens in frame mode for the whole sheet. The sample repaints and the step is
    // recorded whether a colour was chosen or the dialog was cancelled.
    CDlgFontColor dialog(m_pSheet->m_design, false, true, this);
    dialog.exec();
    Sample()->update();
    RecordStep("枠の色");
}

// The Orvanel layout page, followed by the Orvanel font page.
CPage200Dlg::CPage200Dlg(CWizardSheetDlg* sheet)
    : CLayoutPage(sheet, kIddOrvanelFont, kOrvanelButtons, kIdcSample, kBmpCanvasStickerLarge)
{
}

SealDataCommon& CPage200Dlg::Sheet() const { return TheDesign().orvanel; }

// Fonts are reloaded unless the pool is already created with m_bAllSizes set. The Zolvi page asks
// for the opposite flag, so moving between the two kinds finds a pool that needs loading again.
bool CPage200Dlg::FontsWanted() const { return !m_pSheet->Fonts().m_bCreated || !m_pSheet->Fonts().m_bAllSizes; }

void CPage200Dlg::ShowFrameControls()
{
    // Orvanel sheets always offer frames, so the controls are never hidden.
    ShowFrameChoice();
}

CPage2000Dlg::CPage2000Dlg(CWizardSheetDlg* sheet)
    : CLayoutPage(sheet, 0, kZolviButtons, kIdcZolviLayoutSample, kBmpCanvasSticker)
{
}

bool CPage2000Dlg::OnInitDialog()
{
    CLayoutPage::OnInitDialog();
    // Shows the chosen arrangement once at setup, before the first OnSetActive.
    ShowChosenArrangement();
    return true;
}

SealDataCommon& CPage2000Dlg::Sheet() const { return TheDesign().zolvi; }

bool CPage2000Dlg::FontsWanted() const { return !m_pSheet->Fonts().m_bCreated || m_pSheet->Fonts().m_bAllSizes; }

void CPage2000Dlg::ShowFrameControls()
{
    const bool framed = SheetOffersFrames(TheDesign().zolvi.m_strCode);
    for (int id : kZolviFrameControls)
        Control(id)->setVisible(framed);
    // Without frames the box is only unticked on screen; Sheet().m_bFrame is left unchanged.
    if (!framed) {
        ControlAs<QCheckBox>(kIdcPrintFrame)->setChecked(false);
        return;
    }
    // Re-enabled before ShowFrameChoice sets the tick and the colour button from the record.
    Control(kIdcPrintFrame)->setEnabled(true);
    ShowFrameChoice();
}

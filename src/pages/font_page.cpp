/*
 * Two typeface pages, Orvanel and Zolvi, share CFontStepPage. OnInitDialog sets up the face
 * buttons, the text-colour palette, the bold toggle and the optional line-breaking box once. Each
 * OnSetActive then shows what the design holds. Each click writes into TheDesign().settings,
 * repaints the sample and calls RecordStep. The two subclasses differ only in the step record, the
 * sample control, the canvas picture and the orvanel flag. That flag decides when the data folder
 * is checked and whether the Gothic button takes the focus.
 */
#include "pages/font_page.h"

#include "controls/control_accessibility.h"
#include "controls/font_button.h"
#include "controls/layout_font_static.h"
#include "pages/colour_palette.h"
#include "pages/data_folder_check.h"
#include "pages/face_choice.h"
#include "pages/kinsoku_box.h"
#include "pages/missing_fonts_notice.h"
#include "pages/other_faces_dialog.h"
#include "pages/sample_views.h"
#include "render/font_pool.h"
#include "render/typefaces.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/wizard_sheet.h"

#include <QCheckBox>

namespace {

// Pixel size of the face-button samples and of the bold caption.
constexpr int kSamplePixels = 20;
const QColor kChosenFace(0xFF, 0xE4, 0xBE);
const QColor kBoldFace(0xE8, 0x82, 0x2A);

// A typeface button, the sample it shows in its own face and the name the caption beside it gives.
struct FaceButton {
    int id;
    const char* sample;
    std::vector<FamilyChoice> families;
    const char* name;
};

// Built once, on the first call. ShowFaceChosen and SetUpFaceButtons both walk this list, so a
// face button missing from it is never set up or toggled.
const std::vector<FaceButton>& FaceButtons()
{
    static const std::vector<FaceButton> buttons = {
        {kIdcGothic, "あ印Aa", {{"IPAPGothic"}, {"Noto Sans CJK JP"}}, "ゴシック体"},
        {kIdcMincho, "あ印Aa", {{"IPAPMincho"}, {"Noto Serif CJK JP"}}, "明朝体"},
        {3035, "AaZz123", LatinFamilies(0), "Times New Roman"},
        {3036, "AaZz123", LatinFamilies(1), "Arial"},
        {3037, "AaZz123", LatinFamilies(2), "Courier"},
        {3038, "AaZz123", LatinFamilies(3), "Impact"},
        {kIdcOtherFace, "選択する", {{"IPAPGothic"}, {"Noto Sans CJK JP"}}, "その他の書体"},
    };
    return buttons;
}

// The first installed family of `families` at a pixel size, as the font pool would pick it.
QFont SampleFont(const std::vector<FamilyChoice>& families, int pixels)
{
    QFont font;
    QStringList names;
    for (const FamilyChoice& choice : families)
        names << choice.family;
    font.setFamilies(names);
    font.setPixelSize(pixels);
    if (!families.empty()) {
        font.setStretch(families.front().stretch);
        font.setWeight(families.front().alwaysBold ? QFont::Bold : QFont::Normal);
    }
    return font;
}

// The button showing the text colour `textColour`; none for a colour the page does not offer.
int TextColourButton(int textColour)
{
    const std::uint32_t colour = PaletteColour(textColour);
    for (std::size_t i = 0; i < kTextPaletteSize; ++i)
        if (PaletteColour(kPalette[i].stringId) == colour)
            return kPalette[i].buttonId;
    return 0;
}

}  // namespace

CFontStepPage::CFontStepPage(CWizardSheetDlg* sheet, const DesignStep& step, int sampleId, int canvas, bool orvanel)
    : CDesignStepPage(sheet, step), m_nSampleId(sampleId), m_nCanvas(canvas), m_bOrvanel(orvanel)
{
}

// The page template must hold every face, palette and bold button, because the setup helpers use
// ControlAs results directly. Only the line-breaking box may be absent.
bool CFontStepPage::OnInitDialog()
{
    CDesignStepPage::OnInitDialog();
    SetSampleViews(*this);
    SetUpFaceButtons();
    SetUpColourButtons();
    SetUpBoldButton();
    if (auto* kinsoku = ControlAs<QCheckBox>(kIdcKinsoku))
        SetUpKinsokuBox(kinsoku, [this] { Sample()->update(); });
    return true;
}

void CFontStepPage::SetUpFaceButtons()
{
    for (const FaceButton& face : FaceButtons()) {
        auto* button = ControlAs<CFontButton>(face.id);
        button->CreateFont(SampleFont(face.families, kSamplePixels));
        button->SetCaption(QString::fromUtf8(face.sample));
        button->setAccessibleName(QString::fromUtf8(face.name));
        // The other-face button shows a prompt rather than a sample, so it gets no sample
        // description.
        if (face.id != kIdcOtherFace)
            button->setAccessibleDescription(QStringLiteral("見本: ") + button->Caption());
        button->SetColours(Qt::black, kChosenFace);
        button->SetSecondColours(Qt::black, Qt::white);
        button->SetTwoColourMode(true);
        MarkAsChoice(*button);
        // The id is copied so the lambda captures a plain value for OnFace.
        const int id = face.id;
        if (id == kIdcOtherFace)
            connect(button, &QPushButton::clicked, this, &CFontStepPage::OnOtherFace);
        else
            connect(button, &QPushButton::clicked, this, [this, id] { OnFace(id); });
    }
}

void CFontStepPage::SetUpColourButtons()
{
    // Each click passes both ids. The string id is what OnColour stores as the text colour, and
    // the button id is only for the toggled look.
    for (std::size_t i = 0; i < kTextPaletteSize; ++i) {
        const PaletteEntry entry = kPalette[i];
        auto* button = ControlAs<CFontButton>(entry.buttonId);
        SetUpColourButton(*button, entry);
        connect(button, &QPushButton::clicked, this, [this, entry] { OnColour(entry.buttonId, entry.stringId); });
    }
}

void CFontStepPage::SetUpBoldButton()
{
    auto* bold = ControlAs<CFontButton>(kIdcBold);
    bold->CreateFont(CaptionFont(kSamplePixels));
    bold->SetCaption(QStringLiteral("太字"));
    bold->SetColours(Qt::white, kBoldFace);
    bold->SetSecondColours(Qt::black, Qt::white);
    bold->SetTwoColourMode(true);
    // In toggle mode, OnBold reads the state the button holds when its click arrives and stores
    // it.
    bold->SetToggleMode(true);
    connect(bold, &QPushButton::clicked, this, &CFontStepPage::OnBold);
}

// The Zolvi page looks for the data folder before anything else is shown, the Orvanel page once
// its buttons show the design.
void CFontStepPage::OnSetActive()
{
    // The palette is cleared first, so no earlier choice stays ticked if the page returns early
    // for a missing data folder.
    ShowColourChosen(0);
    if (!m_bOrvanel && !DataFolderPresent(this))
        return;
    Sample()->LoadPicture(m_nCanvas);
    Sample()->setAccessibleName(QStringLiteral("仕上がり例"));
    ShowTypefaceChoice();
    if (auto* kinsoku = ControlAs<QCheckBox>(kIdcKinsoku))
        ShowKinsokuChoice(kinsoku);
    // On the Orvanel page a missing folder leaves the palette cleared and skips the base
    // OnSetActive, after the picture and typeface are already shown.
    if (m_bOrvanel && !DataFolderPresent(this))
        return;
    // A stored colour the palette does not offer leaves every colour button unticked.
    ShowColourChosen(TextColourButton(TheDesign().settings[kSettingTextColour]));
    CDesignStepPage::OnSetActive();
    if (!m_bOrvanel)
        Control(kIdcGothic)->setFocus();
    Sample()->update();
}

// The buttons as the design has them; the other typeface is loaded again for this page's sample.
void CFontStepPage::ShowTypefaceChoice()
{
    // Bold shows ticked only when the setting is exactly 1.
    ControlAs<CFontButton>(kIdcBold)->SetToggled(TheDesign().settings[kSettingBold] == 1);
    const int current = CurrentFaceButton(TheDesign().settings);
    ShowFaceChosen(current);
    if (current == kIdcOtherFace) {
        // The other face is loaded again from the design's name each visit. Missing fonts are
        // reported at most once per message in a run.
        m_pSheet->Fonts().CreateOther(TheDesign().otherFace);
        TellMissingFonts(m_pSheet->Fonts(), this);
    }
}

CLayoutFontStatic* CFontStepPage::Sample() const
{
    return ControlAs<CLayoutFontStatic>(m_nSampleId);
}

void CFontStepPage::ShowFaceChosen(int buttonId)
{
    // Exactly the matching button is toggled. An id that matches no entry unticks them all.
    for (const FaceButton& face : FaceButtons())
        ControlAs<CFontButton>(face.id)->SetToggled(face.id == buttonId);
}

void CFontStepPage::ShowColourChosen(int buttonId)
{
    for (std::size_t i = 0; i < kTextPaletteSize; ++i)
        ControlAs<CFontButton>(kPalette[i].buttonId)->SetToggled(kPalette[i].buttonId == buttonId);
}

void CFontStepPage::OnFace(int buttonId)
{
    ShowFaceChosen(buttonId);
    ChooseFaceButton(TheDesign().settings, buttonId);
    Sample()->update();
    RecordStep("書体");
}

// A cancelled choice goes back to the typeface the design had: clicking its button again.
void CFontStepPage::OnOtherFace()
{
    const int before = CurrentFaceButton(TheDesign().settings);
    ShowFaceChosen(kIdcOtherFace);
    CDlgOthers dialog(this, TheDesign().otherFace, m_pSheet->Fonts(), m_bOrvanel);
    if (dialog.exec() == 1) {
        ChooseOtherFace(TheDesign().settings);
    } else if (before != kIdcOtherFace && before != 0) {
        // Clicking runs OnFace, which stores that face again and records its own step before this
        // one.
        ControlAs<CFontButton>(before)->click();
    } else {
        // When there was no earlier face, or it was already the other face, only the toggled look
        // is restored.
        ShowFaceChosen(before);
    }
    Sample()->update();
    RecordStep("その他の書体");
}

void CFontStepPage::OnColour(int buttonId, int stringId)
{
    ShowColourChosen(buttonId);
    // The palette's string id, not the button id, becomes the text-colour setting.
    TheDesign().settings[kSettingTextColour] = stringId;
    Sample()->update();
    RecordStep("文字の色");
}

void CFontStepPage::OnBold()
{
    TheDesign().settings[kSettingBold] = ControlAs<CFontButton>(kIdcBold)->IsToggled() ? 1 : 0;
    Sample()->update();
    RecordStep("太字");
}

// The Orvanel page: the large sticker canvas, sample control kIdcSample and the orvanel flag set.
CPage300Dlg::CPage300Dlg(CWizardSheetDlg* sheet)
    : CFontStepPage(sheet, {kBmpFooterFont, 3, kIddOrvanelLayout, kIddOrvanelText, false}, kIdcSample,
                    kBmpCanvasStickerLarge, true)
{
}

// The Zolvi page: its own sample control and the plain sticker canvas.
CPage3000Dlg::CPage3000Dlg(CWizardSheetDlg* sheet)
    : CFontStepPage(sheet, {kBmpFooterFont, 3, 0, 0, false}, kIdcZolviFontSample, kBmpCanvasSticker, false)
{
}

// The layout pages of both kinds: arrangement buttons, the frame choice and the sample.
#include "design_page_fixture.h"

#include "controls/font_button.h"
#include "controls/image_button.h"
#include "format/load_formats.h"
#include "render/font_pool.h"
#include "res/artwork.h"
#include "res/resource_ids.h"
#include "text/line_break_setting.h"

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <filesystem>

namespace {

// One arrangement button on a layout page: its control id, the value it writes to the layout mode
// setting, and the artwork ids for its normal and chosen pictures. In every row below, the mode
// and the normal picture are the same number.
struct ArrangementCase {
    int buttonId;
    int mode;
    int picture;
    int chosenPicture;
};

// A sheet code that opens one kind of layout page, the id of that page's sample control, and the
// arrangement buttons that page carries.
struct KindCase {
    const char* code;
    int sampleId;
    std::vector<ArrangementCase> arrangements;
};

// The order inside each list matters to the first test. Each click's sample is compared with the
// samples of every earlier click, so every arrangement must draw differently from all the ones
// listed before it.
const KindCase kKinds[] = {
    {"M100AA00",
     kIdcSample,
     {{4022, 188, 188, 212}, {4023, 186, 186, 214}, {4020, 187, 187, 211}, {4021, 182, 182, 213}}},
    {"M011AA00",
     kIdcZolviLayoutSample,
     {{1027, 146, 146, 177},
      {1028, 147, 147, 176},
      {1029, 148, 148, 178},
      {1030, 149, 149, 179},
      {1025, 144, 144, 175},
      {1026, 145, 145, 174}}},
};

class LayoutPages : public DesignPageTest {};

TEST_F(LayoutPages, EachArrangementButtonStoresItsModeAndRepaintsTheSampleWithoutModifyingTheDesign)
{
    // Each kind starts from the sheet choice. BackToStart at the end of the loop returns there for
    // the next kind.
    for (const KindCase& kind : kKinds) {
        OpenPage(kind.code, 1);
        EXPECT_TRUE(Button(1127)->isVisible()) << "step 2 of the indicator";
        // One counter serves all the clicks of a kind. Each click is judged by the count taken
        // just before it, not by an absolute number.
        const PaintCounter paints(PageControl(kind.sampleId));
        std::vector<QImage> samples;
        for (const ArrangementCase& c : kind.arrangements) {
            const int paintsBefore = paints.count();
            ClickOnPage(c.buttonId);
            EXPECT_EQ(TheDesign().settings[kSettingLayoutMode], c.mode);
            // The buttons behave as one exclusive group: after a click, only the clicked button
            // reports chosen, and every other button in the list reports unchosen.
            for (const ArrangementCase& other : kind.arrangements)
                EXPECT_EQ(PageControlAs<CImageButton>(other.buttonId)->IsChosen(), other.buttonId == c.buttonId)
                    << c.mode << " / " << other.mode;
            EXPECT_GT(paints.count(), paintsBefore) << c.mode;
            const QImage sample = Shown(kind.sampleId);
            for (const QImage& earlier : samples)
                EXPECT_NE(sample, earlier) << "the sample of " << c.mode << " looks like an earlier one";
            samples.push_back(sample);
        }
        // The mode was written into the design's settings above, yet the design must still report
        // unmodified: choosing an arrangement does not count as a change.
        EXPECT_FALSE(IsModified(TheDesign(), Wizard()->m_nKind)) << kind.code;
        BackToStart();
    }
}

// The line-breaking box is the user's, not the design's: it shows and stores their setting, which
// outlives the program, and repaints the sample.
TEST_F(LayoutPages, LineBreakingBoxShowsAndStoresTheUsersChoiceWithoutModifyingTheDesign)
{
    for (const KindCase& kind : kKinds) {
        // The setting is reset before each kind, because the previous kind's click left it plain.
        // This way the box always starts ticked.
        SetUserLineBreaks(LineBreaks::kKinsoku);
        OpenPage(kind.code, 1);
        auto* box = PageControlAs<QCheckBox>(kIdcKinsoku);
        ASSERT_TRUE(box && box->isVisible()) << kind.code;
        EXPECT_EQ(box->text(), QStringLiteral("禁則処理・単語で改行"));
        EXPECT_TRUE(box->isChecked()) << kind.code;
        const PaintCounter paints(PageControl(kind.sampleId));
        ClickOnPage(kIdcKinsoku);
        EXPECT_EQ(UserLineBreaks(), LineBreaks::kPlain) << kind.code;
        EXPECT_GT(paints.count(), 0) << kind.code;
        // The choice must also reach the user-scope INI preferences, stored false under
        // layout/kinsoku.
        const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "velmaro", "preferences");
        EXPECT_EQ(stored.value("layout/kinsoku"), QVariant(false)) << kind.code;
        EXPECT_FALSE(IsModified(TheDesign(), Wizard()->m_nKind)) << kind.code;
        // Leaving the page and coming back to it shows that the page reads the stored user setting
        // again on each visit.
        PressBack();
        ClickSheet(kind.code);
        PressNext();
        EXPECT_FALSE(PageControlAs<QCheckBox>(kIdcKinsoku)->isChecked()) << kind.code;
        BackToStart();
    }
    // The setting outlives the test, so it is put back to kinsoku for whatever runs next.
    SetUserLineBreaks(LineBreaks::kKinsoku);
}

TEST_F(LayoutPages, EveryArrangementHasItsOwnPictureAndADifferentOneWhileChosen)
{
    std::vector<QImage> pictures;
    for (const KindCase& kind : kKinds)
        for (const ArrangementCase& c : kind.arrangements) {
            const QImage& normal = Artwork(c.picture);
            const QImage& chosen = Artwork(c.chosenPicture);
            ASSERT_FALSE(normal.isNull()) << c.picture;
            ASSERT_FALSE(chosen.isNull()) << c.chosenPicture;
            EXPECT_NE(normal, chosen) << c.mode;
            // Only normal pictures are collected. A chosen picture is compared with its own normal
            // picture, not with other arrangements' pictures.
            for (const QImage& other : pictures)
                EXPECT_NE(normal, other) << c.mode;
            pictures.push_back(normal);
        }
}

TEST_F(LayoutPages, AModeOfNoButtonLeavesEveryButtonUnchosen)
{
    NewDesign();
    ClickSheet("M100AA00");
    // 144 is the mode of a Zolvi arrangement (button 1025) and matches none of the four M100AA00
    // modes. It is set after the sheet is picked and before the page opens, so the page starts
    // with a mode that no button owns.
    TheDesign().settings[kSettingLayoutMode] = 144;
    PressNext();
    for (const ArrangementCase& c : kKinds[0].arrangements)
        EXPECT_FALSE(PageControlAs<CImageButton>(c.buttonId)->IsChosen()) << c.mode;
}

TEST_F(LayoutPages, UntickingAndTickingTheFrameBoxResetsAChosenColourToWhite)
{
    OpenPage("M100AA00", 1);
    CSealData2& sheet = TheDesign().orvanel;
    auto* frameColour = PageControlAs<CFontButton>(kIdcFrameColour);
    EXPECT_FALSE(PageControlAs<QCheckBox>(kIdcPrintFrame)->isChecked());
    EXPECT_FALSE(frameColour->isEnabled());

    // Ticking the box turns the frame on, starts it white, and enables the colour button.
    ClickOnPage(kIdcPrintFrame);
    EXPECT_EQ(sheet.m_bFrame, 1);
    EXPECT_EQ(sheet.m_crFrame, 0xFFFFFFu);
    ASSERT_TRUE(frameColour->isEnabled());

    bool noFrameOffered = true;
    // The handler must be armed before the click that opens the colour dialog. It records whether
    // the no-frame control is visible, then presses the dialog's button named 1040.
    const auto answer = ActOnNextModal([&noFrameOffered](QDialog& dialog) {
        noFrameOffered = dialog.findChild<QWidget*>(QString::number(kIdcNoFrame))->isVisible();
        dialog.findChild<QPushButton*>(QStringLiteral("1040"))->click();
    });
    // Captured while the frame is still white, this image is the baseline with no reddish pixels.
    const QImage white = Shown(kIdcSample);
    ClickOnPage(kIdcFrameColour);
    EXPECT_TRUE(answer->seen);
    EXPECT_EQ(answer->className, QStringLiteral("CDlgFontColor"));
    EXPECT_FALSE(noFrameOffered) << "the whole sheet has no 'no frame' choice";
    // The stored value 0x0000FF is what the sample draws as red.
    EXPECT_EQ(sheet.m_crFrame, 0x0000FFu);
    // The frame is a thin antialiased line: pinkish pixels count.
    EXPECT_GT(CountNear(Shown(kIdcSample), Qt::red, 120), 100) << "the sample shows a red frame";
    EXPECT_EQ(CountNear(white, Qt::red, 120), 0);

    // Unticking drops the chosen colour back to white and disables the colour button. Ticking
    // again therefore starts white, not red.
    ClickOnPage(kIdcPrintFrame);
    EXPECT_EQ(sheet.m_bFrame, 0);
    EXPECT_EQ(sheet.m_crFrame, 0xFFFFFFu);
    EXPECT_FALSE(frameColour->isEnabled());
    ClickOnPage(kIdcPrintFrame);
    EXPECT_EQ(sheet.m_bFrame, 1);
    EXPECT_EQ(sheet.m_crFrame, 0xFFFFFFu) << "a new tick starts white again";
    // m_bFrame ends at 1 after starting at 0, but frame clicks still leave the Orvanel design
    // unmodified.
    EXPECT_FALSE(IsModified(TheDesign(), kKindOrvanel));
}

// A Zolvi sheet code and whether its layout page shows the frame controls.
struct ZolviFrameCase {
    const char* code;
    bool framed;
};

TEST_F(LayoutPages, ZolviFrameControlsOnlyForTheFourFrameProductsWhileTheSettingStays)
{
    const ZolviFrameCase cases[] = {{"M011AA00", true}, {"M013AA00", true}, {"M000AA00", false}, {"M002AA00", false}};
    const int controls[] = {kIdcPrintFrame, kIdcFrameColour, kIdcFrameCaption, kIdcZolviFrameWarning, kIdcColourHint};
    for (const ZolviFrameCase& c : cases) {
        NewDesign();
        ClickSheet(c.code);
        // Set after the sheet is chosen but before the page opens, so the page meets an
        // already-set frame flag.
        TheDesign().zolvi.m_bFrame = 1;  // as an earlier sheet left it
        PressNext();
        ASSERT_EQ(ActiveId(), kIddZolviLayout);
        for (int id : controls) {
            EXPECT_EQ(PageControl(id)->isVisible(), c.framed) << c.code << " control " << id;
        }
        EXPECT_EQ(PageControlAs<QCheckBox>(kIdcPrintFrame)->isChecked(), c.framed) << c.code;
        if (c.framed) {
            EXPECT_TRUE(PageControl(kIdcFrameColour)->isEnabled()) << c.code;
        }
        // On the unframed sheets the controls are hidden, but the flag is not cleared.
        EXPECT_EQ(TheDesign().zolvi.m_bFrame, 1) << c.code;
        BackToStart();
    }
}

TEST_F(LayoutPages, TheOrvanelPageMakesFontsOnceTheZolviPageOnEveryVisit)
{
    // Released first, so the Orvanel page has to create the fonts itself. After that, Version
    // shows whether a visit rebuilt them.
    Wizard()->Fonts().Release();
    OpenPage("M100AA00", 1);
    EXPECT_EQ(Wizard()->Fonts().m_bCreated, 1);
    const auto afterFirst = Wizard()->Fonts().Version();
    PressBack();
    ClickSheet("M100AA00");
    PressNext();
    EXPECT_EQ(Wizard()->Fonts().Version(), afterFirst);

    PressBack();
    ClickSheet("M011AA00");
    PressNext();
    const auto zolviFirst = Wizard()->Fonts().Version();
    EXPECT_GT(zolviFirst, afterFirst);
    // Next and then Back re-enter the Zolvi page, which bumps Version again. The Orvanel revisit
    // above left it unchanged.
    PressNext();
    PressBack();
    EXPECT_GT(Wizard()->Fonts().Version(), zolviFirst);
}

TEST_F(LayoutPages, AMissingDataFolderIsReportedAndTheStepStaysUnlit)
{
    NewDesign();
    ClickSheet("M011AA00");
    // The data directory is deleted after the sheet is chosen, so the failure shows up when the
    // layout page is entered.
    std::filesystem::remove_all(std::filesystem::u8path(Wizard()->m_catalog.dataDir));
    // The Ok answer is armed before PressNext, so the message box is dismissed and its text
    // captured.
    const auto answer = AnswerNextModal(QMessageBox::Ok);
    PressNext();
    EXPECT_TRUE(answer->seen);
    EXPECT_EQ(answer->text.toStdString(), MissingPathMessage(Wizard()->m_catalog.dataDir));
    // Button 1127 is the control the first test expects visible as step 2 of the indicator.
    EXPECT_FALSE(Button(1127)->isVisible());
}

}  // namespace

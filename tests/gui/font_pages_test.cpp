// The typeface and colour pages of both kinds.
#include "design_page_fixture.h"

#include "controls/font_button.h"
#include "platform/cp932.h"
#include "render/font_pool.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "text/line_break_setting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSettings>
#include <QTest>

namespace {

// The seven typeface buttons that act as one choice. ExpectOnlyFaceChosen checks all of them, and
// 3039 is the one that shows a face picked in the other-typeface dialog.
constexpr int kFaceButtons[] = {3034, 3033, 3035, 3036, 3037, 3038, 3039};

class FontPages : public DesignPageTest {
protected:
    // Passes only when `chosen` is the single toggled button among kFaceButtons; each failure
    // names the button id that disagrees.
    void ExpectOnlyFaceChosen(int chosen) const
    {
        for (int id : kFaceButtons)
            EXPECT_EQ(PageControlAs<CFontButton>(id)->IsToggled(), id == chosen) << "button " << id;
    }
    void ExpectOnlyColourChosen(int chosen) const
    {
        // Searches the whole id range because the colour buttons are not listed. Ids with no
        // CFontButton on the page give null and are skipped, so passing 0 expects every colour
        // button to be untoggled.
        for (int id = 1039; id <= 1055; ++id) {
            if (auto* button = PageControlAs<CFontButton>(id)) {
                EXPECT_EQ(button->IsToggled(), id == chosen) << "button " << id;
            }
        }
    }
    // Picks `face` in the other-typeface dialog and confirms it.
    void ChooseOtherFace(const QString& face)
    {
        // The handler has to be registered before the click, because the dialog runs modally
        // inside ClickOnPage; `seen` then proves a dialog actually came up.
        const auto answer = ActOnNextModal([face](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QString::number(kIdcFaceList));
            list->setCurrentIndex(list->findText(face));
            dialog.findChild<QPushButton*>(QString::number(kIdOk))->click();
        });
        ClickOnPage(kIdcOtherFace);
        ASSERT_TRUE(answer->seen);
    }
    void CancelOtherFace()
    {
        // Rejects the next dialog. The class-name check makes sure the rejected dialog was the
        // other-typeface dialog and not some other question.
        const auto answer = AnswerNextModal(QDialog::Rejected);
        ClickOnPage(kIdcOtherFace);
        ASSERT_TRUE(answer->seen);
        EXPECT_EQ(answer->className, QStringLiteral("CDlgOthers"));
    }
};

// Holds the button clicked and the three settings expected right after the click.
struct FaceCase {
    int button;
    int japaneseFace;
    int latinFace;
    int latin;
};

TEST_F(FontPages, EachTypefaceButtonStoresItsFaceAndShowsItselfChosen)
{
    // Cases run in order, and the Latin face carries over. 3038 sets Latin face 3; the Japanese
    // buttons 3033 and 3034 then keep that 3, changing only the Japanese face and setting the
    // Latin sample to 0.
    const FaceCase cases[] = {{3035, 0, 0, 1}, {3036, 0, 1, 1}, {3037, 0, 2, 1},
                              {3038, 0, 3, 1}, {3033, 1, 3, 0}, {3034, 0, 3, 0}};
    // Each code runs the page once, from the start page, so the same buttons are checked for both
    // design kinds.
    for (const char* code : {"M100AA00", "M011AA00"}) {
        OpenPage(code, 2);
        EXPECT_TRUE(Button(1129)->isVisible()) << "step 3 of the indicator";
        // A freshly opened page shows 3034 as the chosen face.
        ExpectOnlyFaceChosen(3034);
        for (const FaceCase& c : cases) {
            ClickOnPage(c.button);
            EXPECT_EQ(TheDesign().settings[kSettingJapaneseFace], c.japaneseFace) << c.button;
            EXPECT_EQ(TheDesign().settings[kSettingLatinFace], c.latinFace) << c.button;
            EXPECT_EQ(TheDesign().settings[kSettingLatinSample], c.latin) << c.button;
            ExpectOnlyFaceChosen(c.button);
        }
        // Even after all the clicks, the design must not count as modified for its kind.
        EXPECT_FALSE(IsModified(TheDesign(), Wizard()->m_nKind));
        BackToStart();
    }
}

// The typeface page's line-breaking box is the user's setting, as on the layout page: it shows it,
// a click or Space stores it at once and repaints the sample, its whole caption shows with nothing
// drawn over it, and the design stays unmodified.
TEST_F(FontPages, LineBreakingBoxShowsAndStoresTheUsersChoice)
{
    // Starts from kinsoku so the first click turns it off. The setting lives in the process's
    // preference store, so it is reset at the end for the tests that follow.
    SetUserLineBreaks(LineBreaks::kKinsoku);
    OpenPage("M100AA00", 2);
    auto* box = PageControlAs<QCheckBox>(kIdcKinsoku);
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_TRUE(box->isChecked());
    // If the box is narrower than its size hint, part of the caption is hidden.
    EXPECT_GE(box->width(), box->sizeHint().width()) << "the caption is cut off";
    // Later children are painted over earlier ones, so only the visible siblings after the box
    // could cover it. None of them may intersect its geometry.
    const QObjectList siblings = box->parentWidget()->children();
    for (auto above = siblings.begin() + siblings.indexOf(box) + 1; above != siblings.end(); ++above) {
        const auto* widget = qobject_cast<const QWidget*>(*above);
        if (widget && widget->isVisible()) {
            EXPECT_FALSE(widget->geometry().intersects(box->geometry())) << widget->objectName().toStdString();
        }
    }

    // Builds a new QSettings on each call, so each check reads what the preference store holds at
    // that moment.
    const auto stored = [] {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "velmaro", "preferences").value("layout/kinsoku");
    };
    // Created before the click, so only repaints caused by the click are counted.
    const PaintCounter paints(PageControl(kIdcSample));
    ClickOnPage(kIdcKinsoku);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(UserLineBreaks(), LineBreaks::kPlain);
    EXPECT_EQ(stored(), QVariant(false));
    EXPECT_GT(paints.count(), 0);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    // Lets the queued handling of the key press finish before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(stored(), QVariant(true));
    // The third toggle leaves the box unchecked (kinsoku → plain → kinsoku → plain), and the
    // layout page must then show it unchecked.
    ClickOnPage(kIdcKinsoku);
    EXPECT_FALSE(IsModified(TheDesign(), Wizard()->m_nKind));

    // The layout page shows what was stored here.
    PressBack();
    EXPECT_FALSE(PageControlAs<QCheckBox>(kIdcKinsoku)->isChecked());
    BackToStart();
    SetUserLineBreaks(LineBreaks::kKinsoku);
}

TEST_F(FontPages, CancellingTheOtherTypefaceKeepsTheLatinFaceThatWasCurrent)
{
    OpenPage("M100AA00", 2);
    // 3036 sets Latin face 1 and Latin sample 1 (see the cases table); cancelling the dialog must
    // leave both as they are.
    ClickOnPage(3036);
    CancelOtherFace();
    EXPECT_EQ(TheDesign().settings[kSettingLatinSample], 1);
    EXPECT_EQ(TheDesign().settings[kSettingLatinFace], 1);
    ExpectOnlyFaceChosen(3036);
}

TEST_F(FontPages, ConfirmedOtherTypefaceIsLoadedAndACancelLaterKeepsIt)
{
    OpenPage("M011AA00", 2);
    ChooseOtherFace(QStringLiteral("IPAMincho"));
    EXPECT_EQ(TheDesign().settings[kSettingJapaneseFace], 2);
    EXPECT_EQ(TheDesign().settings[kSettingLatinSample], 0);
    // The face name is stored in CP932, so the expected value is converted from UTF-8 before
    // comparing.
    EXPECT_EQ(TheDesign().otherFace, cp932::FromUtf8("IPAMincho"));
    // A non-null font means the chosen face is actually loaded for the sample, not just stored.
    EXPECT_NE(Wizard()->Fonts().Japanese(2, false), nullptr);
    ExpectOnlyFaceChosen(3039);

    CancelOtherFace();
    EXPECT_EQ(TheDesign().settings[kSettingJapaneseFace], 2);
    EXPECT_EQ(TheDesign().otherFace, cp932::FromUtf8("IPAMincho"));
    ExpectOnlyFaceChosen(3039);

    // Coming back to the page loads the face again for its sample.
    Wizard()->Fonts().ReleaseOther();
    PressBack();
    PressNext();
    ExpectOnlyFaceChosen(3039);
    EXPECT_NE(Wizard()->Fonts().Japanese(2, false), nullptr);
}

struct ColourCase {
    int textColour;
    int button;  // 0: none
};

TEST_F(FontPages, TheDesignTextColourChoosesItsButton)
{
    // The first four text colours each map to their own button, and 118 maps to none. 0x636363 and
    // 5, which have no button of their own, fall back to 1039.
    const ColourCase cases[] = {{102, 1039}, {117, 1051}, {111, 1054}, {108, 1053},
                                {118, 0},    {0x636363, 1039}, {5, 1039}};
    OpenPage("M100AA00", 1);
    for (const ColourCase& c : cases) {
        // The value is written while page 1 is shown, so PressNext builds page 2 from it;
        // PressBack returns to page 1 for the next case.
        TheDesign().settings[kSettingTextColour] = c.textColour;
        PressNext();
        ExpectOnlyColourChosen(c.button);
        PressBack();
    }
}

TEST_F(FontPages, AColourClickStoresItsStringIdAndTheSampleShowsIt)
{
    OpenPage("M100AA00", 2);
    // Taken before the click: that sample has no near-red pixels, while after 1040 is clicked more
    // than 20 are red.
    const QImage black = Shown(kIdcSample);
    ClickOnPage(1040);
    EXPECT_EQ(TheDesign().settings[kSettingTextColour], 103);
    ExpectOnlyColourChosen(1040);
    const QImage red = Shown(kIdcSample);
    EXPECT_GT(CountNear(red, Qt::red), 20);
    EXPECT_EQ(CountNear(black, Qt::red), 0);
}

TEST_F(FontPages, TheBoldToggleSurvivesLeavingAndComingBack)
{
    for (const char* code : {"M100AA00", "M011AA00"}) {
        OpenPage(code, 2);
        // The sample control has a different id for each kind.
        const int sampleId = Wizard()->m_nKind == kKindOrvanel ? kIdcSample : kIdcZolviFontSample;
        const QImage plain = Shown(sampleId);
        ClickOnPage(kIdcBold);
        EXPECT_EQ(TheDesign().settings[kSettingBold], 1);
        EXPECT_NE(Shown(sampleId), plain);
        // Leaving the page and coming back rebuilds it, so the toggle state must come from the
        // stored setting.
        PressBack();
        PressNext();
        EXPECT_TRUE(PageControlAs<CFontButton>(kIdcBold)->IsToggled()) << code;
        ClickOnPage(kIdcBold);
        EXPECT_EQ(TheDesign().settings[kSettingBold], 0);
        EXPECT_FALSE(PageControlAs<CFontButton>(kIdcBold)->IsToggled());
        BackToStart();
    }
}

}  // namespace

// The colour palette dialog and the other-typeface dialog with its list of vertical faces.
#include "controls/font_button.h"
#include "controls/font_static.h"
#include "pages/font_colour_dialog.h"
#include "pages/other_faces_dialog.h"
#include "pages/vertical_faces.h"
#include "platform/cp932.h"
#include "render/font_pool.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/wizard_sheet.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Frame value the tests use where no frame colour is set; it differs from 0xFFFFFE, which the
// no-frame button shows and stores.
constexpr std::uint32_t kUnset = 0xFFFFFF;

// A wizard of a design kind with three stickers, the second one current, and a page in it.
class ColourDialog : public ::testing::Test {
protected:
    // Run again by the table tests for each case: the wizard's design starts afresh.
    void SetUp() override
    {
        // Resetting first lets a table test rerun SetUp and drop what the last case stored;
        // sticker 1 is current on both sheets, with three orvanel and four zolvi stickers.
        TheDesign() = Design{};
        for (SealDataCommon* sheet :
             {static_cast<SealDataCommon*>(&TheDesign().orvanel), static_cast<SealDataCommon*>(&TheDesign().zolvi)})
            sheet->m_nCurPiece = 1;
        TheDesign().orvanel.m_pieces.resize(3);
        TheDesign().zolvi.m_pieces.resize(4);
        m_wizard.m_nKind = kKindOrvanel;
    }
    Design& TheDesign() { return m_wizard.m_design; }

    static std::vector<int> Chosen(const CDlgFontColor& dialog)
    {
        std::vector<int> chosen;
        // Scans every id from the first colour to the no-frame button, skips ids that are no
        // CFontButton, and keeps the toggled ones in id order.
        for (int id = kIdcFirstColour; id <= kIdcNoFrame; ++id)
            if (auto* button = dialog.ControlAs<CFontButton>(id); button && button->IsToggled())
                chosen.push_back(id);
        return chosen;
    }
    // Clicks `buttonId` once the dialog runs; its result.
    static int ClickIn(CDlgFontColor& dialog, int buttonId)
    {
        // A zero timer queues the click to run inside exec's event loop, so exec returns the code
        // the click closes the dialog with.
        QTimer::singleShot(0, &dialog, [&dialog, buttonId] {
            QTest::mouseClick(dialog.ControlAs<QPushButton>(buttonId), Qt::LeftButton);
        });
        return dialog.exec();
    }
    SealPiece& Sticker() { return TheDesign().orvanel.m_pieces[1]; }

    CFontPool m_fonts;
    // Members start in declaration order, so the font pool exists before the wizard takes it and
    // the page is made after its parent.
    CWizardSheetDlg m_wizard{0, m_fonts};
    QWidget m_page{&m_wizard};
};

struct ModeCase {
    bool textMode;
    bool wholeSheet;
    const char* caption;
    bool noFrameShown;
};

TEST_F(ColourDialog, OnlyTheStickerFrameModeOffersNoFrame)
{
    // Only frame mode for one sticker shows the no-frame button and its hint; the title follows
    // text or frame mode alone, and the button keeps its caption even while hidden.
    const ModeCase cases[] = {{true, true, "文字の色を変える", false},
                              {true, false, "文字の色を変える", false},
                              {false, true, "枠の色を変える", false},
                              {false, false, "枠の色を変える", true}};
    for (const ModeCase& c : cases) {
        CDlgFontColor dialog(TheDesign(), c.textMode, c.wholeSheet, &m_page);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.Control(kIdcNoFrame)->isVisible(), c.noFrameShown) << c.textMode << c.wholeSheet;
        EXPECT_EQ(dialog.Control(kIdcNoFrameHint)->isVisible(), c.noFrameShown) << c.textMode << c.wholeSheet;
        EXPECT_EQ(dialog.ControlAs<CFontButton>(kIdcNoFrame)->Caption(), QStringLiteral("枠無"));
    }
}

TEST_F(ColourDialog, EveryButtonShowsTheColourOfItsStringId)
{
    CDlgFontColor dialog(TheDesign(), true, true, &m_page);
    // Checks the first, a middle and the last colour button and the no-frame button by the colour
    // each shows.
    EXPECT_EQ(dialog.ControlAs<CFontButton>(1040)->CurrentFaceColour(), QColor(Qt::red));
    EXPECT_EQ(dialog.ControlAs<CFontButton>(1047)->CurrentFaceColour(), ColourFromRef(0xAA00AA));
    EXPECT_EQ(dialog.ControlAs<CFontButton>(1054)->CurrentFaceColour(), ColourFromRef(0x800000));
    EXPECT_EQ(dialog.ControlAs<CFontButton>(kIdcNoFrame)->CurrentFaceColour(), ColourFromRef(0xFFFFFE));
}

struct CurrentCase {
    bool textMode;
    bool wholeSheet;
    int textColour;         // the design's or the sticker's, by mode
    std::uint32_t frame;    // the sheet's or the sticker's, by mode
    std::vector<int> chosen;
};

TEST_F(ColourDialog, TheButtonOfTheCurrentValueIsChosen)
{
    // Each case gives the value the mode reads and the button that must be toggled; a value
    // matching no button, such as 0x636363 or 0x123456, leaves none toggled.
    const CurrentCase cases[] = {
        {true, true, 116, kUnset, {1047}},
        {true, false, 108, kUnset, {1053}},
        {true, false, 0x636363, kUnset, {}},
        {false, true, 102, 0x808080, {1055}},
        {false, true, 102, kUnset, {}},
        {false, false, 102, 0xFFFFFE, {kIdcNoFrame}},
        {false, false, 102, kUnset, {}},
        {false, false, 102, 0x123456, {}},
    };
    for (const CurrentCase& c : cases) {
        // Case values go to the whole-sheet or the sticker targets by wholeSheet, and the other
        // targets get a fresh design's values, so only the mode's own target decides what is
        // toggled.
        TheDesign().settings[kSettingTextColour] = c.wholeSheet ? c.textColour : 102;
        Sticker().m_nTextColour = c.wholeSheet ? 0x636363 : c.textColour;
        TheDesign().orvanel.m_crFrame = c.wholeSheet ? c.frame : kUnset;
        Sticker().m_crFrame = c.wholeSheet ? kUnset : c.frame;
        const CDlgFontColor dialog(TheDesign(), c.textMode, c.wholeSheet, &m_page);
        EXPECT_EQ(Chosen(dialog), c.chosen) << c.textMode << c.wholeSheet << " " << c.textColour << " " << c.frame;
    }
}

struct StoreCase {
    int kind;
    bool textMode;
    bool wholeSheet;
    int button;
};

TEST_F(ColourDialog, AClickStoresIntoTheTargetOfItsModeAndCloses)
{
    const StoreCase cases[] = {{kKindOrvanel, true, true, 1042},   {kKindOrvanel, true, false, 1042},
                               {kKindOrvanel, false, true, 1042},  {kKindOrvanel, false, false, 1042},
                               {kKindOrvanel, false, false, kIdcNoFrame}, {kKindZolvi, false, false, kIdcNoFrame},
                               {kKindZolvi, true, false, 1054},    {kKindZolvi, false, true, 1054}};
    for (const StoreCase& c : cases) {
        // Rerun because the previous case's click stored its colour in the shared design.
        SetUp();
        m_wizard.m_nKind = c.kind;
        CDlgFontColor dialog(TheDesign(), c.textMode, c.wholeSheet, &m_page);
        // A colour click accepts with 1 and leaves just that button toggled.
        EXPECT_EQ(ClickIn(dialog, c.button), 1);
        EXPECT_EQ(Chosen(dialog), std::vector<int>{c.button});

        // Frame mode stores a colour value, 0xFFFFFE for no frame, 0x000080 for 1042, 0x800000 for
        // 1054, while text mode stores the string id, 106 or 111.
        const std::uint32_t colour = c.button == kIdcNoFrame ? 0xFFFFFE : c.button == 1042 ? 0x000080 : 0x800000;
        const int stringId = c.button == 1042 ? 106 : 111;
        SealDataCommon& sheet = c.kind == kKindOrvanel ? static_cast<SealDataCommon&>(TheDesign().orvanel)
                                                       : static_cast<SealDataCommon&>(TheDesign().zolvi);
        SealPiece& sticker = c.kind == kKindOrvanel ? TheDesign().orvanel.m_pieces[1] : TheDesign().zolvi.m_pieces[1];
        // Only one of the four targets, picked by text or frame mode and by whole sheet or
        // sticker, takes the value; the other three keep a fresh design's values.
        EXPECT_EQ(TheDesign().settings[kSettingTextColour], c.textMode && c.wholeSheet ? stringId : 102);
        EXPECT_EQ(sticker.m_nTextColour, c.textMode && !c.wholeSheet ? stringId : 0x636363);
        EXPECT_EQ(sheet.m_crFrame, !c.textMode && c.wholeSheet ? colour : kUnset);
        EXPECT_EQ(sticker.m_crFrame, !c.textMode && !c.wholeSheet ? colour : kUnset);
        // The dialog leaves the sheet's modified flag at 0.
        EXPECT_EQ(sheet.m_bModified, 0);
    }
}

TEST_F(ColourDialog, CancelChangesNothingAndAStickerOutOfRangeIsLeftAlone)
{
    CDlgFontColor cancelled(TheDesign(), false, false, &m_page);
    EXPECT_EQ(ClickIn(cancelled, kIdCancel), QDialog::Rejected);
    EXPECT_EQ(Sticker().m_crFrame, kUnset);

    // Current sticker 7 lies beyond the three stickers: no button is toggled, a click still closes
    // with 1, and no sticker's text colour changes.
    TheDesign().orvanel.m_nCurPiece = 7;
    CDlgFontColor outside(TheDesign(), true, false, &m_page);
    EXPECT_TRUE(Chosen(outside).empty());
    EXPECT_EQ(ClickIn(outside, 1040), 1);
    for (const SealPiece& piece : TheDesign().orvanel.m_pieces)
        EXPECT_EQ(piece.m_nTextColour, 0x636363);
}

// The hint would not fit at its starting size; it shrinks until it keeps 5 pixels each side.
TEST_F(ColourDialog, TheNoFrameHintShrinksToFitItsLabel)
{
    CDlgFontColor dialog(TheDesign(), false, false, &m_page);
    dialog.show();
    auto* hint = dialog.ControlAs<CFontStatic>(kIdcNoFrameHint);
    // Precondition: at caption size 12 the text is at least as wide as the label less 10 pixels,
    // so the hint has to shrink.
    ASSERT_GE(QFontMetrics(CaptionFont(12)).horizontalAdvance(hint->Text()), hint->width() - 10);
    const QImage shown = hint->grab().toImage();
    int left = shown.width(), right = -1;
    // Pixels with grey below 100 mark the drawn text; their leftmost and rightmost columns must
    // keep a margin from each edge.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "the hint shows";
    EXPECT_GE(left, 4);
    EXPECT_LE(right, shown.width() - 5);
}

struct NameCase {
    const char* name;
    bool offered;
};

TEST(VerticalFaces, TheSystemFacesAndTwoSpecialFacesAreNeverOffered)
{
    // Matching is exact and case-sensitive: "edit" and "OCR-B" are left out but "Edit" and "OCR-B
    // 10" are offered, and the full-width MS names are left out too.
    const NameCase cases[] = {{"ＭＳ 明朝", false},   {"ＭＳ Ｐゴシック", false}, {"MS UI Gothic", false},
                              {"MSGothic", false},     {"edit", false},           {"OCR-B", false},
                              {"Edit", true},          {"OCR-B 10", true},        {"IPAGothic", true},
                              {"Noto Sans CJK JP", true}};
    for (const NameCase& c : cases)
        EXPECT_EQ(IsOfferedFaceName(QString::fromUtf8(c.name)), c.offered) << c.name;
}

TEST(VerticalFaces, FacesWithoutVerticalFormsOrNotInstalledAreLeftOut)
{
    // Depends on the fonts installed where the tests run: IPAMincho must have vertical forms,
    // DejaVu Sans none, and an empty raw font counts as none.
    EXPECT_TRUE(HasVerticalForms(QRawFont::fromFont(QFont(QStringLiteral("IPAMincho")))));
    EXPECT_FALSE(HasVerticalForms(QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")))));
    EXPECT_FALSE(HasVerticalForms(QRawFont()));
    const QStringList candidates = {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"),
                                    QStringLiteral("Liberation Serif"), QStringLiteral("No Such Face"),
                                    QStringLiteral("Noto Serif CJK JP")};
    const QStringList expected = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Serif CJK JP")};
    // The candidates' order is kept; faces without vertical forms and a name that is not installed
    // are dropped.
    EXPECT_EQ(VerticalFaces(candidates), expected);
    EXPECT_TRUE(InstalledVerticalFaces().contains(QStringLiteral("IPAMincho")));
}

class OtherFaces : public ::testing::Test {
protected:
    static QComboBox* List(const CDlgOthers& dialog) { return dialog.ControlAs<QComboBox>(kIdcFaceList); }

    // Passed by reference to each dialog, which reads the previous face from it and writes the
    // chosen face back on OK.
    std::string m_otherFace;
    CFontPool m_fonts;
};

struct ReselectCase {
    const char* previous;
    const char* selected;
};

TEST_F(OtherFaces, TheFaceChosenLastIsSelectedAgainWhileItIsOffered)
{
    const QStringList faces = {QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")};
    // A previous face still in the list is selected again; an empty or vanished one falls back to
    // the first face.
    const ReselectCase cases[] = {{"IPAMincho", "IPAMincho"}, {"", "IPAGothic"}, {"Gone Face", "IPAGothic"}};
    for (const ReselectCase& c : cases) {
        m_otherFace = cp932::FromUtf8(c.previous);
        CDlgOthers dialog(nullptr, m_otherFace, m_fonts, true);
        dialog.FillFaces(faces);
        EXPECT_EQ(List(dialog)->currentText().toStdString(), c.selected) << c.previous;
        EXPECT_EQ(dialog.ChosenFace().toStdString(), c.selected) << c.previous;
        EXPECT_EQ(dialog.ControlAs<CFontStatic>(kIdcFaceSample)->Text(), QString::fromUtf8("サンプル書体あいABｱｲ"));
    }
}

TEST_F(OtherFaces, OkLoadsTheSelectedFaceIntoTheFontPool)
{
    CDlgOthers dialog(nullptr, m_otherFace, m_fonts, false);
    dialog.FillFaces({QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")});
    List(dialog)->setCurrentIndex(1);
    EXPECT_EQ(dialog.ChosenFace(), QStringLiteral("IPAMincho"));
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.ControlAs<QPushButton>(kIdOk)->click(); });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(m_otherFace, "IPAMincho");
    // After OK the chosen name is stored and the pool hands out a Japanese font.
    ASSERT_NE(m_fonts.Japanese(2, false), nullptr);
}

TEST_F(OtherFaces, EscapeChangesNothingAndAnEmptyListCannotBeConfirmed)
{
    m_otherFace = "IPAGothic";
    CDlgOthers dialog(nullptr, m_otherFace, m_fonts, true);
    // Escape closes with 0 and leaves the stored face alone; filling an empty list afterwards
    // disables OK.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(m_otherFace, "IPAGothic");

    dialog.FillFaces({});
    EXPECT_FALSE(dialog.Control(kIdOk)->isEnabled());
    EXPECT_EQ(List(dialog)->count(), 0);
}

}  // namespace

// The print pages in the running wizard: the offsets' arrows, their edits and the frame that moves
// with them, and the print and save buttons that refuse while a text does not fit.
#include "pages2_fixture.h"

#include "controls/num_spin_ctrl.h"
#include "design/print_offsets.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class PrintStepPageTest : public TextPrintTest {
protected:
    void TearDown() override
    {
        // The offsets are reset before the base teardown, so a value set here does not reach the
        // next test.
        TheDesign().offsets = {};
        TextPrintTest::TearDown();
    }
    // The vertical offset's ▲ or ▼, the horizontal one's ▶ or ◀ (`up`: ▲ or ▶).
    QToolButton* Arrow(bool vertical, bool up) const
    {
        // The arrow buttons are found by object name among the children of the offset spin.
        const char* name = vertical ? (up ? "up" : "down") : (up ? "right" : "left");
        return PrintPage()->OffsetSpin(vertical)->findChild<QToolButton*>(name);
    }
    void ClickArrow(bool vertical, bool up, int times)
    {
        QToolButton* arrow = Arrow(vertical, up);
        ASSERT_NE(arrow, nullptr);
        for (int i = 0; i < times; ++i)
            ClickControl(arrow);
    }
    QRect SheetPicture() const
    {
        // The sheet picture has a different control id on the Zolvi and Orvanel print pages.
        const int id = Wizard()->m_nKind == kKindZolvi ? kIdcZolviSheet : kIdcOrvanelSheet;
        return PrintPage()->Control(id)->geometry();
    }
    // Print and save must always agree, so a mismatch fails the test here and only the print state
    // is returned.
    bool OutputEnabled() const
    {
        const bool print = PrintPage()->Control(kIdcPrint)->isEnabled();
        EXPECT_EQ(PrintPage()->Control(kIdcSaveDesign)->isEnabled(), print);
        return print;
    }
};

// Each click is 0.1 mm. Five clicks show 0.5 and store 50, and the frame, one pixel wider than the
// picture on each side, moves 5 pixels down.
TEST_F(PrintStepPageTest, FiveIncrementsShowHalfAMillimetreStoreFiftyAndMoveTheFrameDown)
{
    GoToTextPage("M100AA00");
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    ASSERT_EQ(ActiveId(), kIddOrvanelPrint);
    EXPECT_EQ(PrintPage()->OffsetEdit(true)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(PrintPage()->OffsetFrame(), SheetPicture().adjusted(-1, -1, 1, 1));

    ClickArrow(true, true, 5);
    EXPECT_EQ(PrintPage()->OffsetEdit(true)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(TheDesign().offsets.dy, 50);
    EXPECT_EQ(PrintPage()->OffsetFrame(), SheetPicture().adjusted(-1, -1, 1, 1).translated(0, 5));

    // Three clicks on ▶ store dx 30, and the frame moves 3 pixels to the left.
    ClickArrow(false, true, 3);
    EXPECT_EQ(PrintPage()->OffsetEdit(false)->text(), QStringLiteral("0.3"));
    EXPECT_EQ(TheDesign().offsets.dx, 30);
    EXPECT_EQ(PrintPage()->OffsetFrame(), SheetPicture().adjusted(-1, -1, 1, 1).translated(-3, 5));

    // Six clicks on ◀ from 0.3 mm pass zero and reach -0.3 mm, which is stored as -30.
    ClickArrow(false, false, 6);
    EXPECT_EQ(PrintPage()->OffsetEdit(false)->text(), QStringLiteral("-0.3"));
    EXPECT_EQ(TheDesign().offsets.dx, -30);
}

TEST_F(PrintStepPageTest, TheArrowsPointTheWayThePrintMoves)
{
    GoToTextPage("M100AA00");
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    struct ArrowCase {
        bool vertical;
        bool up;
        Qt::ArrowType type;
    };
    const ArrowCase cases[] = {{true, true, Qt::UpArrow},
                               {true, false, Qt::DownArrow},
                               {false, true, Qt::RightArrow},
                               {false, false, Qt::LeftArrow}};
    for (const ArrowCase& c : cases) {
        ASSERT_NE(Arrow(c.vertical, c.up), nullptr);
        EXPECT_EQ(Arrow(c.vertical, c.up)->arrowType(), c.type);
    }
    // ▲ above ▼; ◀ and ▶ side by side in one row, ◀ on the left.
    EXPECT_LT(Arrow(true, true)->geometry().bottom(), Arrow(true, false)->geometry().top());
    const QRect left = Arrow(false, false)->geometry(), right = Arrow(false, true)->geometry();
    EXPECT_EQ(left.top(), right.top());
    EXPECT_LT(left.right(), right.left());
    EXPECT_GT(right.width(), 10);
    ClickArrow(false, false, 2);
    EXPECT_EQ(TheDesign().offsets.dx, -20) << "◀ moves the print left";
}

TEST_F(PrintStepPageTest, TheOffsetsStopAtFiveMillimetresAndStayForTheOtherKind)
{
    GoToTextPage("M100AA00");
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    // 55 clicks would reach 5.5 mm, but the offset stops at 5.0 mm, which is stored as 500. The 52
    // clicks on ◀ stop at -5.0 in the same way.
    ClickArrow(true, true, 55);
    EXPECT_EQ(PrintPage()->OffsetEdit(true)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(TheDesign().offsets.dy, 500);
    ClickArrow(false, false, 52);
    EXPECT_EQ(PrintPage()->OffsetEdit(false)->text(), QStringLiteral("-5.0"));
    EXPECT_EQ(TheDesign().offsets.dx, -500);

    // After the wizard restarts with a Zolvi sheet, its print page shows the same offsets, so they
    // are not kept per kind.
    Wizard()->OnInitDialog();
    GoToTextPage("M011AA00");
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    ASSERT_EQ(ActiveId(), kIddZolviPrint);
    EXPECT_EQ(PrintPage()->OffsetEdit(true)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(PrintPage()->OffsetEdit(false)->text(), QStringLiteral("-5.0"));
}

TEST_F(PrintStepPageTest, PrintAndSaveAreRefusedWhileAnyStickerOverflowsEvenABackPart)
{
    struct OverflowCase {
        const char* code;
        int layout;  // 0: the sheet's own
        int overflowing;
    };
    // Each case names a sheet, a layout mode (0 keeps the sheet's own) and the sticker that is
    // made to overflow.
    const OverflowCase cases[] = {{"M100AA00", 0, 5}, {"M011AA00", 145, 3}};
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.code);
        Wizard()->OnInitDialog();
        GoToTextPage(c.code);
        if (c.layout)
            TheDesign().settings[kSettingLayoutMode] = c.layout;
        Piece(0).m_strText = "fits";
        // Going back and then forward twice re-enters the text page and then reaches the print
        // page with the new text laid out.
        PressBack();
        PressNext();
        PressNext();
        EXPECT_TRUE(OutputEnabled());

        PressBack();
        // 1000 'W's cannot fit. The overflow flag becomes -1, and print and save are both
        // disabled.
        Piece(c.overflowing).m_strText = std::string(1000, 'W');
        PressNext();
        EXPECT_EQ(Piece(c.overflowing).m_bOverflow, -1);
        EXPECT_FALSE(OutputEnabled());
    }
}

TEST_F(PrintStepPageTest, ADesignWithoutStickersMayBePrintedAndSaved)
{
    GoToTextPage("M100AA00");
    // With no pieces there is nothing to overflow, so print and save stay enabled.
    OfKind().pieces.clear();
    ASSERT_TRUE(Wizard()->ActivatePage(PrintPage()));
    EXPECT_TRUE(OutputEnabled());
}

}  // namespace

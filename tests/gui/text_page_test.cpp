// The text entry pages in the running wizard: typing, the sheet map, the size list, the per-sticker
// settings, the bulk buttons, the whole-sheet preview window and the Next rule.
#include "pages2_fixture.h"

#include "controls/font_static.h"
#include "controls/num_spin_ctrl.h"
#include "controls/scroll_lb.h"
#include "format/load_formats.h"
#include "pages/design_commands.h"
#include "pages/preview_windows.h"
#include "pages/program_folder.h"
#include "pages/start_page.h"
#include "platform/cp932.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"
#include "text/line_break_setting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const char kOrvanelSheet[] = "M100AA00";
const char kSmallOrvanelSheet[] = "M102AA00";  // 19 x 9 mm text areas
const char kFrameZolviSheet[] = "M011AA00";  // one of the four Zolvi sheets with frames
const char kPlainZolviSheet[] = "M002AA00";
constexpr int kColourButtonRed = 1040;  // colour number 103

// Adds to TextPrintTest readers for the text page's overflow message and size list, and a way to
// rebuild the page.
class TextPageTest : public TextPrintTest {
protected:
    QString OverflowText() const
    {
        return TextPage()->ControlAs<CFontStatic>(kIdcOverflowMessage)->Text();
    }
    QString ShownSize() const
    {
        const QListWidgetItem* item = TextPage()->SizeList()->currentItem();
        // With no current item this gives an empty string, so a test compares instead of
        // dereferencing null.
        return item ? item->text() : QString();
    }
    // Comes back to the text page, as after a change on the layout page.
    void ShowTextPageAgain()
    {
        // Leaving and re-entering rebuilds the page from the design. Tests rely on this after
        // writing to TheDesign() or OfKind() directly, e.g. turning frames on before expecting the
        // frame colour button to be enabled.
        PressBack();
        PressNext();
    }
};

// An update that replaces the open design's sheet while the wizard runs: the design keeps the map
// it was made on, whichever way the text page is shown again, until the sheet is chosen anew.
TEST_F(TextPageTest, TheOpenDesignKeepsItsSheetMapWhenAnUpdateReplacesTheSheet)
{
    GoToTextPage(kOrvanelSheet);
    QWidget* map = TextPage()->Control(kIdcOrvanelMap);
    // The map as first drawn, to compare after the sheet's picture file is replaced.
    const QImage before = map->grab().toImage();
    // Overwrites the sheet's picture with a solid red image of the same size, then reloads the
    // formats so the catalog holds the new file.
    QImage replaced(before.size(), QImage::Format_RGB32);
    replaced.fill(Qt::red);
    ASSERT_TRUE(replaced.save(ToQString(SheetFolder(Wizard()->m_catalog, kOrvanelSheet) / "numberseal.bmp"), "BMP"));
    ASSERT_TRUE(LoadProgramFormats(Wizard()->m_labelSheets, Wizard()->m_catalog));

    PressBack();
    PressNext();
    ASSERT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_EQ(map->grab().toImage(), before);

    // Walks back to the start page. The step limit keeps a page that refuses Back from looping
    // forever.
    for (int step = 0; step < 6 && ActiveId() != kIddStart; ++step)
        PressBack();
    GoToTextPage(kOrvanelSheet);
    EXPECT_NE(map->grab().toImage(), before) << "a sheet chosen again is the sheet as it is now";
}

TEST_F(TextPageTest, NextStaysVisibleButDisabledUntilSomeStickerHasText)
{
    GoToTextPage(kOrvanelSheet);
    EXPECT_TRUE(NextVisible());
    EXPECT_FALSE(NextEnabled());
    // The first sticker is current on arrival, so the keystroke lands in Piece(0).
    QTest::keyClick(TextPage()->Edit(), Qt::Key_Space);
    EXPECT_EQ(Piece(0).m_strText, " ");
    EXPECT_TRUE(NextEnabled()) << "a space counts as text";
    QTest::keyClick(TextPage()->Edit(), Qt::Key_Backspace);
    EXPECT_FALSE(NextEnabled());
    EXPECT_TRUE(NextVisible());
    // Return inserts a line break into the edit rather than pressing a wizard button.
    QTest::keyClick(TextPage()->Edit(), Qt::Key_Return);
    EXPECT_TRUE(NextEnabled()) << "so does a line break";
}

TEST_F(TextPageTest, TheMapSelectsAStickerAndTheEditShowsItsText)
{
    GoToTextPage(kOrvanelSheet);
    // Set as code-page bytes behind the page's back. The edit only shows them once the map click
    // loads the sticker.
    Piece(3).m_strText = cp932::FromUtf8("四番\n目");
    ClickMapSticker(3);
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QStringLiteral("四番\n目"));
    // The number shown is one-based: record 3 shows "4".
    EXPECT_EQ(TextPage()->ControlAs<CFontStatic>(kIdcStickerNumber)->Text(), QStringLiteral("4"));
    QTest::keyClicks(TextPage()->Edit(), "!");
    // The typed character is appended after the loaded text, and no other sticker changes.
    EXPECT_EQ(Piece(3).m_strText, cp932::FromUtf8("四番\n目!"));
    EXPECT_EQ(Piece(0).m_strText, "");
}

TEST_F(TextPageTest, ReturningFromThePrintPageShowsTheSameSticker)
{
    GoToTextPage(kOrvanelSheet);
    ClickMapSticker(2);
    Commit(TextPage()->Edit(), QStringLiteral("三"));
    PressNext();
    ASSERT_EQ(ActiveId(), kIddOrvanelPrint);
    PressBack();
    ASSERT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QStringLiteral("三"));
    // Focus goes back to the edit as well, so typing can continue at once.
    EXPECT_TRUE(TextPage()->Edit()->hasFocus());
}

TEST_F(TextPageTest, TheOverflowMessageShowsExactlyWhileTheStickerOverflows)
{
    GoToTextPage(kSmallOrvanelSheet);
    EXPECT_EQ(OverflowText(), QString());
    // The small sheet's text areas are 19 x 9 mm, so 500 kanji cannot fit at any size. m_bOverflow
    // becomes -1 after a delay, hence the wait of up to 2 s.
    Commit(TextPage()->Edit(), QString(500, QChar(u'漢')));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Piece(0).m_bOverflow == -1; }, 2000)) << "the preview finds it";
    EXPECT_EQ(OverflowText(), QStringLiteral("■文字数を減らしてください。"));
    TextPage()->Edit()->selectAll();
    QTest::keyClick(TextPage()->Edit(), Qt::Key_Delete);
    // Deleting all the text sets m_bOverflow back to 0, and the message clears with it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Piece(0).m_bOverflow == 0; }, 2000));
    EXPECT_EQ(OverflowText(), QString());
}

TEST_F(TextPageTest, TheSizeListShowsTheStickersSizeAndStoresTheOneScrolledTo)
{
    GoToTextPage(kOrvanelSheet);
    // Stored sizes are tenths of a point, so the default is divided by 10 to match an entry's
    // text.
    EXPECT_EQ(ShownSize(), QString::number(OfKind().defaultSize / 10)) << "an unset size shows the default";
    Piece(1).m_nSize = 70;
    ClickMapSticker(1);
    EXPECT_EQ(ShownSize(), QStringLiteral("7"));

    // Clears the modified flag so the check below shows that the scroll alone set it.
    TheDesign().orvanel.m_bModified = 0;
    // One step of the scroll bar moves the selection as well as the view: 70 becomes 80 and "8" is
    // shown.
    TextPage()->SizeList()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCoreApplication::processEvents();
    EXPECT_EQ(Piece(1).m_nSize, 80);
    EXPECT_EQ(ShownSize(), QStringLiteral("8"));
    EXPECT_EQ(TheDesign().orvanel.m_bModified, 1);
    // Reads the entry below before pressing Down, so the expectation does not depend on the list's
    // contents.
    const QString following = TextPage()->SizeList()->item(TextPage()->SizeList()->currentRow() + 1)->text();
    QTest::keyClick(TextPage()->SizeList(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(Piece(1).m_nSize, following.toInt() * 10) << "a key steps the list as its scroll bar does";
    EXPECT_EQ(ShownSize(), following);
}

TEST_F(TextPageTest, ThePreviewsReducedSizeMovesTheSizeList)
{
    GoToTextPage(kOrvanelSheet);
    // Thirty characters at the default size do not fit this sticker. The 50 ms wait lets the
    // preview store a smaller size, where -1 would mean unset.
    Commit(TextPage()->Edit(), QString(30, QChar(u'字')));
    QTest::qWait(50);
    ASSERT_NE(Piece(0).m_nSize, -1) << "the text needs a smaller size";
    EXPECT_LT(Piece(0).m_nSize, OfKind().defaultSize);
    EXPECT_EQ(ShownSize(), QString::number(Piece(0).m_nSize / 10));
    // Shrinking the size made the text fit, so no overflow is flagged.
    EXPECT_EQ(Piece(0).m_bOverflow, 0);
}

TEST_F(TextPageTest, AlignmentChoicesStoreAndFollowTheSticker)
{
    GoToTextPage(kOrvanelSheet);
    // Each alignment group's buttons are ids at offsets 0, 1, 2, storing -1, 0, 1. Left (offset 0)
    // stores -1, and top + 2 stores 1.
    ClickControl(TextPage()->AlignButton(kIdcAlignLeft));
    ClickControl(TextPage()->AlignButton(kIdcAlignTop + 2));
    EXPECT_EQ(Piece(0).m_nAlignH, -1);
    EXPECT_EQ(Piece(0).m_nAlignV, 1);
    ClickMapSticker(1);
    // An unset alignment (0) checks the middle button of each group.
    EXPECT_TRUE(TextPage()->AlignButton(kIdcAlignLeft + 1)->isChecked());
    EXPECT_TRUE(TextPage()->AlignButton(kIdcAlignTop + 1)->isChecked());
    ClickMapSticker(0);
    EXPECT_TRUE(TextPage()->AlignButton(kIdcAlignLeft)->isChecked());
    EXPECT_TRUE(TextPage()->AlignButton(kIdcAlignTop + 2)->isChecked());
}

TEST_F(TextPageTest, TheColourButtonsSetTheStickersOwnColours)
{
    GoToTextPage(kOrvanelSheet);
    // Registers an action for the next modal dialog, which clicks the red colour button inside it.
    auto pick = ActOnNextModal([](QDialog& dialog) { ClickOnChild(&dialog, kColourButtonRed); });
    ClickPageControl(kIddOrvanelText, kIdcStickerTextColour);
    EXPECT_EQ(pick->className, QStringLiteral("CDlgFontColor"));
    EXPECT_EQ(Piece(0).m_nTextColour, 103);
    // Only the current sticker takes the colour; the others stay kNoTextColour.
    EXPECT_EQ(Piece(1).m_nTextColour, kNoTextColour);

    EXPECT_FALSE(TextPage()->Control(kIdcStickerFrameColour)->isEnabled()) << "frames are off";
    // Frames are turned on in the sheet, and the page only picks this up when it is shown again.
    OfKind().sheet.m_bFrame = 1;
    ShowTextPageAgain();
    ASSERT_TRUE(TextPage()->Control(kIdcStickerFrameColour)->isEnabled());
    TheDesign().orvanel.m_bModified = 0;
    // The next modal dialog is answered with Rejected, and the returned object records whether it
    // appeared.
    auto cancel = AnswerNextModal(QDialog::Rejected);
    ClickPageControl(kIddOrvanelText, kIdcStickerFrameColour);
    EXPECT_TRUE(cancel->seen);
    EXPECT_EQ(Piece(0).m_crFrame, kNoFrameColour);
    EXPECT_EQ(TheDesign().orvanel.m_bModified, 0) << "a cancelled colour dialog changes nothing";
}

// A value other than the default in every per-sticker field, so a reset that misses any one of
// them shows up in ExpectCleared.
void GiveOwnSettings(SealPiece& piece, const char* text)
{
    piece.m_strText = text;
    piece.m_nTextColour = 105;
    piece.m_crFrame = 0x123456;
    piece.m_nSize = 120;
    piece.m_nAlignH = 1;
    piece.m_nAlignV = -1;
}

// The defaults: empty text, no own colours, size -1 (unset), centred alignment (0), no overflow
// and no laid-out lines.
void ExpectCleared(const SealPiece& piece)
{
    EXPECT_EQ(piece.m_strText, "");
    EXPECT_EQ(piece.m_nTextColour, kNoTextColour);
    EXPECT_EQ(piece.m_crFrame, kNoFrameColour);
    EXPECT_EQ(piece.m_nSize, -1);
    EXPECT_EQ(piece.m_nAlignH, 0);
    EXPECT_EQ(piece.m_nAlignV, 0);
    EXPECT_EQ(piece.m_bOverflow, 0);
    EXPECT_TRUE(piece.m_lines.empty());
}

TEST_F(TextPageTest, DeletingResetsEverySettingOfTheStickersNotOnlyTheText)
{
    GoToTextPage(kOrvanelSheet);
    GiveOwnSettings(Piece(0), "first");
    GiveOwnSettings(Piece(1), "second");
    ClickMapSticker(1);
    ASSERT_TRUE(NextEnabled());

    // The confirmation is answered with Rejected, so the delete must not happen.
    ClickConfirmed(kIdcDeleteSelected, QDialog::Rejected);
    EXPECT_EQ(Piece(1).m_strText, "second") << "a cancelled confirmation changes nothing";

    TheDesign().orvanel.m_bModified = 0;
    // The answer 1 accepts the confirmation for the selected sticker only.
    ClickConfirmed(kIdcDeleteSelected, 1);
    ExpectCleared(Piece(1));
    EXPECT_EQ(Piece(0).m_strText, "first");
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QString());
    EXPECT_EQ(TheDesign().orvanel.m_bModified, 1);
    // Next stays enabled because Piece(0) still has text.
    EXPECT_TRUE(NextEnabled());

    ClickConfirmed(kIdcDeleteAll, 1);
    for (int i = 0; i < static_cast<int>(OfKind().pieces.size()); ++i)
        ExpectCleared(Piece(i));
    EXPECT_FALSE(NextEnabled());
    EXPECT_TRUE(NextVisible());
}

TEST_F(TextPageTest, CopyToAllInATwoTextLayoutCopiesBothPartsOfTheChosenSticker)
{
    GoToTextPage(kFrameZolviSheet);
    // In layout 145 records come in pairs: an even record is a sticker's front part in Edit, the
    // odd one its back part in BackEdit.
    TheDesign().settings[kSettingLayoutMode] = 145;
    ShowTextPageAgain();
    ClickMapSticker(3);
    ASSERT_EQ(Current(), 3);
    ASSERT_TRUE(TextPage()->BackEdit()->hasFocus());
    Commit(TextPage()->BackEdit(), QStringLiteral("うら"));
    // Clicking the front edit moves from record 3 to its partner, record 2.
    ClickControl(TextPage()->Edit());
    ASSERT_EQ(Current(), 2);
    Commit(TextPage()->Edit(), QStringLiteral("おもて"));
    ClickMapSticker(3);
    // Copying from record 3 copies its whole pair, so every even record gets the front text and
    // every odd record the back text.
    ClickConfirmed(kIdcCopyToAll, 1);
    for (int i = 0; i < static_cast<int>(OfKind().pieces.size()); ++i)
        EXPECT_EQ(Piece(i).m_strText, cp932::FromUtf8(i % 2 ? "うら" : "おもて")) << i;
}

TEST_F(TextPageTest, SameTextLayoutsCloseTheBackEditAndChooseTheFrontPart)
{
    GoToTextPage(kFrameZolviSheet);
    TheDesign().settings[kSettingLayoutMode] = 145;
    ShowTextPageAgain();
    ClickMapSticker(5);
    EXPECT_EQ(Current(), 5);
    EXPECT_TRUE(TextPage()->BackEdit()->isEnabled());
    // FramedEdit reports which of the two edits is marked as the one receiving text.
    EXPECT_EQ(TextPage()->FramedEdit(), kIdcBackTextEdit);

    // Layout 144 writes the same text on both parts, so the back edit is disabled and odd records
    // are not chosen.
    TheDesign().settings[kSettingLayoutMode] = 144;
    ShowTextPageAgain();
    // Record 5 becomes 4; its sticker number shown below is 4 / 2 + 1 = 3.
    EXPECT_EQ(Current(), 4) << "an odd record falls back to the front part of its sticker";
    EXPECT_FALSE(TextPage()->BackEdit()->isEnabled());
    EXPECT_EQ(TextPage()->BackEdit()->palette().color(QPalette::Disabled, QPalette::Base),
              ColourFromRef(0xD8E9EC));
    EXPECT_EQ(TextPage()->FramedEdit(), kIdcTextEdit);
    EXPECT_EQ(TextPage()->ControlAs<CFontStatic>(kIdcStickerNumber)->Text(), QStringLiteral("3"));
    // Record 7 on the map is the back part of the sticker that starts at record 6.
    ClickMapSticker(7);
    EXPECT_EQ(Current(), 6) << "the back part of a same-text sticker chooses the sticker";
}

TEST_F(TextPageTest, TabInTheZolviPageGoesToTheNextPartAndItsEdit)
{
    GoToTextPage(kFrameZolviSheet);
    TheDesign().settings[kSettingLayoutMode] = 145;
    ShowTextPageAgain();
    ASSERT_TRUE(TextPage()->Edit()->hasFocus());
    // Keys are sent to whatever has focus, so each check also proves where Tab moved focus: 0
    // front, 1 back edit, 2 front edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(TextPage()->BackEdit()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(TextPage()->Edit()->hasFocus());
    // Record 2 is the front part of the second sticker.
    EXPECT_EQ(TextPage()->ControlAs<CFontStatic>(kIdcStickerNumber)->Text(), QStringLiteral("2"));
}

TEST_F(TextPageTest, TheFrameColourButtonExistsOnlyForZolviSheetsWithFrames)
{
    struct FrameCase {
        const char* code;
        bool shown;
    };
    for (const FrameCase c : {FrameCase{kFrameZolviSheet, true}, FrameCase{kPlainZolviSheet, false}}) {
        SCOPED_TRACE(c.code);
        // Starts the wizard over, so each case reaches its sheet from the start page.
        Wizard()->OnInitDialog();
        GoToTextPage(c.code);
        OfKind().sheet.m_bFrame = 1;
        ShowTextPageAgain();
        for (int id : {kIdcStickerFrameColour, kIdcStickerFrameCaption, kIdcStickerFrameHint})
            EXPECT_EQ(TextPage()->Control(id)->isVisible(), c.shown) << id;
        // The button is enabled for both sheets, even where it is hidden.
        EXPECT_TRUE(TextPage()->Control(kIdcStickerFrameColour)->isEnabled());
    }
}

TEST_F(TextPageTest, TheWholeSheetPreviewFollowsTheTextAndClosesWhenThePageIsLeft)
{
    GoToTextPage(kOrvanelSheet);
    QWidget* button = TextPage()->Control(kIdcWholePreview);
    ClickControl(button);
    ASSERT_NE(TextPage()->WholePreview(), nullptr);
    // The button stays disabled while the window is open, so only one window exists at a time.
    EXPECT_FALSE(button->isEnabled());
    QTest::keyClicks(TextPage()->Edit(), "Hi");
    // Typing lays out the sheet's lines for the open window; "Hi" is one line.
    EXPECT_EQ(Piece(0).m_lines, std::vector<std::string>{"Hi"}) << "the sheet is laid out for the window";

    PressNext();
    EXPECT_EQ(TextPage()->WholePreview(), nullptr);
    EXPECT_TRUE(button->isEnabled());
    PressBack();
    ClickControl(button);
    ASSERT_NE(TextPage()->WholePreview(), nullptr);
    // A QPointer becomes null once the closed window is deleted, and the short wait lets that
    // deletion run.
    QPointer<QWidget> window = TextPage()->WholePreview();
    window->close();
    QTest::qWait(20);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(TextPageTest, ClosingTheWholeSheetPreviewGivesTheTypingBackToTheEdit)
{
    for (const char* code : {kOrvanelSheet, kFrameZolviSheet}) {
        SCOPED_TRACE(code);
        Wizard()->OnInitDialog();
        GoToTextPage(code);
        QTest::keyClicks(TextPage()->Edit(), "A");
        ClickControl(TextPage()->Control(kIdcWholePreview));
        // Repeated for both kinds of sheet, starting each over with OnInitDialog.
        QPointer<QDialog> window = qobject_cast<QDialog*>(TextPage()->WholePreview());
        ASSERT_FALSE(window.isNull());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ClickOnChild(window, kIdOk);
        QTest::qWait(20);
        ASSERT_TRUE(window.isNull());
        // After the window closes, the main window is activated again. Keys then go to the focused
        // widget, which must be the edit for the text to read "AB".
        Reactivate();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), "B");
        EXPECT_EQ(Piece(0).m_strText, "AB");
    }
}

namespace {
// Reads the file in binary, with no line-end translation, so the two saved files can be compared
// byte for byte.
std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(TextPageTest, AReopenedTextContinuesItsLastLine)
{
    GoToTextPage(kOrvanelSheet);
    QTest::keyClicks(TextPage()->Edit(), "A");
    QTest::keyClick(TextPage()->Edit(), Qt::Key_Return);
    QTest::keyClicks(TextPage()->Edit(), "B");
    const std::filesystem::path first = m_folder.path() / "first.zvd", second = m_folder.path() / "second.zvd";
    ASSERT_TRUE(SaveDesignPath(TextPage(), first, kKindOrvanel));

    // Starts the wizard over and opens the saved design, which goes straight to the text page.
    Wizard()->OnInitDialog();
    ASSERT_TRUE(OpenDesignPath(StartPage(), first));
    ASSERT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QStringLiteral("A\nB"));
    QTest::keyClicks(TextPage()->Edit(), "C");
    // Typing continues after the last line, not at the start of the text.
    EXPECT_EQ(Piece(0).m_strText, "A\nBC");
    ASSERT_TRUE(SaveDesignPath(TextPage(), second, kKindOrvanel));

    // Only the typed letter (and the text's length before it) tells the files apart.
    std::string expected = FileBytes(first);
    // In the file, the text follows its byte length between tabs, and a line break is written as
    // \v. "A\nB" is 3 bytes, and with C it is 4.
    const std::string was = "\t3\tA\vB\n";
    const std::size_t at = expected.find(was);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, was.size(), "\t4\tA\vBC\n");
    EXPECT_EQ(FileBytes(second), expected);
}

TEST_F(TextPageTest, PagesMadeAgainAfterTheWizardWasTornDownHaveOneSetOfControls)
{
    GoToTextPage(kFrameZolviSheet);
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    // Tears the pages down and builds them again, which must not leave a second set of controls on
    // any page.
    Wizard()->DestroyPages();
    Wizard()->OnInitDialog();
    GoToTextPage(kFrameZolviSheet);
    // A Zolvi text page has two edits: front and back.
    EXPECT_EQ(TextPage()->findChildren<CEveryEdit*>().size(), 2u);
    EXPECT_EQ(TextPage()->findChildren<QAbstractButton*>(QString::number(kIdcAlignLeft)).size(), 1);
    QTest::keyClicks(TextPage()->Edit(), "B");
    // The new wizard starts a new design, so only "B" is in the first sticker.
    EXPECT_EQ(Piece(0).m_strText, "B");
    PressNext();
    EXPECT_EQ(PrintPage()->findChildren<CNumSpinCtrl*>().size(), 2u);
}

TEST_F(TextPageTest, AMissingDataFolderIsReportedOnTheTextAndPrintPages)
{
    GoToTextPage(kOrvanelSheet);
    QTest::keyClicks(TextPage()->Edit(), "A");
    PressNext();
    ASSERT_EQ(ActiveId(), kIddOrvanelPrint);
    // Renames the data folder out from under the running wizard.
    std::filesystem::rename(m_folder.path() / "印刷情報", m_folder.path() / "moved");
    // Each page change shows the missing-folder message, answered with Accepted: Back from print,
    // Next from text, then Back again. Focus ends on the text page.
    for (const bool back : {true, false, true}) {
        auto message = AnswerNextModal(QDialog::Accepted);
        back ? PressBack() : PressNext();
        EXPECT_TRUE(message->seen);
        EXPECT_TRUE(message->text.endsWith(QStringLiteral("が存在しません"))) << message->text.toStdString();
    }
    ASSERT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QString()) << "the page stops before loading the sticker";
}

// The sheet is laid out with the user's line breaking (here when the page shows again): whole
// words under the kinsoku rules, cut anywhere with plain breaks.
TEST_F(TextPageTest, StickerLinesFollowTheUsersLineBreaking)
{
    SetUserLineBreaks(LineBreaks::kKinsoku);
    GoToTextPage(kSmallOrvanelSheet);
    // Five 7-letter words, so a line of k whole words is 8k - 1 characters long.
    const std::string text = "Velmaro Velmaro Velmaro Velmaro Velmaro";
    Commit(TextPage()->Edit(), QString::fromStdString(text));
    ShowTextPageAgain();
    const std::vector<std::string> kinsoku = Piece(0).m_lines;
    ASSERT_GT(kinsoku.size(), 1u);
    for (const std::string& line : kinsoku) {
        std::istringstream words(line);
        std::string word;
        std::string rebuilt;
        // Rebuilt from its words with single spaces, a line equals itself only if it has no
        // leading, trailing or double spaces.
        while (words >> word)
            rebuilt += (rebuilt.empty() ? "" : " ") + word;
        EXPECT_EQ(rebuilt, line);
        // A remainder of 7 when dividing by 8 means no word was cut.
        EXPECT_EQ(line.size() % 8, 7u) << line << ": whole words only";
    }

    SetUserLineBreaks(LineBreaks::kPlain);
    ShowTextPageAgain();
    std::string joined;
    for (const std::string& line : Piece(0).m_lines)
        joined += line;
    // Plain breaking cuts anywhere and keeps every character, so the joined lines give back the
    // text exactly.
    EXPECT_EQ(joined, text);
    EXPECT_NE(Piece(0).m_lines, kinsoku);
    // Restores kinsoku, since the setting is the user's and outlives this test.
    SetUserLineBreaks(LineBreaks::kKinsoku);
}

}  // namespace

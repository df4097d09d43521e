// The sticker text edit on its own: what each kind of change stores, the byte limit, the characters
// code page 932 cannot hold, Tab moves and the focus rules of the front and back edits.
#include "controls/every_edit.h"
#include "controls/storable_text.h"
#include "platform/cp932.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// The page side of the edits: counts what they ask for.
class FakePage : public EveryEditPage {
public:
    // Each hook only counts its calls, so a test can check whether an edit asked the page to
    // refresh, repaint or erase, and how often.
    void RefreshSelection() override { ++refreshes; }
    void RepaintPictures() override { ++repaints; }
    void EraseAroundEdit(CEveryEdit*) override { ++erases; }
    int refreshes = 0;
    int repaints = 0;
    int erases = 0;
};

// Converts UTF-8 test text into the code page 932 bytes the design stores, so expectations compare
// against the stored form.
std::string Cp932(const char* utf8)
{
    return cp932::FromUtf8(utf8);
}

// Delivers text as an input method commit instead of key presses, the path composed characters
// take into the edit.
void Commit(QWidget* edit, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// Sends the focus change straight to the edit, so the test does not need a shown or active window.
void SendFocus(QWidget* edit, QEvent::Type type)
{
    QFocusEvent event(type, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &event);
}

class EveryEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four Orvanel stickers give the Tab tests both ends to hit; eight Zolvi records give the
        // pair tests even and odd records up to index 7.
        m_design.orvanel.m_pieces.resize(4);
        m_design.zolvi.m_pieces.resize(8);
        // All three edits share one design: a single-text edit and a front/back pair, with the
        // third argument marking the back edit.
        m_single = std::make_unique<CEveryEdit>(m_design, kEditSingle, false);
        m_front = std::make_unique<CEveryEdit>(m_design, kEditPairs, false);
        m_back = std::make_unique<CEveryEdit>(m_design, kEditPairs, true);
        // The partners are linked both ways; a Tab in one edit of the pair refreshes the other as
        // well.
        m_front->SetPartner(m_back.get());
        m_back->SetPartner(m_front.get());
        for (CEveryEdit* edit : {m_single.get(), m_front.get(), m_back.get()}) {
            edit->SetPage(&m_page);
            // The paste tests count against this 1000-byte limit; for example 990 stored bytes
            // plus ten pasted ones fill it exactly.
            edit->SetLimitText(1000);
        }
    }

    // The current Orvanel sticker holds `stored` and the single edit shows it.
    void Load(const std::string& stored)
    {
        // The design is written first because ShowText alone stores nothing.
        Orvanel(m_design.orvanel.m_nCurPiece).m_strText = stored;
        m_single->ShowText(stored);
    }

    // The cast assumes an index within the sizes set in SetUp.
    SealPiece& Orvanel(int i) { return m_design.orvanel.m_pieces[static_cast<std::size_t>(i)]; }
    SealPiece& Zolvi(int i) { return m_design.zolvi.m_pieces[static_cast<std::size_t>(i)]; }

    Design m_design;
    FakePage m_page;
    std::unique_ptr<CEveryEdit> m_single, m_front, m_back;
};

TEST_F(EveryEditTest, TypingOneLetterStoresItAndMarksTheDesignBackspaceLeavesTheMark)
{
    // A single key press reaches the design at once, with no separate commit step.
    QTest::keyClick(m_single.get(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(Orvanel(0).m_strText, "a");
    EXPECT_EQ(m_design.orvanel.m_bModified, 1);
    EXPECT_GT(m_page.refreshes, 0);

    // Reset by hand so the next check shows what the Backspace itself does to the flag.
    m_design.orvanel.m_bModified = 0;
    QTest::keyClick(m_single.get(), Qt::Key_Backspace);
    EXPECT_EQ(Orvanel(0).m_strText, "");
    EXPECT_EQ(m_design.orvanel.m_bModified, 0) << "an empty result leaves the flag as it was";
}

TEST_F(EveryEditTest, EnterInTheMiddleOfALineStoresALineFeedThere)
{
    QTest::keyClicks(m_single.get(), "abcd");
    // Two Left moves put the caret between "ab" and "cd". The stored text holds one \n byte,
    // although the limit counts a break as two bytes.
    m_single->moveCursor(QTextCursor::Left);
    m_single->moveCursor(QTextCursor::Left);
    QTest::keyClick(m_single.get(), Qt::Key_Return);
    EXPECT_EQ(Orvanel(0).m_strText, "ab\ncd");
}

struct RemovalCase {
    const char* name;
    const char* stored;  // UTF-8, shown in the edit with the caret at the end
    // Left moves counted back from the end of the shown text; a line break or a double-byte
    // character is one move.
    int caretFromEnd;
    Qt::Key key;
    const char* expected;
};

TEST_F(EveryEditTest, BackspaceAndDeleteRemoveWholeCharactersAndLineBreaks)
{
    // For example "ab\ncd" with two Left moves puts the caret just after the break, so Backspace
    // removes only the break and leaves "abcd"; "漢字" with two moves puts it at the start, so
    // Delete removes the first character.
    const RemovalCase cases[] = {
        {"backspace after a line break", "ab\ncd", 2, Qt::Key_Backspace, "abcd"},
        {"backspace after a double-byte character", "aあ", 0, Qt::Key_Backspace, "a"},
        {"delete before a line break", "ab\ncd", 3, Qt::Key_Delete, "abcd"},
        {"delete before a double-byte character", "漢字", 2, Qt::Key_Delete, "字"},
        {"backspace at the start", "ab", 2, Qt::Key_Backspace, "ab"},
        {"delete at the end", "ab", 0, Qt::Key_Delete, "ab"},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because each case expects its own key to set the flag again.
        m_design.orvanel.m_bModified = 0;
        Load(Cp932(c.stored));
        for (int i = 0; i < c.caretFromEnd; ++i)
            m_single->moveCursor(QTextCursor::Left);
        // Every key, even one at an end where nothing is removed, must cause exactly one refresh.
        const int before = m_page.refreshes;
        QTest::keyClick(m_single.get(), c.key);
        EXPECT_EQ(Orvanel(0).m_strText, Cp932(c.expected));
        EXPECT_EQ(m_design.orvanel.m_bModified, 1) << "stored and marked even when nothing went";
        EXPECT_EQ(m_page.refreshes, before + 1);
    }
}

TEST_F(EveryEditTest, PasteStopsAtTheByteLimitWithoutSplittingACharacter)
{
    const std::string text990(990, 'x');
    // With 990 bytes stored, only the first ten of the twenty pasted characters fit under the
    // limit.
    Load(text990);
    QApplication::clipboard()->setText(QStringLiteral("0123456789abcdefghij"));
    m_single->paste();
    EXPECT_EQ(Orvanel(0).m_strText, text990 + "0123456789");

    // One byte is left, and a double-byte character would have to be split, so none of it is
    // taken.
    Load(std::string(999, 'x'));
    QApplication::clipboard()->setText(QStringLiteral("あい"));
    m_single->paste();
    EXPECT_EQ(Orvanel(0).m_strText.size(), 999u) << "a double-byte character does not fit in one byte";

    Load(std::string(998, 'x'));
    // 998 bytes plus a break reach 1000 because the break counts as two bytes, though it is stored
    // as one.
    QTest::keyClick(m_single.get(), Qt::Key_Return);
    EXPECT_EQ(Orvanel(0).m_strText, std::string(998, 'x') + "\n") << "a line break takes two bytes";
    QTest::keyClick(m_single.get(), Qt::Key_A);
    EXPECT_EQ(Orvanel(0).m_strText.size(), 999u) << "nothing more fits";
}

TEST_F(EveryEditTest, PasteReplacesTheSelectionAndTakesItsRoomIntoAccount)
{
    Load(std::string(995, 'x') + "yyyyy");
    QTextCursor cursor = m_single->textCursor();
    // With only single-byte characters shown, character positions match byte offsets: positions
    // 995 to 1000 select the five y's.
    cursor.setPosition(995);
    cursor.setPosition(1000, QTextCursor::KeepAnchor);
    m_single->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("12345678"));
    // The selection's five bytes are freed before the limit applies, so five of the eight pasted
    // characters fit.
    m_single->paste();
    EXPECT_EQ(Orvanel(0).m_strText, std::string(995, 'x') + "12345");
}

TEST_F(EveryEditTest, InputMethodStringsAreStoredInCodePage932)
{
    // The composed UTF-16 text is converted to code page 932 before it is stored, and the design
    // is marked as changed.
    Commit(m_single.get(), QStringLiteral("こんにちは"));
    EXPECT_EQ(Orvanel(0).m_strText, Cp932("こんにちは"));
    EXPECT_EQ(m_design.orvanel.m_bModified, 1);
}

TEST_F(EveryEditTest, CharactersCodePage932CannotHoldAreRefusedAndOthersShownAsStored)
{
    // The emoji has no code page 932 form. It is dropped, the characters around it are kept, and
    // the edit shows only what was stored.
    Commit(m_single.get(), QStringLiteral("a😀b"));
    EXPECT_EQ(Orvanel(0).m_strText, "ab");
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("ab"));

    Load("");
    // The stored byte pair reads back as a different character than the one typed, and the edit is
    // redrawn to show that read-back form.
    Commit(m_single.get(), QStringLiteral("〜"));
    EXPECT_EQ(Orvanel(0).m_strText, "\x81\x60");
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("～")) << "the edit shows what the design holds";

    Load("");
    // A pasted character with no code page 932 form leaves the sticker empty, and the edit shows
    // the shown form of that stored text.
    QApplication::clipboard()->setText(QStringLiteral("é"));
    m_single->paste();
    EXPECT_EQ(Orvanel(0).m_strText, "");
    EXPECT_EQ(ShownForm(Orvanel(0).m_strText), m_single->toPlainText());

    // Typed keys, a character beyond the basic plane (two UTF-16 units) among them.
    Load("");
    // Each key event carries one code point. fromUcs4 turns 𠮷 into a surrogate pair, and the
    // expected "田健" shows it is refused whole, with no half pair left.
    for (const char32_t character : std::u32string(U"𠮷田健")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QApplication::sendEvent(m_single.get(), &key);
    }
    EXPECT_EQ(Orvanel(0).m_strText, Cp932("田健"));
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("田健"));
}

// The design's history undoes typing; the edit keeps none of its own, and leaves the undo keys
// to the window's shortcuts.
TEST_F(EveryEditTest, TheEditKeepsNoUndoOfItsOwn)
{
    QTest::keyClicks(m_single.get(), "ab");
    // Neither the edit's own undo() nor Ctrl+Z changes the text typed before them.
    m_single->undo();
    QTest::keyClick(m_single.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Orvanel(0).m_strText, "ab");
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("ab"));
    // For each undo and redo combination the ShortcutOverride must stay unaccepted; accepting it
    // would make the edit take the key instead of the window's shortcuts.
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_Z),
                                       QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        QKeyEvent override(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
        QApplication::sendEvent(m_single.get(), &override);
        EXPECT_FALSE(override.isAccepted()) << keys.toCombined();
    }
}

TEST_F(EveryEditTest, ShowingAStickerStoresNothing)
{
    Orvanel(2).m_strText = "Z";
    m_design.orvanel.m_nCurPiece = 2;
    // ShowText only fills the edit: the current sticker keeps "Z" and no refresh is asked for.
    m_single->ShowText(Cp932("a\nb"));
    EXPECT_EQ(Orvanel(2).m_strText, "Z");
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(m_page.refreshes, 0);
}

TEST_F(EveryEditTest, TabMovesBetweenStickersAndStopsAtTheEnds)
{
    Orvanel(1).m_strText = "one";
    // Tab moves to the next sticker and shows its text instead of inserting a tab character.
    QTest::keyClick(m_single.get(), Qt::Key_Tab);
    EXPECT_EQ(m_design.orvanel.m_nCurPiece, 1);
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("one"));
    EXPECT_EQ(Orvanel(0).m_strText, "") << "Tab types nothing";

    m_design.orvanel.m_nCurPiece = 3;
    Orvanel(3).m_strText = "last";
    // At the last of the four stickers Tab stays put and shows the same sticker again.
    QTest::keyClick(m_single.get(), Qt::Key_Tab);
    EXPECT_EQ(m_design.orvanel.m_nCurPiece, 3);
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("last"));

    m_design.orvanel.m_nCurPiece = 0;
    // Backtab at sticker 0 also stays put, and the edit shows that sticker's empty text.
    QTest::keyClick(m_single.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_design.orvanel.m_nCurPiece, 0);
    EXPECT_EQ(m_single->toPlainText(), QString()) << "an empty sticker empties the edit";
}

struct PairTabCase {
    int layout;
    // from and to are Zolvi record indices; the key goes to the back edit when from is odd.
    int from;
    bool backwards;
    int to;
};

TEST_F(EveryEditTest, TabOverPairsStepsWholeStickersInSameTextLayouts)
{
    // Layout 144 steps two records, so 2 goes to 4 forward and 0 backward; 145 steps one, 2 to 3
    // and 3 back to 2. Record 6 in 144, 7 in 145 and 0 backward in 146 stay put at the ends of the
    // eight records.
    const PairTabCase cases[] = {{144, 2, false, 4}, {144, 2, true, 0}, {145, 2, false, 3}, {145, 3, true, 2},
                                 {144, 6, false, 6}, {145, 7, false, 7}, {146, 0, true, 0}};
    for (const PairTabCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "layout " << c.layout << " from " << c.from);
        m_design.settings[kSettingLayoutMode] = c.layout;
        m_design.zolvi.m_nCurPiece = c.from;
        CEveryEdit* edit = c.from % 2 ? m_back.get() : m_front.get();
        QTest::keyClick(edit, c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(m_design.zolvi.m_nCurPiece, c.to);
    }
}

TEST_F(EveryEditTest, TabOverPairsShowsBothPartsOfTheNewSticker)
{
    m_design.settings[kSettingLayoutMode] = 145;
    Zolvi(2).m_strText = "front";
    Zolvi(3).m_strText = "";
    m_back->ShowText("old");
    m_design.zolvi.m_nCurPiece = 1;
    // Unlike a focus change, a Tab reloads both edits, so the back edit's "old" gives way to the
    // empty text of record 3.
    QTest::keyClick(m_back.get(), Qt::Key_Tab);
    EXPECT_EQ(m_design.zolvi.m_nCurPiece, 2);
    EXPECT_EQ(m_front->toPlainText(), QStringLiteral("front"));
    EXPECT_EQ(m_back->toPlainText(), QString());
}

TEST_F(EveryEditTest, FocusMovesTheSelectionToThePartOfTheEdit)
{
    Zolvi(3).m_strText = "back";
    m_design.zolvi.m_nCurPiece = 2;
    // With record 2 current, focus on the back edit moves the selection to odd record 3, shows its
    // text and asks for one repaint.
    SendFocus(m_back.get(), QEvent::FocusIn);
    EXPECT_EQ(m_design.zolvi.m_nCurPiece, 3) << "the back edit moves to the odd record first";
    EXPECT_EQ(m_back->toPlainText(), QStringLiteral("back"));
    EXPECT_EQ(m_page.repaints, 1);

    SendFocus(m_front.get(), QEvent::FocusIn);
    // Focus on the front edit moves back to the even record 2.
    EXPECT_EQ(m_design.zolvi.m_nCurPiece, 2);
    EXPECT_EQ(m_front->toPlainText(), QString()) << "an empty text leaves the content";

    m_single->ShowText("keep");
    // The single edit keeps its shown text on focus in; on focus out it alone asks the page to
    // erase around it.
    SendFocus(m_single.get(), QEvent::FocusIn);
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("keep"));
    SendFocus(m_single.get(), QEvent::FocusOut);
    EXPECT_EQ(m_page.erases, 1);
    SendFocus(m_front.get(), QEvent::FocusOut);
    EXPECT_EQ(m_page.erases, 1) << "only the single edit has its surroundings redrawn";
}

TEST_F(EveryEditTest, TypingIntoTheBackEditStoresTheOddRecord)
{
    m_design.settings[kSettingLayoutMode] = 145;
    m_design.zolvi.m_nCurPiece = 4;
    // Each edit writes its own record, the back edit 5 after the current 4 and the front edit 4,
    // and only the Zolvi sheet is marked.
    QTest::keyClicks(m_back.get(), "B");
    QTest::keyClicks(m_front.get(), "F");
    EXPECT_EQ(Zolvi(5).m_strText, "B");
    EXPECT_EQ(Zolvi(4).m_strText, "F");
    EXPECT_EQ(m_design.zolvi.m_bModified, 1);
    EXPECT_EQ(m_design.orvanel.m_bModified, 0);
}

TEST_F(EveryEditTest, ReloadTextKeepsTheContentForAnEmptyPart)
{
    m_design.zolvi.m_nCurPiece = 0;
    Zolvi(0).m_strText = "F";
    // The front edit is refilled from record 0. Record 1 is empty, so the back edit keeps "kept",
    // and the single edit keeps its text likewise.
    m_front->ReloadText();
    m_back->ShowText("kept");
    m_back->ReloadText();
    EXPECT_EQ(m_front->toPlainText(), QStringLiteral("F"));
    EXPECT_EQ(m_back->toPlainText(), QStringLiteral("kept"));
    m_single->ShowText("single");
    m_single->ReloadText();
    EXPECT_EQ(m_single->toPlainText(), QStringLiteral("single"));
}

TEST_F(EveryEditTest, ASheetWithoutStickersStoresNothing)
{
    // With no stickers there is nothing to store into or move to, so typing and Tab leave the flag
    // and the index at 0.
    m_design.orvanel.m_pieces.clear();
    QTest::keyClicks(m_single.get(), "a");
    QTest::keyClick(m_single.get(), Qt::Key_Tab);
    EXPECT_EQ(m_design.orvanel.m_bModified, 0);
    EXPECT_EQ(m_design.orvanel.m_nCurPiece, 0);
}

}  // namespace

// The rules of the text and print pages that need no widget: where Tab goes, which size entry a
// sticker shows, how much text fits and what an offset's text means.
#include "controls/piece_moves.h"
#include "controls/storable_text.h"
#include "pages/offset_text.h"
#include "pages/sticker_actions.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

// One expected TabTarget result: starting record, record count, direction and the record Tab
// should land on.
struct TabCase {
    int mode;
    int layout;
    int from;
    int count;
    bool backwards;
    int to;
};

TEST(TabTarget, MovesByOneOrAWholeStickerAndStopsAtTheEnds)
{
    // In kEditSingle, Tab moves by one and holds at the ends (3 of 4 stays 3, 0 backwards stays
    // 0). In kEditPairs, layout 144 moves by two (2 to 4, 2 back to 0, and 6 of 8 stays 6), while
    // 145 and 146 move by one. A count of 0 gives 0.
    const TabCase cases[] = {
        {kEditSingle, 187, 0, 4, false, 1}, {kEditSingle, 187, 3, 4, false, 3}, {kEditSingle, 187, 0, 4, true, 0},
        {kEditPairs, 144, 2, 8, false, 4},  {kEditPairs, 144, 2, 8, true, 0},   {kEditPairs, 145, 2, 8, false, 3},
        {kEditPairs, 144, 6, 8, false, 6},  {kEditPairs, 146, 1, 8, false, 2},  {kEditPairs, 147, 7, 8, false, 7},
        {kEditPairs, 148, 0, 8, true, 0},   {kEditPairs, 149, 0, 8, true, 0},   {kEditSingle, 187, 0, 0, false, 0},
    };
    // The message names the failing case, since the table holds several cases of each mode.
    for (const TabCase& c : cases)
        EXPECT_EQ(TabTarget(c.mode, c.from, c.count, c.layout, c.backwards), c.to)
            << "mode " << c.mode << " layout " << c.layout << " from " << c.from << (c.backwards ? " back" : "");
}

TEST(SizeListEntries, ShowsTheWholePointsByPrefixAndTheDefaultForUnset)
{
    const QStringList entries = SizeListTexts();
    ASSERT_EQ(entries.size(), 22);
    EXPECT_EQ(entries.front(), QStringLiteral("3"));
    EXPECT_EQ(entries.back(), QStringLiteral("72"));
    // Sizes are in tenths of a point and the entries in whole points, so 70 selects "7" even
    // though "72" also starts with a 7.
    EXPECT_EQ(entries[SizeListIndex(entries, 70, 100)], QStringLiteral("7")) << "70 is 7 points, not 72";
    // A size of -1 is unset, so the default passed as the last argument (120) picks "12".
    EXPECT_EQ(entries[SizeListIndex(entries, -1, 120)], QStringLiteral("12"));
    EXPECT_EQ(entries[SizeListIndex(entries, 720, 100)], QStringLiteral("72"));
    // A size with no matching entry gives -1, not the nearest entry.
    EXPECT_EQ(SizeListIndex(entries, 90, 100), -1) << "9 points is no entry";
}

TEST(StorableText, KeepsWhatCodePage932HoldsAndDropsTheRest)
{
    EXPECT_EQ(StorableText(QStringLiteral("Aあ①ｱ\n")), QStringLiteral("Aあ①ｱ\n"));
    // These two characters come back as their full-width forms, which the code page holds.
    EXPECT_EQ(StorableText(QStringLiteral("〜−")), QStringLiteral("～－"));
    // The emoji and é are dropped, while the literal '?' between them is kept.
    EXPECT_EQ(StorableText(QStringLiteral("x😀é?y")), QStringLiteral("x?y"));
    // Both CR LF and a lone CR end up as one LF.
    EXPECT_EQ(StorableText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

TEST(StorableText, CountsBytesAsTheEditHoldsThem)
{
    // 1 + 2 + 1: half-width katakana takes one byte, like ASCII.
    EXPECT_EQ(EditBytes(QStringLiteral("aあｱ")), 4);
    EXPECT_EQ(EditBytes(QStringLiteral("a\nb")), 4) << "a line break is CR LF";
    // The longest start within the byte limit: ab (2) plus あ (2) is 4 of 5, and い would make 6.
    // With 3, あ would make 4, so it is left out whole rather than cut.
    EXPECT_EQ(FittingStart(QStringLiteral("abあい"), 5), QStringLiteral("abあ"));
    EXPECT_EQ(FittingStart(QStringLiteral("abあい"), 3), QStringLiteral("ab"));
    // The line break counts as two bytes, so a (1) plus CR LF (2) is 3, which is over 2.
    EXPECT_EQ(FittingStart(QStringLiteral("a\nb"), 2), QStringLiteral("a"));
    EXPECT_EQ(FittingStart(QStringLiteral("abc"), 0), QString());
}

TEST(StorableText, StoresLineFeedsOnly)
{
    // StoredForm gives code-page bytes with a bare LF, and ShownForm turns stored CR LF back into
    // \n.
    EXPECT_EQ(StoredForm(QStringLiteral("a\nい")), "a\n" + cp932::FromUtf8("い"));
    EXPECT_EQ(ShownForm("a\r\nb"), QStringLiteral("a\nb"));
}

struct OffsetCase {
    const char* text;
    int hundredths;
};

TEST(OffsetText, ReadsTheValueShownToTheNearestHundredth)
{
    // Empty and unreadable text both read as 0, and negative offsets keep their sign (-0.3 gives
    // -30).
    const OffsetCase cases[] = {{"2.3", 230}, {"-0.3", -30}, {"0.5", 50}, {"-5.0", -500},
                                {"4.9", 490}, {"0.0", 0},    {"", 0},     {"x", 0}};
    for (const OffsetCase& c : cases)
        EXPECT_EQ(OffsetFromText(QString::fromUtf8(c.text)), c.hundredths) << c.text;
}

}  // namespace

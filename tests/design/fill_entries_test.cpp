// Checking entries, placing them on stickers across sheets, and the store of further sheets.
#include "design/design_sheets.h"
#include "design/fill_entries.h"
#include "design_test_support.h"

namespace {

// Makes count entries e1, e2 and so on, with line numbers 1 to count and an empty third field.
std::vector<ListEntry> Numbered(int count)
{
    std::vector<ListEntry> out;
    for (int i = 1; i <= count; ++i)
        out.push_back({"e" + std::to_string(i), i, {}});
    return out;
}

// Reads a stored sheet's sticker texts in sticker order.
std::vector<std::string> TextsOf(const Design& design, int kind, int sheet)
{
    std::vector<std::string> out;
    for (const PieceDesign& piece : SheetDesign(design, kind, sheet))
        out.push_back(piece.text);
    return out;
}

// Issues come in line order. Entry 1 passes although it uses NEC and IBM rows and the wave dash.
// Entry 4 has characters outside code page 932, listed in detail, and entry 7 has 1001 bytes.
// Entry 8 is 500 bytes plus 2 for 表, 502 in all, and fits. Entry 9 is 999 plus 2, 1001 in all, and
// fails. Entry 10 is flagged by its third field, which comes back as detail.
TEST(FillEntriesTest, EntriesCodePage932CannotHoldOrTooLongAreListedWithTheirLines)
{
    const std::vector<ListEntry> entries = {
        {"山田 ①\nⅡ～", 1, {}},            // NEC and IBM rows, the wave dash of code page 932
        {"Emoji 😀 and ♛♛", 4, {}},
        {std::string(1001, 'x'), 7, {}},
        {std::string(500, 'x') + "表", 8, {}},  // 502 bytes: fits
        {std::string(999, 'x') + "あ", 9, {}},   // 1001 bytes in code page 932
        {"逕ｰ", 10, "田"},                      // a UTF-8 line of a list read as Shift_JIS
    };
    const std::vector<EntryIssue> issues = FindEntryIssues(entries);
    ASSERT_EQ(issues.size(), 4u);
    EXPECT_EQ(issues[0].line, 4);
    EXPECT_EQ(issues[0].kind, EntryIssue::Kind::NotCp932);
    EXPECT_EQ(issues[0].detail, "😀♛");
    EXPECT_EQ(issues[1].line, 7);
    EXPECT_EQ(issues[1].kind, EntryIssue::Kind::TooLong);
    EXPECT_EQ(issues[2].line, 9);
    EXPECT_EQ(issues[3].line, 10);
    EXPECT_EQ(issues[3].kind, EntryIssue::Kind::OtherEncoding);
    EXPECT_EQ(issues[3].detail, "田");

    // Replace drops the too-long entries 7 and 9. It keeps entry 4 with each unmappable character
    // turned into the same two-byte pair, and keeps entry 10 as read. Skip keeps only 1 and 8, and
    // both modes report all four issues.
    const CheckedEntries replaced = PrepareEntries(entries, BadEntries::Replace);
    EXPECT_EQ(replaced.lines, (std::vector<int>{1, 4, 8, 10}));
    EXPECT_EQ(replaced.texts[0], "\x8E\x52\x93\x63 \x87\x40\n\x87\x55\x81\x60");
    EXPECT_EQ(replaced.texts[1], "Emoji \x81\x48 and \x81\x48\x81\x48");
    EXPECT_EQ(replaced.texts[3], "\xE7\x94\xB0") << "kept as read";
    EXPECT_EQ(replaced.issues.size(), 4u);
    const CheckedEntries skipped = PrepareEntries(entries, BadEntries::Skip);
    EXPECT_EQ(skipped.lines, (std::vector<int>{1, 8}));
    EXPECT_EQ(skipped.issues.size(), 4u);
}

class FillTest : public DesignFileTest {};

TEST_F(FillTest, OrvanelFillStartsAtTheStickerAndAddsSheets)
{
    m_design.orvanel = SampleOrvanel(6);
    m_design.orvanel.m_pieces[0].m_strText = "kept";
    // With six stickers a sheet, zero entries or exactly six need one sheet, and 95 from sticker 0
    // need 16, which is 95/6 rounded up. From sticker 1 the first sheet holds only five, so 11
    // entries fit on two sheets and 12 need three.
    EXPECT_EQ(SheetsNeeded(m_design, kKindOrvanel, 0, 0, ZolviFill::Fronts), 1);
    EXPECT_EQ(SheetsNeeded(m_design, kKindOrvanel, 6, 0, ZolviFill::Fronts), 1);
    EXPECT_EQ(SheetsNeeded(m_design, kKindOrvanel, 95, 0, ZolviFill::Fronts), 16);
    EXPECT_EQ(SheetsNeeded(m_design, kKindOrvanel, 11, 1, ZolviFill::Fronts), 2);
    EXPECT_EQ(SheetsNeeded(m_design, kKindOrvanel, 12, 1, ZolviFill::Fronts), 3);

    const CheckedEntries checked = PrepareEntries(Numbered(12), BadEntries::Skip);
    // Filling from sticker 1 keeps sticker 0's text. e1 to e5 go on sheet 0, e6 to e11 on sheet 1
    // and e12 on sticker 0 of sheet 2, and the shown sheet stays 0.
    const std::vector<FilledPlace> places = FillStickers(m_design, kKindOrvanel, checked.texts, 1, ZolviFill::Fronts);
    ASSERT_EQ(places.size(), 12u);
    EXPECT_EQ(places[0].sheet, 0);
    EXPECT_EQ(places[0].sticker, 1);
    EXPECT_EQ(places[11].sheet, 2);
    EXPECT_EQ(places[11].sticker, 0);
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 3);
    EXPECT_EQ(ShownSheet(m_design, kKindOrvanel), 0);
    EXPECT_EQ(TextsOf(m_design, kKindOrvanel, 0), (std::vector<std::string>{"kept", "e1", "e2", "e3", "e4", "e5"}));
    EXPECT_EQ(TextsOf(m_design, kKindOrvanel, 1), (std::vector<std::string>{"e6", "e7", "e8", "e9", "e10", "e11"}));
    EXPECT_EQ(TextsOf(m_design, kKindOrvanel, 2), (std::vector<std::string>{"e12", "", "", "", "", ""}));
    EXPECT_EQ(m_design.orvanel.m_pieces[1].m_strText, "e1");  // the shown sheet is the record
    EXPECT_TRUE((m_design.orvanel.m_bModified != 0));
}

TEST_F(FillTest, ZolviPairsTakeEntriesAsTheLayoutAsks)
{
    m_design.zolvi = SampleZolvi("M001AA00", 6);
    // Layout 144 with FrontAndBack and layout 145 with Fronts both place one entry a pair, on its
    // front sticker, so six entries need two sheets. Layout 145 with FrontAndBack places one entry
    // a sticker and needs only one sheet.
    const struct {
        int layoutMode;
        ZolviFill how;
        std::vector<std::string> sheet0;
        int sheets;
    } cases[] = {
        {144, ZolviFill::FrontAndBack, {"e1", "", "e2", "", "e3", ""}, 2},  // same text: the pair's front
        {145, ZolviFill::Fronts, {"e1", "", "e2", "", "e3", ""}, 2},
        {145, ZolviFill::FrontAndBack, {"e1", "e2", "e3", "e4", "e5", "e6"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layoutMode);
        // Sheets and texts are reset in each case, so sheets and entries from the case before do
        // not show in the counts.
        ResetSheets(m_design, kKindZolvi);
        m_design.zolvi.ClearPieces();
        m_design.settings[kSettingLayoutMode] = c.layoutMode;
        const CheckedEntries checked = PrepareEntries(Numbered(6), BadEntries::Skip);
        EXPECT_EQ(SheetsNeeded(m_design, kKindZolvi, 6, 0, c.how), c.sheets);
        FillStickers(m_design, kKindZolvi, checked.texts, 0, c.how);
        EXPECT_EQ(SheetCount(m_design, kKindZolvi), c.sheets);
        EXPECT_EQ(TextsOf(m_design, kKindZolvi, 0), c.sheet0);
    }
}

// With the back part current, a fill that takes one entry a pair starts on that same sticker.
TEST_F(FillTest, AZolviFillFromABackPartStartsOnItsSticker)
{
    m_design.zolvi = SampleZolvi("M001AA00", 6);
    const struct {
        int layoutMode;
        ZolviFill how;
        std::vector<std::string> sheet0;
    } cases[] = {
        {144, ZolviFill::FrontAndBack, {"", "", "e1", "", "e2", ""}},
        {145, ZolviFill::Fronts, {"", "", "e1", "", "e2", ""}},
        {145, ZolviFill::FrontAndBack, {"", "", "", "e1", "e2", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layoutMode << (c.how == ZolviFill::Fronts ? " fronts" : " both"));
        ResetSheets(m_design, kKindZolvi);
        m_design.zolvi.ClearPieces();
        m_design.settings[kSettingLayoutMode] = c.layoutMode;
        const CheckedEntries checked = PrepareEntries(Numbered(2), BadEntries::Skip);
        // Two entries from sticker 3 fit on the first sheet in every case.
        EXPECT_EQ(SheetsNeeded(m_design, kKindZolvi, 2, 3, c.how), 1);
        FillStickers(m_design, kKindZolvi, checked.texts, 3, c.how);
        EXPECT_EQ(SheetCount(m_design, kKindZolvi), 1);
        EXPECT_EQ(TextsOf(m_design, kKindZolvi, 0), c.sheet0);
    }
}

TEST_F(FillTest, TenThousandEntriesFillManySheets)
{
    // At 40 stickers a sheet, 10000 entries fill exactly 250 sheets, and the last sticker of sheet
    // 249 holds e10000.
    m_design.orvanel = SampleOrvanel(40);
    const CheckedEntries checked = PrepareEntries(Numbered(10000), BadEntries::Skip);
    FillStickers(m_design, kKindOrvanel, checked.texts, 0, ZolviFill::Fronts);
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 250);
    EXPECT_EQ(TextsOf(m_design, kKindOrvanel, 249).back(), "e10000");
}

TEST_F(FillTest, SheetStoreShowsAddsAndRemovesSheets)
{
    m_design.orvanel = SampleOrvanel(2);
    m_design.orvanel.m_pieces[0].m_strText = "one";
    m_design.orvanel.m_pieces[0].m_nSize = 120;
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 1);
    // Each added sheet starts with every sticker equal to a default SealPiece, and adding a sheet
    // marks the record modified.
    AddSheet(m_design, kKindOrvanel);
    AddSheet(m_design, kKindOrvanel);
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 3);
    EXPECT_TRUE((m_design.orvanel.m_bModified != 0));
    EXPECT_EQ(SheetDesign(m_design, kKindOrvanel, 1)[0], PieceDesignOf(SealPiece{}));  // an empty sheet

    // Showing sheet 2 stores the record's stickers as sheet 0 and loads sheet 2 into the record.
    // Sheet 0 then keeps the text one and size 120.
    ShowSheet(m_design, kKindOrvanel, 2);
    EXPECT_EQ(ShownSheet(m_design, kKindOrvanel), 2);
    EXPECT_EQ(m_design.orvanel.m_pieces[0].m_strText, "");
    m_design.orvanel.m_pieces[1].m_strText = "three";
    EXPECT_EQ(SheetDesign(m_design, kKindOrvanel, 0)[0].text, "one");
    EXPECT_EQ(SheetDesign(m_design, kKindOrvanel, 0)[0].size, 120);
    EXPECT_EQ(SheetDesign(m_design, kKindOrvanel, 2)[1].text, "three");  // the shown sheet read from the record

    // Removing the shown sheet shows its neighbour; removing one before it keeps the shown one.
    RemoveSheet(m_design, kKindOrvanel, 1);
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 2);
    EXPECT_EQ(ShownSheet(m_design, kKindOrvanel), 1);
    EXPECT_EQ(m_design.orvanel.m_pieces[1].m_strText, "three");
    // Sheet 1 is the shown one here, so removing it loads sheet 0, with the text one, into the
    // record.
    RemoveSheet(m_design, kKindOrvanel, 1);
    EXPECT_EQ(ShownSheet(m_design, kKindOrvanel), 0);
    EXPECT_EQ(m_design.orvanel.m_pieces[0].m_strText, "one");
    RemoveSheet(m_design, kKindOrvanel, 0);  // never the last one
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 1);

    AddSheet(m_design, kKindOrvanel);
    // ClearDesign and UseFormat each bring the design back to a single sheet.
    ClearDesign(m_design);
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 1);
    AddSheet(m_design, kKindOrvanel);
    UseFormat(m_design, CatalogEntry(SampleOrvanel(4)));
    EXPECT_EQ(SheetCount(m_design, kKindOrvanel), 1);
}

}  // namespace

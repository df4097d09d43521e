/*
 * Exercises OpenDesignBytes, which parses a design file's bytes, fills the shared design object
 * and reports the variant, design kind, advance flag, warning or error. Each test builds bytes
 * with DesignFixture or FirstVersionBytes, sets the catalog the reader searches for sheets, then
 * checks the result and the design's fields. The older and first-version layouts take part of
 * their data from the matching catalog sheet, so cases vary the catalog as well as the bytes.
 * Refusal tests capture DesignSnapshot after FillCurrentDesign and require it unchanged
 * afterwards, showing that a failed read writes nothing into the design.
 */
#include "design/file_messages.h"
#include "design_fixture.h"
#include "design_test_support.h"

namespace {

using Fixture = DesignFixture;

// Every test works on the m_catalog and m_design members of DesignFileTest, which carry over from
// one OpenDesignBytes call to the next within a test.
class DesignReadTest : public DesignFileTest {};

TEST_F(DesignReadTest, ASheetTheCatalogLacksIsNamedInAWarning)
{
    // The fixture's sheet code is M100AA00, which the catalog does not yet hold, yet the read
    // still succeeds; the warning names the find code F-12, not that sheet code.
    const OpenDesignResult missing = OpenDesignBytes(Fixture{}.Bytes(), "a.zvd", m_catalog, m_design);
    ASSERT_TRUE(missing.ok) << missing.error;
    EXPECT_EQ(missing.designKind, kKindOrvanel);
    EXPECT_EQ(missing.warning, MissingSheetMessage("F-12"));

    // A sheet carrying just the matching m_strCode is enough to clear the warning on the next read
    // of the same bytes.
    CSealData2 listed;
    listed.m_strCode = "M100AA00";
    m_catalog.emplace_back(listed);
    EXPECT_EQ(OpenDesignBytes(Fixture{}.Bytes(), "a.zvd", m_catalog, m_design).warning, "");
}

TEST_F(DesignReadTest, OrvanelVariantRestoresSettingsRecordAndStickers)
{
    const OpenDesignResult r = OpenDesignBytes(Fixture{}.Bytes(), "a.zvd", m_catalog, m_design);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.variant, DesignVariant::Orvanel);
    EXPECT_EQ(r.designKind, kKindOrvanel);
    EXPECT_TRUE(r.advance);
    // All nine settings come back from the file, in the order the file stores them.
    EXPECT_EQ(m_design.settings, (SettingValues{138, 162, 145, 103, 1, 2, 3, 1, 153}));

    const CSealData2& o = m_design.orvanel;
    EXPECT_EQ(o.m_strCode, "M100AA00");
    EXPECT_EQ(o.m_strFindCode, "F-12");
    EXPECT_EQ(o.m_strPieceSize, "40x20mm");
    EXPECT_EQ(o.m_bFrame, 1);  // raw byte 0x02
    EXPECT_EQ(o.m_crFrame, 0x0000ffu);
    EXPECT_EQ(o.m_nFrameRound, 90);
    EXPECT_EQ(o.m_nFramePen, 100);
    EXPECT_EQ(o.m_nSpare8, 110);  // field 11 before field 12
    EXPECT_EQ(o.m_nSpare9, 120);
    EXPECT_EQ(o.m_nSpare10, 130);
    EXPECT_EQ(o.m_nMarkRound, 140);
    EXPECT_EQ(o.m_nMarkPen, 150);
    EXPECT_EQ(o.m_nMetric[0], 160);
    EXPECT_EQ(o.m_nMetric[11], 270);
    EXPECT_EQ(o.m_nSpare25, 280);
    EXPECT_EQ(o.m_nSpare26, 290);
    // A stored -1 comes back as -1 rather than being replaced by a default.
    EXPECT_EQ(o.m_nPreviewScale, -1);
    EXPECT_EQ(o.m_nDefaultSize, 120);
    EXPECT_EQ(o.m_nOutlineRound, 150);
    EXPECT_EQ(o.m_nOutlinePen, 25);
    EXPECT_EQ(o.m_nKind, 0);  // not stored in design files
    EXPECT_EQ(o.m_bModified, 0);
    EXPECT_EQ(o.m_rcPreview[2], (Rect{9020, 9021, 9022, 9023}));

    ASSERT_EQ(o.m_pieces.size(), 2u);
    const SealPiece& p0 = o.m_pieces[0];
    EXPECT_EQ(p0.m_rcPiece, (Rect{1000, 1001, 1002, 1003}));
    EXPECT_EQ(p0.m_rcFrame, (Rect{2000, 2001, 2002, 2003}));
    EXPECT_EQ(p0.m_rcText, (Rect{3000, 3001, 3002, 3003}));
    EXPECT_EQ(o.m_pieces[1].m_rcMark, (Rect{4010, 4011, 4012, 4013}));
    EXPECT_EQ(p0.m_rcHit, (Rect{999, 996, 1003, 1008}));  // half gaps 3 and 10
    EXPECT_EQ(p0.m_nTextColour, 105);
    EXPECT_EQ(p0.m_nSize, 120);
    EXPECT_EQ(p0.m_crFrame, 0xff0000u);
    EXPECT_EQ(p0.m_nAlignH, -1);
    EXPECT_EQ(p0.m_nAlignV, 1);
    EXPECT_EQ(p0.m_strText, "A\nB\n");  // Orvanel keeps the final line feed
    const SealPiece& p1 = o.m_pieces[1];
    EXPECT_EQ(p1.m_nTextColour, 99);
    EXPECT_EQ(p1.m_nSpare, 7);
    EXPECT_EQ(p1.m_nSize, -1);
    EXPECT_EQ(p1.m_strText, "");  // empty stays empty, not a line break
}

TEST_F(DesignReadTest, ZolviVariantTakesItsKindFromTheFlagByte)
{
    // Opening byte 0 must give kind 4 and byte 1 kind 5; byte 2 is refused in
    // WhatIsNoDesignFileIsTurnedAwayAndChangesNothing.
    const struct {
        char opening;
        int kind;
    } cases[] = {{'\x00', 4}, {'\x01', 5}};
    for (const auto& c : cases) {
        // A fresh fixture for each case, so the opening byte is the only difference between the
        // two reads.
        Fixture f;
        f.layout = Fixture::kZolvi;
        f.opening = c.opening;
        const OpenDesignResult r = OpenDesignBytes(f.Bytes(), "z.zvd", m_catalog, m_design);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.variant, DesignVariant::Zolvi);
        EXPECT_EQ(r.designKind, kKindZolvi);
        EXPECT_TRUE(r.advance);
        const CSealData3& z = m_design.zolvi;
        EXPECT_EQ(z.m_nKind, c.kind);
        EXPECT_EQ(z.m_nPreviewScale, 2);
        EXPECT_EQ(z.m_nDefaultSize, 100);
        EXPECT_EQ(z.m_nSpare29, 7);
        EXPECT_EQ(z.m_nOutlinePen, 30);
        EXPECT_EQ(z.m_rcPreview[0], (Rect{9000, 9001, 9002, 9003}));
        EXPECT_EQ(z.m_rcPreview[5], (Rect{9050, 9051, 9052, 9053}));
        EXPECT_EQ(z.m_pieces[0].m_strText, "A\nB");  // Zolvi drops the final line feed
        EXPECT_EQ(z.m_pieces[1].m_strText, "");
    }
}

TEST_F(DesignReadTest, OldOrvanelTakesTheOutlineFromItsCatalogSheet)
{
    Fixture f;
    f.layout = Fixture::kOldOrvanel;
    const struct {
        const char* name;
        std::vector<CatalogEntry> catalog;
        int kind;
        int outlineRound;
    } cases[] = {
        {"Orvanel sheet", {SampleOrvanel()}, kKindOrvanel, 150},
        {"Zolvi sheet of the same code", {SampleZolvi("M100AA00")}, kKindNone, 0},
        {"code not in the catalog", {}, kKindNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_catalog = c.catalog;
        const OpenDesignResult r = OpenDesignBytes(f.Bytes(), "old.zvd", m_catalog, m_design);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.variant, DesignVariant::OldOrvanel);
        EXPECT_EQ(r.designKind, c.kind);
        // advance is expected only when the read found a matching Orvanel sheet, so it follows
        // designKind.
        EXPECT_EQ(r.advance, c.kind != kKindNone);
        EXPECT_EQ(m_design.code, "M100AA00");
        // What was read is kept either way.
        EXPECT_EQ(m_design.orvanel.m_pieces[0].m_strText, "A\nB\n");
        // The outline round comes only from an Orvanel sheet of the code and stays 0 otherwise,
        // while the default size of 120 is the same in every case, so it does not depend on the
        // catalog.
        EXPECT_EQ(m_design.orvanel.m_nOutlineRound, c.outlineRound);
        EXPECT_EQ(m_design.orvanel.m_nDefaultSize, 120);
    }
}

TEST_F(DesignReadTest, OldZolviTakesKindPreviewsAndOutlinesFromItsCatalogSheet)
{
    Fixture f;
    f.layout = Fixture::kOldZolvi;
    f.code = "M001AA00";
    const struct {
        const char* name;
        std::vector<CatalogEntry> catalog;
        int kind;
        std::uint8_t nKind;
    } cases[] = {
        // One sticker in the catalog, two in the file: the second keeps the file's outline.
        {"kind-5 code", {SampleZolvi("M001AA00", 1, 4)}, kKindZolvi, 5},
        {"Orvanel sheet of the same code", {SampleOrvanel()}, kKindNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_catalog = c.catalog;
        // Giving every entry the file's code makes the Orvanel case fail on the sheet's family
        // rather than on a missing code.
        for (auto& entry : m_catalog)
            std::visit([](auto& sheet) { sheet.m_strCode = "M001AA00"; }, entry);
        const OpenDesignResult r = OpenDesignBytes(f.Bytes(), "old.zvd", m_catalog, m_design);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.variant, DesignVariant::OldZolvi);
        EXPECT_EQ(r.designKind, c.kind);
        const CSealData3& z = m_design.zolvi;
        EXPECT_EQ(z.m_nKind, c.nKind);
        EXPECT_EQ(z.m_nDefaultSize, 100);
        EXPECT_EQ(z.m_pieces[0].m_strText, "A\nB");
        EXPECT_EQ(z.m_pieces[1].m_rcPiece, (Rect{1010, 1011, 1012, 1013}));
        // With a matching Zolvi sheet, the previews, the first sticker's rectangle and hit area,
        // and the outline values come from the sheet, while the frame rectangle still comes from
        // the file.
        if (c.kind == kKindZolvi) {
            EXPECT_EQ(z.m_nSpare29, 9);
            EXPECT_EQ(z.m_nOutlinePen, 12);
            EXPECT_EQ(z.m_rcPreview[1], (Rect{1, 1, 101, 51}));
            EXPECT_EQ(z.m_pieces[0].m_rcPiece, (Rect{0, 0, 90, 40}));
            EXPECT_EQ(z.m_pieces[0].m_rcHit, (Rect{-5, -5, 95, 45}));
            EXPECT_EQ(z.m_pieces[0].m_rcFrame, (Rect{2000, 2001, 2002, 2003}));
        } else {
            // The one preview line stands for both outlines.
            EXPECT_EQ(z.m_rcPreview[0], (Rect{9010, 9011, 9012, 9013}));
            EXPECT_EQ(z.m_rcPreview[1], (Rect{9010, 9011, 9012, 9013}));
            EXPECT_EQ(z.m_rcPreview[2], (Rect{9020, 9021, 9022, 9023}));
            EXPECT_EQ(z.m_nOutlinePen, 0);
        }
    }
}

TEST_F(DesignReadTest, OldZolviKindFollowsTheCode)
{
    // Codes M002AA00 and M004AA00 must give kind 5 and M000AA00 and M010AA00 kind 4; each time the
    // catalog holds a Zolvi sheet of that code, so the read itself succeeds.
    for (const std::string code : {"M000AA00", "M002AA00", "M004AA00", "M010AA00"}) {
        Fixture f;
        f.layout = Fixture::kOldZolvi;
        f.code = code;
        m_catalog = {SampleZolvi(code)};
        ASSERT_TRUE(OpenDesignBytes(f.Bytes(), "old.zvd", m_catalog, m_design).ok);
        const bool kind5 = code == "M002AA00" || code == "M004AA00";
        EXPECT_EQ(m_design.zolvi.m_nKind, kind5 ? 5 : 4) << code;
    }
}

// "\0zvd\0", the settings, the other face, two reserved numbers, then the sticker entries.
std::string FirstVersionBytes(int oldSheetType, const std::string& entries)
{
    // The length is passed explicitly because the embedded zero bytes would end a plain C-string
    // constructor early.
    std::string s("\0zvd\0", 5);
    // The first setting is the old sheet type; the tests expect 138 to give code M001AA00, 139 to
    // give M002AA00, 140 to give M003AA00, and 150 to give no code at all.
    for (int v : {oldSheetType, 162, 145, 104, 0, 2, 1, 0, 153})
        s += std::to_string(v) + "\t";
    // "0\t\t" is an other-face item with length 0 and an empty name; 11 and 22 are the two
    // reserved numbers, which later surface in m_nReserved.
    return s + "0\t\t11\t22\t" + entries;
}

TEST_F(DesignReadTest, FirstVersionTakesTheSheetFromItsFamilyAndTheTextsFromTheFile)
{
    m_catalog = {SampleOrvanel(), SampleZolvi("M001AA00", 3, 5)};
    // Colour 255 (0x0000ff), spare 5, "ソ表" with their 0x5C trail bytes, rest of line ignored;
    // then near-white; the third sticker has no entry and keeps its new values.
    const std::string entries = "255\t5\t4\t\x83\x5C\x95\x5C ignored\n16777214\t0\t0\t\n";
    // Type 138 selects M001AA00, whose Zolvi sheet supplies the rectangles, the kind 5 and the
    // spare 9, while the file supplies each entry's colour, spare and text.
    const OpenDesignResult r = OpenDesignBytes(FirstVersionBytes(138, entries), "v1.zvd", m_catalog, m_design);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.variant, DesignVariant::FirstVersion);
    EXPECT_EQ(r.designKind, kKindZolvi);
    EXPECT_TRUE(r.advance);
    EXPECT_EQ(m_design.code, "M001AA00");
    EXPECT_EQ(m_design.settings[kSettingJapaneseFace], 0);  // the other face of the first version is gone
    // The fourth setting, 104, is kept as the file stored it.
    EXPECT_EQ(m_design.settings[kSettingTextColour], 104);
    const CSealData3& z = m_design.zolvi;
    EXPECT_EQ(z.m_nKind, 5);
    EXPECT_EQ(z.m_nSpare29, 9);
    EXPECT_EQ(z.m_nReserved[0], 11);
    EXPECT_EQ(z.m_nReserved[1], 22);
    ASSERT_EQ(z.m_pieces.size(), 3u);
    EXPECT_EQ(z.m_pieces[0].m_rcPiece, (Rect{0, 0, 90, 40}));
    // Colour 255 must map to text colour 103, and the second entry's 16777214 to 118.
    EXPECT_EQ(z.m_pieces[0].m_nTextColour, 103);
    EXPECT_EQ(z.m_pieces[0].m_nSpare, 5);
    EXPECT_EQ(z.m_pieces[0].m_strText, "\x83\x5C\x95\x5C");
    EXPECT_EQ(z.m_pieces[1].m_nTextColour, 118);
    EXPECT_EQ(z.m_pieces[2].m_nTextColour, kNoTextColour);
    EXPECT_EQ(z.m_pieces[2].m_strText, "");
    // The catalog entry itself is untouched.
    EXPECT_EQ(AsZolvi(m_catalog[1]).m_pieces[0].m_strText, "");
}

TEST_F(DesignReadTest, FirstVersionColoursOutsideTheTableMeanNone)
{
    m_catalog = {SampleZolvi("M000AA00", 3, 4)};
    const std::string entries = "0\t0\t0\t\n8421376\t0\t0\t\n123\t0\t0\t\n";  // black, 0x808000, other
    ASSERT_TRUE(OpenDesignBytes(FirstVersionBytes(137, entries), "v1.zvd", m_catalog, m_design).ok);
    const CSealData3& z = m_design.zolvi;
    // Colour 0 must map to 102 and 8421376 to 113; 123 has no table entry, so the third sticker
    // gets kNoTextColour.
    EXPECT_EQ(z.m_pieces[0].m_nTextColour, 102);
    EXPECT_EQ(z.m_pieces[1].m_nTextColour, 113);
    EXPECT_EQ(z.m_pieces[2].m_nTextColour, kNoTextColour);
}

TEST_F(DesignReadTest, FirstVersionWithoutAZolviSheetKeepsOnlyTheSettings)
{
    // Filling the design first gives each sticker a known text and reserved values, so the checks
    // below can show they were left alone.
    FillCurrentDesign();
    const CSealData3 zolviBefore = m_design.zolvi;
    const struct {
        const char* name;
        int oldSheetType;
        std::vector<CatalogEntry> catalog;
        const char* code;
    } cases[] = {
        {"Orvanel sheet of the code", 139, {SampleOrvanel()}, "M002AA00"},
        {"code not in the catalog", 140, {SampleZolvi("M000AA00")}, "M003AA00"},
        {"no sheet family", 150, {SampleZolvi("M000AA00")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_catalog = c.catalog;
        // Only the non-Zolvi sheet is recoded to M002AA00, matching type 139, while the Zolvi
        // sheet keeps M000AA00, so types 140 and 150 find no sheet.
        for (auto& entry : m_catalog)
            if (!IsZolvi(entry))
                std::get<CSealData2>(entry).m_strCode = "M002AA00";
        const OpenDesignResult r =
            OpenDesignBytes(FirstVersionBytes(c.oldSheetType, "0\t0\t0\t\n"), "v1.zvd", m_catalog, m_design);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.designKind, kKindNone);
        EXPECT_FALSE(r.advance);
        EXPECT_EQ(m_design.code, c.code);
        // The settings are still taken from the file even though no sheet was found.
        EXPECT_EQ(m_design.settings[kSettingSheetType], c.oldSheetType);
        EXPECT_EQ(m_design.zolvi.m_pieces[1].m_strText, zolviBefore.m_pieces[1].m_strText);
        EXPECT_EQ(m_design.zolvi.m_nReserved, zolviBefore.m_nReserved);
    }
}

TEST_F(DesignReadTest, OtherFaceNamesKeepTheirSpacesAndOlderItemsStillRead)
{
    // 96 bytes is the longest name expected to fit the block; a 120-byte name is refused in
    // DamagedFilesAreRefusedAndTheDesignStaysAsItWas.
    const std::string longName(96, 'N');
    const struct {
        const char* name;
        std::string item;
        std::string face;
    } cases[] = {
        {"name with spaces", "16\tNoto Sans CJK JP\t", "Noto Sans CJK JP"},
        {"Japanese name with a 0x5C trail byte", "7\t\x95\x5C\x8E\xA6 Ex\t", "\x95\x5C\x8E\xA6 Ex"},
        {"no name leaves the current one", "0\t\t", "Previous Face"},
        {"length beyond the name: the word rule", "12\tIPAGothic\t", "IPAGothic"},
        // 20 bytes on stands the tab after the header's second field.
        {"length beyond the name, a tab there by chance", "20\tIPAGothic\t", "IPAGothic"},
        {"length short of the name: the word rule cuts it", "3\tIPA Gothic\t", "IPA"},
        {"longest name that fits the block", "96\t" + longName + "\t", longName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the name before each case lets the empty-name case show that the previous
        // value is kept.
        m_design.otherFace = "Previous Face";
        Fixture f;
        f.faceItem = c.item;
        const OpenDesignResult r = OpenDesignBytes(f.Bytes(), "face.zvd", m_catalog, m_design);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(m_design.otherFace, c.face);
        EXPECT_EQ(m_design.orvanel.m_strCode, "M100AA00");
    }
}

TEST_F(DesignReadTest, WhatIsNoDesignFileIsTurnedAwayAndChangesNothing)
{
    const std::string valid = Fixture{}.Bytes();
    // A Zolvi file whose opening byte is 2, which is neither of the two values the Zolvi test
    // accepts.
    std::string zolviFlag2 = [] {
        Fixture f;
        f.layout = Fixture::kZolvi;
        f.opening = '\x02';
        return f.Bytes();
    }();
    // An Orvanel file whose first byte is changed to 1.
    std::string orvanelFlag1 = valid;
    orvanelFlag1[0] = '\x01';
    // Each case is expected to fail at recognition, giving the fixed error without the file's
    // path, unlike the damaged files below, whose error names the path.
    const std::string cases[] = {
        "",
        std::string(1, '\0'),
        zolviFlag2,
        orvanelFlag1,
        std::string("\0zvdx\0", 6) + valid.substr(18),
        std::string("\0orvanelvectorzvd", 17).substr(0, 9),
        "plain text that is no design",
        valid.substr(1),
    };
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    for (const std::string& bytes : cases) {
        const OpenDesignResult r = OpenDesignBytes(bytes, "x.zvd", m_catalog, m_design);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "Velmaroの保存ファイルではありません。");
        EXPECT_FALSE(r.advance);
        EXPECT_EQ(DesignSnapshot(), before);
    }
}

// Replaces only the first match; a missing pattern fails the test by name instead of silently
// leaving the valid file, which would then make its case fail for a misleading reason.
std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

TEST_F(DesignReadTest, DamagedFilesAreRefusedAndTheDesignStaysAsItWas)
{
    const std::string valid = Fixture{}.Bytes();
    auto withLines = [](std::vector<std::string> lines) {
        Fixture f;
        f.designLines = std::move(lines);
        return f.Bytes();
    };
    auto withFixture = [](auto change) {
        Fixture f;
        change(f);
        return f.Bytes();
    };
    // A well-formed design line whose last two fields are a text length of 0 and an empty text.
    const std::string good = "1\t0\t-1\tffffff\t0\t0\t0\t\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"setting not a number", Replace(valid, "138\t162\t", "138\tx\t")},
        {"fewer than nine settings", Replace(valid, "1\t153\t", "1\t")},
        {"other-face length not a number", withFixture([](Fixture& f) { f.faceItem = "n\tFace\t"; })},
        {"other-face name longer than its block",
         withFixture([](Fixture& f) { f.faceItem = "120\t" + std::string(120, 'N') + "\t"; })},
        {"header number not a number", Replace(valid, "40x20mm\t103\t", "40x20mm\tred\t")},
        {"header colour not hexadecimal", Replace(valid, "\t0000ff\t", "\tblue\t")},
        {"header of the older length", Replace(valid, "\t150\t25\n", "\n")},
        {"header text beyond 255 bytes", withFixture([](Fixture& f) { f.code = std::string(256, 'C'); })},
        {"too many stickers", withFixture([](Fixture& f) { f.cols = 5000; })},
        {"rectangle line cut short", Replace(valid, "2000\t2001\t2002\t2003\n", "2000\t2001\n")},
        {"design line missing", withLines({good})},
        {"design number not a number", withLines({good, "1\t0\tbig\tffffff\t0\t0\t0\t\n"})},
        {"length past the end", withLines({good, "1\t0\t-1\tffffff\t0\t0\t50\tshort\n"})},
        {"negative length", withLines({good, "1\t0\t-1\tffffff\t0\t0\t-1\t\n"})},
        {"length short of the text", withLines({good, "1\t0\t-1\tffffff\t0\t0\t2\tabc\n"})},
        {"text longer than its buffer",
         withLines({good, "1\t0\t-1\tffffff\t0\t0\t1100\t" + std::string(1100, 'x') + "\n"})},
        {"file ends after the magic", valid.substr(0, 18)},
    };
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error for a damaged file is expected to carry the path exactly as it was passed in.
        const OpenDesignResult r = OpenDesignBytes(c.bytes, "/home/u/data/a.zvd", m_catalog, m_design);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "/home/u/data/a.zvd は壊れているため、読み込めません。");
        EXPECT_EQ(DesignSnapshot(), before);
    }
}

TEST_F(DesignReadTest, EveryTruncationOfAFileIsRefused)
{
    std::vector<std::string> files;
    // A face name containing spaces is added so that some cuts also fall inside that name.
    for (Fixture::Layout layout : {Fixture::kOrvanel, Fixture::kZolvi, Fixture::kOldOrvanel, Fixture::kOldZolvi}) {
        Fixture f;
        f.layout = layout;
        f.faceItem = "16\tNoto Sans CJK JP\t";
        files.push_back(f.Bytes());
    }
    // One catalog for all four layouts; the earlier tests show that OldOrvanel still reads with a
    // Zolvi sheet, only with kKindNone.
    m_catalog = {SampleZolvi("M100AA00")};
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    for (const std::string& file : files) {
        // First proves the whole file opens, so a refused prefix can only be down to the cut.
        ASSERT_TRUE(OpenDesignBytes(file, "whole.zvd", m_catalog, m_design).ok);
        // The successful read replaced the design, so it is refilled to match the snapshot taken
        // before.
        FillCurrentDesign();
        // Every proper prefix, from empty up to one byte short, must be refused and must change
        // nothing.
        for (std::size_t length = 0; length < file.size(); ++length) {
            const OpenDesignResult r = OpenDesignBytes(file.substr(0, length), "cut.zvd", m_catalog, m_design);
            ASSERT_FALSE(r.ok) << "length " << length << " of " << file.size();
            ASSERT_EQ(DesignSnapshot(), before) << "length " << length;
        }
    }
}

TEST_F(DesignReadTest, FirstVersionCutInsideAnEntryIsRefused)
{
    m_catalog = {SampleZolvi("M000AA00", 3, 4)};
    const std::string file = FirstVersionBytes(137, "255\t5\t4\tabcd rest\n");
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    const std::size_t entryStart = file.find("255\t");
    for (std::size_t length = 0; length < file.size(); ++length) {
        // entryStart is the one cut that is allowed, since it leaves a file that simply has no
        // sticker entries.
        if (length == entryStart)
            continue;  // the sticker part may end between entries
        EXPECT_FALSE(OpenDesignBytes(file.substr(0, length), "v1.zvd", m_catalog, m_design).ok) << length;
        EXPECT_EQ(DesignSnapshot(), before);
    }
    // A 1000-byte text is refused while a 999-byte one is read, so the first-version reader
    // accepts at most 999 bytes of text per entry.
    EXPECT_FALSE(OpenDesignBytes(FirstVersionBytes(137, "0\t0\t1000\t" + std::string(1000, 'x') + "\n"), "v", m_catalog,
                                 m_design)
                     .ok);
    EXPECT_TRUE(
        OpenDesignBytes(FirstVersionBytes(137, "0\t0\t999\t" + std::string(999, 'x') + "\n"), "v", m_catalog, m_design)
            .ok);
}

}  // namespace

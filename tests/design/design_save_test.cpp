/*
 * Tests saving and opening design files, each test in its own folder under the system temp
 * directory. A save must write exactly the bytes DesignFileBytes gives for the saved kind and
 * clear only that kind's modified flag. A failed save must return the message meant for the user,
 * leave the old file as it was and keep both flags set. Opening must refuse missing paths,
 * folders, FIFOs, devices, files over kMaxDesignFileBytes and sheet codes that are not plain
 * codes, answering with a message.
 */
#include "design/design_record.h"
#include "design/file_messages.h"
#include "design_test_support.h"
#include "platform/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DesignSaveTest : public DesignFileTest {
protected:
    void SetUp() override
    {
        DesignFileTest::SetUp();
        // The process id in the name keeps two test processes running at once from sharing, and
        // removing, one folder.
        m_dir = fs::temp_directory_path() / ("velmaro-design-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        fs::remove_all(m_dir);
        DesignFileTest::TearDown();
    }
    fs::path m_dir;
};

TEST_F(DesignSaveTest, SavingWritesTheFileAndClearsOnlyThatKindsModifiedFlag)
{
    FillCurrentDesign();
    // The zolvi flag is set so the test can show that saving the orvanel kind leaves another
    // kind's flag alone.
    m_design.zolvi.m_bModified = 1;
    const fs::path file = m_dir / "デザイン.zvd";
    ASSERT_EQ(WriteFileAtomically(file, "an older design"), 0);

    EXPECT_EQ(SaveDesignFile(file, m_design, kKindOrvanel), std::nullopt);
    EXPECT_EQ(m_design.orvanel.m_bModified, 0);
    EXPECT_EQ(m_design.zolvi.m_bModified, 1);
    EXPECT_EQ(*ReadFileBytes(file, kMaxDesignFileBytes), DesignFileBytes(m_design, kKindOrvanel));

    // Changing the text after the save shows that opening replaces it with what the file holds.
    m_design.orvanel.m_pieces[0].m_strText = "edited after saving";
    const OpenDesignResult r = OpenDesignFile(file, m_catalog, m_design);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.designKind, kKindOrvanel);
    EXPECT_EQ(m_design.orvanel.m_pieces[0].m_strText, "before\n");
    EXPECT_EQ(m_design.otherFace, "Previous Face");
}

TEST_F(DesignSaveTest, FailedSavesReportTheErrorAndKeepWhatWasThere)
{
    const fs::path oldFile = m_dir / "old.zvd";
    const fs::path folderTarget = m_dir / "folder.zvd";
    const fs::path readOnly = m_dir / "read-only.zvd";
    fs::create_directories(folderTarget / "inside");
    // Each case fails at a different point: the rename onto a folder, a missing parent folder, a
    // value the reader could not take back, no design kind, or a target without write permission.
    const struct {
        const char* name;
        fs::path target;
        int kind;
        void (*change)(Design&);
        std::string message;
    } cases[] = {
        {"target is a folder: the rename fails", folderTarget, kKindZolvi, [](Design&) {},
         folderTarget.string() + " に書き込めません。(フォルダーです)"},
        {"folder missing", m_dir / "missing" / "a.zvd", kKindOrvanel, [](Design&) {},
         (m_dir / "missing" / "a.zvd").string() + " に書き込めません。(フォルダーが見つかりません)"},
        {"sticker text too long to read back", oldFile, kKindOrvanel,
         [](Design& d) { d.orvanel.m_pieces[1].m_strText = std::string(kMaxTextBytes + 1, 'x'); },
         oldFile.string() + " に保存できません。文字の多すぎるシールがあります。"},
        {"other typeface name too long to read back", oldFile, kKindZolvi,
         [](Design& d) { d.otherFace = std::string(97, 'F'); },
         oldFile.string() + " に保存できません。その他の書体の名前が長すぎます。"},
        {"sheet without a find code", oldFile, kKindZolvi, [](Design& d) { d.zolvi.m_strFindCode.clear(); },
         oldFile.string() + " に保存できません。用紙の情報が不完全です。"},
        {"no design kind", oldFile, kKindNone, [](Design&) {},
         oldFile.string() + " に書き込めません。(Invalid argument)"},
        {"read-only design file", readOnly, kKindOrvanel, [](Design&) {},
         readOnly.string() + " は使用中または読み取り専用のため、書き込めません。"},
    };
    // The read-only file is made once before the loop; 0444 removes write permission, so its case
    // must fail.
    ASSERT_EQ(WriteFileAtomically(readOnly, "finished"), 0);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old file is rewritten before every case, so each case starts from the same bytes.
        ASSERT_EQ(WriteFileAtomically(oldFile, "the old design"), 0);
        FillCurrentDesign();
        m_design.zolvi.m_bModified = 1;
        c.change(m_design);

        EXPECT_EQ(SaveDesignFile(c.target, m_design, c.kind), c.message);
        EXPECT_EQ(*ReadFileBytes(oldFile, kMaxDesignFileBytes), "the old design");
        // The folder standing in as a target must keep its contents after the failed rename onto
        // it.
        EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
        EXPECT_EQ(m_design.orvanel.m_bModified, 1);
        EXPECT_EQ(m_design.zolvi.m_bModified, 1);
    }
    EXPECT_EQ(*ReadFileBytes(readOnly, kMaxDesignFileBytes), "finished");
    // Nothing but the old files and the folder: no temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 3);
}

TEST_F(DesignSaveTest, FilesThatCannotBeReadAreReportedAndChangeNothing)
{
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    const fs::path missing = m_dir / "見つからない.zvd";
    OpenDesignResult r = OpenDesignFile(missing, m_catalog, m_design);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, missing.string() + " が見つかりませんでした。");

    // A folder opened as a design file gives its own message, not the one for a missing file.
    r = OpenDesignFile(m_dir, m_catalog, m_design);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, m_dir.string() + " を読み取れません。(フォルダーです)");
    EXPECT_EQ(DesignSnapshot(), before);
}

// What cannot be a design file is refused at once, without blocking on a FIFO, reading a device
// without end or taking in more than a design can hold.
TEST_F(DesignSaveTest, OnlyRegularFilesOfADesignsSizeAreRead)
{
    FillCurrentDesign();
    const std::string before = DesignSnapshot();
    const fs::path fifo = m_dir / "fifo.zvd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A whole design followed by padding: the reader would take the design and ignore the rest.
    const fs::path padded = m_dir / "padded.zvd";
    std::string bytes = DesignFileBytes(m_design, kKindOrvanel);
    // One byte past the limit, so the file must be refused by its size alone, although the design
    // at its start is whole.
    bytes.resize(kMaxDesignFileBytes + 1, '\n');
    ASSERT_EQ(WriteFileAtomically(padded, bytes), 0);
    for (const fs::path& file : {fifo, fs::path("/dev/zero"), padded}) {
        SCOPED_TRACE(file.string());
        const OpenDesignResult r = OpenDesignFile(file, m_catalog, m_design);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, NotDesignFileMessage());
    }
    // At exactly kMaxDesignFileBytes the same padded file opens, so the limit itself is allowed.
    bytes.resize(kMaxDesignFileBytes);
    ASSERT_EQ(WriteFileAtomically(padded, bytes), 0);
    EXPECT_TRUE(OpenDesignFile(padded, m_catalog, m_design).ok);
    // The successful open replaced the design, so it is filled again before being compared with
    // the snapshot taken at the start.
    FillCurrentDesign();
    EXPECT_EQ(DesignSnapshot(), before);
}

// A sheet code names a folder: one that could leave the data folder makes the file damaged.
TEST_F(DesignSaveTest, SheetCodesThatAreNoCodesMakeTheFileDamaged)
{
    // Only the plain letters-and-digits code may open; a parent path, a slash, a space or trailing
    // non-ASCII bytes each make the file damaged.
    const struct {
        std::string code;
        bool ok;
    } cases[] = {{"M100AA00", true}, {"../../x/fifo", false}, {"M100/AA00", false},
                 {"M100 AA00", false}, {"M100AA00\x81\x40", false}};
    // The code is set through the SealDataCommon base, so the same cases run on both kinds.
    for (int kind : {kKindOrvanel, kKindZolvi}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code + " in kind " + std::to_string(kind));
            FillCurrentDesign();
            (kind == kKindOrvanel ? static_cast<SealDataCommon&>(m_design.orvanel)
                                  : static_cast<SealDataCommon&>(m_design.zolvi))
                .m_strCode = c.code;
            // The bytes are read back under the name "x.zvd", which is the name the damaged-file
            // message is expected to carry.
            const OpenDesignResult r = OpenDesignBytes(DesignFileBytes(m_design, kind), "x.zvd", m_catalog, m_design);
            EXPECT_EQ(r.ok, c.ok) << r.error;
            if (!c.ok) {
                EXPECT_EQ(r.error, DamagedFileMessage("x.zvd"));
            }
        }
    }
}

}  // namespace

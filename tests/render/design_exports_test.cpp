// Designs are values: two of them laid out and exported side by side, one in the middle of the
// other's export, each coming out as it does alone and neither changed by it, nor the open design.
#include "../format/label_sheet_fixture.h"
#include "design/design_value.h"
#include "format/label_sheet.h"
#include "platform/cp932.h"
#include "render/export_sheets.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A design on a label sheet of `geometry` whose sheets hold `texts`, one sheet each, on its
// first and last sticker.
Design LabelDesign(const LabelGeometry& geometry, const std::vector<std::string>& texts)
{
    Design design;
    LabelSheetResult made = MakeLabelSheet(geometry);
    EXPECT_EQ(made.error, LabelSheetError::None);
    design.orvanel = std::move(made.record);
    design.orvanel.m_bFrame = 1;
    design.orvanel.m_crFrame = 0x000000;
    for (std::size_t sheet = 0; sheet < texts.size(); ++sheet) {
        if (sheet > 0)
            AddSheet(design, kKindOrvanel);
        std::vector<PieceDesign> pieces = SheetDesign(design, kKindOrvanel, static_cast<int>(sheet));
        pieces.front().text = cp932::FromUtf8(texts[sheet]);
        pieces.back().text = cp932::FromUtf8(texts[sheet] + "様");
        StoreSheetDesign(design, kKindOrvanel, static_cast<int>(sheet), pieces);
    }
    return design;
}

std::vector<std::vector<PieceDesign>> AllSheets(const Design& design)
{
    std::vector<std::vector<PieceDesign>> sheets;
    for (int sheet = 0; sheet < SheetCount(design, kKindOrvanel); ++sheet)
        sheets.push_back(SheetDesign(design, kKindOrvanel, sheet));
    return sheets;
}

QImage Picture(const QTemporaryDir& folder, const std::string& name)
{
    return QImage(folder.filePath(QString::fromStdString(name)));
}

class DesignExportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fonts.Create(); }
    // The fonts go while the application object that owns Qt's font database still lives.
    static void TearDownTestSuite() { s_fonts.Release(); }
    inline static CFontPool s_fonts;

    std::string Path(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(DesignExportsTest, TwoDesignsExportedSideBySideComeOutAsEachDoesAlone)
{
    ASSERT_TRUE(m_folder.isValid());
    Design first = LabelDesign(A4AddressLabels(), {"山田太郎", "佐藤花子"});
    first.settings[2] = 187;  // horizontal writing
    Design second = LabelDesign(A4RoundLabels(), {"Velmaro", "No.001", "ラベル"});
    second.settings[2] = 188;  // vertical writing
    second.settings[4] = 1;    // bold
    second.offsets = PrintOffsets{100, -50};
    const auto firstSheets = AllSheets(first);
    const auto secondSheets = AllSheets(second);

    std::vector<StickerPlace> overflowing;
    ASSERT_EQ(ExportSheets(Path("first-alone.png"), first, kKindOrvanel, LineBreaks::kKinsoku, overflowing, s_fonts),
              "");
    ASSERT_EQ(ExportSheets(Path("second-alone.png"), second, kKindOrvanel, LineBreaks::kKinsoku, overflowing, s_fonts),
              "");

    // The second design is exported while the first's export is between its two sheets, and a
    // copy shown as a wizard would show it keeps a sheet of its own all along.
    Design open = second;
    ShowSheet(open, kKindOrvanel, 1);
    std::string inner = "not run";
    const std::string outer = ExportSheets(
        Path("first.png"), first, kKindOrvanel, LineBreaks::kKinsoku, overflowing, s_fonts, [&](int done, int) {
            if (done == 1)
                inner =
                    ExportSheets(Path("second.png"), second, kKindOrvanel, LineBreaks::kKinsoku, overflowing, s_fonts);
        });
    EXPECT_EQ(outer, "");
    EXPECT_EQ(inner, "");

    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        const int sheets = std::string(name) == "first" ? 2 : 3;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const std::string suffix = "-" + std::to_string(sheet) + ".png";
            const QImage together = Picture(m_folder, name + suffix);
            ASSERT_FALSE(together.isNull()) << sheet;
            EXPECT_EQ(together, Picture(m_folder, std::string(name) + "-alone" + suffix)) << sheet;
        }
    }
    EXPECT_NE(Picture(m_folder, "first-1.png"), Picture(m_folder, "second-1.png"));
    EXPECT_EQ(AllSheets(first), firstSheets);
    EXPECT_EQ(AllSheets(second), secondSheets);
    EXPECT_EQ(ShownSheet(second, kKindOrvanel), 0);
    EXPECT_EQ(ShownSheet(open, kKindOrvanel), 1);
    EXPECT_EQ(AllSheets(open), secondSheets);
}

}  // namespace

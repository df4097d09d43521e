// The print page's spin control, the whole-sheet preview windows and printing through the dialog.
#include "controls/layout_font_static.h"
#include "controls/num_spin_ctrl.h"
#include "design/seal_format.h"
#include "format/load_formats.h"
#include "pages/design_commands.h"
#include "pages/preview_windows.h"
#include "pages/print_sheet.h"
#include "platform/cp932.h"
#include "render/font_pool.h"
#include "wizard_fixture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>

#include <fstream>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Each case is traced through FormatSpinValue: {2, 2, true} first gives "2.00", and trimming then
// drops the zeros and the point to leave "2"; {1e20, 2, false} keeps both decimals in exponent
// form as "1.00e+20", while trimming gives "1e+20"; a decimals of -1 prints 0.25 as "0.25" with
// every digit.
TEST(SpinValueText, DecimalsTrimAndExponent)
{
    struct Case {
        double value;
        int decimals;
        bool trim;
        const char* text;
    };
    const Case cases[] = {{0, 1, false, "0.0"},   {0.5, 1, false, "0.5"},     {-5, 1, false, "-5.0"},
                          {1.5, 2, true, "1.5"},  {2, 2, true, "2"},          {1e20, 2, true, "1e+20"},
                          {1e20, 2, false, "1.00e+20"}, {0.25, -1, false, "0.25"}, {1.5, 1, true, "1.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatSpinValue(c.value, c.decimals, c.trim, ""), c.text) << c.value;
    // A non-empty format string decides the digits on its own: "%.3f mm" gives three decimals
    // although the decimals argument is 1.
    EXPECT_EQ(FormatSpinValue(3, 1, false, "%.3f mm"), "3.000 mm");
}

TEST(NumSpin, RangeStepsAndLimits)
{
    QLineEdit buddy;
    CNumSpinCtrl spin;
    spin.SetBuddy(&buddy);
    spin.SetDecimals(1);
    spin.SetTrimTrailingZeros(false);
    // Ten units at steps of 0.1 give (5 - (-5)) / 0.1 = 100 positions.
    spin.SetRange(-5.0, 5.0, 0.1);
    EXPECT_EQ(spin.Positions(), 100);
    // 4.95 plus one step would be 5.05, so the step stops at the maximum and shows "5.0".
    spin.SetValue(4.95);
    spin.Step(1);
    EXPECT_EQ(buddy.text(), "5.0");
    spin.Step(1);  // at the maximum without wrapping: stays
    EXPECT_EQ(buddy.text(), "5.0");
    // With wrapping, a step up from the maximum goes to the minimum, and a step down from the
    // minimum goes back to the maximum.
    spin.SetWrap(true);
    spin.Step(1);
    EXPECT_EQ(buddy.text(), "-5.0");
    spin.Step(-1);
    EXPECT_EQ(buddy.text(), "5.0");
    spin.SetValue(0.0);
    // Stepping down from 0.0 gives -0.1, at position (-0.1 - (-5)) / 0.1 = 49.
    spin.Step(-1);
    EXPECT_EQ(buddy.text(), "-0.1");
    EXPECT_EQ(spin.Position(), 49);

    // A range of 0 to 1e6 at steps of 1 would need a million positions, so the count is held at
    // 32767.
    CNumSpinCtrl wide;
    wide.SetRange(0, 1e6, 1);
    EXPECT_EQ(wide.Positions(), 32767);
    EXPECT_EQ(wide.GetValue(), 0.0);  // no buddy
    wide.SetValue(3);                  // writes nowhere, and does not fail
}

// SetUp loads the catalog from a copy of the bundled data before it looks up M100AA00, so
// FindFormat has formats to search. It then sets layout mode 187, gives the first piece a CP932
// text and creates the font pool. m_folder is declared first, so it is destroyed last.
class PreviewAndPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyBundledData(m_folder.path());
        ASSERT_TRUE(LoadFormats(m_folder.path(), m_catalog));
        UseFormat(m_design, *FindFormat(m_catalog.sheets, "M100AA00"));
        m_design.settings[kSettingLayoutMode] = 187;
        m_design.orvanel.m_pieces[0].m_strText = cp932::FromUtf8("見本");
        m_fonts.Create();
    }

    TempFolder m_folder;
    Catalog m_catalog;
    CFontPool m_fonts;
    Design m_design;
};

TEST_F(PreviewAndPrintTest, PreviewWindowLaysOutOnOpenAndDropsTheLayoutOnClose)
{
    QWidget page;
    // The page owns the window. Constructing the window is enough to lay out the pieces, because
    // the first piece already has lines before show().
    auto* preview = new CModelessPreview400Dlg(&page, m_design, m_catalog, m_fonts);
    EXPECT_FALSE(m_design.orvanel.m_pieces[0].m_lines.empty());
    // The sheet picture is the CLayoutFontStatic child named "1098", which is 592×875 pixels for
    // this sheet.
    auto* picture = preview->findChild<CLayoutFontStatic*>("1098");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->PictureSize(), QSize(592, 875));
    bool closedByUser = false;
    QObject::connect(preview, &CModelessPreviewDlg::closedByUser, [&] { closedByUser = true; });
    preview->show();
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("シート全体"));
    auto* close = preview->findChild<QPushButton*>("1");
    ASSERT_NE(close, nullptr);
    // The button named "1" closes the window. It emits closedByUser and drops the layout, so the
    // piece's lines are empty again.
    close->click();
    EXPECT_TRUE(closedByUser);
    EXPECT_TRUE(m_design.orvanel.m_pieces[0].m_lines.empty());
}

TEST_F(PreviewAndPrintTest, DialogKeepsThePrinterAndCancelPrintsNothing)
{
    const std::filesystem::path pdf = m_folder.path() / "printed.pdf";
    QPrinter kept(QPrinter::HighResolution);
    kept.setOutputFileName(QString::fromStdString(pdf.string()));
    kept.setPageOrientation(QPageLayout::Landscape);
    // ownPaper is true, so the landscape orientation of the kept printer is the user's own paper
    // and must come through both prints unchanged.
    bool ownPaper = true;  // the landscape A4 is the user's own choice

    // When the print dialog is rejected, PrintSheet returns false, writes no PDF and leaves the
    // kept printer as it was.
    auto cancel = AnswerNextModal(QDialog::Rejected);
    EXPECT_FALSE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, QStringLiteral("Velmaro")));
    EXPECT_TRUE(cancel->seen);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(kept.pageLayout().orientation(), QPageLayout::Landscape);

    // When the dialog is accepted, the PDF is written, and its first five bytes must be the
    // "%PDF-" signature.
    auto accept = AnswerNextModal(QDialog::Accepted);
    EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, QStringLiteral("Velmaro")));
    EXPECT_TRUE(accept->seen);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // The second print starts from what the first one chose.
    EXPECT_EQ(kept.outputFileName(), QString::fromStdString(pdf.string()));
    EXPECT_EQ(kept.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(ownPaper);
}

// An empty path gives the job title "Velmaro". A design file gives its name without the ".zvd"
// extension, so "名札 2組.zvd" becomes "名札 2組".
TEST_F(PreviewAndPrintTest, TheJobIsNamedAfterTheDesignFile)
{
    QPrinter kept(QPrinter::HighResolution);
    kept.setOutputFileName(QString::fromStdString((m_folder.path() / "printed.pdf").string()));
    bool ownPaper = false;
    const std::pair<std::filesystem::path, QString> cases[] = {
        {{}, QStringLiteral("Velmaro")},
        {m_folder.path() / "名札 2組.zvd", QStringLiteral("名札 2組")},
    };
    for (const auto& [file, title] : cases) {
        auto accept = AnswerNextModal(QDialog::Accepted);
        EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, PrintJobTitle(file)));
        EXPECT_EQ(kept.docName(), title);
    }
}

// The paper the print dialog shows, in millimetres as it lies, and its orientation.
struct ShownPaper {
    // The size comes from fullRect in millimetres, so it already reflects the orientation: a
    // landscape postcard reads as 148×100.
    QSizeF size;
    // The default is Landscape, so a test that expects Portrait passes only if the dialog really
    // reported Portrait.
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
};

// Answers the print dialog after noting the paper it shows and, when `paper` is given, choosing
// that paper in it instead.
std::unique_ptr<ModalAnswer> ChoosePaper(ShownPaper& shown, std::optional<QPageLayout> paper = {})
{
    // shown is captured by reference and must outlive the dialog; paper is captured by value
    // because the callback runs later, inside PrintSheet.
    return ActOnNextModal([&shown, paper](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        ASSERT_NE(print, nullptr);
        const QPageLayout layout = print->printer()->pageLayout();
        shown = {layout.fullRect(QPageLayout::Millimeter).size(), layout.orientation()};
        if (paper)
            print->printer()->setPageLayout(*paper);
        // The callback accepts the dialog itself, so PrintSheet goes on to print.
        dialog.done(QDialog::Accepted);
    });
}

QPageLayout Paper(QSizeF millimetres, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // A layout with zero margins, so fullRect is exactly the paper size that was asked for.
    return QPageLayout(QPageSize(millimetres, QPageSize::Millimeter), orientation, QMarginsF());
}

struct SheetPaperCase {
    const char* code;
    int kind;
    QSizeF paper;  // mm
};

// The kept printer is set to landscape, yet for each sheet the dialog shows that sheet's paper
// upright. For example, M011AA00 shows 89×127 mm portrait, and ownPaper stays false.
TEST_F(PreviewAndPrintTest, TheDialogProposesTheSheetsPaperUpright)
{
    const SheetPaperCase cases[] = {{"M100AA00", kKindOrvanel, {100, 148}},   // postcard
                                    {"M000AA00", kKindZolvi, {100, 148}},     // Zolvi format kind 4
                                    {"M011AA00", kKindZolvi, {89, 127}}};     // kind 5: L size
    for (const SheetPaperCase& c : cases) {
        SCOPED_TRACE(c.code);
        UseFormat(m_design, *FindFormat(m_catalog.sheets, c.code));
        QPrinter kept(QPrinter::HighResolution);
        kept.setOutputFileName(QString::fromStdString((m_folder.path() / "sheet.pdf").string()));
        kept.setPageOrientation(QPageLayout::Landscape);
        bool ownPaper = false;
        ShownPaper shown;
        auto dialog = ChoosePaper(shown);
        EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, c.kind, m_fonts, QStringLiteral("Velmaro")));
        ASSERT_TRUE(dialog->seen);
        EXPECT_NEAR(shown.size.width(), c.paper.width(), 0.5);
        EXPECT_NEAR(shown.size.height(), c.paper.height(), 0.5);
        EXPECT_EQ(shown.orientation, QPageLayout::Portrait);
        EXPECT_FALSE(ownPaper);
    }
}

TEST_F(PreviewAndPrintTest, APaperTheUserChoseIsKeptUntilTheyChooseTheSheetsAgain)
{
    QPrinter kept(QPrinter::HighResolution);
    kept.setOutputFileName(QString::fromStdString((m_folder.path() / "sheet.pdf").string()));
    bool ownPaper = false;
    ShownPaper shown;
    // Choosing A4, which differs from the sheet's postcard, marks the paper as the user's own.
    auto first = ChoosePaper(shown, Paper({210, 297}));
    EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, QStringLiteral("Velmaro")));
    EXPECT_TRUE(ownPaper);

    // The dialog still shows the user's A4. Choosing 100×148 mm, the sheet's own paper, clears
    // ownPaper again.
    auto second = ChoosePaper(shown, Paper({100, 148}));
    EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, QStringLiteral("Velmaro")));
    EXPECT_NEAR(shown.size.width(), 210, 0.5) << "the user's A4 again";
    EXPECT_FALSE(ownPaper) << "back on the sheet's own paper";

    UseFormat(m_design, *FindFormat(m_catalog.sheets, "M011AA00"));
    // Because ownPaper is false, the next sheet's 89 mm wide paper is proposed rather than the
    // postcard paper just used.
    auto third = ChoosePaper(shown);
    EXPECT_TRUE(PrintSheet(nullptr, kept, ownPaper, m_design, kKindZolvi, m_fonts, QStringLiteral("Velmaro")));
    EXPECT_NEAR(shown.size.width(), 89, 0.5) << "the next sheet's paper is proposed";
}

struct SmallPaperCase {
    const char* name;
    QPageLayout paper;
    bool asks;
};

TEST_F(PreviewAndPrintTest, APaperSmallerThanTheSheetIsPrintedOnOnlyWhenTheUserSaysSo)
{
    // The sheet is a 100×148 mm postcard. L size is smaller in both directions, and a lying
    // postcard is 148×100, too short. A6 at 105×148 and the exact postcard both hold the sheet, so
    // no warning is shown for them.
    const SmallPaperCase cases[] = {
        {"L size", Paper({89, 127}), true},
        {"postcard lying", Paper({100, 148}, QPageLayout::Landscape), true},
        {"A6", Paper({105, 148}), false},
        {"postcard", Paper({100, 148}), false},
    };
    for (const SmallPaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each paper is tried once with the warning cancelled and once with it accepted.
        for (const int answer : {int(QMessageBox::Cancel), int(QMessageBox::Ok)}) {
            const std::filesystem::path pdf = m_folder.path() / "small.pdf";
            // The PDF is removed before each round, so the exists check below sees only this
            // round's output.
            std::filesystem::remove(pdf);
            QPrinter kept(QPrinter::HighResolution);
            kept.setOutputFileName(QString::fromStdString(pdf.string()));
            bool ownPaper = false;
            ShownPaper shown;
            std::unique_ptr<ModalAnswer> warning;
            auto dialog = ActOnNextModal([&](QDialog& print) {
                qobject_cast<QPrintDialog*>(&print)->printer()->setPageLayout(c.paper);
                // The answer for the warning is armed inside the print dialog's callback, so it
                // catches the message box that follows the dialog and not the dialog itself.
                warning = AnswerNextModal(answer);
                print.done(QDialog::Accepted);
            });
            const bool printed =
                PrintSheet(nullptr, kept, ownPaper, m_design, kKindOrvanel, m_fonts, QStringLiteral("Velmaro"));
            ASSERT_TRUE(dialog->seen);
            EXPECT_EQ(warning->seen, c.asks);
            if (c.asks) {
                EXPECT_TRUE(warning->text.contains(QStringLiteral("100×148mm"))) << warning->text.toStdString();
            }
            // Printing happens unless a warning came and was cancelled. For example, L size with
            // Cancel gives false and no file.
            const bool expected = !c.asks || answer == QMessageBox::Ok;
            EXPECT_EQ(printed, expected);
            EXPECT_EQ(std::filesystem::exists(pdf), expected);
        }
    }
}

}  // namespace

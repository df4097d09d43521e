#include "pages/print_sheet.h"

#include "design/design_sheets.h"
#include "design/design_value.h"
#include "format/label_sheet.h"
#include "format/sheet_rules.h"
#include "pages/print_sheets.h"
#include "render/label_sheet_picture.h"
#include "render/print_page.h"
#include "res/artwork.h"
#include "res/resource_ids.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <cmath>

int SheetCanvas(const Design& design, int kind)
{
    return kind == kKindZolvi && IsSmallPaperSheet(design.zolvi) ? kBmpCanvasPaperSmall : kBmpCanvasPaper;
}

QImage SheetCanvasPicture(const Design& design, int kind)
{
    if (kind == kKindOrvanel && LabelPaper(design.orvanel))
        return LabelPaperPicture(design.orvanel);
    return Artwork(SheetCanvas(design, kind));
}

QPageSize SheetPaper(const Design& design, int kind)
{
    if (kind == kKindOrvanel && LabelPaper(design.orvanel))
        return QPageSize(DesignPaperMm(design, kind), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // Given in whole points, not as the standard size defined in millimetres: a PDF page is whole
    // points, and a size in millimetres is rounded to them otherwise than the drawing is, which
    // moves the print by a fraction of a millimetre.
    const int canvasId = SheetCanvas(design, kind);
    const ArtworkEntry* canvas = FindArtwork(canvasId);
    const auto points = [](int pixels) { return qRound(std::round(pixels * 25.4 / 150) * 72 / 25.4); };
    const QString name = canvasId == kBmpCanvasPaperSmall ? QStringLiteral("L判") : QStringLiteral("はがき");
    return QPageSize(QSize(points(canvas->width), points(canvas->height)), name, QPageSize::ExactMatch);
}

namespace {

constexpr double kPaperTolerance = 0.5;  // mm: papers and sheets are measured to the whole millimetre

// The paper as it lies for printing (orientation applied), in millimetres.
QSizeF PaperAsLaid(const QPageLayout& layout)
{
    return layout.fullRect(QPageLayout::Millimeter).size();
}

bool IsSheetPaper(const QPageLayout& layout, const Design& design, int kind)
{
    const QSizeF paper = PaperAsLaid(layout), sheet = SheetPaper(design, kind).size(QPageSize::Millimeter);
    return layout.orientation() == QPageLayout::Portrait && std::abs(paper.width() - sheet.width()) <= kPaperTolerance
           && std::abs(paper.height() - sheet.height()) <= kPaperTolerance;
}

bool SmallerThanSheet(const QPageLayout& layout, const Design& design, int kind)
{
    const QSizeF paper = PaperAsLaid(layout), sheet = SheetPaper(design, kind).size(QPageSize::Millimeter);
    return paper.width() < sheet.width() - kPaperTolerance || paper.height() < sheet.height() - kPaperTolerance;
}

QString Millimetres(const QSizeF& size)
{
    return QStringLiteral("%1×%2mm").arg(std::round(size.width())).arg(std::round(size.height()));
}

// Whether the user wants to print on a paper smaller than the sheet all the same.
bool PrintOnSmallPaper(QWidget* parent, const QPageLayout& layout, const Design& design, int kind)
{
    const QString text =
        QStringLiteral("選ばれた用紙（%1）はシート（%2）より小さく、シートの一部がプリントされません。\n"
                       "このままプリントしますか？")
            .arg(Millimetres(PaperAsLaid(layout)), Millimetres(SheetPaper(design, kind).size(QPageSize::Millimeter)));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmaro"), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("プリントする"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("やめる"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Chooses the sheet's paper in the page setup part of Qt's print dialog as a user would: among
// the queue's own sizes when one is the sheet's, otherwise as a custom size.
void ChooseSheetPaperIn(QWidget& setup, const QPageSize& paper)
{
    auto* sizes = setup.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes)
        return;
    const QSizeF sheet = paper.size(QPageSize::Millimeter);
    int custom = -1;
    for (int i = 0; i < sizes->count(); ++i) {
        const QVariant data = sizes->itemData(i);
        if (!data.isValid()) {
            custom = i;
            continue;
        }
        const QSizeF size = data.value<QPageSize>().size(QPageSize::Millimeter);
        if (std::abs(size.width() - sheet.width()) <= kPaperTolerance &&
            std::abs(size.height() - sheet.height()) <= kPaperTolerance) {
            sizes->setCurrentIndex(i);
            return;
        }
    }
    auto* units = setup.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* width = setup.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = setup.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (custom < 0 || !units || !width || !height)
        return;
    sizes->setCurrentIndex(custom);
    const QSizeF size = paper.size(QPageSize::Unit(units->currentData().toInt()));
    width->setValue(size.width());
    height->setValue(size.height());
}

// The sheet's paper among the sizes the printer's queue lists, so that the queue is asked for its
// own size; the paper as it is when the queue lists none of its size.
QPageSize QueuePaper(const QPrinter& printer, const QPageSize& paper)
{
    const QSizeF sheet = paper.size(QPageSize::Millimeter);
    for (const QPageSize& size : QPrinterInfo(printer).supportedPageSizes()) {
        const QSizeF listed = size.size(QPageSize::Millimeter);
        if (std::abs(listed.width() - sheet.width()) <= kPaperTolerance &&
            std::abs(listed.height() - sheet.height()) <= kPaperTolerance)
            return size;
    }
    return paper;
}

// Qt's print dialog makes its page setup part when the user opens it, or else when the dialog is
// accepted, and starts that part on the queue's default paper whatever paper the printer held.
// Opened, it is set to the sheet's paper before the user sees it; never opened, the paper it set
// was no choice of the user's.
class SheetPaperKeeper : public QObject {
public:
    SheetPaperKeeper(const QPrintDialog& dialog, QPageSize paper) : m_dialog(dialog), m_paper(std::move(paper))
    {
        qApp->installEventFilter(this);
    }
    ~SheetPaperKeeper() override { qApp->removeEventFilter(this); }
    SheetPaperKeeper(const SheetPaperKeeper&) = delete;
    SheetPaperKeeper& operator=(const SheetPaperKeeper&) = delete;

    bool SetupShown() const { return m_bShown; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_bShown && event->type() == QEvent::Show && watched != &m_dialog && IsPartOfDialog(watched)) {
            if (auto* setup = qobject_cast<QDialog*>(watched)) {
                m_bShown = true;
                ChooseSheetPaperIn(*setup, m_paper);
            }
        }
        return false;
    }

private:
    // The page setup part is a window of its own, owned by the dialog.
    bool IsPartOfDialog(const QObject* object) const
    {
        for (; object; object = object->parent())
            if (object == &m_dialog)
                return true;
        return false;
    }

    const QPrintDialog& m_dialog;
    QPageSize m_paper;
    bool m_bShown = false;
};

}  // namespace

bool PrintSheet(QWidget* parent, QPrinter& printer, bool& ownPaper, const Design& design, int kind,
                const CFontPool& fonts, const QString& jobTitle)
{
    if (kind != kKindOrvanel && kind != kKindZolvi)
        return false;
    // The dialog edits a copy, so Cancel leaves the kept printer as it was.
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setPrinterName(printer.printerName());
    chosen.setPageLayout(printer.pageLayout());
    chosen.setColorMode(printer.colorMode());
    chosen.setDuplex(printer.duplex());
    chosen.setOutputFileName(printer.outputFileName());
    if (!ownPaper) {
        chosen.setPageSize(SheetPaper(design, kind));
        chosen.setPageOrientation(QPageLayout::Portrait);
    }
    QPrintDialog dialog(&chosen, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // A page a sheet: the range picks sheets.
    const int sheetCount = SheetCount(design, kind);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, sheetCount > 1);
    dialog.setMinMax(1, sheetCount);
    // Only a printer's queue has a default paper the page setup falls back to.
    const bool queueKeepsSheetPaper = !ownPaper && chosen.outputFileName().isEmpty();
    const SheetPaperKeeper keeper(dialog, SheetPaper(design, kind));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (queueKeepsSheetPaper && !keeper.SetupShown())
        chosen.setPageSize(QueuePaper(chosen, SheetPaper(design, kind)));
    printer.setPrinterName(chosen.printerName());
    printer.setPageLayout(chosen.pageLayout());
    printer.setColorMode(chosen.colorMode());
    printer.setDuplex(chosen.duplex());
    printer.setCopyCount(chosen.copyCount());
    printer.setCollateCopies(chosen.collateCopies());
    printer.setOutputFileName(chosen.outputFileName());
    ownPaper = !IsSheetPaper(printer.pageLayout(), design, kind);
    if (SmallerThanSheet(printer.pageLayout(), design, kind) &&
        !PrintOnSmallPaper(parent, printer.pageLayout(), design, kind))
        return false;
    const SheetList sheets = ChosenSheets(chosen, design, kind);
    if (sheets.empty())
        return false;
    if (const std::optional<OverflowPlace> over = FindOverflow(design, kind, sheets, fonts)) {
        QMessageBox::warning(parent, QStringLiteral("Velmaro"), OverflowMessage(*over));
        return false;
    }
    printer.setDocName(jobTitle);
    return PrintSheetsOn(printer, design, kind, sheets, fonts);
}

QString PrintJobTitle(const std::filesystem::path& file)
{
    return file.empty() ? QStringLiteral("Velmaro") : QString::fromStdString(file.stem().u8string());
}

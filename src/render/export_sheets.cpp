/*
 * Writes sheets of a design to a PDF or to PNG files. ExportSheet and ExportSheets build an
 * ExportJob and hand a list of sheet indexes to ExportList, which checks the kind and chooses a
 * writer by the file's extension. Both writers walk the sheets through EachSheet, which lays out
 * each sheet on the job's own design, notes its overflowing stickers and then calls the writer.
 * The PDF writer draws every sheet as one page of a single document, while the picture writer
 * paints each sheet into its own 300 dpi image. Errors come back as messages, and an empty string
 * means success.
 */
#include "render/export_sheets.h"

#include "pdf/pdf_document.h"
#include "render/design_layout.h"
#include "render/pdf_canvas.h"
#include "render/print_page.h"

#include <QFileInfo>
#include <QImage>

#include <numeric>

namespace {

constexpr int kPictureDpi = 300;

QString SuffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

// What every page of one export shares.
struct ExportJob {
    // EachSheet moves the design out into the walk, so each job is walked once.
    Design design;  // the walk over the sheets takes it
    int kind;
    LineBreaks breaks;
    const CFontPool& pool;
    std::vector<StickerPlace>& overflowing;
    const ExportProgress& progress;
};

void TellProgress(const ExportJob& job, std::size_t done, std::size_t total)
{
    if (job.progress)
        job.progress(static_cast<int>(done), static_cast<int>(total));
}

// Notes the stickers of the laid-out `sheet` whose text did not fit.
void NoteOverflow(const ExportJob& job, const Design& laidOut, int sheet)
{
    const std::vector<SealPiece>* pieces = PiecesIn(laidOut, job.kind);
    for (std::size_t i = 0; pieces && i < pieces->size(); ++i)
        if ((*pieces)[i].Overflows())
            job.overflowing.emplace_back(sheet, static_cast<int>(i));
}

bool EachSheet(ExportJob& job, const std::vector<int>& sheets, const SheetVisit& visit)
{
    // No layout cache is passed, so every sheet is laid out afresh. Overflow is noted before the
    // visit, so the sheet on which a visit stops the walk is still counted.
    return EachLaidOutSheet(std::move(job.design), job.kind, sheets, job.breaks, job.pool, nullptr,
                            [&](const Design& laidOut, int sheet) {
                                NoteOverflow(job, laidOut, sheet);
                                return visit(laidOut, sheet);
                            });
}

std::string WritePdf(const std::string& path, ExportJob& job, const std::vector<int>& sheets)
{
    PdfDocument document;
    // A failed open returns before any sheet is laid out, so nothing is noted as overflowing.
    if (!document.Open(path))
        return path + " に書き込めません。";
    PdfCanvas canvas(document);
    std::size_t done = 0;
    // This visit always returns true, so every sheet gets a page; only Finish reports a failed
    // write.
    EachSheet(job, sheets, [&](const Design& laidOut, int) {
        canvas.BeginPage(DesignPaperMm(laidOut, job.kind));
        DrawDesignPage(canvas, laidOut, job.kind, job.pool);
        canvas.EndPage();
        TellProgress(job, ++done, sheets.size());
        return true;
    });
    if (!document.Finish())
        return path + " に書き込めません。";
    return {};
}

std::string WritePicture(const std::string& path, const ExportJob& job, const Design& laidOut)
{
    // The paper's size in canvas units is scaled from kCanvasDpi to 300 dpi. The density of 300 /
    // 0.0254 rounds to 11811 dots per metre.
    QImage image(DesignPaperCanvas(laidOut, job.kind) * kPictureDpi / kCanvasDpi, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kPictureDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kPictureDpi / 0.0254));
    // The image's pixels start undefined, so the page is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintDesignPage(painter, PrintDevice{kPictureDpi, 0, 0}, laidOut, job.kind, job.pool);
    painter.end();
    if (!image.save(QString::fromStdString(path), "PNG"))
        return path + " に書き込めません。";
    return {};
}

std::string WritePictures(const std::string& path, ExportJob& job, const std::vector<int>& sheets)
{
    std::string error;
    std::size_t done = 0;
    EachSheet(job, sheets, [&](const Design& laidOut, int sheet) {
        // A single sheet keeps the given path. Otherwise sheet index 1 of out.png becomes
        // out-2.png. The first failed save stops the walk, and its message is returned.
        error = WritePicture(sheets.size() == 1 ? path : NumberedPicturePath(path, sheet), job, laidOut);
        TellProgress(job, ++done, sheets.size());
        return error.empty();
    });
    return error;
}

// `sheets` (0-based) of the design, one PDF page or one picture each.
std::string ExportList(const std::string& path, ExportJob& job, const std::vector<int>& sheets)
{
    // The kind is checked before any sheet is laid out or any file is opened.
    if (job.kind != kKindOrvanel && job.kind != kKindZolvi)
        return "用紙が選ばれていないため、出力できません。";
    if (SuffixOf(path) == "pdf")
        return WritePdf(path, job, sheets);
    if (ExportsPictures(path))
        return WritePictures(path, job, sheets);
    return path + " : 出力ファイルの名前は .pdf か .png で終えてください。";
}

}  // namespace

std::string ExportSheet(const std::string& path, Design design, int kind, LineBreaks breaks, const CFontPool& pool)
{
    std::vector<StickerPlace> overflowing;
    const ExportProgress none;
    // Only the sheet being shown is exported. The overflow list is local and dropped afterwards,
    // and no progress is reported.
    const std::vector<int> shown{ShownSheet(design, kind)};
    ExportJob job{std::move(design), kind, breaks, pool, overflowing, none};
    return ExportList(path, job, shown);
}

std::string ExportSheets(const std::string& path, Design design, int kind, LineBreaks breaks,
                         std::vector<StickerPlace>& overflowing, const CFontPool& pool, const ExportProgress& progress)
{
    // Sheet indexes 0 to count - 1 in order; a count of zero gives a walk that visits nothing.
    std::vector<int> sheets(static_cast<std::size_t>(SheetCount(design, kind)));
    std::iota(sheets.begin(), sheets.end(), 0);
    ExportJob job{std::move(design), kind, breaks, pool, overflowing, progress};
    return ExportList(path, job, sheets);
}

bool ExportsPictures(const std::string& path) { return SuffixOf(path) == "png"; }

std::string NumberedPicturePath(const std::string& path, int sheet)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // The cut goes at the dot only if that dot comes after the last slash. So a/b.png with sheet 0
    // gives a/b-1.png, while dir.v/file gives dir.v/file-1.
    const std::size_t cut = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
    return path.substr(0, cut) + "-" + std::to_string(sheet + 1) + path.substr(cut);
}

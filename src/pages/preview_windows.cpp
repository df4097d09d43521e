/*
 * A modeless window shows the whole sheet of one kind of design. Its controls are built from a
 * dialog template, and a picture control and close button are looked up by id. Refresh checks the
 * data folder, loads the canvas picture for the design, lays the design out with the user's
 * line-breaking setting and repaints. The layout results are dropped on close and again on
 * destruction. The window deletes itself on close. The two subclasses only fix the template, the
 * picture control and the kind.
 */
#include "pages/preview_windows.h"

#include "controls/control_factory.h"
#include "controls/font_button.h"
#include "controls/layout_font_static.h"
#include "design/design_value.h"
#include "format/load_formats.h"
#include "pages/data_folder_check.h"
#include "pages/print_sheet.h"
#include "pages/sheet_page_views.h"
#include "render/design_layout.h"
#include "res/dialog_template.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"
#include "text/layout_sheet.h"
#include "text/line_break_setting.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>

namespace {

constexpr int kCloseButtonPixels = 12;

}  // namespace

CModelessPreviewDlg::CModelessPreviewDlg(int templateId, int pictureId, int kind, QWidget* page, Design& design,
                                         const Catalog& catalog, const CFontPool& fonts,
                                         std::function<void()> focusEdit)
    : QDialog(page), m_nKind(kind), m_design(design), m_catalog(catalog), m_fonts(fonts),
      m_focusEdit(std::move(focusEdit))
{
    // The window deletes itself once closed, so a caller must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("シート全体"));
    // Without the template no controls exist and m_picture stays null; Refresh then only checks
    // the data folder.
    if (const DialogTemplate* dialog = FindDialogTemplate(templateId)) {
        const ControlMap controls = BuildControls(this, *dialog);
        auto control = [&controls](int id) -> QWidget* {
            const auto found = controls.find(id);
            return found == controls.end() ? nullptr : found->second;
        };
        m_picture = qobject_cast<CLayoutFontStatic*>(control(pictureId));
        if (auto* button = qobject_cast<CFontButton*>(control(kIdOk))) {
            button->CreateFont(CaptionFont(kCloseButtonPixels, 400));
            button->SetCaption(QStringLiteral("閉じる"));
            button->SetColours(Qt::black, ColourFromRef(0x007FD4));
            // closedByUser is emitted only from this button, before closing; closing any other way
            // does not emit it.
            connect(button, &QPushButton::clicked, this, [this] {
                emit closedByUser();
                close();
            });
        }
    }
    if (m_picture) {
        SetWholeSheetView(*m_picture, m_design, m_nKind, m_fonts);
        m_picture->SetDisplayFlag(true);
    }
    // The size reached after building the controls becomes fixed.
    setFixedSize(size());
    QPalette cream = palette();
    cream.setColor(QPalette::Window, PageColour());
    setPalette(cream);
    setAutoFillBackground(true);
    // A missing data folder is therefore warned about while the window is being built.
    Refresh();
}

CModelessPreviewDlg::~CModelessPreviewDlg() { DropLayout(); }

void CModelessPreviewDlg::Refresh()
{
    // The folder is checked before the picture, so the warning shows even without a picture
    // control.
    if (!DataFolderExists(m_catalog)) {
        QMessageBox::warning(this, QStringLiteral("Velmaro"),
                             QString::fromStdString(MissingPathMessage(m_catalog.dataDir)));
        return;
    }
    if (!m_picture)
        return;
    m_picture->LoadPicture(SheetCanvasPicture(m_design, m_nKind));
    // Layout uses the user's line-breaking choice, not a value stored in the design.
    LayOutDesign(m_design, m_nKind, UserLineBreaks(), m_fonts);
    m_picture->update();
}

void CModelessPreviewDlg::DropLayout()
{
    // A kind with no piece list leaves nothing to drop.
    if (std::vector<SealPiece>* pieces = PiecesIn(m_design, m_nKind))
        for (SealPiece& piece : *pieces)
            ::DropLayout(piece);
}

void CModelessPreviewDlg::closeEvent(QCloseEvent* event)
{
    DropLayout();
    QDialog::closeEvent(event);
    // The focus callback runs only when one was given; the subclasses default it to empty.
    if (m_focusEdit)
        m_focusEdit();
}

// Orvanel preview: its template, sheet picture and kind.
CModelessPreview400Dlg::CModelessPreview400Dlg(QWidget* page, Design& design, const Catalog& catalog,
                                               const CFontPool& fonts, std::function<void()> focusEdit)
    : CModelessPreviewDlg(kIddOrvanelPreview, kIdcOrvanelSheet, kKindOrvanel, page, design, catalog, fonts,
                          std::move(focusEdit))
{
}

// Zolvi preview: its template, sheet picture and kind.
CModelessPreview4000Dlg::CModelessPreview4000Dlg(QWidget* page, Design& design, const Catalog& catalog,
                                                 const CFontPool& fonts, std::function<void()> focusEdit)
    : CModelessPreviewDlg(kIddZolviPreview, kIdcZolviSheet, kKindZolvi, page, design, catalog, fonts,
                          std::move(focusEdit))
{
}

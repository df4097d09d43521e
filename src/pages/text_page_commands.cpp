// The text pages' commands: the fill, a click on the sheet map, alignment, colours, sizes, copying
// to all, deleting, and the whole-sheet preview window. Each is one step of the design history.
#include "controls/layout_font_static.h"
#include "controls/scroll_lb.h"
#include "design/design_value.h"
#include "design/sticker_edits.h"
#include "pages/confirm_dialog.h"
#include "pages/control_frame.h"
#include "pages/fill_dialog.h"
#include "pages/font_colour_dialog.h"
#include "pages/preview_windows.h"
#include "pages/sheet_navigation.h"
#include "pages/sheet_page_views.h"
#include "pages/sheet_steps.h"
#include "pages/text_page.h"
#include "render/sheet_views.h"
#include "res/text_print_ids.h"
#include "text/layout_mode.h"
#include "wizard/design_history.h"
#include "wizard/wizard_sheet.h"

// The sticker shown now is where the fill starts. The dialog's last flag is set only for Zolvi in
// a layout mode with two text pairs. A cancelled dialog leaves the design and the history
// untouched.
void CTextEntryPage::OnFill()
{
    const int from = OfKind().sheet.m_nCurPiece;
    FillDialog dialog(this, TheDesign(), m_nKind, from,
                      IsZolvi() && TwoTextPairs(TheDesign().settings[kSettingLayoutMode]));
    if (dialog.exec() != QDialog::Accepted)
        return;
    DesignHistory& history = m_pSheet->History();
    history.Settle();
    // The history is settled and the sheets are snapshotted before FillStickers runs. This lets
    // the one recorded step hold the sheets as they were before the fill.
    SheetsState before = TakeSheets(TheDesign(), m_nKind);
    FillStickers(m_pSheet->m_design, m_nKind, dialog.Texts(), from, dialog.How());
    RecordSheetsStep(history, m_nKind, m_nTemplateId, QStringLiteral("リスト・連番で入力"), std::move(before));
    // The page is rebuilt the same way as after a history restore, because a fill can rewrite many
    // stickers at once.
    OnDesignRestored();
}

void CTextEntryPage::MarkModified() { OfKind().sheet.m_bModified = 1; }

void CTextEntryPage::OnMapClick(const QPoint& click)
{
    DesignOfKind design = OfKind();
    const PictureFrame frame = FrameOf(*Map());
    // The hit test uses the kind's own layout. A negative result means the click landed on no
    // sticker, and nothing changes.
    const int hit = IsZolvi() ? HitTest(TheDesign().zolvi, frame, click) : HitTest(TheDesign().orvanel, frame, click);
    if (hit < 0)
        return;
    // RecordChosenByHit turns the hit into the index of the sticker chosen. Each edit then shows
    // the text of the piece it is bound to. The back edit is refreshed only if it exists and is
    // bound.
    design.sheet.m_nCurPiece = RecordChosenByHit(TheDesign(), m_nKind, hit);
    m_edit->ShowText(design.pieces[static_cast<std::size_t>(m_edit->BoundIndex())].m_strText);
    if (m_backEdit && m_backEdit->BoundIndex() >= 0)
        m_backEdit->ShowText(design.pieces[static_cast<std::size_t>(m_backEdit->BoundIndex())].m_strText);
    RefreshSelection();
}

void CTextEntryPage::OnAlign(int id)
{
    SealPiece* piece = Current();
    if (!piece)
        return;
    // Horizontal ids sit below kIdcAlignTop. The value stored is the offset from the group's first
    // id less one. For example, left gives -1, centre 0 and right 1; top, middle and bottom give
    // -1, 0 and 1 the same way.
    if (id < kIdcAlignTop)
        piece->m_nAlignH = id - kIdcAlignLeft - 1;
    else
        piece->m_nAlignV = id - kIdcAlignTop - 1;
    DrawEditFrame();
    RefreshWholePreview();
    RepaintPictures();
    // The page is marked modified only when RecordStep reports that it recorded a step.
    if (RecordStep("文字の配置", true))
        MarkModified();
    if (IsZolvi())
        FocusEdit();
}

void CTextEntryPage::OnColour(bool text)
{
    CDlgFontColor dialog(m_pSheet->m_design, text, false, this);
    // The dialog's result is not checked. The step is offered either way, and RecordStep's answer
    // alone decides whether the page is marked modified.
    dialog.exec();
    DrawEditFrame();
    RefreshWholePreview();
    RecomputePreview();
    if (RecordStep(text ? "文字の色" : "枠の色", true))
        MarkModified();
    FocusEdit();
}

void CTextEntryPage::OnSizeChosen(int index)
{
    SealPiece* piece = Current();
    // A missing current piece or an index outside the size list ends the call with no change.
    if (!piece || index < 0 || index >= m_sizes.size())
        return;
    // The stored size is ten times the entry's number. For example, the entry "7" gives 70.
    piece->m_nSize = m_sizes[index].toInt() * 10;
    m_sizeList->setCurrentRow(index);
    DrawEditFrame();
    RecomputePreview();
    RefreshWholePreview();
    if (RecordStep("文字の大きさ", true))
        MarkModified();
    if (IsZolvi())
        FocusEdit();
}

// This only moves the list to the entry and refreshes the preview. The piece's size is not changed
// and no step is recorded.
void CTextEntryPage::OnSizeReduced(int index)
{
    if (index < 0 || index >= m_sizes.size())
        return;
    m_sizeList->setCurrentRow(index);
    m_sizeList->scrollToItem(m_sizeList->item(index), QAbstractItemView::PositionAtTop);
    RecomputePreview();
}

void CTextEntryPage::OnCopyToAll()
{
    CDlgConfirm confirm(kConfirmCopyToAll, this);
    // Only a confirmation result of 1 goes on; any other result abandons the command.
    if (confirm.exec() != 1)
        return;
    CopyCurrentToAll(TheDesign(), m_nKind);
    if (RecordStep("全てに複写", true))
        MarkModified();
    RefreshSelection();
}

void CTextEntryPage::OnDeleteSelected()
{
    CDlgConfirm confirm(kConfirmDeleteSelected, this);
    if (confirm.exec() != 1)
        return;
    // When no piece is current there is nothing to clear, but the current edit is still emptied.
    if (SealPiece* piece = Current())
        piece->ClearDesign();
    CurrentEdit()->Empty();
    if (RecordStep("選択中のシールの文字を削除", true))
        MarkModified();
    RefreshSelection();
}

void CTextEntryPage::OnDeleteAll()
{
    CDlgConfirm confirm(kConfirmDeleteAll, this);
    if (confirm.exec() != 1)
        return;
    // Every sticker of this kind is cleared. Both edits are then emptied, the back edit only on
    // pages that have one.
    ClearAllStickers(TheDesign(), m_nKind);
    m_edit->Empty();
    if (m_backEdit)
        m_backEdit->Empty();
    if (RecordStep("全てのシールの文字を削除"))
        MarkModified();
    RefreshSelection();
}

// The window counts as open only while it exists and is visible; a hidden window counts as closed.
bool CTextEntryPage::WholePreviewOpen() const { return m_preview && m_preview->isVisible(); }

void CTextEntryPage::OnWholePreview()
{
    // While a window is showing, another request does nothing.
    if (WholePreviewOpen())
        return;
    CModelessPreviewDlg* window = nullptr;
    // The callback holds a guarded pointer, so it does nothing once the page has been destroyed.
    const auto focusEdit = [self = QPointer<CTextEntryPage>(this)] {
        if (self)
            self->FocusEdit();
    };
    if (IsZolvi())
        window = new CModelessPreview4000Dlg(this, TheDesign(), m_pSheet->m_catalog, m_pSheet->Fonts(), focusEdit);
    else
        window = new CModelessPreview400Dlg(this, TheDesign(), m_pSheet->m_catalog, m_pSheet->Fonts(), focusEdit);
    m_preview = window;
    // When the window finishes, the preview button is enabled again.
    connect(window, &QDialog::finished, this, &CTextEntryPage::UpdatePreviewButton);
    // The window opens 8 pixels to the right of the wizard's top-right corner.
    window->move(m_pSheet->frameGeometry().topRight() + QPoint(8, 0));
    window->show();
    UpdatePreviewButton();
    RefreshWholePreview();
}

// The button is disabled for as long as a preview window is open, so only one can be opened from
// it.
void CTextEntryPage::UpdatePreviewButton() { Control(kIdcWholePreview)->setEnabled(!WholePreviewOpen()); }

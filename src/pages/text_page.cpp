/*
 * Implements the text entry pages for both sheet kinds. m_nKind picks the map and preview
 * controls, and Zolvi pages add a back-part edit. OnInitDialog builds the page's own controls and
 * lists them in m_made for OnDestroyPage to delete. OnSetActive lays the design out, loads the
 * pictures and then refreshes. RefreshSelection is the central update and is guarded against
 * reentry. The sticker preview reports back through OnPreviewPainted after each paint, which
 * updates the overflow message and defers any reduced size to OnSizeReduced.
 */
#include "pages/text_page.h"

#include "controls/font_button.h"
#include "controls/font_static.h"
#include "controls/layout_font_static.h"
#include "controls/scroll_lb.h"
#include "design/sticker_edits.h"
#include "design/sticker_number.h"
#include "format/label_sheet.h"
#include "format/sheet_rules.h"
#include "pages/control_frame.h"
#include "pages/data_folder_check.h"
#include "pages/fill_dialog.h"
#include "pages/font_colour_dialog.h"
#include "pages/preview_windows.h"
#include "pages/sheet_map_pin.h"
#include "pages/sheet_navigation.h"
#include "pages/sheet_page_views.h"
#include "pages/sheet_steps.h"
#include "pages/sticker_actions.h"
#include "render/label_sheet_picture.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"
#include "text/layout_mode.h"
#include "wizard/design_history.h"
#include "wizard/wizard_sheet.h"

#include <QButtonGroup>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr std::uint32_t kGreyedEditRef = 0xD8E9EC;
constexpr char kOverflowText[] = "■文字数を減らしてください。";

}  // namespace

// Zolvi pages lead on to the Zolvi font and print pages; every other kind leads to Orvanel's.
CTextEntryPage::CTextEntryPage(CWizardSheetDlg* sheet, int kind)
    : CDesignStepPage(sheet, {kBmpFooterText, 4, kind == kKindZolvi ? kIddZolviFont : kIddOrvanelFont,
                              kind == kKindZolvi ? kIddZolviPrint : kIddOrvanelPrint, false}),
      m_nKind(kind)
{
}

CPage400Dlg::CPage400Dlg(CWizardSheetDlg* sheet) : CTextEntryPage(sheet, kKindOrvanel) {}

CPage4000Dlg::CPage4000Dlg(CWizardSheetDlg* sheet) : CTextEntryPage(sheet, kKindZolvi) {}

CLayoutFontStatic* CTextEntryPage::Map() const
{
    return ControlAs<CLayoutFontStatic>(IsZolvi() ? kIdcZolviMap : kIdcOrvanelMap);
}

CLayoutFontStatic* CTextEntryPage::Preview() const
{
    return ControlAs<CLayoutFontStatic>(IsZolvi() ? kIdcZolviPreview : kIdcOrvanelPreview);
}

SealPiece* CTextEntryPage::Current() const { return CurrentSticker(TheDesign(), m_nKind); }

SealPiece* CTextEntryPage::Shown() const { return ShownSticker(TheDesign(), m_nKind); }

CEveryEdit* CTextEntryPage::CurrentEdit() const
{
    // On Zolvi sheets a back-part record sends the typing to the back edit; every other case uses
    // the front edit.
    if (IsZolvi() && IsBackPart(OfKind().sheet.m_nCurPiece))
        return m_backEdit;
    return m_edit;
}

CModelessPreviewDlg* CTextEntryPage::WholePreview() const
{
    return m_preview;
}

QAbstractButton* CTextEntryPage::AlignButton(int id) const
{
    // Ids from kIdcAlignLeft to two past it belong to the horizontal group. Any other id is looked
    // up in the vertical group, which returns null for an id it lacks.
    if (id >= kIdcAlignLeft && id < kIdcAlignLeft + 3)
        return m_alignH->button(id);
    return m_alignV->button(id);
}

bool CTextEntryPage::OnInitDialog()
{
    CDesignStepPage::OnInitDialog();
    // The callback checks a QPointer, so a paint report that arrives after the page is destroyed
    // is ignored.
    const QPointer<CTextEntryPage> self(this);
    SetTextPageViews(*this, m_nKind, [self](ReducedSize reduced) {
        if (self)
            self->OnPreviewPainted(reduced);
    });
    Map()->SetDisplayFlag(true);
    Map()->SetHitTest([this](const QPoint& click) { OnMapClick(click); });
    Preview()->SetDisplayFlag(true);
    Preview()->setAccessibleName(QStringLiteral("選択中のシールの仕上がり例"));
    BuildEdits();
    BuildSizeList();
    BuildAlignment();
    BuildSheetControls();
    m_made = {m_edit, m_backEdit, m_sizeList, m_alignH, m_alignV, m_fillButton, m_sheets};
    for (QButtonGroup* group : {m_alignH, m_alignV})
        for (QAbstractButton* choice : group->buttons())
            m_made.push_back(choice);
    // Null entries, such as a back edit that was never built, are removed so OnDestroyPage deletes
    // only real objects.
    m_made.erase(std::remove(m_made.begin(), m_made.end(), nullptr), m_made.end());
    SetUpLabels();
    SetUpButtons();
    SetUpKeyboard();
    return true;
}

void CTextEntryPage::OnSetActive()
{
    // Taken before anything below changes the focus, so a control reached by the keyboard can keep
    // it.
    const QWidget* keyboardControl = KeyboardControl();
    DesignOfKind design = OfKind();
    LayOutDesign(*m_pSheet, m_nKind);
    if (IsZolvi()) {
        // Zero matches no edit id, so the next DrawEditFrame always repaints the frame.
        m_nLastFramedEdit = 0;
        // In same-text layouts the current record moves to the front part of its sticker.
        if (SameTextPairs(TheDesign().settings[kSettingLayoutMode]))
            design.sheet.m_nCurPiece = FrontRecord(design.sheet.m_nCurPiece);
        m_backEdit->Empty();
    }
    m_edit->Empty();
    CDesignStepPage::OnSetActive();
    ShowSize();
    if (!LoadPictures())
        return;
    ShowFrameButton();
    ShowBackEditState();
    // The edit loads its sticker's text when it gets the focus, so it gets it afresh; a control the
    // user went to by the keyboard (the sheet bar's ▶) keeps it.
    if (QWidget* focused = focusWidget(); focused && focused != keyboardControl)
        focused->clearFocus();
    DrawEditFrame();
    RefreshWholePreview();
    RefreshSelection();
    // Shown now, not only when the edit gets the focus: the window may not have it yet (a design
    // opened from the command line, or through the file dialog).
    m_edit->ReloadText();
    if (m_backEdit)
        m_backEdit->ReloadText();
    FocusEdit();
}

void CTextEntryPage::OnDesignRestored()
{
    OnSetActive();
    // After the normal activation, each edit bound to a record is given that record's text; an
    // edit with a negative index is skipped.
    for (CEveryEdit* edit : {m_edit, m_backEdit})
        if (edit && edit->BoundIndex() >= 0)
            edit->ShowText(OfKind().pieces[static_cast<std::size_t>(edit->BoundIndex())].m_strText);
}

void CTextEntryPage::OnTextStored(EditChange how)
{
    DesignHistory& history = m_pSheet->History();
    // Paste and cut become separately named steps; every other change is recorded as typing.
    if (how == EditChange::Paste)
        history.Record(QStringLiteral("貼り付け"));
    else if (how == EditChange::Cut)
        history.Record(QStringLiteral("切り取り"));
    else
        history.RecordTyping(QStringLiteral("文字の入力"));
}

bool CTextEntryPage::LoadPictures()
{
    if (!DataFolderPresent(this))
        return false;
    const std::string code = OfKind().sheet.m_strCode;
    // A label sheet has no pictures and a sheet that is not installed lacks them: an Orvanel
    // sheet's map is then drawn from the geometry the design holds.
    const QImage map = PinnedSheetMap(m_pSheet->m_sheetMap, m_pSheet->m_catalog, code);
    if (IsZolvi())
        Map()->LoadPicture(map);
    else if (IsLabelSheet(TheDesign().orvanel) || map.isNull())
        Map()->LoadPicture(LabelSheetMap(TheDesign().orvanel));
    else
        Map()->LoadPicture(map);
    Preview()->LoadPicture(IsZolvi() ? kBmpCanvasSticker : kBmpCanvasStickerLarge);
    return true;
}

void CTextEntryPage::ShowFrameButton()
{
    // The frame colour button is enabled only when the sheet has a frame. On Zolvi pages the
    // button, its caption and its hint are also hidden for sheets that offer no frames.
    const bool frame = OfKind().sheet.m_bFrame != 0;
    QWidget* button = Control(kIdcStickerFrameColour);
    button->setEnabled(frame);
    if (!IsZolvi())
        return;
    const bool shown = SheetOffersFrames(OfKind().sheet.m_strCode);
    for (int id : {kIdcStickerFrameColour, kIdcStickerFrameCaption, kIdcStickerFrameHint})
        Control(id)->setVisible(shown);
}

// Same-text layouts print the front text on the back part: its edit is greyed and closed.
void CTextEntryPage::ShowBackEditState()
{
    if (!m_backEdit)
        return;
    const bool ownText = TwoTextPairs(TheDesign().settings[kSettingLayoutMode]);
    // Only same-text or two-text layouts change whether the edit is enabled; in other modes it
    // keeps its state, while the background still follows ownText.
    if (SameTextPairs(TheDesign().settings[kSettingLayoutMode]) || ownText)
        m_backEdit->setEnabled(ownText);
    SetEditBase(m_backEdit, ownText ? QColor(Qt::white) : ColourFromRef(kGreyedEditRef));
}

bool CTextEntryPage::OnKillActive()
{
    // Deleted now, not later: its destructor drops the sheet's layout, which the next page lays out
    // afresh when it is shown.
    delete static_cast<QObject*>(m_preview.data());
    UpdatePreviewButton();
    return true;
}

void CTextEntryPage::OnDestroyPage()
{
    // Deletes only what OnInitDialog listed; the pointers are nulled next so later calls find no
    // controls.
    qDeleteAll(m_made);
    m_made.clear();
    m_edit = m_backEdit = nullptr;
    m_sizeList = nullptr;
    m_alignH = m_alignV = nullptr;
    m_fillButton = nullptr;
    m_sheets = nullptr;
}

// A Tab with the focus on nothing Tab reaches goes to the edit; from a control the user went to,
// it moves on from there.
void CTextEntryPage::OnKeyDown(int key, Qt::KeyboardModifiers)
{
    const QWidget* focused = window()->focusWidget();
    // Only Zolvi pages redirect Tab, and only when nothing has the focus or the focused widget
    // does not take Tab focus.
    if (key == Qt::Key_Tab && IsZolvi() && (!focused || !(focused->focusPolicy() & Qt::TabFocus)))
        FocusEdit();
}

QWidget* CTextEntryPage::KeyboardControl() const
{
    QWidget* focused = window()->focusWidget();
    // An edit, a widget outside this page or a hidden widget counts as no keyboard control.
    if (!focused || focused == m_edit || focused == m_backEdit || !isAncestorOf(focused) || !focused->isVisible())
        return nullptr;
    return focused;
}

void CTextEntryPage::RefreshSelection()
{
    // A refresh requested while one is running only sets a flag. The loop then reruns RefreshOnce
    // until a pass ends with no new request, so nested calls never recurse.
    if (m_bRefreshing) {
        m_bRefreshAgain = true;
        return;
    }
    m_bRefreshing = true;
    do {
        m_bRefreshAgain = false;
        RefreshOnce();
    } while (m_bRefreshAgain);
    m_bRefreshing = false;
}

void CTextEntryPage::RefreshOnce()
{
    m_sheets->Refresh();
    ShowSize();
    Map()->update();
    m_edit->viewport()->update();
    if (m_backEdit)
        m_backEdit->viewport()->update();
    ShowAlignment();
    RecomputePreview();
    ShowStickerNumber();
    RefreshWholePreview();
    ShowOverflow();
    ApplyNextRule();
    DrawEditFrame();
    // The focus is set last, after every control has been updated for the current sticker.
    FocusEdit();
}

void CTextEntryPage::ShowSize()
{
    const SealPiece* piece = Shown();
    // When there is no shown record or no matching entry, the selection is cleared rather than
    // leaving the old row selected.
    const int index = piece ? SizeListIndex(m_sizes, piece->m_nSize, OfKind().defaultSize) : -1;
    if (index < 0) {
        m_sizeList->setCurrentRow(-1);
        return;
    }
    m_sizeList->setCurrentRow(index);
    m_sizeList->scrollToItem(m_sizeList->item(index), QAbstractItemView::PositionAtTop);
}

void CTextEntryPage::ShowAlignment()
{
    const SealPiece* piece = Shown();
    if (!piece)
        return;
    // Alignments -1, 0 and 1 map to the buttons at offsets 0 to 2; for example, an m_nAlignH of 1
    // checks kIdcAlignLeft + 2. Other values leave the buttons unchanged.
    if (piece->m_nAlignH >= -1 && piece->m_nAlignH <= 1)
        m_alignH->button(kIdcAlignLeft + 1 + piece->m_nAlignH)->setChecked(true);
    if (piece->m_nAlignV >= -1 && piece->m_nAlignV <= 1)
        m_alignV->button(kIdcAlignTop + 1 + piece->m_nAlignV)->setChecked(true);
}

// The preview lays the sticker out again as it paints; the overflow message and the size list
// follow when it has (OnPreviewPainted).
void CTextEntryPage::RecomputePreview()
{
    Preview()->update();
}

void CTextEntryPage::OnPreviewPainted(ReducedSize reduced)
{
    ShowOverflow();
    // The reduced size is applied on a zero-delay timer, outside the paint that reported it.
    if (reduced)
        QTimer::singleShot(0, this, [this, index = *reduced] { OnSizeReduced(index); });
}

void CTextEntryPage::ShowStickerNumber()
{
    const int number = StickerNumber(m_nKind, OfKind().sheet.m_nCurPiece);
    ControlAs<CFontStatic>(kIdcStickerNumber)->SetText(QString::number(number));
    NameStickerControls(number);
}

// The edits and the map say which sticker the typing goes to, as the captions around them do.
void CTextEntryPage::NameStickerControls(int number)
{
    // Zolvi keeps two records per sticker, so 24 records make 12 stickers.
    const int stickers = static_cast<int>(OfKind().pieces.size()) / (IsZolvi() ? 2 : 1);
    const QString input = QStringLiteral("シール番号%1への文字入力").arg(number);
    const QString keys = QStringLiteral("Tabで次のシール、Shift+Tabで前のシール。Ctrl+TabかEscで入力欄を出ます。");
    m_edit->setAccessibleName(IsZolvi() ? input + QStringLiteral("（表）") : input);
    m_edit->setAccessibleDescription(keys);
    if (m_backEdit) {
        m_backEdit->setAccessibleName(input + QStringLiteral("（裏）"));
        m_backEdit->setAccessibleDescription(keys);
    }
    Map()->setAccessibleDescription(QStringLiteral("シール番号%1 / %2").arg(number).arg(stickers));
}

void CTextEntryPage::ShowOverflow()
{
    const SealPiece* piece = Shown();
    if (!piece)
        return;
    auto* label = ControlAs<CFontStatic>(kIdcOverflowMessage);
    // An overflowing sticker shows the message in ColourFromRef(0x0000FF); otherwise the text is
    // cleared.
    if (piece->Overflows()) {
        label->SetColours(ColourFromRef(0x0000FF), PageColour());
        label->SetText(QString::fromUtf8(kOverflowText));
    } else {
        label->SetColours(Qt::black, PageColour());
        label->SetText(QString());
    }
}

bool CTextEntryPage::CanGoNext() const
{
    return IsZolvi() ? TheDesign().zolvi.HasAnyText() : TheDesign().orvanel.HasAnyText();
}

void CTextEntryPage::ApplyNextRule()
{
    if (CanGoNext())
        m_pSheet->ShowNext(true);
    else
        m_pSheet->EnableNext(false);
}

void CTextEntryPage::FocusEdit()
{
    // A control the user went to by the keyboard keeps the focus: Space on 削除 leaves it there.
    if (KeyboardControl())
        return;
    // While the wizard window is hidden or inactive the edit still becomes its focus widget, so it
    // has the focus once the window is shown or active again.
    CEveryEdit* edit = CurrentEdit();
    if (edit && edit->isVisibleTo(edit->window()) && edit->isEnabled() && !edit->hasFocus())
        edit->setFocus(Qt::OtherFocusReason);
}

void CTextEntryPage::RepaintPictures()
{
    Map()->update();
    Preview()->update();
}

void CTextEntryPage::EraseAroundEdit(CEveryEdit* edit)
{
    // Repaints eight pixels around the edit, which covers the frame drawn in paintEvent.
    update(edit->geometry().adjusted(-8, -8, 8, 8));
}

int CTextEntryPage::FramedEdit() const
{
    // The back edit is framed only on Zolvi pages, in two-text layouts, for a back-part record;
    // same-text layouts keep the front edit framed.
    const bool back =
        IsZolvi() && TwoTextPairs(TheDesign().settings[kSettingLayoutMode]) && IsBackPart(OfKind().sheet.m_nCurPiece);
    return back ? kIdcBackTextEdit : kIdcTextEdit;
}

void CTextEntryPage::DrawEditFrame()
{
    const int framed = FramedEdit();
    // Nothing is repainted while the framed edit stays the same. Otherwise the surroundings of
    // both edits are repainted, which clears the old frame and draws the new one.
    if (framed == m_nLastFramedEdit)
        return;
    for (CEveryEdit* edit : {m_edit, m_backEdit})
        if (edit)
            update(edit->geometry().adjusted(-3, -3, 3, 3));
    m_nLastFramedEdit = framed;
}

void CTextEntryPage::paintEvent(QPaintEvent* event)
{
    CDesignStepPage::paintEvent(event);
    const CEveryEdit* edit = FramedEdit() == kIdcBackTextEdit ? m_backEdit : m_edit;
    if (!edit)
        return;
    QPainter painter(this);
    // The frame sits 1.5 pixels outside the edit, inside the 3-pixel margin that DrawEditFrame
    // repaints.
    DrawControlFrame(painter, QRectF(edit->geometry()).adjusted(-1.5, -1.5, 1.5, 1.5));
}

void CTextEntryPage::RefreshWholePreview()
{
    if (!WholePreviewOpen())
        return;
    // The sheet is laid out again before the window refreshes, so the window shows the current
    // texts.
    LayOutDesign(*m_pSheet, m_nKind);
    m_preview->Refresh();
}

void CTextEntryPage::SetEditBase(QWidget* edit, const QColor& colour)
{
    QPalette palette = edit->palette();
    // All three colour groups get the colour, so a disabled edit shows it too.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    edit->setPalette(palette);
}

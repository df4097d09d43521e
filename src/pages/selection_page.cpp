/*
 * Lists every catalog entry as a row, filters the rows by the search text, and makes a chosen row
 * the design's sheet. FillList rebuilds m_allRows from the catalog, and ShowFoundRows copies the
 * matching rows into m_rows, which the list reads cell by cell through OnCellRequest. Clicks and
 * keyboard moves both end in ChooseRow. When the design already holds typed text, ChooseRow asks
 * before changing sheets and passes the old design to ChooseSheet, which keeps it as an undo step.
 * ChooseSheet writes the kind, settings, code, format and pinned sheet map. Label sheets read in
 * the background are added to the catalog when the page is shown or a sheet is chosen by name.
 */
#include "pages/selection_page.h"

#include "controls/image_font_static.h"
#include "controls/layout_font_static.h"
#include "controls/quick_list.h"
#include "design/design_sheets.h"
#include "format/label_sheet.h"
#include "format/load_formats.h"
#include "format/sheet_rules.h"
#include "pages/data_folder_check.h"
#include "pages/measure_dialog.h"
#include "pages/program_folder.h"
#include "pages/selection_picture.h"
#include "pages/sheet_map_pin.h"
#include "platform/cp932.h"
#include "render/label_sheet_picture.h"
#include "res/artwork.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/design_history.h"
#include "wizard/message_box.h"
#include "wizard/wizard_sheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kOrvanelImage = 4;
constexpr int kZolviImage = 0;
constexpr int kListImageSize = 24;
constexpr int kBannerControls[] = {kIdcHeader, kIdcFooter, kIdcPickArrow, kIdcCheckCaption};
constexpr int kBannerPictures[] = {kBmpHeader, kBmpFooterSelection, kBmpPickArrow, kBmpCheckCaption};
constexpr int kCodeColumnWidth = 280;
constexpr int kSizeColumnWidth = 110;

// The code column gives way so that the size column is seen whole without scrolling sideways.
int CodeColumnWidth(const CQuickList& list)
{
    // Room left for the code column. Example: with a list 400 wide, a frame of 1 and a 17-pixel
    // scroll bar, 400 - 2 - 17 - 110 = 271, so the code column is 271 instead of 280.
    const int room = list.width() - 2 * list.frameWidth() - list.verticalScrollBar()->sizeHint().width()
                     - kSizeColumnWidth;
    return std::min(kCodeColumnWidth, room);
}

}  // namespace

CPage10Dlg::CPage10Dlg(CWizardSheetDlg* sheet) : CWizardPageDlg(sheet) {}

CQuickList* CPage10Dlg::List() const
{
    return ControlAs<CQuickList>(kIdcSheetList);
}

bool CPage10Dlg::OnInitDialog()
{
    CWizardPageDlg::OnInitDialog();
    for (int id : kBannerControls)
        ControlAs<CImageFontStatic>(id)->SetDisplayFlag(true);
    auto* picture = ControlAs<CLayoutFontStatic>(kIdcSheetPicture);
    picture->SetDisplayFlag(true);
    // The picture is painted from TheDesign() and the sheet's current kind at paint time. Choosing
    // a sheet therefore only loads the background picture and asks for an update.
    // DrawSelectionView draws nothing until a code is set.
    picture->SetView({[this](QPainter& painter, const ViewFrame& view) {
                          DrawSelectionView(painter, {view.pictureSize, view.memorySize, view.clientSize, true},
                                            TheDesign(), m_pSheet->m_nKind);
                      },
                      ViewCopy::BorderWhenFlagged});
    Control(kIdcSheetPicture)->setAccessibleName(QStringLiteral("選んだシートの絵"));

    CQuickList* list = List();
    list->setFont(CaptionFont(12, 400));
    list->setAccessibleName(QStringLiteral("ソフトお探しコードの一覧"));
    Search()->setAccessibleName(QStringLiteral("シートを探す"));
    list->SetFullRowSelect(true);
    list->SetShowSelectionAlways(true);
    list->SetImageList(Artwork(kBmpListImages), kListImageSize, qRgb(255, 255, 255));
    // The width is worked out once, from the list's width at this point.
    list->InsertColumn(0, QStringLiteral("ソフトお探しコード"), CodeColumnWidth(*list));
    list->InsertColumn(1, QStringLiteral("シール1片サイズ"), kSizeColumnWidth);
    // The list holds only a row count and asks this handler for each cell's text, image and style.
    list->SetCellHandler([this](QuickListCell& cell) { OnCellRequest(cell); });
    list->SetClickHandler([this](const QuickListHit& hit) { OnListClick(hit); });
    list->SetSelectionHandler([this](int row) { OnSelectionShown(row); });
    connect(Search(), &QLineEdit::textChanged, this, [this] { OnSearchChanged(); });
    connect(ControlAs<QPushButton>(kIdcMeasureSheet), &QPushButton::clicked, this, [this] { OnMeasureSheet(); });
    FillList();
    return true;
}

QLineEdit* CPage10Dlg::Search() const
{
    return ControlAs<QLineEdit>(kIdcSheetSearch);
}

void CPage10Dlg::FillList()
{
    ControlAs<CLayoutFontStatic>(kIdcSheetPicture)->LoadPicture(0);
    m_allRows.clear();
    const SealCatalog& catalog = m_pSheet->m_catalog.sheets;
    m_allRows.reserve(catalog.size());
    for (const CatalogEntry& entry : catalog)
        m_allRows.push_back(MakeSheetListItem(entry));
    ShowFoundRows();
}

void CPage10Dlg::ShowFoundRows()
{
    // The text is trimmed, so leading or trailing spaces do not change which rows match.
    const std::string query = Search()->text().trimmed().toStdString();
    m_rows.clear();
    for (const SheetListItem& row : m_allRows)
        if (RowMatches(row, query))
            m_rows.push_back(row);
    // From here on, the row numbers the list reports index m_rows. They do not index m_allRows or
    // the catalog.
    List()->SetItemCount(static_cast<int>(m_rows.size()));
}

// A new search shows other rows: nothing is chosen among them yet, unless the design written
// in is among them.
void CPage10Dlg::OnSearchChanged()
{
    ShowFoundRows();
    if (ShowHeldDesign())
        return;
    // -1 rather than 0, so that OnSelectionShown treats any row shown next as a new choice, row 0
    // included.
    m_nLastSelRow = -1;
    List()->ClearSelectedRow();
    ControlAs<CLayoutFontStatic>(kIdcSheetPicture)->LoadPicture(0);
    m_pSheet->EnableNext(false);
}

bool CPage10Dlg::CanGoNext() const { return m_pSheet->m_nKind != kKindNone; }

void CPage10Dlg::OnSetActive()
{
    ShowChoiceHints(false);
    // TakeLabelSheets is the left operand, so it runs every time, even when the list is already
    // stale. Either cause rebuilds the rows from the now complete catalog.
    if (TakeLabelSheets(m_pSheet->m_labelSheets, m_pSheet->m_catalog.sheets) || m_bListStale) {
        FillList();
        m_bListStale = false;
    }
    // Four, one for each entry of kBannerControls and kBannerPictures.
    for (int i = 0; i < 4; ++i)
        ControlAs<CImageFontStatic>(kBannerControls[i])->LoadResource(kBannerPictures[i]);
    m_pSheet->ShowStep(1);
    List()->setFocus();
    // This comes first: a search that hides the held design's row is cleared, so ShowHeldDesign
    // can find and select it.
    RevealHeldDesign();
    if (ShowHeldDesign())
        return;
    // No held design: the page starts fresh, with no code, piece 0, no selection and Next disabled
    // until a row is chosen.
    TheDesign().orvanel.m_nCurPiece = 0;
    TheDesign().code.clear();
    ControlAs<CLayoutFontStatic>(kIdcSheetPicture)->LoadPicture(0);
    List()->ClearSelectedRow();
    m_pSheet->EnableNext(false);
}

int CPage10Dlg::HeldDesignKind() const
{
    const int kind = m_pSheet->History().Kind();
    // A design with no text counts as none, so changing its sheet needs no confirmation and keeps
    // no undo step.
    return DesignHasText(TheDesign(), kind) ? kind : kKindNone;
}

int CPage10Dlg::HeldDesignRow(int kind) const
{
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (m_rows[row].m_strCode == TheDesign().code && IsOrvanelRow(m_rows[row]) == (kind == kKindOrvanel))
            return row;
    return -1;
}

bool CPage10Dlg::ShowHeldDesign()
{
    const int kind = HeldDesignKind();
    if (kind == kKindNone)
        return false;
    const int row = HeldDesignRow(kind);
    // This is set even to -1. OnSelectionShown then treats a later selection of any row as new,
    // while the held row itself is not chosen again.
    m_nLastSelRow = row;
    if (row >= 0)
        List()->SelectRow(row);
    else
        List()->ClearSelectedRow();
    m_pSheet->m_nKind = kind;
    ShowSheetPicture();
    Control(kIdcSheetPicture)->update();
    ShowChoiceHints(row >= 0);
    m_pSheet->ShowNext(true);
    return true;
}

void CPage10Dlg::RevealHeldDesign()
{
    const int kind = HeldDesignKind();
    // It acts only when there is a held design whose row the current search hides and the search
    // box holds text.
    if (kind == kKindNone || HeldDesignRow(kind) >= 0 || Search()->text().isEmpty())
        return;
    // textChanged is blocked so OnSearchChanged does not run and drop the choice; the rows are
    // refreshed directly instead.
    const QSignalBlocker quiet(Search());
    Search()->clear();
    ShowFoundRows();
}

int CPage10Dlg::OnWizardNext()
{
    // Next leads to the layout page of the chosen kind; any other kind value is returned
    // unchanged.
    if (m_pSheet->m_nKind == kKindZolvi)
        return kIddZolviLayout;
    if (m_pSheet->m_nKind == kKindOrvanel)
        return kIddOrvanelLayout;
    return m_pSheet->m_nKind;
}

int CPage10Dlg::OnWizardBack()
{
    m_pSheet->m_nKind = kKindNone;
    return 0;
}

void CPage10Dlg::OnCellRequest(QuickListCell& cell) const
{
    // A row outside m_rows leaves the cell as it came.
    if (cell.row < 0 || cell.row >= static_cast<int>(m_rows.size()))
        return;
    const SheetListItem& row = m_rows[cell.row];
    // Every column after 0 is treated as the size column, and the bold and italic flags are read
    // at index 0 or 1 to match.
    const int column = cell.column == 0 ? 0 : 1;
    cell.bold = row.m_bBold[column];
    cell.italic = row.m_bItalic[column];
    if (column == 0) {
        cell.image = IsOrvanelRow(row) ? kOrvanelImage : kZolviImage;
        cell.text = QString::fromStdString(RowTitle(row));
    } else {
        cell.text = QString::fromStdString(RowSize(row));
    }
}

// A row that comes to show as selected (the keyboard moving the selection) is chosen as a click
// chooses it; a click does that itself.
void CPage10Dlg::OnSelectionShown(int row)
{
    // This skips no row, a selection that is not drawn, and the row already handled, so each move
    // is acted on once.
    if (row < 0 || !List()->SelectionShows() || row == m_nLastSelRow)
        return;
    m_nLastSelRow = row;
    // During a mouse press the click handler chooses the row itself; choosing here as well would
    // ask the question twice.
    if (!List()->InMousePress())
        ChooseRow(row);
}

void CPage10Dlg::OnListClick(const QuickListHit& hit)
{
    ChooseRow(hit.row);
}

bool CPage10Dlg::ChooseRow(int row)
{
    if (row < 0)
        return false;
    // Texts given up for another sheet stay one undo away.
    std::optional<HeldDesign> replaced;
    if (const int held = HeldDesignKind(); held != kKindNone) {
        // Picking the held design's own row shows it again, without asking and without losing its
        // text.
        if (row == HeldDesignRow(held))
            return ShowHeldDesign();
        if (!AskOkCancel(this, QStringLiteral("入力した文字は消えます。よろしいですか？"), QStringLiteral("OK"),
                         QStringLiteral("キャンセル"))) {
            // The list is still moving to the refused row: it is taken back once it has.
            m_nLastSelRow = row;
            QTimer::singleShot(0, this, [this] { ShowHeldDesign(); });
            return false;
        }
        // Hold takes the current design out so that ChooseSheet can record it as the undo step for
        // the change.
        replaced = m_pSheet->History().Hold();
    }
    if (!ChooseSheet(row, std::move(replaced)))
        return false;
    m_pSheet->ShowNext(true);
    ShowChoiceHints(true);
    return true;
}

// A sheet measured by hand becomes a template of the user's, listed and chosen at once.
void CPage10Dlg::OnMeasureSheet()
{
    CMeasureSheetDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const MeasuredSheet sheet = dialog.Sheet();
    if (const std::string error = SaveMeasuredSheet(sheet); !error.empty()) {
        ShowMessage(this, error);
        return;
    }
    // The catalog is read again so the new template is listed. False here means the program's data
    // folder is missing.
    if (!LoadProgramFormats(m_pSheet->m_labelSheets, m_pSheet->m_catalog)) {
        ShowMessage(this, MissingPathMessage(m_pSheet->m_catalog.dataDir));
        return;
    }
    // This waits for the label sheets just started, so the new template is in the catalog before
    // FillList.
    TakeLabelSheets(m_pSheet->m_labelSheets, m_pSheet->m_catalog.sheets);
    FillList();
    // A measured template is listed under the measured brand followed by the name the user gave
    // it.
    ChooseNamedSheet(std::string(kMeasuredBrand) + " " + sheet.name);
}

bool CPage10Dlg::ChooseNamedSheet(const std::string& utf8Name)
{
    // The background sheets may still be pending, and a named sheet may be among them.
    if (TakeLabelSheets(m_pSheet->m_labelSheets, m_pSheet->m_catalog.sheets))
        FillList();
    const SealCatalog& catalog = m_pSheet->m_catalog.sheets;
    const auto entry = FindNamedSheet(catalog, utf8Name);
    if (entry == catalog.end()) {
        // When nothing is found, the name goes into the search box, so the list shows whatever the
        // name does match.
        Search()->setText(QString::fromStdString(utf8Name));
        return false;
    }
    // Clearing the search shows every row, so the wanted row is among m_rows.
    Search()->clear();
    const SheetListItem wanted = MakeSheetListItem(*entry);
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (m_rows[row].m_strCode == wanted.m_strCode && IsOrvanelRow(m_rows[row]) == IsOrvanelRow(wanted)) {
            // The selection and m_nLastSelRow are set before ChooseRow. The selection callback
            // then sees the row as already handled and does not choose it a second time.
            List()->SelectRow(row);
            m_nLastSelRow = row;
            return ChooseRow(row);
        }
    return false;
}

bool CPage10Dlg::ChooseSheet(int row, std::optional<HeldDesign> replaced)
{
    // Negative rows have already been turned away by ChooseRow; only the upper bound is checked
    // here.
    if (row >= static_cast<int>(m_rows.size()))
        return false;
    const SheetListItem item = m_rows[row];
    const auto entry = FindRowFormat(m_pSheet->m_catalog.sheets, item);
    if (entry == m_pSheet->m_catalog.sheets.end()) {
        // The catalog changed under the page: show what it holds now.
        FillList();
        return false;
    }
    const SheetChoice choice = ChoiceOf(item);
    m_pSheet->m_nKind = choice.designKind;
    TheDesign().settings[kSettingLayoutMode] = choice.layoutMode;
    // A family of 0 leaves the sheet type setting as it was.
    if (choice.family)
        TheDesign().settings[kSettingSheetType] = choice.family;
    TheDesign().code = item.m_strCode;
    // The design takes the entry's format and is then emptied, so the new sheet starts with no
    // texts.
    UseFormat(TheDesign(), *entry);
    ClearDesign(TheDesign());
    // The sheet's map is read now and kept with the design. An update that later replaces the
    // sheet's folder then does not change the geometry the design uses.
    PinSheetMap(m_pSheet->m_sheetMap, m_pSheet->m_catalog, item.m_strCode);
    // With a replaced design the change becomes one undo step; without one, the history starts
    // over for the new kind.
    if (replaced)
        m_pSheet->History().RecordReplacement(std::move(*replaced), QStringLiteral("シートの変更"));
    else
        m_pSheet->History().Reset(m_pSheet->m_nKind);
    // By this point the design has already taken the sheet; false only reports that its picture
    // could not be shown.
    if (!ShowSheetPicture())
        return false;
    Control(kIdcSheetPicture)->update();
    return true;
}

bool CPage10Dlg::ShowSheetPicture()
{
    auto* picture = ControlAs<CLayoutFontStatic>(kIdcSheetPicture);
    // An Orvanel label sheet gets a paper picture made from its record; every other case goes
    // through SelectionPicture.
    if (m_pSheet->m_nKind == kKindOrvanel && IsLabelSheet(TheDesign().orvanel)) {
        picture->LoadPicture(LabelPaperPicture(TheDesign().orvanel));
        return true;
    }
    const SheetPicture choice = SelectionPicture(TheDesign(), m_pSheet->m_nKind);
    if (!choice.fromFolder) {
        // A resource of 0 leaves the picture as it was.
        if (choice.resource)
            picture->LoadPicture(choice.resource);
        return true;
    }
    // Pictures from a sheet folder need the data folder; without it nothing is loaded and false is
    // returned.
    if (!DataFolderPresent(m_pSheet->m_catalog, nullptr))
        return false;
    picture->LoadPicture(
        QString::fromStdString((SheetFolder(m_pSheet->m_catalog, TheDesign().code) / kBlankSheetPicture).u8string()));
    return true;
}

void CPage10Dlg::ShowChoiceHints(bool on)
{
    Control(kIdcPickArrow)->setVisible(on);
    Control(kIdcCheckCaption)->setVisible(on);
}

#pragma once
// CPage10Dlg: the list of sheet products; choosing one makes it the design's sheet.
#include "design/sheet_list.h"
#include "wizard/design_history.h"
#include "wizard/wizard_page.h"

#include <optional>
#include <vector>

struct QuickListCell;
struct QuickListHit;
class CQuickList;
class QLineEdit;

class CPage10Dlg : public CWizardPageDlg {
    Q_OBJECT
public:
    explicit CPage10Dlg(CWizardSheetDlg* sheet);

    void OnSetActive() override;
    // On with a sheet chosen.
    bool CanGoNext() const override;
    int OnWizardNext() override;
    // The start page has no design kind, whatever sheet this page kept chosen.
    int OnWizardBack() override;

    // Rebuilds the rows from the catalog, keeping the search.
    void FillList();
    // The rows the search finds, as the list shows them.
    const std::vector<SheetListItem>& Rows() const { return m_rows; }
    CQuickList* List() const;
    QLineEdit* Search() const;
    // Chooses the sheet a name finds (a code, search code or label "BRAND PART") as a click on its
    // row would; false when none is found.
    bool ChooseNamedSheet(const std::string& utf8Name);
    // The row the list was last seen showing as selected.
    int LastShownRow() const { return m_nLastSelRow; }
    // The catalog changed (an update put new sheets in place): the list is filled again when the
    // page is next shown.
    void MarkListStale() { m_bListStale = true; }
    bool ListIsStale() const { return m_bListStale; }

protected:
    bool OnInitDialog() override;

private:
    void OnCellRequest(QuickListCell& cell) const;
    void OnListClick(const QuickListHit& hit);
    bool ChooseRow(int row);
    void OnMeasureSheet();
    void OnSelectionShown(int row);
    // Makes row `row` the sheet of a new design (kind, settings, code, record, picture); false when
    // the row could not be chosen. `replaced`: the design it replaces, kept as an undo step.
    bool ChooseSheet(int row, std::optional<HeldDesign> replaced);
    bool ShowSheetPicture();
    // The kind of the design when the user has written text in it, which choosing another sheet
    // would empty; kKindNone otherwise.
    int HeldDesignKind() const;
    // The row of that design's sheet among the rows shown; -1 when not shown.
    int HeldDesignRow(int kind) const;
    // Shows that design's sheet as chosen when listed, and Next goes on with the texts; false when
    // there is no such design.
    bool ShowHeldDesign();
    // Coming back: a search that hides that design's sheet is cleared.
    void RevealHeldDesign();
    void ShowChoiceHints(bool on);
    void ShowFoundRows();
    void OnSearchChanged();

    std::vector<SheetListItem> m_allRows;
    std::vector<SheetListItem> m_rows;
    int m_nLastSelRow = 0;
    bool m_bListStale = false;
};

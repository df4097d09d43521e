#pragma once
// The print pages (Orvanel and Zolvi): the finished sheet to scale, the print position
// adjusted in steps of 0.1 mm, printing and saving. Both are refused while a text does not fit.
#include "wizard/design_step_page.h"

#include <memory>
#include <vector>

class CButtonST;
class CNumSpinCtrl;
class QLineEdit;
class SheetNavigation;
class QPrinter;

// The printer both print pages print on, kept between prints so the next print dialog opens on
// the printer and settings chosen last.
class KeptPrinter {
public:
    KeptPrinter();
    ~KeptPrinter();
    QPrinter& Printer();
    // Whether the printer's paper is one the user chose instead of the sheet's own, which the
    // print dialog then keeps rather than proposing the sheet's paper.
    bool ownPaper = false;

private:
    std::unique_ptr<QPrinter> m_printer;
};

class CPrintStepPage : public CDesignStepPage {
    Q_OBJECT
public:
    CPrintStepPage(CWizardSheetDlg* sheet, const DesignStep& step, int designKind, std::shared_ptr<KeptPrinter> kept);

    void OnSetActive() override;
    // Enter prints (the print dialog asks first).
    QPushButton* DefaultButton() const override;
    // Drops the offset controls the page made itself.
    void OnDestroyPage() override;

    // The vertical offset's edit, or the horizontal one.
    QLineEdit* OffsetEdit(bool vertical) const { return vertical ? m_vertical : m_horizontal; }
    CNumSpinCtrl* OffsetSpin(bool vertical) const { return vertical ? m_verticalSpin : m_horizontalSpin; }
    // Where the frame around the sheet picture is drawn: moved by the offsets, one pixel a tenth
    // of a millimetre.
    QRect OffsetFrame() const;
    SheetNavigation* Sheets() const { return m_sheets; }
    KeptPrinter& Kept() const { return *m_kept; }

protected:
    bool OnInitDialog() override;

private:
    void BuildOffsetControls();
    void PlaceOffsetFrame();
    void ShowOffsets();
    void TakeOffset(bool vertical);
    void LoadCanvas();
    void EnableOutput();
    void OnPrint();
    void BuildSheetNavigation();
    void OnSheetShown();

    int m_nDesignKind;
    std::shared_ptr<KeptPrinter> m_kept;
    QLineEdit* m_vertical = nullptr;
    QLineEdit* m_horizontal = nullptr;
    CNumSpinCtrl* m_verticalSpin = nullptr;
    CNumSpinCtrl* m_horizontalSpin = nullptr;
    QWidget* m_frame = nullptr;
    SheetNavigation* m_sheets = nullptr;
    std::vector<QWidget*> m_made;  // the controls above and the unit labels, for OnDestroyPage
};

class CPage500Dlg : public CPrintStepPage {
    Q_OBJECT
public:
    CPage500Dlg(CWizardSheetDlg* sheet, std::shared_ptr<KeptPrinter> kept);
};

class CPage5000Dlg : public CPrintStepPage {
    Q_OBJECT
public:
    CPage5000Dlg(CWizardSheetDlg* sheet, std::shared_ptr<KeptPrinter> kept);
};

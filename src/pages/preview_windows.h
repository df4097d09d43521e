#pragma once
// The whole-sheet preview windows the text pages open: the current design at the size of the
// paper canvas, refreshed after every change.
#include <QDialog>

#include <functional>

class CFontPool;
class CLayoutFontStatic;
struct Catalog;
struct Design;

class CModelessPreviewDlg : public QDialog {
    Q_OBJECT
public:
    // Lays the sheet out again and repaints; a missing data folder is reported instead.
    void Refresh();

signals:
    // The window was closed with its button (it deletes itself afterwards).
    void closedByUser();

protected:
    // Shows the sheet of `kind` of `design`, drawn with `fonts`; `catalog` names the data folder the
    // sheet's pictures come from. On closing, `focusEdit` gives the keyboard focus back to the
    // page's edit of the current sticker (or sticker part).
    CModelessPreviewDlg(int templateId, int pictureId, int kind, QWidget* page, Design& design, const Catalog& catalog,
                        const CFontPool& fonts, std::function<void()> focusEdit);
    ~CModelessPreviewDlg() override;
    void closeEvent(QCloseEvent* event) override;
    // Drops the layout results of the design of this window's kind.
    void DropLayout();

    int m_nKind;
    Design& m_design;
    const Catalog& m_catalog;
    const CFontPool& m_fonts;
    CLayoutFontStatic* m_picture = nullptr;

private:
    std::function<void()> m_focusEdit;
};

// Orvanel sheets.
class CModelessPreview400Dlg : public CModelessPreviewDlg {
    Q_OBJECT
public:
    CModelessPreview400Dlg(QWidget* page, Design& design, const Catalog& catalog, const CFontPool& fonts,
                           std::function<void()> focusEdit = {});
};

// Zolvi sheets.
class CModelessPreview4000Dlg : public CModelessPreviewDlg {
    Q_OBJECT
public:
    CModelessPreview4000Dlg(QWidget* page, Design& design, const Catalog& catalog, const CFontPool& fonts,
                            std::function<void()> focusEdit = {});
};

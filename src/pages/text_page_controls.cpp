// The text pages: building their own controls (the edits, the size list, the alignment choices,
// the labels, the buttons and the sheet bar) where each kind's page places them.
#include "controls/font_button.h"
#include "controls/font_static.h"
#include "controls/layout_font_static.h"
#include "controls/scroll_lb.h"
#include "design/design_record.h"
#include "design/sticker_number.h"
#include "pages/control_frame.h"
#include "pages/data_folder_check.h"
#include "pages/fill_dialog.h"
#include "pages/font_colour_dialog.h"
#include "pages/preview_windows.h"
#include "pages/sheet_navigation.h"
#include "pages/sticker_actions.h"
#include "pages/text_page.h"
#include "res/dialog_template.h"
#include "res/look.h"
#include "res/text_print_ids.h"
#include "wizard/wizard_sheet.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kSizeListPixels = 17;  // a 23-pixel cell, as one entry of the list is high
// The face colour of the colour, preview and fill buttons, converted by ColourFromRef.
constexpr std::uint32_t kButtonFaceRef = 0xFFFF60;
constexpr int kOverflowPixels = 12;  // readable in the label's width, under the edit's right end

// Where the page's own controls sit, in dialog units: the edits, the size list and the first of
// each row or column of alignment choices.
struct TextPagePlaces {
    // backEdit is empty for Orvanel, because only the Zolvi page builds a back edit.
    QRect edit, backEdit, sizeList;
    QPoint alignH, alignV;
    // The starting pixel size of the whole-preview caption: 20 on Orvanel and 12 on Zolvi.
    // FittingButtonFont shrinks it if needed.
    int wholePreviewPixels;
    QRect fill;     // the fill button
    QPoint sheets;  // the sheet bar
};

const TextPagePlaces kOrvanelPlaces{{15, 102, 228, 71}, {}, {18, 199, 29, 19},  {15, 286},
                                    {76, 199},          20, {15, 301, 104, 17}, {306, 301}};
const TextPagePlaces kZolviPlaces{{15, 103, 131, 68}, {157, 103, 131, 68}, {24, 197, 29, 19}, {22, 284}, {95, 197}, 12,
                                  {22, 299, 110, 17}, {307, 301}};

// Any kind other than kKindZolvi gets the Orvanel places.
const TextPagePlaces& PlacesOf(int kind) { return kind == kKindZolvi ? kZolviPlaces : kOrvanelPlaces; }

QRect Pixels(const QRect& units) { return DialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()); }

// The caption face from `pixels` down, one size at a time, until the caption is narrower than the
// button less 10 pixels.
QFont FittingButtonFont(const QWidget& button, const QString& caption, int pixels)
{
    // The loop never goes below 2 pixels, even if the caption is still too wide there. For
    // example, a 100-pixel button needs a caption under 90 pixels wide; at 14 pixels a 95-pixel
    // caption steps down until its width falls below 90.
    while (pixels > 2 && QFontMetrics(CaptionFont(pixels)).horizontalAdvance(caption) >= button.width() - 10)
        --pixels;
    return CaptionFont(pixels);
}

}  // namespace

// Every control is reached by Tab, in the order the page is read; a click leaves the typing in the
// edit, as the controls take the focus by Tab only.
void CTextEntryPage::SetUpKeyboard()
{
    // The order starts with the edits (two on Zolvi) and continues through the size list, the
    // colour buttons and both alignment groups. It ends with the command buttons and the sheet
    // bar's four buttons.
    std::vector<QWidget*> order{m_edit};
    if (m_backEdit)
        order.push_back(m_backEdit);
    order.insert(order.end(), {m_sizeList, Control(kIdcStickerTextColour), Control(kIdcStickerFrameColour)});
    for (QButtonGroup* group : {m_alignH, m_alignV})
        for (QAbstractButton* choice : group->buttons())
            order.push_back(choice);
    order.insert(order.end(), {Control(kIdcCopyToAll), Control(kIdcDeleteSelected), Control(kIdcDeleteAll),
                               Control(kIdcWholePreview), m_fillButton, m_sheets->PreviousButton(),
                               m_sheets->NextButton(), m_sheets->AddButton(), m_sheets->RemoveButton()});
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The edits keep their own focus policy so a click still focuses them. Every other control
        // takes focus only by Tab.
        if (order[i] != m_edit && order[i] != m_backEdit)
            order[i]->setFocusPolicy(Qt::TabFocus);
        // Each control is chained after the one before it, which gives one tab cycle in the order
        // of the vector.
        if (i > 0)
            setTabOrder(order[i - 1], order[i]);
    }
    m_sizeList->setAccessibleName(QStringLiteral("文字のサイズ"));
    Map()->setAccessibleName(QStringLiteral("入力中のシール位置"));
}

void CTextEntryPage::BuildEdits()
{
    const TextPagePlaces& places = PlacesOf(m_nKind);
    // Zolvi edits work in pairs, and Orvanel uses a single edit.
    const int mode = IsZolvi() ? kEditPairs : kEditSingle;
    m_edit = new CEveryEdit(m_pSheet->m_design, mode, false, this);
    m_edit->setObjectName(QString::number(kIdcTextEdit));
    m_edit->setGeometry(Pixels(places.edit));
    std::vector<CEveryEdit*> edits{m_edit};
    if (IsZolvi()) {
        m_backEdit = new CEveryEdit(m_pSheet->m_design, mode, true, this);
        m_backEdit->setObjectName(QString::number(kIdcBackTextEdit));
        m_backEdit->setGeometry(Pixels(places.backEdit));
        // The front and back edits are made partners of each other, in both directions.
        m_edit->SetPartner(m_backEdit);
        m_backEdit->SetPartner(m_edit);
        edits.push_back(m_backEdit);
    }
    for (CEveryEdit* edit : edits) {
        edit->setFont(CaptionFont(17, 400));
        // The limit is in bytes, kMaxStickerTextBytes, and it applies to each edit on its own.
        edit->SetLimitText(kMaxStickerTextBytes);
        edit->SetPage(this);
        SetEditBase(edit, Qt::white);
        // Every edit reports stored text to the same slot.
        connect(edit, &CEveryEdit::TextStored, this, &CTextEntryPage::OnTextStored);
    }
}

void CTextEntryPage::BuildSizeList()
{
    m_sizeList = new CScrollLB(this);
    m_sizeList->setObjectName(QString::number(kIdcSizeList));
    m_sizeList->setGeometry(Pixels(PlacesOf(m_nKind).sizeList));
    m_sizeList->setFont(CaptionFont(kSizeListPixels, 400));
    // One entry shows at a time: it reads as the chosen size, not as a highlighted row.
    QPalette palette = m_sizeList->palette();
    palette.setColor(QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    m_sizeList->setPalette(palette);
    // A plain box is filled, not stroked: it stays whole where the style's one-pixel line falls
    // between pixels at a fractional scale. Its colour is the list's foreground; the arrows keep
    // theirs.
    QPalette arrows = palette;
    // The scroll bar gets its own palette before the list's foreground turns grey, so the arrows
    // keep the earlier foreground. If this step came after, the bar would take the grey as well.
    arrows.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
    m_sizeList->verticalScrollBar()->setPalette(arrows);
    // This grey is the colour the plain box frame is drawn in.
    palette.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
    m_sizeList->setPalette(palette);
    m_sizeList->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_sizeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sizeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sizes = SizeListTexts();
    m_sizeList->addItems(m_sizes);
    m_sizeList->setTextElideMode(Qt::ElideNone);
    const int scrollBar = m_sizeList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_sizeList);
    const int frame = 2 * m_sizeList->frameWidth();
    // Each entry fills the viewport: the list's width less both frame widths and the scroll bar,
    // and its height less the frames. For example, a 60×30 list with a 1-pixel frame and a
    // 16-pixel bar gives entries of 42×28. One entry then shows at a time.
    const QSize entry(m_sizeList->width() - frame - scrollBar, m_sizeList->height() - frame);
    for (int i = 0; i < m_sizeList->count(); ++i) {
        m_sizeList->item(i)->setTextAlignment(Qt::AlignCenter);
        m_sizeList->item(i)->setSizeHint(entry);
    }
    // The command's second argument is the index of the chosen entry, which is passed on as the
    // chosen size.
    connect(m_sizeList, &CScrollLB::command, this, [this](int, int index) { OnSizeChosen(index); });
    // The list opens on the entry "7", scrolled so that entry is the one in view.
    const int seven = m_sizes.indexOf(QStringLiteral("7"));
    m_sizeList->setCurrentRow(seven);
    m_sizeList->scrollToItem(m_sizeList->item(seven), QAbstractItemView::PositionAtTop);
}

void CTextEntryPage::BuildAlignment()
{
    const TextPagePlaces& places = PlacesOf(m_nKind);
    // Both arrays list three choices in the order of their ids, so index i maps to kIdcAlignLeft +
    // i and kIdcAlignTop + i.
    const char* const horizontal[] = {"左寄せ", "中央", "右寄せ"};
    const char* const vertical[] = {"上寄せ", "中央", "下寄せ"};
    m_alignH = new QButtonGroup(this);
    m_alignV = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* h = new QRadioButton(QString::fromUtf8(horizontal[i]), this);
        h->setAccessibleName(QStringLiteral("文字の左右方向の位置: ") + h->text());
        // Horizontal choices sit side by side, 36 units apart and 35 wide. Vertical choices are
        // stacked 12 units apart.
        h->setGeometry(Pixels(QRect(places.alignH.x() + 36 * i, places.alignH.y(), 35, 12)));
        h->setObjectName(QString::number(kIdcAlignLeft + i));
        // The group id is the control id, which is exactly what OnAlign subtracts its base from.
        m_alignH->addButton(h, kIdcAlignLeft + i);
        auto* v = new QRadioButton(QString::fromUtf8(vertical[i]), this);
        v->setAccessibleName(QStringLiteral("文字の上下方向の位置: ") + v->text());
        v->setGeometry(Pixels(QRect(places.alignV.x(), places.alignV.y() + 12 * i, 40, 12)));
        v->setObjectName(QString::number(kIdcAlignTop + i));
        m_alignV->addButton(v, kIdcAlignTop + i);
        for (QRadioButton* radio : {h, v})
            radio->setFont(CaptionFont(11, 400));
    }
    // Both groups feed one slot. OnAlign tells them apart by id range alone.
    connect(m_alignH, &QButtonGroup::idClicked, this, &CTextEntryPage::OnAlign);
    connect(m_alignV, &QButtonGroup::idClicked, this, &CTextEntryPage::OnAlign);
}

void CTextEntryPage::SetUpLabels()
{
    // These labels come from the page's template, not from this code. This only gives them fonts,
    // colours, formats and their first text.
    auto* hint = ControlAs<CFontStatic>(kIdcSizeHint);
    hint->CreateFont(CaptionFont(14));
    hint->SetColours(Qt::black, PageColour());
    hint->SetFormat(Qt::AlignCenter | Qt::TextWordWrap);
    // The hint is two lines: minus above plus.
    hint->SetText(QStringLiteral("-\n+"));
    auto* number = ControlAs<CFontStatic>(kIdcStickerNumber);
    number->CreateFont(CaptionFont(26));
    number->SetColours(Qt::black, PageColour());
    number->SetFormat(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine);
    // The sticker number label starts at 1, and the overflow message starts empty.
    number->SetText(QStringLiteral("1"));
    auto* overflow = ControlAs<CFontStatic>(kIdcOverflowMessage);
    overflow->CreateFont(CaptionFont(kOverflowPixels));
    overflow->SetColours(Qt::black, PageColour());
    overflow->SetFormat(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine);
    overflow->SetText(QString());
}

void CTextEntryPage::SetUpButtons()
{
    struct Caption {
        int id;
        const char* text;
        int pixels;
    };
    const Caption captions[] = {{kIdcStickerTextColour, "文字の色", 14},
                                {kIdcStickerFrameColour, "枠の色", 14},
                                {kIdcWholePreview, "全体プレビュー", PlacesOf(m_nKind).wholePreviewPixels}};
    for (const Caption& caption : captions) {
        auto* button = ControlAs<CFontButton>(caption.id);
        const QString text = QString::fromUtf8(caption.text);
        // Each font is fitted to its own button's width, so the button must already have its size
        // from the template.
        button->CreateFont(FittingButtonFont(*button, text, caption.pixels));
        button->SetCaption(text);
        button->SetColours(Qt::black, ColourFromRef(kButtonFaceRef));
    }
    // Both colour buttons share OnColour. The flag is true for the text colour and false for the
    // frame colour.
    connect(ControlAs<CFontButton>(kIdcStickerTextColour), &QPushButton::clicked, this, [this] { OnColour(true); });
    connect(ControlAs<CFontButton>(kIdcStickerFrameColour), &QPushButton::clicked, this, [this] { OnColour(false); });
    connect(ControlAs<CFontButton>(kIdcWholePreview), &QPushButton::clicked, this, &CTextEntryPage::OnWholePreview);
    connect(ControlAs<QPushButton>(kIdcCopyToAll), &QPushButton::clicked, this, &CTextEntryPage::OnCopyToAll);
    connect(ControlAs<QPushButton>(kIdcDeleteSelected), &QPushButton::clicked, this, &CTextEntryPage::OnDeleteSelected);
    connect(ControlAs<QPushButton>(kIdcDeleteAll), &QPushButton::clicked, this, &CTextEntryPage::OnDeleteAll);
}

void CTextEntryPage::BuildSheetControls()
{
    const TextPagePlaces& places = PlacesOf(m_nKind);
    // Unlike the template buttons, the fill button is created and placed here from the kind's
    // places.
    m_fillButton = new CFontButton(this);
    m_fillButton->setObjectName(QStringLiteral("fill"));
    m_fillButton->setGeometry(Pixels(places.fill));
    const QString caption = QStringLiteral("リスト・連番で入力…");
    m_fillButton->CreateFont(FittingButtonFont(*m_fillButton, caption, 14));
    m_fillButton->SetCaption(caption);
    m_fillButton->SetColours(Qt::black, ColourFromRef(kButtonFaceRef));
    connect(m_fillButton, &QPushButton::clicked, this, &CTextEntryPage::OnFill);
    // The sheet bar records into the same history as the page's own commands.
    m_sheets = new SheetNavigation(this, m_pSheet->History(), m_nKind, m_nTemplateId);
    m_sheets->setObjectName(QStringLiteral("sheets"));
    // A 1×1 rectangle is converted only to turn the sheet bar's place from dialog units into a
    // pixel point.
    m_sheets->move(Pixels(QRect(places.sheets, QSize(1, 1))).topLeft());
    // Showing another sheet rebuilds the page the same way a restored design does.
    connect(m_sheets, &SheetNavigation::SheetShown, this, &CTextEntryPage::OnDesignRestored);
}

/*
 * Lists the installed faces that can write Japanese vertically in a combo box, with a sample in
 * the selected face. m_strChosen follows the selection. OK replaces the design's other face, which
 * is stored in code page 932, and has the pool load it. It then repaints the calling page's sample
 * and ends with 1. Cancel leaves the design untouched.
 */
#include "pages/other_faces_dialog.h"

#include "controls/font_button.h"
#include "controls/font_static.h"
#include "pages/vertical_faces.h"
#include "platform/cp932.h"
#include "render/font_pool.h"
#include "res/look.h"
#include "res/resource_ids.h"

#include <QComboBox>
#include <QPushButton>

namespace {
constexpr int kPixels = 16;
const char kSampleText[] = "サンプル書体あいABｱｲ";
}  // namespace

CDlgOthers::CDlgOthers(QWidget* page, std::string& otherFace, CFontPool& fonts, bool orvanel)
    : CTemplateDialog(kIddOtherFaces, page), m_pPage(page), m_otherFace(otherFace), m_fonts(fonts), m_bOrvanel(orvanel)
{
    SetLabel(kIdcFaceCaption, QStringLiteral("★書体の種類を選んでください"),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    SetOkButton(QStringLiteral("決定"));
    auto* sample = ControlAs<CFontStatic>(kIdcFaceSample);
    sample->SetColours(Qt::black, PageColour());
    sample->SetFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    sample->SetText(QString::fromUtf8(kSampleText));
    auto* list = ControlAs<QComboBox>(kIdcFaceList);
    list->setFont(CaptionFont(13, 400));
    connect(list, &QComboBox::currentIndexChanged, this, &CDlgOthers::OnSelectionChanged);
    // The "OK" of the template would end the dialog before the face is loaded.
    QPushButton* ok = ControlAs<QPushButton>(kIdOk);
    // Every slot on the template's OK is removed, so only OnOk ends the dialog with 1.
    disconnect(ok, &QPushButton::clicked, nullptr, nullptr);
    connect(ok, &QPushButton::clicked, this, &CDlgOthers::OnOk);
    FillFaces(InstalledVerticalFaces());
}

void CDlgOthers::FillFaces(const QStringList& faces)
{
    auto* list = ControlAs<QComboBox>(kIdcFaceList);
    {
        // Signals are blocked while the list is refilled, so OnSelectionChanged does not run
        // part-way; the sample is shown once afterwards.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(faces);
        // The stored name is in code page 932 and is converted before searching. An empty name or
        // one not listed selects the first face, or nothing when the list is empty.
        const QString previous = QString::fromStdString(cp932::ToUtf8(m_otherFace));
        const int index = previous.isEmpty() ? -1 : list->findText(previous);
        list->setCurrentIndex(index >= 0 ? index : (faces.isEmpty() ? -1 : 0));
    }
    m_strChosen = list->currentText();
    ShowSample(m_strChosen);
    // Without a face to pick, OK would clear the design's Japanese text face.
    ControlAs<QPushButton>(kIdOk)->setEnabled(!faces.isEmpty());
}

void CDlgOthers::OnSelectionChanged()
{
    m_strChosen = ControlAs<QComboBox>(kIdcFaceList)->currentText();
    ShowSample(m_strChosen);
}

void CDlgOthers::ShowSample(const QString& face)
{
    // An empty face falls back to the caption font; size and weight are forced either way.
    QFont font = face.isEmpty() ? CaptionFont(kPixels, 400) : QFont(face);
    font.setPixelSize(kPixels);
    font.setWeight(QFont::Normal);
    ControlAs<CFontStatic>(kIdcFaceSample)->CreateFont(font);
}

void CDlgOthers::OnOk()
{
    m_strChosen = ControlAs<QComboBox>(kIdcFaceList)->currentText();
    // The listed UTF-8 name is converted back to code page 932 before it replaces the design's
    // face.
    m_otherFace = cp932::FromUtf8(m_strChosen.toStdString());
    m_fonts.CreateOther(m_otherFace);
    // The page's sample is found by the object name that equals its control id in decimal. Without
    // a page or such a child, nothing is repainted.
    const QString sampleName = QString::number(m_bOrvanel ? kIdcSample : kIdcZolviFontSample);
    if (QWidget* sample = m_pPage ? m_pPage->findChild<QWidget*>(sampleName) : nullptr)
        sample->update();
    done(1);
}

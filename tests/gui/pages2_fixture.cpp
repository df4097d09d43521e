/*
 * Fixture code that walks the wizard to the text entry page of a chosen sheet and acts there as a
 * user would. The page ids are picked by the wizard's current kind, Zolvi or Orvanel, so the same
 * helpers serve both. Modal dialogs are answered through handlers armed before the click that
 * opens them. Afterwards the wizard is reactivated, because the offscreen platform does not give
 * activation back.
 */
#include "pages2_fixture.h"

#include "controls/layout_font_static.h"
#include "pages/sheet_page_views.h"
#include "render/font_pool.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

void TextPrintTest::SetUp()
{
    WizardTest::SetUp();
    StartWizard();
    // The fonts are created up front, so pages reached directly through Next can render text.
    Wizard()->Fonts().Create();
}

void TextPrintTest::GoToTextPage(const std::string& code)
{
    NewDesign();
    ClickSheet(code);
    const int textPage = Wizard()->m_nKind == kKindZolvi ? kIddZolviText : kIddOrvanelText;
    // At most three presses of Next. If the text page has not shown by then, the ASSERT stops the
    // test instead of letting it wander further.
    for (int step = 0; step < 3 && ActiveId() != textPage; ++step)
        PressNext();
    ASSERT_EQ(ActiveId(), textPage);
}

CTextEntryPage* TextPrintTest::TextPage() const
{
    return static_cast<CTextEntryPage*>(Page(Wizard()->m_nKind == kKindZolvi ? kIddZolviText : kIddOrvanelText));
}

CPrintStepPage* TextPrintTest::PrintPage() const
{
    return static_cast<CPrintStepPage*>(Page(Wizard()->m_nKind == kKindZolvi ? kIddZolviPrint : kIddOrvanelPrint));
}

void TextPrintTest::ClickMapSticker(int index)
{
    const bool zolvi = Wizard()->m_nKind == kKindZolvi;
    auto* map = TextPage()->ControlAs<CLayoutFontStatic>(zolvi ? kIdcZolviMap : kIdcOrvanelMap);
    const PictureFrame frame = FrameOf(*map);
    const Rect& hit = Piece(index).m_rcHit;
    const QSizeF extent = WindowExtent(frame.picture, kScaleMap);
    // The sticker's hit-rectangle centre is in picture extent units at kScaleMap, and it is mapped
    // to client pixels. For example, a hit from 100 to 140 in an extent 400 wide, shown 200 pixels
    // wide, gives x = 120 × 200 / 400 = 60.
    const QPoint click(static_cast<int>((hit.left + hit.right) / 2.0 * frame.client.width() / extent.width()),
                       static_cast<int>((hit.top + hit.bottom) / 2.0 * frame.client.height() / extent.height()));
    QTest::mouseClick(map, Qt::LeftButton, {}, click);
}

void TextPrintTest::ClickConfirmed(int buttonId, int answer)
{
    // The reply is armed before the click, so the confirmation that the click opens is answered
    // and recorded.
    auto reply = AnswerNextModal(answer);
    ClickPageControl(TextPage()->m_nTemplateId, buttonId);
    Reactivate();
    EXPECT_TRUE(reply->seen);
    EXPECT_EQ(reply->className, QStringLiteral("CDlgConfirm"));
}

void TextPrintTest::Reactivate()
{
    Wizard()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Wizard()));
}

void TextPrintTest::Commit(QWidget* edit, const QString& text)
{
    QInputMethodEvent event;
    // Text is delivered as an input method commit rather than as key presses, so it arrives the
    // way composed text would.
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

void ClickOnChild(QWidget* parent, int id)
{
    // Child controls carry their numeric id as their object name.
    auto* child = parent->findChild<QWidget*>(QString::number(id));
    ASSERT_NE(child, nullptr) << id;
    QTest::mouseClick(child, Qt::LeftButton, {}, child->rect().center());
}


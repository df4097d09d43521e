// The wizard used by keys alone and by assistive tools: each page walked with real key presses
// (Enter goes on, Esc never closes, Tab reaches every control, Ctrl+Tab and Esc leave the text
// edit), the focus ring of the picture buttons, what the accessibility interfaces tell of every
// control, and an open input-method composition when another sticker is chosen.
#include "pages2_fixture.h"

#include "controls/button_st.h"
#include "controls/every_edit.h"
#include "controls/font_button.h"
#include "controls/image_button.h"
#include "controls/quick_list.h"
#include "controls/scroll_lb.h"
#include "platform/cp932.h"
#include "res/resource_ids.h"
#include "res/text_print_ids.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <set>

namespace {

const char kOrvanelSheet[] = "M100AA00";
const char kZolviSheet[] = "M011AA00";  // a two-part sheet with frames
constexpr int kColourButtonRed = 1040;  // string id 103
constexpr int kRightAligned = kIdcAlignLeft + 2;

class KeyboardTest : public TextPrintTest {
protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The keyboard goes on in the page shown (not on Back, which Enter would then press).
    bool FocusInPage() const { return Focused() && Page(ActiveId())->isAncestorOf(Focused()); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = Focused() ? Focused() : Wizard();
        QTest::keyClick(target, key, modifiers);
    }

    // Tab until the control `id` of the active page has the focus; false when a whole round
    // never reaches it.
    bool TabTo(int id)
    {
        for (int i = 0; i < 120; ++i) {
            if (Focused() && Focused()->objectName() == QString::number(id) &&
                Page(ActiveId())->isAncestorOf(Focused()))
                return true;
            Key(Qt::Key_Tab, qobject_cast<CEveryEdit*>(Focused()) ? Qt::ControlModifier : Qt::NoModifier);
        }
        return false;
    }

    // The controls one round of Tab visits, starting from the focus (Ctrl+Tab out of a text edit,
    // where Tab moves between stickers).
    std::set<QWidget*> TabRound()
    {
        std::set<QWidget*> seen;
        for (int i = 0; i < 200 && Focused() && seen.insert(Focused()).second; ++i)
            Key(Qt::Key_Tab, qobject_cast<CEveryEdit*>(Focused()) ? Qt::ControlModifier : Qt::NoModifier);
        return seen;
    }

    // Every shown, enabled control of the wizard window that takes the focus by Tab.
    std::set<QWidget*> Focusable() const
    {
        std::set<QWidget*> controls;
        for (QWidget* widget : Wizard()->findChildren<QWidget*>())
            if (widget->window() == Wizard() && widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
                controls.insert(widget);
        return controls;
    }

    // No modal question may come up: one that does is answered "keep the work" and reported.
    void ExpectNoQuestion(const std::function<void()>& action, const char* what)
    {
        auto reply = AnswerNextModal(0);
        action();
        QTest::qWait(50);
        EXPECT_FALSE(reply->seen) << what << " opened " << reply->className.toStdString();
        EXPECT_TRUE(Wizard()->isVisible()) << what;
    }

    void WalkToTextPageByKeys(const std::string& code);
};

// Start page to text page with Enter, arrows, Tab and Space only.
void KeyboardTest::WalkToTextPageByKeys(const std::string& code)
{
    Reactivate();
    ASSERT_EQ(ActiveId(), kIddStart);
    ExpectNoQuestion([this] { Key(Qt::Key_Escape); }, "Esc on the start page");
    Key(Qt::Key_Return);
    ASSERT_EQ(ActiveId(), kIddSelection) << "Enter begins a new design";

    const int row = RowOf(code);
    ASSERT_GE(row, 0);
    ASSERT_EQ(Focused(), static_cast<QWidget*>(Selection()->List()));
    Key(Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        Key(Qt::Key_Down);
    ASSERT_EQ(TheDesign().code, code);
    ASSERT_TRUE(NextEnabled());
    Key(Qt::Key_Return);
    const bool zolvi = Wizard()->m_nKind == kKindZolvi;
    ASSERT_EQ(ActiveId(), zolvi ? kIddZolviLayout : kIddOrvanelLayout) << "Enter is Next, not Back";
    EXPECT_TRUE(FocusInPage());

    // Another arrangement: Tab to it, Space chooses it, and Enter still goes on.
    const int arrangement = zolvi ? 1026 : 4023;
    ASSERT_TRUE(TabTo(arrangement));
    Key(Qt::Key_Space);
    EXPECT_EQ(TheDesign().settings[kSettingLayoutMode], zolvi ? 145 : 186);
    EXPECT_TRUE(qobject_cast<CImageButton*>(Focused())->IsChosen());
    ExpectNoQuestion([this] { Key(Qt::Key_Escape); }, "Esc on the layout page");
    Key(Qt::Key_Return);
    ASSERT_EQ(ActiveId(), zolvi ? kIddZolviFont : kIddOrvanelFont);
    EXPECT_TRUE(FocusInPage());

    ASSERT_TRUE(TabTo(kColourButtonRed));
    Key(Qt::Key_Space);
    EXPECT_EQ(TheDesign().settings[kSettingTextColour], 103);
    ASSERT_TRUE(TabTo(kIdcBold));
    Key(Qt::Key_Space);
    EXPECT_EQ(TheDesign().settings[kSettingBold], 1) << "Space toggles bold as a click does";
    Key(Qt::Key_Return);
    ASSERT_EQ(ActiveId(), zolvi ? kIddZolviText : kIddOrvanelText);
}

class KeyboardWalk : public KeyboardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyboardWalk, EveryPageIsDoneByKeysAlone)
{
    ASSERT_NO_FATAL_FAILURE(WalkToTextPageByKeys(GetParam()));
    ASSERT_EQ(Focused(), TextPage()->Edit());
    QTest::keyClicks(Focused(), "AB");
    Key(Qt::Key_Tab);
    const int second = Current();
    EXPECT_GT(second, 0) << "Tab in the edit moves to the next sticker";
    QTest::keyClicks(Focused(), "C");
    EXPECT_EQ(Piece(0).m_strText, "AB");
    EXPECT_EQ(Piece(second).m_strText, "C");

    // Ctrl+Tab leaves the edit for the size list, whose arrows set the sticker's size.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Focused(), static_cast<QWidget*>(TextPage()->SizeList()));
    const int size = Piece(second).m_nSize;
    Key(Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_NE(Piece(second).m_nSize, size);
    // The alignment choices: Tab enters the row at its first, → moves along it and chooses.
    ASSERT_TRUE(TabTo(kIdcAlignLeft));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Piece(second).m_nAlignH, 1);
    EXPECT_EQ(Focused(), TextPage()->AlignButton(kRightAligned)) << "a choice made by key keeps the focus";
    ExpectNoQuestion([this] { Key(Qt::Key_Escape); }, "Esc on the text page");

    // Esc in the edit leaves it too, and Enter then goes on.
    ASSERT_TRUE(TabTo(kIdcTextEdit));
    Key(Qt::Key_Escape);
    if (Focused() == TextPage()->BackEdit())
        Key(Qt::Key_Escape);  // the back part's edit is the next control
    EXPECT_FALSE(qobject_cast<CEveryEdit*>(Focused()));
    EXPECT_TRUE(Wizard()->isVisible());
    Key(Qt::Key_Return);
    ASSERT_EQ(ActiveId(), Wizard()->m_nKind == kKindZolvi ? kIddZolviPrint : kIddOrvanelPrint);
    EXPECT_TRUE(FocusInPage());

    auto* print = PrintPage()->ControlAs<QPushButton>(kIdcPrint);
    EXPECT_TRUE(print->isDefault()) << "Enter prints on the print page";
    ASSERT_TRUE(TabTo(kIdcPrint));
    ExpectNoQuestion([this] { Key(Qt::Key_Escape); }, "Esc on the print page");
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyboardWalk, ::testing::Values(kOrvanelSheet, kZolviSheet));

class TabOrder : public KeyboardTest, public ::testing::WithParamInterface<const char*> {};

// Every page of the kind, from the start page to the print page: one round of Tab visits every
// control that is shown and enabled.
TEST_P(TabOrder, TabReachesEveryControlOfEveryPage)
{
    Reactivate();
    NewDesign();
    ClickSheet(GetParam());
    // A row of radio buttons is one stop of the round, the arrow keys moving along it.
    const auto checkRound = [this](const char* page) {
        const std::set<QWidget*> focusable = Focusable();
        const std::set<QWidget*> round = TabRound();
        std::map<QButtonGroup*, bool> rows;
        for (QWidget* control : focusable)
            if (auto* radio = qobject_cast<QRadioButton*>(control); radio && radio->group())
                rows[radio->group()] = rows[radio->group()] || round.count(radio);
        for (const auto& [row, reached] : rows)
            EXPECT_TRUE(reached) << page << ": Tab never reaches \""
                                 << row->buttons().front()->accessibleName().toStdString() << "\" or its row";
        for (QWidget* control : focusable) {
            auto* radio = qobject_cast<QRadioButton*>(control);
            if (radio && radio->group())
                continue;
            EXPECT_TRUE(round.count(control))
                << page << ": Tab never reaches " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " \"" << control->accessibleName().toStdString() << "\"";
        }
    };
    checkRound("selection");
    for (int step = 0; step < 4; ++step) {
        PressNext();
        if (TextPage()->isVisible())
            QTest::keyClicks(TextPage()->Edit(), "A");
        Reactivate();
        checkRound(Page(ActiveId())->objectName().toUtf8().constData());
    }
    PressBack();
    PressBack();
    PressBack();
    PressBack();
    PressBack();
    ASSERT_EQ(ActiveId(), kIddStart);
    Reactivate();
    checkRound("start");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TabOrder, ::testing::Values(kOrvanelSheet, kZolviSheet));

// The ring is drawn in the buttons' own painting, around the whole button, in any state.
TEST(FocusRing, PictureAndCaptionButtonsDrawItWhileFocused)
{
    const QRgb ring = qRgb(0x10, 0x4E, 0xC0);
    CButtonST picture;
    picture.SetBitmaps(kBmpNewButton, qRgb(0xEF, 0xEC, 0xD0));
    CImageButton chosen;
    chosen.SetPictures(187, 211);
    chosen.SetChosen(true);
    CFontButton caption;
    caption.SetCaption(QStringLiteral("枠の色"));
    for (QPushButton* button : std::initializer_list<QPushButton*>{&picture, &chosen, &caption}) {
        QWidget window;
        button->setParent(&window);
        button->setGeometry(10, 10, 120, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const char* name = button->metaObject()->className();
        button->clearFocus();
        QImage shown = button->grab().toImage();
        EXPECT_NE(shown.pixel(1, 20) & 0xFFFFFF, ring & 0xFFFFFF) << name << " without the focus";
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus()) << name;
        shown = button->grab().toImage();
        for (const QPoint& edge : {QPoint(1, 20), QPoint(118, 20), QPoint(60, 1), QPoint(60, 38)})
            EXPECT_EQ(shown.pixel(edge) & 0xFFFFFF, ring & 0xFFFFFF) << name << " at " << edge.x() << "," << edge.y();
        button->setParent(nullptr);
    }
}

class Accessibility : public KeyboardTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Every focusable control shown has a name no other control of the page shares; choices say
    // whether they are checked, as they are.
    void CheckPage(const char* page)
    {
        std::map<QString, QWidget*> names;
        for (QWidget* control : Focusable()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(face, nullptr);
            const QString name = face->text(QAccessible::Name);
            const std::string what = std::string(page) + " " + control->metaObject()->className() + " " +
                                     control->objectName().toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << what << " has no name";
            EXPECT_FALSE(name == QStringLiteral("✔")) << what;
            const auto [other, fresh] = names.emplace(name, control);
            EXPECT_TRUE(fresh) << what << " shares the name \"" << name.toStdString() << "\"";
            auto* button = qobject_cast<QAbstractButton*>(control);
            const bool choice = qobject_cast<CImageButton*>(control) || qobject_cast<QRadioButton*>(control) ||
                                (qobject_cast<CFontButton*>(control) && button->isCheckable());
            if (!choice)
                continue;
            EXPECT_TRUE(face->state().checkable) << what;
            EXPECT_EQ(face->state().checked, button->isChecked()) << what;
            EXPECT_TRUE(face->role() == QAccessible::RadioButton || face->role() == QAccessible::CheckBox) << what;
        }
    }

    QString StepName() const
    {
        for (int id : kIdcSteps)
            if (Button(id)->isVisible())
                return QAccessible::queryAccessibleInterface(Button(id))->text(QAccessible::Name);
        return QString();
    }
};

TEST_P(Accessibility, EveryControlOfEveryPageIsNamedAndChoicesTellTheirState)
{
    Reactivate();
    CheckPage("start");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Page(kIddStart)->Control(kIdcNewDesign))->text(QAccessible::Name),
              QStringLiteral("新しく作る"));
    NewDesign();
    ClickSheet(GetParam());
    CheckPage("selection");
    EXPECT_EQ(StepName(), QStringLiteral("現在の手順 1 / 5: シート選択"));
    const char* const steps[] = {"現在の手順 2 / 5: 文字並び", "現在の手順 3 / 5: 書体と色",
                                 "現在の手順 4 / 5: 文字入力", "現在の手順 5 / 5: 印刷・保存"};
    for (const char* step : steps) {
        PressNext();
        if (TextPage()->isVisible())
            QTest::keyClicks(TextPage()->Edit(), "A");
        EXPECT_EQ(StepName(), QString::fromUtf8(step));
        CheckPage(step);
        if (TextPage()->isVisible()) {
            QAccessibleInterface* map = QAccessible::queryAccessibleInterface(
                TextPage()->Control(Wizard()->m_nKind == kKindZolvi ? kIdcZolviMap : kIdcOrvanelMap));
            EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("入力中のシール位置"));
            EXPECT_TRUE(map->text(QAccessible::Description).startsWith(QStringLiteral("シール番号1 / ")));
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(TextPage()->Edit())
                            ->text(QAccessible::Name)
                            .startsWith(QStringLiteral("シール番号1への文字入力")));
        }
    }
}

// The layout choices say which arrangement is chosen and name it as the captions around it do.
TEST_F(Accessibility, ArrangementsAreNamedByTheirCaptionsAndTellWhichIsChosen)
{
    Reactivate();
    NewDesign();
    ClickSheet(kOrvanelSheet);
    PressNext();
    QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(Page(kIddOrvanelLayout)->Control(4020));
    QAccessibleInterface* other = QAccessible::queryAccessibleInterface(Page(kIddOrvanelLayout)->Control(4023));
    EXPECT_EQ(chosen->text(QAccessible::Name), QStringLiteral("横書き・縦置き"));
    EXPECT_EQ(chosen->role(), QAccessible::RadioButton);
    EXPECT_TRUE(chosen->state().checked);
    EXPECT_FALSE(other->state().checked);
    ClickPageControl(kIddOrvanelLayout, 4023);
    EXPECT_FALSE(chosen->state().checked);
    EXPECT_TRUE(other->state().checked);
    EXPECT_EQ(other->text(QAccessible::Name), QStringLiteral("縦書き・横置き"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Accessibility, ::testing::Values(kOrvanelSheet, kZolviSheet));

class Composition : public TextPrintTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The input method shows `text` as a composition in the edit, not yet committed.
    static void Compose(QWidget* edit, const QString& text)
    {
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()}};
        QInputMethodEvent event(text, attributes);
        QApplication::sendEvent(edit, &event);
    }

    // Chooses another sticker the way the parameter names.
    void ChooseAnother()
    {
        if (std::string(GetParam()) == "map")
            ClickMapSticker(2);
        else
            QTest::keyClick(TextPage()->Edit(), Qt::Key_Tab);
    }
};

// Whatever chooses another sticker while a composition is open, the composition ends in the sticker
// it was typed in, never in the one chosen.
TEST_P(Composition, EndsInTheStickerItWasTypedInWhenAnotherIsChosen)
{
    GoToTextPage(kOrvanelSheet);
    CEveryEdit* edit = TextPage()->Edit();
    Commit(edit, QStringLiteral("名"));
    Compose(edit, QStringLiteral("まえ"));
    EXPECT_EQ(edit->Composition(), QStringLiteral("まえ"));
    EXPECT_EQ(Piece(0).m_strText, cp932::FromUtf8("名")) << "a composition is not text yet";
    ChooseAnother();
    ASSERT_NE(Current(), 0);
    EXPECT_EQ(Piece(0).m_strText, cp932::FromUtf8("名まえ"));
    EXPECT_EQ(Piece(Current()).m_strText, "");
    EXPECT_TRUE(edit->Composition().isEmpty());
    EXPECT_EQ(edit->toPlainText(), QString());
    // What the input method commits next belongs to the sticker now chosen.
    Commit(edit, QStringLiteral("次"));
    EXPECT_EQ(Piece(Current()).m_strText, cp932::FromUtf8("次"));
    EXPECT_EQ(Piece(0).m_strText, cp932::FromUtf8("名まえ"));
}

INSTANTIATE_TEST_SUITE_P(Switches, Composition, ::testing::Values("map", "Tab"));

}  // namespace

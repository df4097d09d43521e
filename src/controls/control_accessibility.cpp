/*
 * Gives the program's owner-drawn controls accessible roles by registering a factory with Qt that
 * matches them by class name. Buttons get an interface that reports a radio button, a check box or
 * a push button, and that offers a press action. MarkAsChoice turns a button into a checkable
 * choice and tags it with a property, which the interface reads each time it is asked.
 * InstallControlAccessibility registers the factory once per process.
 */
#include "controls/control_accessibility.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace {

// Dynamic property that marks a button as one choice of a group.
constexpr char kChoiceProperty[] = "velmaroChoice";

// The owner-drawn buttons: a choice of a group is a radio button, a toggle of its own (bold) a
// check box, any other a push button. Asked each time, as a button becomes a choice after it is made.
class OwnButtonAccessible : public QAccessibleWidget {
public:
    explicit OwnButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        // Accessibility clients are told that the clicked signal controls this button.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessible::Role role() const override
    {
        // Checked on every call, so a button marked as a choice after its interface was created
        // still reports a radio button.
        if (widget()->property(kChoiceProperty).toBool())
            return QAccessible::RadioButton;
        return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // A button without an accessible name is named by its own text.
        if (kind == QAccessible::Name && text.isEmpty())
            text = Button()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    // The press action is listed first, ahead of the widget's inherited actions.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        // A disabled button ignores the press; other actions go to the base class.
        if (action == pressAction() && Button()->isEnabled())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Returns nullptr for any other class, leaving Qt to use its own interface for it.
QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("CImageButton") || className == QLatin1String("CFontButton") ||
        className == QLatin1String("CButtonST"))
        return new OwnButtonAccessible(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("CFontStatic"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("CImageFontStatic") || className == QLatin1String("CLayoutFontStatic"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void MarkAsChoice(QPushButton& button)
{
    InstallControlAccessibility();
    button.setCheckable(true);
    // Not auto-default, so focusing a choice does not make it the button that Enter presses.
    button.setAutoDefault(false);
    button.setProperty(kChoiceProperty, true);
}

void InstallControlAccessibility()
{
    // The function-local static runs installFactory only on the first call, however many controls
    // call this function.
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}

/*
 * Maps scroll keys to actions of the vertical scroll bar and reports each new top index as a
 * command, keeping the last one for LastScrollPosition.
 */
#include "controls/scroll_lb.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <optional>

namespace {

std::optional<QAbstractSlider::SliderAction> ScrollAction(int key)
{
    switch (key) {
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
    }
}

}  // namespace

CScrollLB::CScrollLB(QWidget* parent) : QListWidget(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The action has moved the slider already when it is reported; post the new top index.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) {
        m_nLastPos = verticalScrollBar()->sliderPosition();
        // Queued, the command reaches receivers after the current event handling returns. It
        // carries the position captured now, even if the slider moves again before delivery.
        QMetaObject::invokeMethod(this, [this, pos = m_nLastPos] { emit command(kCmdScrolled, pos); },
                                  Qt::QueuedConnection);
    });
}

void CScrollLB::keyPressEvent(QKeyEvent* event)
{
    const auto action = ScrollAction(event->key());
    // Keys with no scroll action, and scroll keys with Ctrl or Alt, go on to the parent widget.
    if (!action || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    verticalScrollBar()->triggerAction(*action);
    event->accept();
}

// Releases of scroll keys are accepted whatever the modifiers; only presses check Ctrl and Alt.
void CScrollLB::keyReleaseEvent(QKeyEvent* event) { event->setAccepted(ScrollAction(event->key()).has_value()); }

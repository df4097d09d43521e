/*
 * Draws a picture button whose chosen state sticks. A left press flips m_bChosen, while Qt's own
 * check toggling does nothing, so only that press and SetChosen change it. PictureForState picks
 * the picture by state; paintEvent draws it centred at its own size or stretched, clipped to the
 * inner area and shifted by one border while pushed.
 */
#include "controls/image_button.h"

#include "controls/control_accessibility.h"
#include "controls/focus_ring.h"
#include "controls/picture_ops.h"
#include "res/artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {
constexpr int kBorder = 1;  // the system border width and height
}

// A choice among others: Space chooses it, Enter goes on to the page's default action.
CImageButton::CImageButton(QWidget* parent) : QPushButton(parent) { MarkAsChoice(*this); }

void CImageButton::SetPictures(int normal, int chosen, int disabled)
{
    m_nNormal = normal;
    m_nChosen = chosen;
    m_nDisabled = disabled;
    update();
}

void CImageButton::SetChosen(bool on)
{
    m_bChosen = on;
    setChecked(on);
    update();
}

QImage CImageButton::PictureForState() const
{
    // Pushed or chosen is tested before disabled, so a chosen disabled button still shows its
    // chosen picture.
    if (isDown() || m_bChosen)
        return Artwork(m_nChosen ? m_nChosen : m_nNormal);
    if (!isEnabled())
        return m_nDisabled ? Artwork(m_nDisabled) : ChequeredPicture(Artwork(m_nNormal), palette().color(QPalette::Button));
    return Artwork(m_nNormal);
}

void CImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pushed = isDown() || m_bChosen;
    painter.fillRect(rect(), palette().color(QPalette::Button));
    qDrawShadePanel(&painter, rect(), palette(), pushed, 2);
    const QRect inner = rect().adjusted(2 * kBorder, 2 * kBorder, -2 * kBorder, -2 * kBorder);
    const QImage picture = PictureForState();
    QRect target;
    if (m_bStretch) {
        // The stretched target starts one border further in than the inner area but keeps its
        // size, so the intersection loses it: at width 40, inner spans x 2 to 37 and the target 3
        // to 37.
        target = QRect(3 * kBorder, 3 * kBorder, inner.width(), inner.height()).intersected(inner);
    } else {
        target = QRect(QPoint(), picture.deviceIndependentSize().toSize());
        target.moveCenter(inner.center());
    }
    if (pushed)
        target.translate(kBorder, kBorder);
    painter.setClipRect(inner);
    painter.drawImage(target, picture);
    painter.setClipping(false);
    if (hasFocus())
        DrawFocusRing(painter, rect());
}

// The page decides which choice is shown chosen.
void CImageButton::nextCheckState() {}

void CImageButton::mousePressEvent(QMouseEvent* event)
{
    // The chosen state flips on the press, before the base class handles it, not on release.
    if (event->button() == Qt::LeftButton)
        SetChosen(!m_bChosen);
    QPushButton::mousePressEvent(event);
}

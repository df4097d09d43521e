/*
 * A flat, owner-drawn push button that paints a picture over a plain colour. SetBitmaps prepares
 * the darker, masked and disabled versions of the picture once, and paintEvent only chooses among
 * them. Hover is tracked in m_bMouseOver: it is set on enter and cleared on leave, on focus loss
 * and on disabling. The hover state selects both the background colour and which picture is drawn.
 */
#include "controls/button_st.h"

#include "controls/control_accessibility.h"
#include "controls/focus_ring.h"
#include "controls/picture_ops.h"
#include "res/artwork.h"
#include "res/look.h"

#include <QEvent>
#include <QPainter>

CButtonST::CButtonST(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // All three colours start as the page colour, so the button blends into the page until
    // SetColours is called.
    m_overColour = m_idleColour = m_focusColour = PageColour();
    InstallControlAccessibility();
}

void CButtonST::SetBitmaps(const QImage& picture, QRgb transparent, const QImage& disabled)
{
    // Converted to RGB32 before the darker, masked and grey versions are derived from it.
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_darker = DarkerPicture(m_picture, transparent);
    m_maskedPicture = MaskedPicture(m_picture, transparent);
    m_maskedDarker = MaskedPicture(m_darker, transparent);
    // Without a picture of its own for the disabled state, a grey version of the normal one is
    // used.
    m_disabled = disabled.isNull() ? GreyPicture(m_picture, transparent)
                                   : disabled.convertToFormat(QImage::Format_RGB32);
    update();
}

void CButtonST::SetBitmaps(int pictureId, QRgb transparent, int disabledId)
{
    SetBitmaps(Artwork(pictureId), transparent, disabledId ? Artwork(disabledId) : QImage());
    // The wording drawn on the button is what it is called, unless it was given a name.
    if (accessibleName().isEmpty())
        setAccessibleName(ArtworkName(pictureId));
}

void CButtonST::SetColours(const QColor& over, const QColor& idle, const QColor& focused)
{
    m_overColour = over;
    m_idleColour = idle;
    m_focusColour = focused;
    update();
}

void CButtonST::SetPressedOffset(int dx, int dy)
{
    m_pressedDx = dx;
    m_pressedDy = dy;
}

const QImage& CButtonST::CurrentPicture() const
{
    if (!isEnabled())
        return m_disabled;
    // Returns the unmasked pictures; painting uses the masked versions instead.
    return (m_bMouseOver || isDown()) ? m_picture : m_darker;
}

void CButtonST::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Hover or a press comes before focus, and focus comes before the idle colour.
    const QColor fill = (m_bMouseOver || isDown()) ? m_overColour : hasFocus() ? m_focusColour : m_idleColour;
    painter.fillRect(rect(), fill);
    if (!m_picture.isNull()) {
        QRect area = rect();
        // A pressed button shifts only its picture; the background and the focus ring keep the
        // whole rectangle.
        if (isDown())
            area.translate(m_pressedDx, m_pressedDy);
        if (!isEnabled())
            painter.drawImage(area, m_disabled);
        else
            painter.drawImage(area, (m_bMouseOver || isDown()) ? m_maskedPicture : m_maskedDarker);
    }
    if (hasFocus())
        DrawFocusRing(painter, rect());
}

void CButtonST::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    m_bMouseOver = true;
    update();
}

void CButtonST::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    EndMouseOver();
}

void CButtonST::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    EndMouseOver();
}

void CButtonST::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Disabling clears hover, so a button that is enabled again does not come back drawn as
    // hovered.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        EndMouseOver();
}

void CButtonST::EndMouseOver()
{
    // Returns early so that repeated leave and focus events do not trigger repaints.
    if (!m_bMouseOver)
        return;
    m_bMouseOver = false;
    update();
}

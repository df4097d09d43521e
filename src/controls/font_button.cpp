/*
 * Draws a push button entirely itself: a palette-coloured margin, a shadow-coloured outline, a
 * sunken or raised shade panel, a face in its own colour and the caption in its own font. In
 * two-colour mode the second colour pair is used whenever the button is not toggled. As a toggle,
 * SetToggled keeps m_bToggled and Qt's checked state in step, and nextCheckState calls it on each
 * click or Space.
 */
#include "controls/font_button.h"

#include "controls/control_accessibility.h"
#include "controls/focus_ring.h"
#include "controls/picture_ops.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

CFontButton::CFontButton(QWidget* parent) : QPushButton(parent) { InstallControlAccessibility(); }

void CFontButton::CreateFont(const QFont& font)
{
    m_font = font;
    update();
}

void CFontButton::SetCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void CFontButton::SetColours(const QColor& text, const QColor& face)
{
    m_text = text;
    m_face = face;
    update();
}

void CFontButton::SetSecondColours(const QColor& text, const QColor& face)
{
    m_secondText = text;
    m_secondFace = face;
    update();
}

void CFontButton::SetTwoColourMode(bool on)
{
    m_bTwoColours = on;
    update();
}

// A toggle is turned by Space; Enter goes on to the window's default action instead.
void CFontButton::SetToggleMode(bool on)
{
    m_bToggleMode = on;
    setCheckable(on);
    setChecked(m_bToggled);
    if (on)
        setAutoDefault(false);
}

void CFontButton::SetToggled(bool on)
{
    m_bToggled = on;
    setChecked(on);
    update();
}

// A toggle turns on a click or Space; a choice of a group is shown chosen by its page.
void CFontButton::nextCheckState()
{
    // In other modes the checked state never changes by a click; a page sets it.
    if (m_bToggleMode)
        SetToggled(!m_bToggled);
}

const QColor& CFontButton::CurrentFaceColour() const
{
    return (m_bTwoColours && !m_bToggled) ? m_secondFace : m_face;
}

void CFontButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QColor buttonFace = pal.color(QPalette::Button);
    QRect r = rect();
    painter.fillRect(r, buttonFace);
    r.adjust(2, 2, -2, -2);
    painter.setPen(pal.color(QPalette::Shadow));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // Each edge loses 2 margin pixels, 1 outline pixel and 2 shade pixels: a 100×30 button gets a
    // 90×20 face.
    r.adjust(1, 1, -1, -1);
    const bool pushed = isDown() || m_bToggled;
    qDrawShadePanel(&painter, r, pal, pushed, 2);
    const QRect face = r.adjusted(2, 2, -2, -2);
    // Disabled, face and caption turn grey, as the picture buttons' grey pictures do.
    const bool grey = !isEnabled();
    painter.fillRect(face, grey ? QColor(GreyColour(CurrentFaceColour().rgb())) : CurrentFaceColour());
    if (hasFocus())
        DrawFocusRing(painter, rect());
    if (m_caption.isEmpty() || !m_font)
        return;
    painter.setFont(*m_font);
    QRect textRect = rect();
    if (pushed)
        textRect.adjust(0, 0, 2, 2);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The caption is elided to the face's width, not the whole button's.
    const QString shown = painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, face.width());
    const QColor text = (m_bTwoColours && !m_bToggled) ? m_secondText : m_text;
    painter.setPen(grey ? QColor(GreyColour(text.rgb())) : text);
    painter.drawText(textRect, flags, shown);
}

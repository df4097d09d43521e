/*
 * A label that fills its whole rect with its background colour and draws its text in its own font
 * with the given alignment flags. Nothing at all is painted until a font has been set, and the
 * text also serves as the accessible name.
 */
#include "controls/font_static.h"

#include "controls/control_accessibility.h"

#include <QPainter>

CFontStatic::CFontStatic(QWidget* parent) : QWidget(parent) { InstallControlAccessibility(); }

void CFontStatic::CreateFont(const QFont& font)
{
    m_font = font;
    update();
}

void CFontStatic::SetText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    update();
}

void CFontStatic::SetColours(const QColor& text, const QColor& background)
{
    m_textColour = text;
    m_background = background;
    update();
}

void CFontStatic::SetFormat(int flags)
{
    m_format = flags;
    update();
}

void CFontStatic::paintEvent(QPaintEvent*)
{
    if (!m_font)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setFont(*m_font);
    painter.setPen(m_textColour);
    painter.drawText(rect(), m_format, m_text);
}

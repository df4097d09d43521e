/*
 * Formats numbers as text and steps a number held as text in a buddy line edit. FormatSpinValue
 * turns a double into text from the owner's format, a decimal count or %g. CNumSpinCtrl lays out
 * two auto-repeating arrow buttons whose clicks call Step, which reads the buddy, adds one step,
 * clamps or wraps at the range and writes the text back through SetValue. m_nPos follows each
 * value written, as an index among m_nPositions positions set by SetRange.
 */
#include "controls/num_spin_ctrl.h"

#include <QToolButton>
#include <QBoxLayout>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

// snprintf cuts output longer than 127 characters and still ends the buffer with a zero.
std::string Printf(const char* format, double value)
{
    char buffer[128];
    // The format is the owner's display format for one double, made in code, never read from outside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
    return buffer;
}

// Trailing zeros and then a bare separator go; in exponent form only from the mantissa.
std::string TrimZeros(const std::string& text, char separator)
{
    // Example: "1.2300e+05" splits into "1.2300" and "e+05" and becomes "1.23e+05"; "2.000"
    // becomes "2".
    const std::size_t exponent = text.find_first_of("eE");
    std::string mantissa = text.substr(0, exponent);
    const std::string rest = exponent == std::string::npos ? std::string() : text.substr(exponent);
    // Without a separator the zeros are digits of a whole number, so "100" stays "100".
    if (mantissa.find(separator) == std::string::npos)
        return text;
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == separator)
        mantissa.pop_back();
    return mantissa + rest;
}

char DecimalSeparator()
{
    // snprintf writes this same C locale's decimal point, so trimming looks for the character it
    // actually used.
    const lconv* conventions = std::localeconv();
    return conventions && conventions->decimal_point && *conventions->decimal_point ? *conventions->decimal_point
                                                                                     : '.';
}

}  // namespace

std::string FormatSpinValue(double value, int decimals, bool trim, const std::string& format)
{
    if (!format.empty())
        return Printf(format.c_str(), value);
    const std::string general = Printf("%g", value);
    if (decimals < 0)
        return general;
    // Example: 1234567 prints with %g as "1.23457e+06", so decimals 2 gives "%.2e" and "1.23e+06";
    // 3.5 gives "%.2f", "3.50", trimmed to "3.5".
    const bool exponent = !general.empty() && general.find('e') != std::string::npos;
    const std::string fixed = "%." + std::to_string(decimals) + (exponent ? "e" : "f");
    const std::string text = Printf(fixed.c_str(), value);
    return trim ? TrimZeros(text, DecimalSeparator()) : text;
}

namespace {

struct Arrow {
    int delta;
    Qt::ArrowType type;
    const char* name;
    const char* spoken;  // what assistive tools call it (UTF-8)
};

// In the order they are laid out: top to bottom, or left to right.
constexpr Arrow kVerticalArrows[] = {{1, Qt::UpArrow, "up", "上へ"}, {-1, Qt::DownArrow, "down", "下へ"}};
constexpr Arrow kHorizontalArrows[] = {{-1, Qt::LeftArrow, "left", "左へ"}, {1, Qt::RightArrow, "right", "右へ"}};

}  // namespace

CNumSpinCtrl::CNumSpinCtrl(QWidget* parent, Qt::Orientation orientation) : QWidget(parent)
{
    auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
                                  this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The up or left button comes first, and auto-repeat resends clicked while a button is held,
    // each click stepping by that button's delta.
    for (const Arrow& kind : orientation == Qt::Horizontal ? kHorizontalArrows : kVerticalArrows) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(kind.type);
        arrow->setAutoRepeat(true);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setObjectName(kind.name);
        arrow->setAccessibleName(QString::fromUtf8(kind.spoken));
        connect(arrow, &QToolButton::clicked, this, [this, delta = kind.delta] { Step(delta); });
        layout->addWidget(arrow);
    }
}

void CNumSpinCtrl::SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }

void CNumSpinCtrl::SetRange(double minimum, double maximum, double step)
{
    m_dMin = minimum;
    m_dMax = maximum;
    m_dStep = step;
    if (step == 0)
        return;
    // Example: 0 to 10 by 0.5 gives 20 positions, capped at 0x7FFF. A zero step returns before
    // this and leaves the count and position as they were.
    const double positions = std::fabs((maximum - minimum) / step);
    m_nPositions = positions >= 0x7FFF ? 0x7FFF : static_cast<int>(positions);
    m_nPos = PositionOf(GetValue());
}

double CNumSpinCtrl::GetValue() const
{
    if (!m_buddy)
        return 0.0;
    bool ok = false;
    const double value = m_buddy->text().toDouble(&ok);
    return ok ? value : 0.0;
}

int CNumSpinCtrl::PositionOf(double x) const
{
    if (m_dMin == m_dMax)
        return m_nPos;
    if (x < m_dMin)
        return 0;
    if (x > m_dMax)
        return m_nPositions;
    // Rounds to the nearest position: 0 to 10 over 20 positions maps 2.3 to 4.6 + 0.5, truncated
    // to 5.
    return static_cast<int>((x - m_dMin) / (m_dMax - m_dMin) * m_nPositions + 0.5);
}

void CNumSpinCtrl::SetValue(double value)
{
    if (!m_buddy)
        return;
    m_buddy->setText(QString::fromStdString(FormatSpinValue(value, m_nDecimals, m_bTrim, m_strFormat)));
    m_nPos = PositionOf(value);
}

void CNumSpinCtrl::Step(int delta)
{
    double v = GetValue() + delta * m_dStep;
    if (delta < 0) {
        // The tolerance is a billionth of the magnitude, at least 1e-9. A value that misses a
        // limit only by rounding, such as 0.1 + 0.2 against a maximum of 0.3, is not past it.
        // Example: from 0.05 in 0 to 1 by 0.1, going down gives -0.05, which is past 0, so the
        // value becomes 0, or 1 when wrapping.
        const double tolerance = std::max(std::fabs(std::max(v, m_dMin)) * 1e-9, 1e-9);
        if (m_dMin - v > tolerance)
            v = m_bWrap ? m_dMax : m_dMin;
    } else {
        const double tolerance = std::max(std::fabs(std::max(v, m_dMax)) * 1e-9, 1e-9);
        if (v - m_dMax > tolerance)
            v = m_bWrap ? m_dMin : m_dMax;
    }
    SetValue(v);
    // The signal carries the button's delta even when the value was clamped or wrapped.
    emit deltaPos(delta);
}

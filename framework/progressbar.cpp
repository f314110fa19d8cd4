/*
 * Wraps a QProgressBar: property keys and setters store the maximum and the value, and every
 * change goes through show(), which pushes the pair to the widget.
 */
#include "framework/progressbar.h"
#include "framework/window.h"

#include <QProgressBar>
#include <cstring>

namespace fw {

ProgressBar::ProgressBar(Window *w, int32_t index) : Control(w, ControlKind::ProgressBar, index)
{
    m_bar = new QProgressBar(w->content());
    m_bar->setTextVisible(false);
    show();
}

QWidget *ProgressBar::widget() const { return m_bar; }

void ProgressBar::applyProperty(const char *key, const PropValue &v)
{
    if (std::strcmp(key, "Maximum") == 0)
        setMaximum(asInt(v));
    else if (std::strcmp(key, "Value") == 0)
        setValue(asInt(v));
    else
        Control::applyProperty(key, v);
}

void ProgressBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    show();
}

void ProgressBar::setValue(int value)
{
    m_value = value;
    show();
}

void ProgressBar::show()
{
    if (m_maximum < 0) {
        m_bar->setRange(0, 0); // Qt's busy display
        return;
    }
    // A maximum of 0 becomes the range 0..1, and a value of 5 with a maximum of 3 is shown as 3.
    m_bar->setRange(0, qMax(1, m_maximum));
    m_bar->setValue(qBound(0, m_value, qMax(1, m_maximum)));
}

} // namespace fw

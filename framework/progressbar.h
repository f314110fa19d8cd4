// A progress bar: a value out of a maximum; a maximum of -1 shows a busy display
// without a value until a maximum and a value are set again.
#pragma once
#include "framework/controls.h"

class QProgressBar;

namespace fw {

class ProgressBar : public Control {
public:
    ProgressBar(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;
    int Maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int Value() const { return m_value; }
    void setValue(int value);
    bool Busy() const { return m_maximum < 0; }

private:
    void show();
    QProgressBar *m_bar;
    int m_maximum = 0;
    int m_value = 0;
};

} // namespace fw

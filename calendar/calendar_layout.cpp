// The calendar page's controls, in creation order.
#include "mainwindow/layout.h"

const std::vector<ControlDef> &CalendarControls()
{
    static const std::vector<ControlDef> controls = {};
    return controls;
}

// The statistics page's controls, in creation order.
#include "mainwindow/layout.h"

const std::vector<ControlDef> &StatisticsControls()
{
    static const std::vector<ControlDef> controls = {};
    return controls;
}

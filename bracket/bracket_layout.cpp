// The bracket page's controls, in creation order.
#include "mainwindow/layout.h"

const std::vector<ControlDef> &BracketControls()
{
    static const std::vector<ControlDef> controls = {};
    return controls;
}

// What the main window is built from: one entry per control, in creation order.
#pragma once
#include "framework/controls.h"
#include "framework/propertyset.h"

#include <vector>

struct ControlDef {
    int seq;              // place in the creation order, from 1
    int part;             // the layout part that creates it, 0..22
    const char *name;
    int32_t index;        // fw::kNoIndex for a control outside a control array
    fw::ControlKind kind;
    double textSize;      // points; 0 for controls that show no text
    fw::Picture (*picture)(); // canvas backdrop or button icon, if any
    fw::PropertySet props;
};

// The whole window, in creation order: the rows of every page merged by their place.
const std::vector<ControlDef> &Window1Controls();

// The rows each page contributes; each list is in creation order.
const std::vector<ControlDef> &ShellAndGroupsControls();
const std::vector<ControlDef> &BracketControls();
const std::vector<ControlDef> &StatisticsControls();
const std::vector<ControlDef> &CalendarControls();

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

// What the pages' rows start from: a control's name, index and rectangle (window
// coordinates) on a page (1-based, as the layout counts them), anchored left and top.
fw::PropertySet PlacedSet(const char *name, int32_t index, int left, int top, int width, int height, int32_t page);
// A black 1-pixel line from (x1, y1) to (x2, y2) on a page, inside the control parent.
fw::PropertySet LineSet(const char *name, int x1, int y1, int x2, int y2, int32_t page, const QString &parent);

// The rows each page contributes; each list is in creation order.
const std::vector<ControlDef> &ShellAndGroupsControls();
const std::vector<ControlDef> &BracketControls();
const std::vector<ControlDef> &StatisticsControls();
const std::vector<ControlDef> &CalendarControls();

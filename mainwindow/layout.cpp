#include "mainwindow/layout.h"

#include <algorithm>
#include <cstdlib>

fw::PropertySet PlacedSet(const char *name, int32_t index, int left, int top, int width, int height, int32_t page)
{
    return {{"Name", QString::fromLatin1(name)}, {"Index", index},   {"Left", int32_t(left)},
            {"Top", int32_t(top)},               {"Width", int32_t(width)}, {"Height", int32_t(height)},
            {"LockLeft", true},                  {"LockTop", true}, {"LockRight", false},
            {"LockBottom", false},               {"TabPanelIndex", page}};
}

fw::PropertySet LineSet(const char *name, int x1, int y1, int x2, int y2, int32_t page, const QString &parent)
{
    return {{"Name", QString::fromLatin1(name)}, {"Index", int32_t(fw::kNoIndex)},
            {"Top", int32_t(std::min(y1, y2))},  {"Left", int32_t(std::min(x1, x2))},
            {"Width", int32_t(std::abs(x2 - x1))}, {"Height", int32_t(std::abs(y2 - y1))},
            {"X1", int32_t(x1)},                 {"X2", int32_t(x2)},
            {"Y1", int32_t(y1)},                 {"Y2", int32_t(y2)},
            {"TabPanelIndex", page},             {"Visible", true},
            {"BorderWidth", int32_t(1)},         {"LineColor", QColor(0x00, 0x00, 0x00)},
            {"InitialParent", parent}};
}

const std::vector<ControlDef> &Window1Controls()
{
    static const std::vector<ControlDef> all = [] {
        std::vector<ControlDef> v;
        for (const auto *page : {&ShellAndGroupsControls(), &BracketControls(), &StatisticsControls(),
                                 &CalendarControls()})
            v.insert(v.end(), page->begin(), page->end());
        std::stable_sort(v.begin(), v.end(), [](const ControlDef &a, const ControlDef &b) { return a.seq < b.seq; });
        return v;
    }();
    return all;
}

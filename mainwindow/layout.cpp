#include "mainwindow/layout.h"

#include <algorithm>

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

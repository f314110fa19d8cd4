// The calendar page's controls, in creation order.
#include "mainwindow/layout.h"

namespace {
// What every control of the calendar page shares: a child of the tab panel on its
// fourth page, anchored left and top, enabled and visible; the rows add the rest
// (the list and the menu their TabStop: a static text has none).
fw::PropertySet onCalendarPage(const char *name, std::initializer_list<fw::Prop> own)
{
    // Name and Index open every set, ahead of the row's own properties, so each control's set
    // starts with the same two keys; Index is always fw::kNoIndex here, the same value each row
    // passes as its fourth field.
    fw::PropertySet set = {{"Name", QString::fromLatin1(name)}, {"Index", int32_t(fw::kNoIndex)}};
    // The row's own properties follow in the order the caller listed them; they are appended, not
    // sorted or merged.
    set.insert(set.end(), own.begin(), own.end());
    // The shared properties are appended after the row's own, so a row cannot leave any of them
    // out, and a change here restyles or moves all three calendar controls at once.
    const fw::PropertySet common = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
                                    {"LockBottom", false}, {"TabPanelIndex", int32_t(4)},
                                    {"Enabled", true}, {"Visible", true}, {"HelpTag", QString()},
                                    {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")},
                                    {"Italic", false}, {"Underline", false},
                                    {"InitialParent", QStringLiteral("TabPanel1")}};
    set.insert(set.end(), common.begin(), common.end());
    return set;
}
} // namespace

// The vector is a function-local static, built once on the first call (C++ makes that
// initialisation thread-safe) and returned by reference, so every caller sees the same rows and
// they live until the program exits.
const std::vector<ControlDef> &CalendarControls()
{
    // Rows follow creation order. The list's ColumnWidths gives the first heading, TimeStamp, a
    // width of 0, so that column takes no space. PopupMenuFiltroCalendario is also looked up by
    // name in FinestraImpostaFusoClass::BottoneOK_Action, so renaming it here breaks that lookup.
    static const std::vector<ControlDef> controls = {
        {626, 20, "StaticText4", fw::kNoIndex, fw::ControlKind::StaticText, 12, nullptr,
         onCalendarPage("StaticText4",
                        {{"Left", int32_t(176)}, {"Top", int32_t(46)}, {"Width", int32_t(75)}, {"Height", int32_t(17)},
                         {"TabIndex", int32_t(162)}, {"Text", QStringLiteral("Visualizza:")}, {"TextAlign", int32_t(2)},
                         {"TextColor", QColor(0x00, 0x00, 0x00)}, {"Multiline", false}, {"Bold", true}})},
        {627, 20, "ListBoxCalendario", fw::kNoIndex, fw::ControlKind::ListBox, 11, nullptr,
         onCalendarPage("ListBoxCalendario",
                        {{"Left", int32_t(7)}, {"Top", int32_t(76)}, {"Width", int32_t(579)}, {"Height", int32_t(370)},
                         {"TabIndex", int32_t(163)}, {"TabStop", true}, {"ColumnCount", int32_t(7)},
                         {"ColumnWidths", QStringLiteral("0,110,140,20,20,140")}, {"HasHeading", true},
                         {"InitialValue", QStringLiteral("TimeStamp\tData - Ora\tSquadra\t-\t-\tSquadra\tLocalità")},
                         {"HeadingIndex", int32_t(-1)}, {"DefaultRowHeight", int32_t(-1)}, {"Border", true},
                         {"ScrollbarHorizontal", false}, {"ScrollBarVertical", true}, {"AutoHideScrollbars", true},
                         {"GridLinesHorizontal", int32_t(0)}, {"GridLinesVertical", int32_t(0)},
                         {"SelectionType", int32_t(0)}, {"RequiresSelection", false}, {"ColumnsResizable", false},
                         {"Hierarchical", false}, {"EnableDrag", false}, {"UseFocusRing", true}, {"Bold", false}})},
        {628, 20, "PopupMenuFiltroCalendario", fw::kNoIndex, fw::ControlKind::PopupMenu, 12, nullptr,
         onCalendarPage("PopupMenuFiltroCalendario",
                        {{"Left", int32_t(256)}, {"Top", int32_t(45)}, {"Width", int32_t(170)}, {"Height", int32_t(20)},
                         {"TabIndex", int32_t(164)}, {"TabStop", true}, {"InitialValue", QString()}, {"ListIndex", int32_t(0)},
                         {"Bold", false}})},
    };
    return controls;
}

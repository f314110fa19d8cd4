/*
 * Builds the main window's table of controls, one row per control. Each row maker starts from the
 * control's placement keys, then adds the defaults of its kind and the row's own values, and tags
 * the row with a layout part worked out from its creation place. Window1Controls gathers the tab
 * panel, the groups rows and each page's rows into one static vector, made on the first call. It
 * then sorts the vector by place, so that each part's rows stand together, as createPart needs
 * them.
 */
#include "mainwindow/layout.h"

#include <algorithm>
#include <cstdlib>

namespace {
using fw::ControlKind;
using fw::PropertySet;

const QString kSystemFont = QStringLiteral("System");

// Places count from 1, so places 1..30 fall in part 0 and 31..60 in part 1. Place 61 gives 60 / 30
// = 2. Place 0 also gives part 0, because integer division truncates toward zero.
int partOf(int seq) { return (seq - 1) / 30; }

// The keys every set starts with: name, index, rectangle, anchors and page.
PropertySet placed(const Spot &at)
{
    // The eleven keys every row begins with. The rectangle is built from (x, y, width, height), so
    // the tab panel's {-4, 1, 600, 464} gives Left -4, Top 1, Width 600 and Height 464. Only the
    // left and top anchors are set.
    return {{"Name", QString::fromLatin1(at.name)}, {"Index", at.index},
            {"Left", int32_t(at.rect.left())},      {"Top", int32_t(at.rect.top())},
            {"Width", int32_t(at.rect.width())},    {"Height", int32_t(at.rect.height())},
            {"LockLeft", true},                     {"LockTop", true},
            {"LockRight", false},                   {"LockBottom", false},
            {"TabPanelIndex", at.page}};
}

// The kind's entries follow the placement keys, so every row's set begins with the same eleven
// keys in the same order.
ControlDef row(int seq, const Spot &at, ControlKind kind, double textSize, PropertySet more,
               fw::Picture (*picture)() = nullptr)
{
    PropertySet set = placed(at);
    // Appends without any check: a key present in both lists would appear twice in the set.
    set.insert(set.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // The part comes from the place alone, so the row is created by the createPart call for that
    // part.
    return {seq, partOf(seq), at.name, at.index, kind, textSize, picture, std::move(set)};
}

// The tab panel, alone on the window: its pages are the program's four pages.
ControlDef tabPanelRow()
{
    // The tab panel's parent is empty, so it sits on the window itself. Its page is 0 and its tab
    // index is 0.
    const Spot at{"TabPanel1", fw::kNoIndex, 0, {-4, 1, 600, 464}, 0, QString()};
    // Place 1 puts the tab panel in part 0 as the first control created. Its TabDefinition
    // separates the four page captions with CR, and Value 0 shows the first page.
    return row(1, at, ControlKind::TabPanel, 12,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true},
                {"TabDefinition", QStringLiteral("1° Turno - Gruppi\r2° Turno - Tabellone\rStatistiche\rCalendario")},
                {"SmallTabs", false}, {"Value", int32_t(0)}, {"Visible", true}, {"HelpTag", QString()},
                {"AutoDeactivate", true}, {"Enabled", true}, {"TextFont", kSystemFont}, {"Bold", true},
                {"Italic", false}, {"Underline", false}, {"InitialParent", at.parent}});
}
} // namespace

// Text, alignment, colour, boldness and size come from the look. A static text is never multiline.
ControlDef StaticTextRow(int seq, const Spot &at, const TextLook &look)
{
    return row(seq, at, ControlKind::StaticText, look.size,
               {{"TabIndex", int32_t(at.tabIndex)}, {"Text", look.text}, {"TextAlign", look.align},
                {"TextColor", look.color}, {"Multiline", false}, {"Enabled", true}, {"Visible", true},
                {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", kSystemFont}, {"Bold", look.bold},
                {"Italic", false}, {"Underline", false}, {"DataSource", QString()}, {"DataField", QString()},
                {"InitialParent", at.parent}});
}

// A canvas has no text size. It never accepts focus whatever focusRing says, and its backdrop is
// stored as the row's picture.
ControlDef CanvasRow(int seq, const Spot &at, fw::Picture (*backdrop)(), bool focusRing)
{
    return row(seq, at, ControlKind::Canvas, 0,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true}, {"Visible", true}, {"HelpTag", QString()},
                {"AutoDeactivate", true}, {"Enabled", true}, {"UseFocusRing", focusRing}, {"AcceptFocus", false},
                {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true},
                {"InitialParent", at.parent}},
               backdrop);
}

// A rectangle has no tab index key. Its top-left and bottom-right borders take the same colour.
ControlDef RectangleRow(int seq, const Spot &at, const QColor &fill, const QColor &border)
{
    return row(seq, at, ControlKind::Rectangle, 0,
               {{"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true}, {"Enabled", true},
                {"FillColor", fill}, {"BorderWidth", int32_t(1)}, {"TopLeftColor", border},
                {"BottomRightColor", border}, {"InitialParent", at.parent}});
}

// The colour, the character limit and the size come from the look. The background is always white
// and the text always bold.
ControlDef TextFieldRow(int seq, const Spot &at, const FieldLook &look)
{
    return row(seq, at, ControlKind::TextField, look.size,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true}, {"Border", true}, {"Password", false},
                {"UseFocusRing", true}, {"TextColor", look.color}, {"BackColor", QColor(0xff, 0xff, 0xff)},
                {"Enabled", true}, {"Format", QString()}, {"Visible", true}, {"HelpTag", QString()},
                {"AutoDeactivate", true}, {"TextFont", kSystemFont}, {"Bold", true}, {"Italic", false},
                {"Underline", false}, {"CueText", QString()}, {"Text", QString()}, {"Mask", QString()},
                {"ReadOnly", false}, {"LimitText", look.limit}, {"AcceptTabs", false}, {"Alignment", int32_t(2)},
                {"DataSource", QString()}, {"DataField", QString()}, {"InitialParent", at.parent}});
}

// ListIndex 0 selects the first of the CR-separated rows. The text size is fixed at 12 whatever
// the page wants.
ControlDef PopupMenuRow(int seq, const Spot &at, const QString &rows, bool enabled)
{
    return row(seq, at, ControlKind::PopupMenu, 12,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true}, {"Enabled", enabled}, {"InitialValue", rows},
                {"ListIndex", int32_t(0)}, {"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true},
                {"TextFont", kSystemFont}, {"Bold", false}, {"Italic", false}, {"Underline", false},
                {"DataSource", QString()}, {"DataField", QString()}, {"InitialParent", at.parent}});
}

ControlDef GroupBoxRow(int seq, const Spot &at, const QString &caption, double size)
{
    return row(seq, at, ControlKind::GroupBox, size,
               {{"TabIndex", int32_t(at.tabIndex)}, {"Caption", caption}, {"Enabled", true}, {"Visible", true},
                {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", kSystemFont}, {"Bold", true},
                {"Italic", false}, {"Underline", false}, {"InitialParent", at.parent}});
}

// The icon goes in as the row's picture, not as a property. backColor is stored even though
// HasBackColor is false.
ControlDef BevelButtonRow(int seq, const Spot &at, const ButtonLook &look)
{
    return row(seq, at, ControlKind::BevelButton, look.size,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true}, {"InitialParent", at.parent},
                {"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true}, {"Enabled", look.enabled},
                {"Caption", look.caption}, {"CaptionAlign", look.captionAlign},
                {"CaptionPlacement", look.captionPlacement}, {"CaptionDelta", int32_t(0)},
                {"IconAlign", look.iconAlign}, {"IconDX", int32_t(0)}, {"IconDY", int32_t(0)},
                {"Bevel", int32_t(0)}, {"HasMenu", int32_t(0)}, {"HasBackColor", false},
                {"BackColor", look.backColor}, {"TextColor", QColor(0x00, 0x00, 0x00)}, {"Value", false},
                {"MenuValue", int32_t(0)}, {"ButtonType", int32_t(0)}, {"AcceptFocus", false},
                {"TextFont", kSystemFont}, {"Bold", look.bold}, {"Italic", false}, {"Underline", false}},
               look.icon);
}

// The caller picks the kind. The row carries only the common keys plus visibility, with text size
// 0.
ControlDef PlainRow(int seq, ControlKind kind, const Spot &at, bool visible)
{
    return row(seq, at, kind, 0,
               {{"TabIndex", int32_t(at.tabIndex)}, {"TabStop", true}, {"InitialParent", at.parent},
                {"Visible", visible}, {"HelpTag", QString()}, {"AutoDeactivate", true}, {"Enabled", true}});
}

// A line has no Spot and no anchor keys. Its bounding box is derived from the end points. A line
// from (10, 50) to (30, 20) gives Top 20, Left 10, Width 20 and Height 30, while X1..Y2 keep the
// given end points and so the line's direction.
ControlDef LineRow(int seq, const char *name, int32_t page, QLine l, const QString &parent)
{
    // A line's set gives its top before its left, and its bounding box before its end points.
    PropertySet set = {{"Name", QString::fromLatin1(name)}, {"Index", int32_t(fw::kNoIndex)},
                       {"Top", int32_t(std::min(l.y1(), l.y2()))}, {"Left", int32_t(std::min(l.x1(), l.x2()))},
                       {"Width", int32_t(std::abs(l.dx()))},        {"Height", int32_t(std::abs(l.dy()))},
                       {"X1", int32_t(l.x1())},                     {"X2", int32_t(l.x2())},
                       {"Y1", int32_t(l.y1())},                     {"Y2", int32_t(l.y2())},
                       {"TabPanelIndex", page},                     {"Visible", true},
                       {"BorderWidth", int32_t(1)},                 {"LineColor", QColor(0x00, 0x00, 0x00)},
                       {"InitialParent", parent}};
    // A line is never an array element and has no picture.
    return {seq, partOf(seq), name, fw::kNoIndex, ControlKind::Line, 0, nullptr, std::move(set)};
}

const std::vector<ControlDef> &Window1Controls()
{
    // A static local is initialised once, on the first call; later calls return the same vector.
    static const std::vector<ControlDef> all = [] {
        // The groups rows are made first because the bracket page copies some of them.
        std::vector<ControlDef> groups = MakeGroupsRows();
        std::vector<ControlDef> pages[] = {MakeBracketRows(groups), MakeStatisticsRows(), MakeStatisticsLegendRows(),
                                           CalendarControls()};
        // The count is the tab panel plus every list, so the reserve covers all the moves in one
        // allocation.
        std::size_t count = 1 + groups.size();
        for (const auto &page : pages)
            count += page.size();
        std::vector<ControlDef> v;
        v.reserve(count);
        v.push_back(tabPanelRow());
        v.insert(v.end(), std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
        for (auto &page : pages)
            v.insert(v.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
        // The sort is stable, so rows with the same place keep the order of appending: tab panel,
        // groups, bracket, statistics, legend, calendar. Since the part never decreases as the
        // place grows, sorting by place also sorts by part, which createPart's equal_range relies
        // on.
        std::stable_sort(v.begin(), v.end(), [](const ControlDef &a, const ControlDef &b) { return a.seq < b.seq; });
        return v;
    }();
    // The reference stays valid for the rest of the program.
    return all;
}

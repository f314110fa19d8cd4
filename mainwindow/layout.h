// What the main window is built from: one entry per control, in creation order.
#pragma once
#include "framework/controls.h"
#include "framework/propertyset.h"

#include <QRect>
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
const std::vector<ControlDef> &StatisticsControls();
const std::vector<ControlDef> &CalendarControls();

// The same rows made afresh, for the whole window's table: it keeps the only copy of
// each row the program needs, where copying the pages' own lists would keep two.
std::vector<ControlDef> MakeGroupsRows();
// The bracket page copies some of the groups page's rows.
std::vector<ControlDef> MakeBracketRows(const std::vector<ControlDef> &groups);
std::vector<ControlDef> MakeStatisticsRows();
std::vector<ControlDef> MakeStatisticsLegendRows();

// ---------------------------------------------------------------- rows by kind
//
// Each kind of control has its defaults, so a page's row shows only what makes its
// control differ. Every control is anchored left and top, visible and enabled, has no
// help tag and writes in "System", neither italic nor underlined, unless a row says
// otherwise. A row's layout part follows from its place: every part makes 30 controls.

enum TextAlign : int32_t { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

// Where a control stands: its name and index, its page (1-based, as the layout counts
// them), its rectangle in window coordinates, its tab index and its parent.
struct Spot {
    const char *name;
    int32_t index;
    int32_t page;
    QRect rect;
    int tabIndex = 0;
    QString parent = QStringLiteral("TabPanel1");
};

struct TextLook {
    QString text{};
    int32_t align = AlignLeft;
    QColor color = QColor(0x00, 0x00, 0x00);
    bool bold = false;
    double size = 12;
};
ControlDef StaticTextRow(int seq, const Spot &at, const TextLook &look);

// A canvas takes no focus and erases its background before each paint.
ControlDef CanvasRow(int seq, const Spot &at, fw::Picture (*backdrop)() = nullptr, bool focusRing = false);

// A rectangle with a 1-pixel border of one colour.
ControlDef RectangleRow(int seq, const Spot &at, const QColor &fill, const QColor &border);

// A text field: bold, black on white, bordered, centred; Tab moves on.
struct FieldLook {
    QColor color = QColor(0x00, 0x00, 0x00);
    int32_t limit = 0; // the most characters, 0 for no limit
    double size = 12;
};
ControlDef TextFieldRow(int seq, const Spot &at, const FieldLook &look);

// A popup menu in plain type; its rows are separated by CR.
ControlDef PopupMenuRow(int seq, const Spot &at, const QString &rows = QString(), bool enabled = true);

// A group box with a bold caption.
ControlDef GroupBoxRow(int seq, const Spot &at, const QString &caption, double size = 12);

// A bevel button that takes no focus: a plain push button, without a menu or a background colour.
struct ButtonLook {
    QString caption{};
    fw::Picture (*icon)() = nullptr;
    double size = 12;
    bool bold = false;
    bool enabled = true;
    int32_t captionAlign = 2;
    int32_t captionPlacement = 0;
    int32_t iconAlign = 0;
    QColor backColor = QColor(0xff, 0xff, 0xff);
};
ControlDef BevelButtonRow(int seq, const Spot &at, const ButtonLook &look);

// A separator or a progress wheel: only where it stands.
ControlDef PlainRow(int seq, fw::ControlKind kind, const Spot &at, bool visible = true);

// A black 1-pixel line from (x1, y1) to (x2, y2) on a page.
ControlDef LineRow(int seq, const char *name, int32_t page, QLine line, const QString &parent);

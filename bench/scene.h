// What a window shows, taken from the program's built window: each widget's kind,
// place, font, colours and texts, the menu bar, and what the program's own painted
// widgets draw. The plain window is built from it with stock Qt widgets, so that it
// shows the same texts, pictures and menus at the same places without the program's
// layer. Pictures are kept as file names, never as the program's decoded pixmaps.
// Reading a scene, and drawing it, needs Qt alone.
#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

// One call of a widget's own painting: a change of the painter's state, or a drawing.
struct PaintOp {
    enum Kind : qint8 { State, Rects, Lines, Polygon, Path, Ellipse, Points, Pixmap, Image, Text };
    Kind kind = State;
    // State: which of the values below it sets (QPaintEngine::DirtyFlags).
    int dirty = 0;
    QTransform transform;
    QPen pen;
    QBrush brush;
    QFont font;
    int hints = 0;
    int clipOperation = 0;
    QRegion clipRegion;
    QPainterPath path;       // also a Path drawing
    bool clipEnabled = true;
    double opacity = 1;
    // Drawings.
    std::vector<QRectF> rects; // Rects; Ellipse, Pixmap and Image use rects[0] (target) and rects[1] (source)
    std::vector<QLineF> lines;
    QPolygonF polygon;         // Polygon and Points
    int polygonMode = 0;
    int picture = -1;          // Pixmap: index in Scene::pictures
    QImage image;              // Image, and a pixmap that is no picture file
    QPointF point;             // Text: where, and what, in the painter's font
    QString text;
};
using PaintOps = std::vector<PaintOp>;

// Replays recorded painting; pictures come from `pixmap(index)`.
void ReplayOps(QPainter &p, const PaintOps &ops, const std::function<QPixmap(int)> &pixmap);

// A colour a widget sets on top of the palette it inherits.
struct ColourChange {
    qint8 group = 0;
    qint8 role = 0;
    QColor colour;
};
using Colours = std::vector<ColourChange>;

struct SceneNode {
    enum Kind : qint8 { Container, Drawing, Label, LineEdit, ComboBox, GroupBox, ToolButton, TabBar, Frame, List };
    enum Flag { WordWrap = 1, ReadOnly = 2, NoFrame = 4, Password = 8, Flat = 16, AutoRaise = 32, DrawBase = 64,
                Expanding = 128, NoFocus = 256, AlwaysScroll = 512 };
    Kind kind = Container;
    int parent = -1;      // index of the parent node; -1: the content area
    QString name;         // the program's control behind it, if any
    int index = -1;
    QRect geometry;       // in the parent
    bool hidden = false;
    bool disabled = false;
    bool mouseTransparent = false;
    int focusPolicy = 0;
    bool hasFont = false;
    QFont font;
    Colours colours;
    QString text;         // label, line edit, group box title, button caption
    int line = -1;        // the database line the text is, when it is one
    int alignment = 0;
    int flags = 0;        // Flag values
    QStringList items;    // combo box rows, tab captions
    std::vector<int> separators;
    int current = -1;     // combo box row, tab in front, label's text format, tool button style
    int picture = -1;     // tool button icon
    QSize iconSize;
    int frameShape = 0, frameShadow = 0;
    PaintOps ops;         // what a drawing (or a list's viewport) paints
    std::vector<int> pages; // a tab bar's pages, as node indices
    int scrollMax = 0, scrollPage = 0, scrollStep = 0;
    std::vector<QStringList> rows; // a list's rows
};

struct SceneMenuItem {
    QString text;          // empty with separator
    bool separator = false;
    QKeySequence shortcut;
};
struct SceneMenu {
    QString title;
    std::vector<SceneMenuItem> items;
};

// The state a group switch changes: for each group, the nodes that differ between
// groups, as they are with that group in front.
struct GroupStates {
    std::vector<int> nodes;                    // node indices
    std::vector<std::vector<SceneNode>> groups; // [group - 1][i] for nodes[i]
};

struct Scene {
    QString title;
    QSize size;             // the whole window, menu bar included
    QPoint position;
    int windowFlags = 0;
    QSize contentSize;
    PaintOps contentOps;
    Colours contentColours;
    std::vector<SceneMenu> menus;
    std::vector<SceneNode> nodes; // parents before their children, siblings in stacking order
    std::vector<int> tabOrder; // the nodes the Tab key visits, in its order
    QString database;       // the file the window's texts come from
    QString pictureFolder;  // the program's resource folder
    QStringList pictures;   // file names in it
    QList<bool> whiteTransparent;
    GroupStates groups;
};

// The database's lines, as the plain window reads them.
QStringList ReadLines(const QString &path);

// A node as the scene's file holds it: nodes that show the same have the same bytes.
QByteArray SceneNodeBytes(const SceneNode &n);

bool SaveScene(const Scene &scene, const QString &path);
// Without the groups' states unless asked: only a group switch needs them.
bool LoadScene(Scene &scene, const QString &path, bool withGroups = false);

/*
 * Turns a built, shown fw::Window into a Scene: the window's own fields, its menus, one SceneNode
 * for each child widget, the tab order, the tab pages, and paint calls caught by a paint engine
 * that stores operations instead of drawing. Capturer first maps widgets to their fw::Control.
 * walk then appends nodes with parent indices and fills m_nodeOf, which linkPages and takeTabOrder
 * read, so those two must run after walk. Drawn pixmaps are matched to the program's picture files
 * through one shared PictureFinder, which caches results by cache key. CaptureGroups captures the
 * window once per group and keeps every group's version of each node that changes.
 */
#include "bench/capture.h"
#include "framework/listbox.h"
#include "framework/picture.h"
#include "framework/window.h"
#include "pictures/pictures.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QScrollBar>
#include <QTabBar>
#include <QTextItem>
#include <QToolButton>
#include <climits>
#include <map>

namespace {

// The program's pictures by content: a pixmap the program draws is one of its
// picture files, found once by comparing pixels, then by the pixmap's cache key.
class PictureFinder {
public:
    // Returns the index of the picture file whose image equals the pixmap's, or -1. The result, -1
    // included, is cached under the pixmap's cache key, so a pixmap is compared pixel by pixel at
    // most once while its key stays the same.
    int find(const QPixmap &pm)
    {
        if (auto it = m_byKey.find(pm.cacheKey()); it != m_byKey.end())
            return *it;
        // Files load on the first miss. If AllPictureFiles reports no files the vector stays
        // empty, and load runs again on each later miss.
        if (m_files.empty())
            load();
        // Both sides are converted to the same premultiplied format, so equal pixels compare equal
        // whatever format the pixmap was held in.
        const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int found = -1;
        // The first matching file wins, and the loop stops as soon as found is set.
        for (std::size_t i = 0; i < m_files.size() && found < 0; ++i)
            if (m_files[i] == image)
                found = int(i);
        m_byKey.insert(pm.cacheKey(), found);
        return found;
    }

private:
    void load()
    {
        int count = 0;
        const PictureFile *files = AllPictureFiles(&count);
        for (int i = 0; i < count; ++i) {
            const fw::Picture p = fw::LoadPicture(QDir(fw::ResourceFolder()).filePath(QString::fromUtf8(files[i].file)),
                                                  files[i].whiteTransparent);
            // A file that fails to load keeps its slot as a null image, so indices still line up
            // with AllPictureFiles and with scene.pictures.
            m_files.push_back(p ? p->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage());
        }
    }
    std::vector<QImage> m_files;
    QHash<qint64, int> m_byKey;
};

// One finder serves drawPixmap and the tool-button icons alike, so its loaded files and key cache
// last as long as the process.
PictureFinder &finder()
{
    static PictureFinder f;
    return f;
}

// A paint engine that keeps every call instead of drawing.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them, so each call reaches this
    // engine as the widget issued it.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    PaintOps ops;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Hints, clip operation, clip-enabled and opacity are copied on every state change whatever
    // the dirty flags say. The flags themselves are stored so that a replay knows which of the
    // other fields hold values.
    void updateState(const QPaintEngineState &s) override
    {
        // Only what changed: unchanged values stay the shared defaults.
        PaintOp op;
        op.kind = PaintOp::State;
        op.dirty = int(s.state());
        if (op.dirty & DirtyTransform)
            op.transform = s.transform();
        if (op.dirty & DirtyPen)
            op.pen = s.pen();
        if (op.dirty & DirtyBrush)
            op.brush = s.brush();
        if (op.dirty & DirtyFont)
            op.font = s.font();
        op.hints = int(s.renderHints());
        op.clipOperation = int(s.clipOperation());
        if (op.dirty & DirtyClipRegion)
            op.clipRegion = s.clipRegion();
        if (op.dirty & DirtyClipPath)
            op.path = s.clipPath();
        op.clipEnabled = s.isClipEnabled();
        op.opacity = s.opacity();
        ops.push_back(std::move(op));
    }
    // Each draw call appends one PaintOp. Integer overloads are widened to their floating-point
    // forms, so a replay meets one shape for each kind.
    void drawRects(const QRectF *r, int n) override { add(PaintOp::Rects).rects.assign(r, r + n); }
    void drawRects(const QRect *r, int n) override
    {
        PaintOp &op = add(PaintOp::Rects);
        for (int i = 0; i < n; ++i)
            op.rects.push_back(QRectF(r[i]));
    }
    void drawLines(const QLineF *l, int n) override { add(PaintOp::Lines).lines.assign(l, l + n); }
    void drawLines(const QLine *l, int n) override
    {
        PaintOp &op = add(PaintOp::Lines);
        for (int i = 0; i < n; ++i)
            op.lines.push_back(QLineF(l[i]));
    }
    void drawEllipse(const QRectF &r) override { add(PaintOp::Ellipse).rects = {r}; }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    void drawPath(const QPainterPath &path) override { add(PaintOp::Path).path = path; }
    void drawPoints(const QPointF *p, int n) override
    {
        PaintOp &op = add(PaintOp::Points);
        for (int i = 0; i < n; ++i)
            op.polygon << p[i];
    }
    void drawPoints(const QPoint *p, int n) override
    {
        PaintOp &op = add(PaintOp::Points);
        for (int i = 0; i < n; ++i)
            op.polygon << QPointF(p[i]);
    }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode mode) override
    {
        PaintOp &op = add(PaintOp::Polygon);
        op.polygonMode = mode;
        for (int i = 0; i < n; ++i)
            op.polygon << p[i];
    }
    void drawPolygon(const QPoint *p, int n, PolygonDrawMode mode) override
    {
        PaintOp &op = add(PaintOp::Polygon);
        op.polygonMode = mode;
        for (int i = 0; i < n; ++i)
            op.polygon << QPointF(p[i]);
    }
    // A pixmap that is one of the program's pictures is stored by picture index only. Any other
    // pixmap keeps a copy of its pixels as an Image op. In both cases rects holds the target, then
    // the source.
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        const int picture = finder().find(pm);
        PaintOp &op = add(picture >= 0 ? PaintOp::Pixmap : PaintOp::Image);
        op.rects = {r, sr};
        op.picture = picture;
        if (picture < 0)
            op.image = pm.toImage();
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        PaintOp &op = add(PaintOp::Image);
        op.rects = {r, sr};
        op.image = image;
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &s) override
    {
        // Tiles are what styles draw with: kept as drawn, one image a tile.
        const QImage image = pm.toImage();
        // Tiling starts at the rectangle's corner moved back by the offset. For example, r.left
        // 10, s.x 4 and a 16-pixel-wide pixmap put tiles at x = 6, 22, 38, … until x reaches the
        // right edge. The first tile can begin outside r.
        for (qreal y = r.top() - s.y(); y < r.bottom(); y += pm.height())
            for (qreal x = r.left() - s.x(); x < r.right(); x += pm.width()) {
                PaintOp &op = add(PaintOp::Image);
                op.rects = {QRectF(QPointF(x, y), pm.size()), QRectF(QPointF(), pm.size())};
                op.image = image;
            }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        PaintOp &op = add(PaintOp::Text);
        op.point = p;
        op.text = item.text(); // in the painter's font, which a state before it set
    }

private:
    // The returned reference is valid only until the next element is added to ops.
    PaintOp &add(PaintOp::Kind kind)
    {
        ops.emplace_back();
        ops.back().kind = kind;
        return ops.back();
    }
};

// A paint device of a given size and dpi whose painting lands in its own recording engine. take
// moves the recorded operations out.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, int dpiX, int dpiY) : m_size(size), m_dpiX(dpiX), m_dpiY(dpiY) {}
    ~RecordingDevice() override = default;
    // The engine is mutable because paintEngine is const yet must hand out a writable engine.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    PaintOps take() { return std::move(m_engine.ops); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres come from pixels and dpi in integer arithmetic: 254 pixels at 96 dpi gives
        // 254*254/960 = 67.
        case PdmWidthMM: return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM: return m_size.height() * 254 / (10 * m_dpiY);
        // An unbounded colour count and a depth of 32 describe a true-colour device; the device
        // pixel ratio is fixed at 1.
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_dpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    int m_dpiX, m_dpiY;
    mutable RecordingEngine m_engine;
};

// The widget's own painting, without its background and children.
PaintOps record(QWidget *w)
{
    RecordingDevice device(w->size(), w->logicalDpiX(), w->logicalDpiY());
    // Empty render flags leave out both the background and the children, so only the widget's own
    // paint calls are kept.
    w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.take();
}

// The colours a widget sets over those of its parent.
Colours coloursOf(const QWidget *w)
{
    Colours colours;
    // Only a palette set on the widget itself yields colours. A widget without one, or without a
    // parent, gives an empty list.
    if (!w->testAttribute(Qt::WA_SetPalette) || !w->parentWidget())
        return colours;
    const QPalette mine = w->palette(), inherited = w->parentWidget()->palette();
    // Every colour group and role is compared, and each differing pair becomes an entry of group,
    // role and the widget's colour.
    for (int g : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (mine.color(group, role) != inherited.color(group, role))
                colours.push_back({qint8(g), qint8(r), mine.color(group, role)});
        }
    return colours;
}

// Widgets of Qt's own kinds are taken as they are; any other widget is taken by
// what it paints.
bool paintsItself(const QWidget *w)
{
    // Qt's own classes have a name that starts with Q and has no namespace. QFrame therefore gives
    // false, while fw::Panel, or any name not starting with Q, gives true.
    const QByteArray cls = w->metaObject()->className();
    return cls.contains("::") || !cls.startsWith('Q');
}

class Capturer {
public:
    // Maps each control's widget back to its control, so nodes get the control's name and index.
    // Controls without a widget are skipped.
    Capturer(fw::Window *window, Scene &scene) : m_window(window), m_scene(scene)
    {
        for (fw::Control *c : window->controlsInCreationOrder())
            if (QWidget *w = c->widget())
                m_controls.emplace(w, c);
    }

    // Depth-first: a node's index is its position in scene.nodes, assigned before its children are
    // walked, so a parent always comes before its children. Child windows are skipped. Only
    // containers, drawings, frames, group boxes and labels are descended into. Lists, edits,
    // combos, tool buttons and tab bars are leaves, and their inner widgets get no nodes.
    void walk(QWidget *container, int parent)
    {
        for (QObject *o : container->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow())
                continue;
            const int me = int(m_scene.nodes.size());
            m_nodeOf[w] = me;
            m_scene.nodes.push_back(node(w, parent));
            const SceneNode::Kind k = m_scene.nodes.back().kind;
            if (k == SceneNode::Container || k == SceneNode::Drawing || k == SceneNode::Frame || k == SceneNode::GroupBox
                || k == SceneNode::Label)
                walk(w, me);
        }
    }

    void takeTabOrder(QWidget *start)
    {
        // Follows the focus chain once round from the window back to it. It keeps only widgets
        // that have nodes and accept Tab focus; the window itself is never added.
        for (QWidget *x = start->nextInFocusChain(); x && x != start; x = x->nextInFocusChain())
            if (auto it = m_nodeOf.find(x); it != m_nodeOf.end() && (x->focusPolicy() & Qt::TabFocus))
                m_scene.tabOrder.push_back(it->second);
    }

    // A tab bar's pages, once every widget has its node.
    void linkPages()
    {
        // Each page widget must already have a node, because at() throws otherwise. Page indices
        // are appended to the tab bar's node, in page order.
        for (fw::Control *c : m_window->controlsInCreationOrder())
            if (auto *tabs = dynamic_cast<fw::TabPanel *>(c))
                if (auto it = m_nodeOf.find(tabs->tabBar()); it != m_nodeOf.end())
                    for (int i = 0; i < tabs->PageCount(); ++i)
                        m_scene.nodes[std::size_t(it->second)].pages.push_back(m_nodeOf.at(tabs->page(i)));
    }

private:
    // Shared fields are filled first, then the first matching widget kind. The order matters:
    // QLabel and QAbstractScrollArea derive from QFrame, so they must be tested before the QFrame
    // branch.
    SceneNode node(QWidget *w, int parent)
    {
        SceneNode n;
        n.parent = parent;
        fw::Control *control = nullptr;
        if (auto it = m_controls.find(w); it != m_controls.end()) {
            control = it->second;
            n.name = control->Name;
            n.index = control->Index();
        }
        n.geometry = w->geometry();
        n.hidden = w->isHidden();
        // WA_ForceDisabled reflects a widget disabled on its own, not one disabled through a
        // disabled parent.
        n.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        n.mouseTransparent = w->testAttribute(Qt::WA_TransparentForMouseEvents);
        n.focusPolicy = int(w->focusPolicy());
        // A font is stored only when it was set on this widget; otherwise the node inherits its
        // parent's.
        n.hasFont = w->testAttribute(Qt::WA_SetFont);
        if (n.hasFont)
            n.font = w->font();
        n.colours = coloursOf(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            n.kind = SceneNode::Label;
            n.text = label->text();
            n.alignment = int(label->alignment());
            n.flags = label->wordWrap() ? SceneNode::WordWrap : 0;
            // current carries a kind-specific value: the text format here, the current index for
            // combos and tab bars, and the button style for tool buttons.
            n.current = int(label->textFormat());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            n.kind = SceneNode::LineEdit;
            n.text = edit->text();
            n.alignment = int(edit->alignment());
            n.flags = (edit->isReadOnly() ? SceneNode::ReadOnly : 0) | (edit->hasFrame() ? 0 : SceneNode::NoFrame)
                      | (edit->echoMode() == QLineEdit::Password ? SceneNode::Password : 0);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            n.kind = SceneNode::ComboBox;
            for (int i = 0; i < combo->count(); ++i) {
                n.items << combo->itemText(i);
                // QComboBox marks the items added by insertSeparator with "separator" in this
                // role, which is how separator indices are found.
                if (combo->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
                    n.separators.push_back(i);
            }
            n.current = combo->currentIndex();
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            n.kind = SceneNode::GroupBox;
            n.text = box->title();
            n.flags = box->isFlat() ? SceneNode::Flat : 0;
        } else if (auto *button = qobject_cast<QToolButton *>(w)) {
            n.kind = SceneNode::ToolButton;
            n.text = button->text();
            // Only an fw::BevelButton control provides an icon, and it is stored as a picture
            // index (-1 when no file matches).
            if (auto *bevel = dynamic_cast<fw::BevelButton *>(control); bevel && bevel->Icon())
                n.picture = finder().find(*bevel->Icon());
            n.iconSize = button->iconSize();
            n.current = int(button->toolButtonStyle());
            n.flags = button->autoRaise() ? SceneNode::AutoRaise : 0;
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            n.kind = SceneNode::TabBar;
            for (int i = 0; i < tabs->count(); ++i)
                n.items << tabs->tabText(i);
            n.current = tabs->currentIndex();
            n.flags = (tabs->drawBase() ? SceneNode::DrawBase : 0) | (tabs->expanding() ? SceneNode::Expanding : 0)
                      | (tabs->focusPolicy() == Qt::NoFocus ? SceneNode::NoFocus : 0);
        } else if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            n.kind = SceneNode::List;
            n.frameShape = area->frameShape();
            n.frameShadow = area->frameShadow();
            // The viewport is recorded rather than the area, since the contents are painted there.
            // The vertical scroll bar's maximum, page step and single step are kept alongside.
            n.ops = record(area->viewport());
            n.scrollMax = area->verticalScrollBar()->maximum();
            n.scrollPage = area->verticalScrollBar()->pageStep();
            n.scrollStep = area->verticalScrollBar()->singleStep();
            n.flags = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? SceneNode::AlwaysScroll : 0;
            // For an fw::ListBox, every cell text is stored, row by row and column by column.
            if (auto *list = dynamic_cast<fw::ListBox *>(control))
                for (int r = 0; r < list->ListCount(); ++r) {
                    QStringList row;
                    for (int c = 0; c < list->ColumnCount(); ++c)
                        row << list->Cell(r, c);
                    n.rows.push_back(row);
                }
        } else if (auto *frame = qobject_cast<QFrame *>(w); frame && !paintsItself(w)) {
            n.kind = SceneNode::Frame;
            n.frameShape = frame->frameShape();
            n.frameShadow = frame->frameShadow();
        } else {
            n.ops = record(w);
            // A Qt widget that paints nothing becomes a plain Container. Anything that draws, or
            // is the program's own class, becomes a Drawing even when nothing was recorded.
            n.kind = n.ops.empty() && !paintsItself(w) ? SceneNode::Container : SceneNode::Drawing;
        }
        return n;
    }

    fw::Window *m_window;
    Scene &m_scene;
    std::map<const QWidget *, fw::Control *> m_controls;
    std::map<const QWidget *, int> m_nodeOf;
};

} // namespace

// Window-level fields and the content widget's own painting come first. Then the Capturer fills
// nodes, tab pages and tab order, in that order.
Scene CaptureScene(fw::Window *w, const QString &database)
{
    Scene scene;
    scene.database = database;
    scene.title = w->windowTitle();
    scene.size = w->size();
    scene.position = w->pos();
    scene.windowFlags = int(w->windowFlags());
    scene.contentSize = w->content()->size();
    scene.contentOps = record(w->content());
    scene.contentColours = coloursOf(w->content());
    for (QAction *title : w->menuBar()->actions()) {
        SceneMenu menu;
        menu.title = title->text();
        if (QMenu *m = title->menu())
            for (QAction *a : m->actions())
                menu.items.push_back({a->isSeparator() ? QString() : a->text(), a->isSeparator(), a->shortcut()});
        scene.menus.push_back(menu);
    }
    Capturer capturer(w, scene);
    capturer.walk(w->content(), -1);
    capturer.linkPages();
    capturer.takeTabOrder(w);

    // A text that is one of the database's lines is taken from there.
    QHash<QString, int> lineOf;
    const QStringList lines = ReadLines(database);
    for (int i = lines.size() - 1; i >= 0; --i)
        if (!lines[i].isEmpty())
            lineOf.insert(lines[i], i);
    // Only labels and line edits get a line; it is -1 when their text is none of the lines.
    for (SceneNode &n : scene.nodes)
        if (n.kind == SceneNode::Label || n.kind == SceneNode::LineEdit)
            n.line = lineOf.value(n.text, -1);

    scene.pictureFolder = fw::ResourceFolder();
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    // Picture names and their whiteTransparent flags follow AllPictureFiles order, the same order
    // the finder's indices use.
    for (int i = 0; i < count; ++i) {
        scene.pictures << QString::fromUtf8(files[i].file);
        scene.whiteTransparent.push_back(files[i].whiteTransparent);
    }
    return scene;
}

// Shows groups 1 to 8 through the callback and captures the window after each. Nodes are matched
// by index, so the node count must stay the same; a change aborts with qFatal.
void CaptureGroups(Scene &scene, fw::Window *w, const std::function<void(int)> &showGroup)
{
    std::vector<Scene> shown;
    for (int g = 1; g <= 8; ++g) {
        showGroup(g);
        shown.push_back(CaptureScene(w));
        if (shown.back().nodes.size() != scene.nodes.size())
            qFatal("a group switch changed the window's widgets");
    }
    // groups is reset, then given 8 slots; slot g holds group g+1's versions.
    scene.groups = GroupStates();
    scene.groups.groups.resize(8);
    // A node is kept when its serialised bytes in any group differ from group 1's. For each kept
    // node all eight versions are stored, in the same order as groups.nodes.
    for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
        const QByteArray first = SceneNodeBytes(shown[0].nodes[i]);
        bool varies = false;
        for (int g = 1; g < 8 && !varies; ++g)
            varies = SceneNodeBytes(shown[std::size_t(g)].nodes[i]) != first;
        if (!varies)
            continue;
        scene.groups.nodes.push_back(int(i));
        for (int g = 0; g < 8; ++g)
            scene.groups.groups[std::size_t(g)].push_back(shown[std::size_t(g)].nodes[i]);
    }
}

#include "bench/scene.h"
#include "framework/listbox.h"
#include "framework/window.h"
#include "pictures/pictures.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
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
    int find(const QPixmap &pm)
    {
        if (auto it = m_byKey.find(pm.cacheKey()); it != m_byKey.end())
            return *it;
        if (m_files.empty())
            load();
        const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int found = -1;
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
            m_files.push_back(p ? p->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage());
        }
    }
    std::vector<QImage> m_files;
    QHash<qint64, int> m_byKey;
};

PictureFinder &finder()
{
    static PictureFinder f;
    return f;
}

// A paint engine that keeps every call instead of drawing.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    PaintOps ops;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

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
    PaintOp &add(PaintOp::Kind kind)
    {
        ops.emplace_back();
        ops.back().kind = kind;
        return ops.back();
    }
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, int dpiX, int dpiY) : m_size(size), m_dpiX(dpiX), m_dpiY(dpiY) {}
    ~RecordingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }
    PaintOps take() { return std::move(m_engine.ops); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM: return m_size.height() * 254 / (10 * m_dpiY);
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
    w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.take();
}

// The colours a widget sets over those of its parent.
Colours coloursOf(const QWidget *w)
{
    Colours colours;
    if (!w->testAttribute(Qt::WA_SetPalette) || !w->parentWidget())
        return colours;
    const QPalette mine = w->palette(), inherited = w->parentWidget()->palette();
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
    const QByteArray cls = w->metaObject()->className();
    return cls.contains("::") || !cls.startsWith('Q');
}

class Capturer {
public:
    Capturer(fw::Window *window, Scene &scene) : m_window(window), m_scene(scene)
    {
        for (fw::Control *c : window->controlsInCreationOrder())
            if (QWidget *w = c->widget())
                m_controls.emplace(w, c);
    }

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
        for (QWidget *x = start->nextInFocusChain(); x && x != start; x = x->nextInFocusChain())
            if (auto it = m_nodeOf.find(x); it != m_nodeOf.end() && (x->focusPolicy() & Qt::TabFocus))
                m_scene.tabOrder.push_back(it->second);
    }

    // A tab bar's pages, once every widget has its node.
    void linkPages()
    {
        for (fw::Control *c : m_window->controlsInCreationOrder())
            if (auto *tabs = dynamic_cast<fw::TabPanel *>(c))
                if (auto it = m_nodeOf.find(tabs->tabBar()); it != m_nodeOf.end())
                    for (int i = 0; i < tabs->PageCount(); ++i)
                        m_scene.nodes[std::size_t(it->second)].pages.push_back(m_nodeOf.at(tabs->page(i)));
    }

private:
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
        n.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        n.mouseTransparent = w->testAttribute(Qt::WA_TransparentForMouseEvents);
        n.focusPolicy = int(w->focusPolicy());
        n.hasFont = w->testAttribute(Qt::WA_SetFont);
        if (n.hasFont)
            n.font = w->font();
        n.colours = coloursOf(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            n.kind = SceneNode::Label;
            n.text = label->text();
            n.alignment = int(label->alignment());
            n.flags = label->wordWrap() ? SceneNode::WordWrap : 0;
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
            n.ops = record(area->viewport());
            n.scrollMax = area->verticalScrollBar()->maximum();
            n.scrollPage = area->verticalScrollBar()->pageStep();
            n.scrollStep = area->verticalScrollBar()->singleStep();
            n.flags = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? SceneNode::AlwaysScroll : 0;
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
            n.kind = n.ops.empty() && !paintsItself(w) ? SceneNode::Container : SceneNode::Drawing;
        }
        return n;
    }

    fw::Window *m_window;
    Scene &m_scene;
    std::map<const QWidget *, fw::Control *> m_controls;
    std::map<const QWidget *, int> m_nodeOf;
};

QByteArray bytesOf(const SceneNode &n);

} // namespace

// ---------------------------------------------------------------- capture

QStringList ReadLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(u'\r');
    return text.split(u'\n');
}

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
    for (SceneNode &n : scene.nodes)
        if (n.kind == SceneNode::Label || n.kind == SceneNode::LineEdit)
            n.line = lineOf.value(n.text, -1);

    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    for (int i = 0; i < count; ++i) {
        scene.pictures << QString::fromUtf8(files[i].file);
        scene.whiteTransparent.push_back(files[i].whiteTransparent);
    }
    return scene;
}

void CaptureGroups(Scene &scene, fw::Window *w, const std::function<void(int)> &showGroup)
{
    std::vector<Scene> shown;
    for (int g = 1; g <= 8; ++g) {
        showGroup(g);
        shown.push_back(CaptureScene(w));
        if (shown.back().nodes.size() != scene.nodes.size())
            qFatal("a group switch changed the window's widgets");
    }
    scene.groups = GroupStates();
    scene.groups.groups.resize(8);
    for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
        const QByteArray first = bytesOf(shown[0].nodes[i]);
        bool varies = false;
        for (int g = 1; g < 8 && !varies; ++g)
            varies = bytesOf(shown[std::size_t(g)].nodes[i]) != first;
        if (!varies)
            continue;
        scene.groups.nodes.push_back(int(i));
        for (int g = 0; g < 8; ++g)
            scene.groups.groups[std::size_t(g)].push_back(shown[std::size_t(g)].nodes[i]);
    }
}

// ---------------------------------------------------------------- replay

void ReplayOps(QPainter &p, const PaintOps &ops, const std::function<QPixmap(int)> &pixmap)
{
    for (const PaintOp &op : ops) {
        switch (op.kind) {
        case PaintOp::State:
            if (op.dirty & QPaintEngine::DirtyTransform)
                p.setTransform(op.transform);
            if (op.dirty & QPaintEngine::DirtyPen)
                p.setPen(op.pen);
            if (op.dirty & QPaintEngine::DirtyBrush)
                p.setBrush(op.brush);
            if (op.dirty & QPaintEngine::DirtyFont)
                p.setFont(op.font);
            if (op.dirty & QPaintEngine::DirtyHints) {
                p.setRenderHints(p.renderHints(), false);
                p.setRenderHints(QPainter::RenderHints(op.hints), true);
            }
            if (op.dirty & QPaintEngine::DirtyOpacity)
                p.setOpacity(op.opacity);
            if (op.dirty & QPaintEngine::DirtyClipRegion)
                p.setClipRegion(op.clipRegion, Qt::ClipOperation(op.clipOperation));
            if (op.dirty & QPaintEngine::DirtyClipPath)
                p.setClipPath(op.path, Qt::ClipOperation(op.clipOperation));
            if (op.dirty & QPaintEngine::DirtyClipEnabled)
                p.setClipping(op.clipEnabled);
            break;
        case PaintOp::Rects: p.drawRects(op.rects.data(), int(op.rects.size())); break;
        case PaintOp::Lines: p.drawLines(op.lines.data(), int(op.lines.size())); break;
        case PaintOp::Polygon:
            switch (op.polygonMode) {
            case QPaintEngine::PolylineMode: p.drawPolyline(op.polygon); break;
            case QPaintEngine::ConvexMode: p.drawConvexPolygon(op.polygon); break;
            case QPaintEngine::WindingMode: p.drawPolygon(op.polygon, Qt::WindingFill); break;
            default: p.drawPolygon(op.polygon); break;
            }
            break;
        case PaintOp::Path: p.drawPath(op.path); break;
        case PaintOp::Ellipse: p.drawEllipse(op.rects[0]); break;
        case PaintOp::Points: p.drawPoints(op.polygon); break;
        case PaintOp::Pixmap: p.drawPixmap(op.rects[0], pixmap(op.picture), op.rects[1]); break;
        case PaintOp::Image: p.drawImage(op.rects[0], op.image, op.rects[1]); break;
        case PaintOp::Text: p.drawText(op.point, op.text); break;
        }
    }
}

// ---------------------------------------------------------------- files

// Each structure is written and read by one list of its fields.
template <class T> static void streamOut(QDataStream &s, const T &v) { s << v; }
template <class T> static void streamIn(QDataStream &s, T &v) { s >> v; }
static void streamOut(QDataStream &s, const PaintOp &v);
static void streamIn(QDataStream &s, PaintOp &v);
static void streamOut(QDataStream &s, const SceneNode &v);
static void streamIn(QDataStream &s, SceneNode &v);
static void streamOut(QDataStream &s, const SceneMenuItem &v);
static void streamIn(QDataStream &s, SceneMenuItem &v);
static void streamOut(QDataStream &s, const SceneMenu &v);
static void streamIn(QDataStream &s, SceneMenu &v);
static void streamOut(QDataStream &s, const GroupStates &v);
static void streamOut(QDataStream &s, const ColourChange &v) { s << v.group << v.role << v.colour; }
static void streamIn(QDataStream &s, ColourChange &v) { s >> v.group >> v.role >> v.colour; }
static void streamIn(QDataStream &s, GroupStates &v);

template <class T> static void streamOut(QDataStream &s, const std::vector<T> &v)
{
    s << qint32(v.size());
    for (const T &x : v)
        streamOut(s, x);
}
template <class T> static void streamIn(QDataStream &s, std::vector<T> &v)
{
    qint32 n = 0;
    s >> n;
    v.assign(std::size_t(qMax(0, n)), T());
    for (T &x : v)
        streamIn(s, x);
}

namespace {
struct Out {
    QDataStream &s;
    template <class T> const Out &operator()(const T &v) const
    {
        streamOut(s, v);
        return *this;
    }
};
struct In {
    QDataStream &s;
    template <class T> const In &operator()(T &v) const
    {
        streamIn(s, v);
        return *this;
    }
};

template <class O, class F> void fieldsOf(O &o, const F &f)
{
    f(o.kind);
    switch (o.kind) {
    case PaintOp::State: {
        f(o.dirty);
        const int d = o.dirty;
        if (d & QPaintEngine::DirtyTransform)
            f(o.transform);
        if (d & QPaintEngine::DirtyPen)
            f(o.pen);
        if (d & QPaintEngine::DirtyBrush)
            f(o.brush);
        if (d & QPaintEngine::DirtyFont)
            f(o.font);
        if (d & QPaintEngine::DirtyHints)
            f(o.hints);
        if (d & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath))
            f(o.clipOperation)(o.clipRegion)(o.path);
        if (d & QPaintEngine::DirtyClipEnabled)
            f(o.clipEnabled);
        if (d & QPaintEngine::DirtyOpacity)
            f(o.opacity);
        break;
    }
    case PaintOp::Rects:
    case PaintOp::Ellipse: f(o.rects); break;
    case PaintOp::Lines: f(o.lines); break;
    case PaintOp::Polygon:
    case PaintOp::Points: f(o.polygon)(o.polygonMode); break;
    case PaintOp::Path: f(o.path); break;
    case PaintOp::Pixmap: f(o.rects)(o.picture); break;
    case PaintOp::Image: f(o.rects)(o.image); break;
    case PaintOp::Text: f(o.point)(o.text); break;
    }
}
template <class N, class F> void nodeFields(N &n, const F &f)
{
    f(n.kind)(n.parent)(n.name)(n.index)(n.geometry)(n.hidden)(n.disabled)(n.mouseTransparent)(n.focusPolicy)(n.hasFont);
    if (n.hasFont)
        f(n.font);
    f(n.colours)(n.text)(n.line)(n.alignment)(n.flags)(n.items)(n.separators)(n.current)(n.picture)(n.iconSize)(n.frameShape);
    f(n.frameShadow)(n.ops)(n.pages)(n.scrollMax)(n.scrollPage)(n.scrollStep)(n.rows);
}
template <class S, class F> void sceneFields(S &c, const F &f)
{
    f(c.title)(c.size)(c.position)(c.windowFlags)(c.contentSize)(c.contentOps)(c.contentColours);
    f(c.menus)(c.nodes)(c.tabOrder)(c.database)(c.pictures)(c.whiteTransparent);
}
} // namespace

static void streamOut(QDataStream &s, const PaintOp &v) { fieldsOf(v, Out{s}); }
static void streamIn(QDataStream &s, PaintOp &v) { fieldsOf(v, In{s}); }
static void streamOut(QDataStream &s, const SceneNode &v) { nodeFields(v, Out{s}); }
static void streamIn(QDataStream &s, SceneNode &v) { nodeFields(v, In{s}); }
static void streamOut(QDataStream &s, const SceneMenuItem &v) { Out{s}(v.text)(v.separator)(v.shortcut); }
static void streamIn(QDataStream &s, SceneMenuItem &v) { In{s}(v.text)(v.separator)(v.shortcut); }
static void streamOut(QDataStream &s, const SceneMenu &v) { Out{s}(v.title)(v.items); }
static void streamIn(QDataStream &s, SceneMenu &v) { In{s}(v.title)(v.items); }
static void streamOut(QDataStream &s, const GroupStates &v) { Out{s}(v.nodes)(v.groups); }
static void streamIn(QDataStream &s, GroupStates &v) { In{s}(v.nodes)(v.groups); }

namespace {
QByteArray bytesOf(const SceneNode &n)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    streamOut(s, n);
    return bytes;
}
} // namespace

namespace {
template <class F> bool withStream(const QString &path, QIODevice::OpenMode mode, const F &f)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_6_4);
    f(s);
    return s.status() == QDataStream::Ok;
}
} // namespace

bool SaveScene(const Scene &scene, const QString &path)
{
    return withStream(path, QIODevice::WriteOnly, [&](QDataStream &s) {
        sceneFields(scene, Out{s});
        streamOut(s, scene.groups);
    });
}

bool LoadScene(Scene &scene, const QString &path, bool withGroups)
{
    return withStream(path, QIODevice::ReadOnly, [&](QDataStream &s) {
        sceneFields(scene, In{s});
        if (withGroups)
            streamIn(s, scene.groups);
    });
}

/*
 * Reads the database's lines, replays recorded painting onto a QPainter, and writes and reads
 * scenes with QDataStream. Each structure has one field list, run either with Out to write or with
 * In to read, so the two orders stay identical. Vectors go as a qint32 count followed by their
 * elements, and a paint operation stores only the fields its kind and dirty bits use. Scene files
 * use a fixed stream version and put the group states last, so a load can stop before them.
 */
#include "bench/scene.h"

#include <QDataStream>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>

// ---------------------------------------------------------------- database

QStringList ReadLines(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty list, not an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(u'\r');
    // With the CRs removed, CRLF and LF files split alike; a final newline leaves a trailing empty
    // line, so "a\r\nb\n" gives "a", "b", "".
    return text.split(u'\n');
}

// ---------------------------------------------------------------- replay

void ReplayOps(QPainter &p, const PaintOps &ops, const std::function<QPixmap(int)> &pixmap)
{
    for (const PaintOp &op : ops) {
        switch (op.kind) {
        case PaintOp::State:
            // Only the parts whose dirty bit is set change; the rest of the painter's state stays
            // as earlier operations left it.
            if (op.dirty & QPaintEngine::DirtyTransform)
                p.setTransform(op.transform);
            if (op.dirty & QPaintEngine::DirtyPen)
                p.setPen(op.pen);
            if (op.dirty & QPaintEngine::DirtyBrush)
                p.setBrush(op.brush);
            if (op.dirty & QPaintEngine::DirtyFont)
                p.setFont(op.font);
            if (op.dirty & QPaintEngine::DirtyHints) {
                // Clearing every hint before setting the recorded ones makes the hints exactly
                // op.hints, instead of adding them to those already on.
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
            // Any other mode, such as odd-even, takes drawPolygon's default odd-even fill.
            default: p.drawPolygon(op.polygon); break;
            }
            break;
        case PaintOp::Path: p.drawPath(op.path); break;
        case PaintOp::Ellipse: p.drawEllipse(op.rects[0]); break;
        case PaintOp::Points: p.drawPoints(op.polygon); break;
        // The source rectangle rects[1] of the picture that the callback returns for op.picture is
        // drawn into the target rectangle rects[0].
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
// These are declared before the vector templates and before Out and In, so the calls inside them
// find these overloads for the scene's structures.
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
    // A negative count, as a damaged file might give, reads as zero; the elements are
    // default-built and then each is read over in place.
    v.assign(std::size_t(qMax(0, n)), T());
    for (T &x : v)
        streamIn(s, x);
}

namespace {
struct Out {
    QDataStream &s;
    // Returning itself lets fields chain, as in f(a)(b)(c), in the order they are written.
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
    // The kind goes first: when reading, it is filled before the switch, so the switch picks the
    // stored kind's fields; dirty is read before d for the same reason.
    f(o.kind);
    switch (o.kind) {
    case PaintOp::State: {
        // With dirty = DirtyPen | DirtyBrush, the operation holds kind, dirty, pen and brush, and
        // nothing more.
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
        // Either clip bit stores the operation, the region and the path together.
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
    // hasFont comes before the font, so a reader knows whether a font follows.
    f(n.kind)(n.parent)(n.name)(n.index)(n.geometry)(n.hidden)(n.disabled)(n.mouseTransparent)(n.focusPolicy)(n.hasFont);
    if (n.hasFont)
        f(n.font);
    f(n.colours)(n.text)(n.line)(n.alignment)(n.flags)(n.items)(n.separators)(n.current)(n.picture)(n.iconSize)(n.frameShape);
    f(n.frameShadow)(n.ops)(n.pages)(n.scrollMax)(n.scrollPage)(n.scrollStep)(n.rows);
}
template <class S, class F> void sceneFields(S &c, const F &f)
{
    f(c.title)(c.size)(c.position)(c.windowFlags)(c.contentSize)(c.contentOps)(c.contentColours);
    f(c.menus)(c.nodes)(c.tabOrder)(c.database)(c.pictureFolder)(c.pictures)(c.whiteTransparent);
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

// Nodes can thus be compared by their bytes rather than field by field.
QByteArray SceneNodeBytes(const SceneNode &n)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    streamOut(s, n);
    return bytes;
}

namespace {
template <class F> bool withStream(const QString &path, QIODevice::OpenMode mode, const F &f)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    QDataStream s(&file);
    // A fixed stream version keeps the byte layout of Qt types the same, whichever Qt build writes
    // or reads the file.
    s.setVersion(QDataStream::Qt_6_4);
    f(s);
    // Failure is judged after the whole pass, so a short or failed read returns false with the
    // structure possibly only partly filled.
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
        // Without groups, the rest of the file is left unread and scene.groups keeps what it
        // already held.
        if (withGroups)
            streamIn(s, scene.groups);
    });
}

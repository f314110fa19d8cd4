/*
 * Rebuilds the program's main window from a captured Scene using stock Qt widgets only.
 * PlainWindow's constructor walks the scene's nodes in order, making each widget through make
 * under its parent node's widget and filling its text from a database line or the node itself. It
 * also wires the first tab bar to show one page at a time. Drawing and List replay recorded paint
 * operations, fetching pictures through PlainPicture's shared cache. showGroup swaps per-group
 * states into the same widgets, keeping what the user typed. The Scene must outlive every widget
 * built from it, since they hold references into it.
 */
#include "bench/baseline.h"

#include <QAbstractScrollArea>
#include <QBitmap>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace {

// A widget that paints what the program's painted widget painted.
class Drawing : public QWidget {
public:
    // The scene and operations are held by reference and pointer, so both must outlive the widget.
    Drawing(const Scene &scene, const PaintOps *ops, QWidget *parent) : QWidget(parent), m_scene(scene), m_ops(ops) {}
    // Points the widget at another group's operations and schedules a repaint with them.
    void setOps(const PaintOps *ops)
    {
        m_ops = ops;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Picture indices in the operations resolve through the shared cache; an out-of-range
        // index yields a null pixmap.
        ReplayOps(p, *m_ops, [this](int i) { return PlainPicture(m_scene, i); });
    }

private:
    const Scene &m_scene;
    const PaintOps *m_ops;
};

// A list: its rows, and the drawing of those it shows.
class List : public QAbstractScrollArea {
public:
    // Frame, scroll bar policy, range, page step and single step all come from the captured node.
    List(const Scene &scene, const SceneNode &n, QWidget *parent)
        : QAbstractScrollArea(parent), m_scene(scene), m_ops(&n.ops), m_rows(n.rows)
    {
        setFrameShape(QFrame::Shape(n.frameShape));
        setFrameShadow(QFrame::Shadow(n.frameShadow));
        if (n.flags & SceneNode::AlwaysScroll)
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalScrollBar()->setRange(0, n.scrollMax);
        verticalScrollBar()->setPageStep(n.scrollPage);
        verticalScrollBar()->setSingleStep(n.scrollStep);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A scroll area paints its content into the viewport, inside the frame and beside the
        // scroll bar.
        QPainter p(viewport());
        ReplayOps(p, *m_ops, [this](int i) { return PlainPicture(m_scene, i); });
    }

private:
    const Scene &m_scene;
    const PaintOps *m_ops;
    std::vector<QStringList> m_rows;
};

// With no changes the palette is left untouched; otherwise every change is applied to one copy,
// set once.
void setColours(QWidget *w, const Colours &colours)
{
    if (colours.empty())
        return;
    QPalette pal = w->palette();
    for (const ColourChange &c : colours)
        pal.setColor(QPalette::ColorGroup(c.group), QPalette::ColorRole(c.role), c.colour);
    w->setPalette(pal);
}

// Makes the widget for a node's kind, given its text; a kind not listed gives null.
QWidget *make(const Scene &scene, const SceneNode &n, const QString &text, QWidget *parent)
{
    switch (n.kind) {
    case SceneNode::Container: return new QWidget(parent);
    case SceneNode::Drawing: return new Drawing(scene, &n.ops, parent);
    case SceneNode::Label: {
        auto *l = new QLabel(parent);
        // For labels the node's current field carries the text format.
        l->setTextFormat(Qt::TextFormat(n.current));
        l->setAlignment(Qt::Alignment(n.alignment));
        l->setWordWrap(n.flags & SceneNode::WordWrap);
        l->setText(text);
        return l;
    }
    case SceneNode::LineEdit: {
        auto *e = new QLineEdit(text, parent);
        e->setAlignment(Qt::Alignment(n.alignment));
        e->setReadOnly(n.flags & SceneNode::ReadOnly);
        e->setFrame(!(n.flags & SceneNode::NoFrame));
        if (n.flags & SceneNode::Password)
            e->setEchoMode(QLineEdit::Password);
        return e;
    }
    case SceneNode::ComboBox: {
        auto *c = new QComboBox(parent);
        c->addItems(n.items);
        // Each separator replaces the item at its index, so the item count and later indices stay
        // as captured.
        for (int s : n.separators) {
            c->removeItem(s);
            c->insertSeparator(s);
        }
        // Chosen after the separators, so the captured index points at the same row.
        c->setCurrentIndex(n.current);
        return c;
    }
    case SceneNode::GroupBox: {
        auto *g = new QGroupBox(n.text, parent);
        g->setFlat(n.flags & SceneNode::Flat);
        return g;
    }
    case SceneNode::ToolButton: {
        auto *b = new QToolButton(parent);
        b->setText(n.text);
        // For tool buttons current carries the button style; a picture index below zero means no
        // icon.
        b->setToolButtonStyle(Qt::ToolButtonStyle(n.current));
        b->setAutoRaise(n.flags & SceneNode::AutoRaise);
        if (n.picture >= 0) {
            b->setIcon(QIcon(PlainPicture(scene, n.picture)));
            b->setIconSize(n.iconSize);
        }
        return b;
    }
    case SceneNode::TabBar: {
        auto *t = new QTabBar(parent);
        t->setDrawBase(n.flags & SceneNode::DrawBase);
        t->setExpanding(n.flags & SceneNode::Expanding);
        if (n.flags & SceneNode::NoFocus)
            t->setFocusPolicy(Qt::NoFocus);
        for (const QString &caption : n.items)
            t->addTab(caption);
        t->setCurrentIndex(n.current);
        return t;
    }
    case SceneNode::Frame: {
        auto *f = new QFrame(parent);
        f->setFrameShape(QFrame::Shape(n.frameShape));
        f->setFrameShadow(QFrame::Shadow(n.frameShadow));
        return f;
    }
    case SceneNode::List: return new List(scene, n, parent);
    }
    return nullptr;
}

} // namespace

// Decoded pictures live in one cache shared by every scene, indexed by picture number and grown to
// the scene's picture count.
QPixmap PlainPicture(const Scene &scene, int index)
{
    static std::vector<QPixmap> cache;
    if (index < 0 || index >= scene.pictures.size())
        return QPixmap();
    if (cache.size() < std::size_t(scene.pictures.size()))
        cache.resize(std::size_t(scene.pictures.size()));
    QPixmap &slot = cache[std::size_t(index)];
    // A null slot means not decoded yet; a file that fails to decode stays null and is read again
    // on the next call.
    if (slot.isNull()) {
        // As the program decodes its picture files: by their content, white masked out
        // where it shows what lies beneath.
        QImageReader reader(QDir(scene.pictureFolder).filePath(scene.pictures[index]));
        reader.setDecideFormatFromContent(true);
        slot = QPixmap::fromImage(reader.read());
        if (scene.whiteTransparent[index] && !slot.isNull())
            slot.setMask(slot.createMaskFromColor(QColor(Qt::white), Qt::MaskInColor));
    }
    return slot;
}

PlainWindow::PlainWindow(const Scene &scene) : m_scene(scene)
{
    // The database is read once; a node with a line number shows that line, and a number past the
    // end gives an empty text.
    lines = ReadLines(scene.database);
    setWindowTitle(scene.title);
    for (const SceneMenu &m : scene.menus) {
        QMenu *menu = menuBar()->addMenu(m.title);
        for (const SceneMenuItem &item : m.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(item.text);
            a->setShortcut(item.shortcut);
            // Triggering an item does nothing; the menus carry only titles, texts, shortcuts and
            // separators.
            connect(a, &QAction::triggered, a, [] {});
        }
    }
    // Without recorded content operations the central area is a blank widget of the captured size.
    QWidget *content = scene.contentOps.empty() ? new QWidget(this) : new Drawing(scene, &scene.contentOps, this);
    content->setFixedSize(scene.contentSize);
    setColours(content, scene.contentColours);
    setCentralWidget(content);
    setWindowFlags(Qt::WindowFlags(scene.windowFlags));
    setFixedSize(scene.size);
    move(scene.position);

    m_widgets.reserve(scene.nodes.size());
    for (const SceneNode &n : scene.nodes) {
        // A parent index must name an earlier node, since only those are in m_widgets yet; below
        // zero means the central content.
        QWidget *parent = n.parent < 0 ? content : m_widgets[std::size_t(n.parent)];
        QWidget *w = make(scene, n, n.line >= 0 ? lines.value(n.line) : n.text, parent);
        w->setGeometry(n.geometry);
        if (n.hasFont)
            w->setFont(n.font);
        setColours(w, n.colours);
        if (n.mouseTransparent)
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Set only when it differs from the new widget's default policy.
        if (w->focusPolicy() != n.focusPolicy)
            w->setFocusPolicy(Qt::FocusPolicy(n.focusPolicy));
        if (n.disabled)
            w->setEnabled(false);
        if (n.hidden)
            w->hide();
        // A repeated name and index keeps the first widget, as emplace does not replace.
        if (!n.name.isEmpty())
            m_byName.emplace(std::make_pair(n.name, n.index), w);
        // Only the first tab bar drives pages, and its page nodes must come before it in the
        // scene.
        if (n.kind == SceneNode::TabBar && !m_tabs) {
            m_tabs = static_cast<QTabBar *>(w);
            for (int page : n.pages)
                m_pages.push_back(m_widgets[std::size_t(page)]);
        }
        m_widgets.push_back(w);
    }
    // Chains the captured tab order pair by pair; fewer than two entries leave Qt's own order.
    for (std::size_t i = 1; i < scene.tabOrder.size(); ++i)
        setTabOrder(m_widgets[std::size_t(scene.tabOrder[i - 1])], m_widgets[std::size_t(scene.tabOrder[i])]);
    if (m_tabs)
        connect(m_tabs, &QTabBar::currentChanged, this, [this](int page) {
            // Shows only the page whose position matches the chosen tab.
            for (std::size_t i = 0; i < m_pages.size(); ++i)
                m_pages[i]->setVisible(int(i) == page);
        });
}

QWidget *PlainWindow::widget(const QString &name, int index) const
{
    // Null when no node had that name and index.
    const auto it = m_byName.find({name, index});
    return it == m_byName.end() ? nullptr : it->second;
}

void PlainWindow::showPage(int page)
{
    // Without a tab bar nothing happens; otherwise the tab bar's change signal switches the
    // visible page, and choosing the current page again changes nothing.
    if (m_tabs)
        m_tabs->setCurrentIndex(page);
}

void PlainWindow::showGroup(int g)
{
    // Groups count from 1 and must lie within the scene's groups; each group holds one node state
    // per entry of states.nodes, in that order.
    const GroupStates &states = m_scene.groups;
    // Sized on the first switch: one entry per group and varying node, none kept yet.
    if (m_kept.empty())
        m_kept.assign(states.groups.size(), std::vector<Kept>(states.nodes.size()));
    // Keep what the user may have changed in the group that goes.
    std::vector<Kept> &going = m_kept[std::size_t(m_shownGroup - 1)];
    for (std::size_t i = 0; i < states.nodes.size(); ++i) {
        QWidget *w = m_widgets[std::size_t(states.nodes[i])];
        // Only line edits and combo boxes keep a value; other widgets leave their entry as it was.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            going[i] = {e->text(), -1, true};
        else if (auto *c = qobject_cast<QComboBox *>(w))
            going[i] = {QString(), c->currentIndex(), true};
    }
    m_shownGroup = g;
    const std::vector<Kept> &kept = m_kept[std::size_t(g - 1)];
    const std::vector<SceneNode> &shown = states.groups[std::size_t(g - 1)];
    // Example: a score typed in group 1, then groups 2 and 1 shown, brings the typed score back
    // instead of the scene's text.
    for (std::size_t i = 0; i < states.nodes.size(); ++i) {
        QWidget *w = m_widgets[std::size_t(states.nodes[i])];
        const SceneNode &n = shown[i];
        switch (n.kind) {
        // The casts take each widget to be of the kind the group's node names.
        case SceneNode::Label: static_cast<QLabel *>(w)->setText(n.text); break;
        case SceneNode::LineEdit: static_cast<QLineEdit *>(w)->setText(kept[i].kept ? kept[i].text : n.text); break;
        case SceneNode::ComboBox: {
            auto *c = static_cast<QComboBox *>(w);
            // Refilled with the group's items before the row is chosen, so a kept row indexes the
            // new list.
            c->clear();
            c->addItems(n.items);
            c->setCurrentIndex(kept[i].kept ? kept[i].row : n.current);
            break;
        }
        case SceneNode::Drawing: static_cast<Drawing *>(w)->setOps(&n.ops); break;
        default: break;
        }
    }
}

/*
 * Makes and runs a window. createControl registers each control through addControl, in both the
 * creation-order list and the name-and-index map, and applyWindowProperties fixes the size and
 * frame flags. build then links the tab order and raises the Open events. Show places the window
 * once and puts the keyboard on the default button, and ShowModal runs a local event loop that
 * closeEvent quits once Event_CancelClose allows the close. Return and Escape push the default or
 * cancel button.
 */
#include "framework/window.h"
#include "framework/propertykeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <map>

namespace fw {

namespace {
// The content area: draws the window's backdrop picture under the controls.
class ContentWidget : public QWidget {
public:
    ContentWidget(Window *w) : QWidget(w), m_window(w) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Drawn unscaled at the top-left corner; with no picture, only the background fill shows,
        // when HasBackColor turned it on.
        if (Picture p = m_window->Backdrop()) {
            QPainter painter(this);
            painter.drawPixmap(0, 0, *p);
        }
    }

private:
    Window *m_window;
};
} // namespace

Window::Window(QWidget *parent) : QMainWindow(parent)
{
    m_content = new ContentWidget(this);
    m_content->setAutoFillBackground(false);
    setCentralWidget(m_content);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Window::setBackdrop(Picture p)
{
    m_backdrop = std::move(p);
    m_content->update();
}

Window::~Window()
{
    // The widgets go first: while one is destroyed it may still lose the focus and
    // call its control's handlers, so the controls must outlive every widget.
    delete m_content;
    m_content = nullptr;
    for (Control *c : m_order)
        delete c;
}

void Window::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    applyTabOrder();
    // Set before the Open events, so applyWindowProperties called from an Open handler with
    // Visible shows the window at once instead of waiting.
    m_built = true;
    // Open events: the controls in creation order, then the window.
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        // Indexed rather than iterated: an Open handler that creates a control grows m_order, and
        // since size is read on each pass, that control gets its Open too.
        Control *c = m_order[i];
        if (c->events.Open)
            c->events.Open();
    }
    Event_Open();
    // Shown once, whole: never while its controls are still being made.
    if (m_showWhenBuilt && !isVisible() && !m_closed)
        Show();
}

// Keyboard focus follows the tab indexes of the controls that take it, within each
// page (or window), creation order breaking ties.
void Window::applyTabOrder()
{
    std::map<QWidget *, std::vector<std::pair<int, QWidget *>>> chains;
    int n = 0;
    for (Control *c : m_order) {
        QWidget *w = c->widget();
        if (!w || w->focusPolicy() == Qt::NoFocus || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget *page = w->parentWidget();
        // Climbs to the ancestor that sits directly on the content area, or to the content area
        // itself; controls under the same such ancestor share one chain.
        while (page && page->parentWidget() != m_content && page != m_content)
            page = page->parentWidget();
        // Key example: TabIndex 1 on the fifth focusable control (n 4) gives 10004, which sorts
        // after TabIndex 0 on the eighth (n 7), whose key is 7; n breaks ties in creation order
        // while it stays under 10000.
        chains[page].push_back({c->TabIndex() * 10000 + n++, w});
    }
    for (auto &[page, chain] : chains) {
        std::stable_sort(chain.begin(), chain.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
    }
}

void Window::addControl(Control *c, const QString &name)
{
    c->Name = name;
    // emplace keeps an existing entry: a second control with the same name and index goes into
    // m_order, but control() still finds the first.
    m_byName.emplace(std::make_pair(name, c->Index()), c);
    m_order.push_back(c);
    // Raising each new widget makes creation order the stacking order, with the last on top.
    if (QWidget *w = c->widget())
        w->raise();
}

Control *Window::control(const QString &name, int32_t index) const
{
    const auto it = m_byName.find(std::make_pair(name, index));
    return it == m_byName.end() ? nullptr : it->second;
}

void Window::setControlPicture(Control *c, Picture p)
{
    if (auto *canvas = dynamic_cast<Canvas *>(c))
        canvas->setBackdrop(p);
    else if (auto *button = dynamic_cast<BevelButton *>(c))
        button->setIcon(p);
}

QWidget *Window::containerFromProperties(const PropertySet &props) const
{
    int page = 0;
    QString parentName;
    for (const Prop &p : props) {
        if (keyIs(p.key, "TabPanelIndex"))
            page = asInt(p.value);
        else if (keyIs(p.key, "InitialParent"))
            parentName = asString(p.value);
    }
    return containerFor(initialParent(parentName), page);
}

Control *Window::initialParent(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const int dollar = name.indexOf(u'$');
    // "Name$index" splits at the first dollar sign: "List$3" looks up List with index 3.
    Control *c = dollar < 0 ? control(name) : control(name.left(dollar), name.mid(dollar + 1).toInt());
    // A tab panel is not a container by itself: returning none lets containerFor choose its page
    // from TabPanelIndex.
    return dynamic_cast<TabPanel *>(c) ? nullptr : c;
}

QWidget *Window::containerFor(const Control *parent, int tabPanelIndex) const
{
    if (parent && parent->widget())
        return parent->widget();
    // Pages count from 1 here and from 0 in the panel: TabPanelIndex 2 takes page(1) of the first
    // tab panel, in creation order, that has it.
    if (tabPanelIndex > 0) {
        for (Control *c : m_order)
            if (auto *panel = dynamic_cast<TabPanel *>(c))
                if (QWidget *page = panel->page(tabPanelIndex - 1))
                    return page;
    }
    return m_content;
}

void Window::applyWindowProperties(const PropertySet &set)
{
    reportPropertySet(*this, QString(), std::nullopt, set);
    int width = m_content->width(), height = m_content->height();
    bool closeButton = true, minimize = true, maximize = true, visible = false;
    for (const Prop &p : set) {
        const char *k = p.key;
        if (!std::strcmp(k, "Width")) width = asInt(p.value);
        else if (!std::strcmp(k, "Height")) height = asInt(p.value);
        else if (!std::strcmp(k, "Title")) setTitle(asString(p.value));
        else if (!std::strcmp(k, "CloseButton")) closeButton = asBool(p.value);
        else if (!std::strcmp(k, "MinimizeButton")) minimize = asBool(p.value);
        else if (!std::strcmp(k, "MaximizeButton")) maximize = asBool(p.value);
        else if (!std::strcmp(k, "Placement")) m_placement = asInt(p.value);
        else if (!std::strcmp(k, "Frame")) m_frame = asInt(p.value);
        else if (!std::strcmp(k, "Visible")) visible = asBool(p.value);
        else if (!std::strcmp(k, "HasBackColor") && asBool(p.value)) m_content->setAutoFillBackground(true);
        else if (!std::strcmp(k, "BackColor")) {
            QPalette pal = m_content->palette();
            pal.setColor(QPalette::Window, asColor(p.value));
            m_content->setPalette(pal);
        }
    }
    // Every window of the program has a fixed content size.
    m_content->setFixedSize(width, height);

    // Frames: 0 document window, 1 movable dialog, 2 dialog without title bar,
    // 3 floating, 8 movable modal dialog.
    Qt::WindowFlags flags = Qt::Window;
    if (m_frame == 2) {
        // Frame 2 is a bare splash window, with no title bar and none of the buttons.
        flags = Qt::SplashScreen | Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_frame != 0)
            flags |= Qt::Dialog;
        if (closeButton)
            flags |= Qt::WindowCloseButtonHint;
        if (minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Changing the flags of a shown window hides it, so a Visible set shows it again below.
    setWindowFlags(flags);
    adjustSize();
    // The window is fixed at its size hint, which holds the fixed content area plus any menu bar.
    setFixedSize(sizeHint());
    if (visible && m_built)
        Show();
    else if (visible)
        m_showWhenBuilt = true;
}

void Window::placeCentred()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The window's centre goes to the centre of the primary screen's area left free by panels
        // and docks; with no screen, the window stays put.
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
}

void Window::setTitle(const QString &title)
{
    m_title = title;
    // The desktop puts the program's name in a title left empty; a zero-width space
    // keeps the title bar empty, as the window asks.
    setWindowTitle(title.isEmpty() ? QStringLiteral("\u200B") : title);
}

PushButton *Window::buttonWithRole(bool isDefault) const
{
    for (Control *c : m_order)
        if (auto *b = dynamic_cast<PushButton *>(c))
            if ((isDefault ? b->Default() : b->Cancel()) && b->Visible() && b->Enabled())
                return b;
    return nullptr;
}

int Window::Left() const { return geometry().left(); }
int Window::Top() const { return geometry().top(); }

void Window::setLeft(int left)
{
    m_placed = true;
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void Window::setTop(int top)
{
    m_placed = true;
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void Window::Show()
{
    // Placement happens only once. A nonzero Placement centres the window on the screen; otherwise
    // a window with a frame other than 0 goes over the active window; otherwise the system places
    // it.
    if (!m_placed && m_placement != 0) {
        adjustSize();
        placeCentred();
        m_placed = true;
    } else if (!m_placed && m_frame != 0) {
        // A small window at its default place: over the window the user works in.
        adjustSize();
        if (QWidget *front = QApplication::activeWindow(); front && front != this)
            move(front->geometry().center() - QPoint(width() / 2, height() / 2));
        m_placed = true;
    }
    m_closed = false;
    // The keyboard starts on the default button (never on a button that would throw
    // the user's work away), unless a text field already has it.
    if (PushButton *b = buttonWithRole(true))
        if (!qobject_cast<QLineEdit *>(focusWidget()))
            b->widget()->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    activateWindow();
}

void Window::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    Show();
    // A window closed or left hidden while being shown returns at once; otherwise the local loop
    // runs until closeEvent quits it.
    if (m_closed || !isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
}

bool Window::Close()
{
    return close();
}

void Window::closeEvent(QCloseEvent *event)
{
    // A close asked for from inside Event_CancelClose is refused, so that handler never runs twice
    // over.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const bool refuse = Event_CancelClose(false);
    m_closing = false;
    if (refuse) {
        event->ignore();
        return;
    }
    event->accept();
    m_closed = true;
    for (Control *c : m_order)
        c->windowClosed();
    Event_Close();
    if (m_modalLoop)
        m_modalLoop->quit();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isEscape = event->key() == Qt::Key_Escape;
    // The keypad modifier is masked out so that keypad Enter counts; any other modifier, as in
    // Shift+Return, lets the key pass on.
    if ((isReturn || isEscape) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (PushButton *b = buttonWithRole(isReturn)) {
            b->push();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Window::mousePressEvent(QMouseEvent *event)
{
    // Event_MouseDown gets coordinates relative to the content area, below any menu bar; a true
    // result from it consumes the press.
    const QPoint p = m_content->mapFrom(this, event->position().toPoint());
    if (!Event_MouseDown(p.x(), p.y()))
        QMainWindow::mousePressEvent(event);
}

} // namespace fw

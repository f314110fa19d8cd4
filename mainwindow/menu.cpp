/*
 * Keeps the menu bar as a tree of items: the bar owns its titles, and each title owns its items.
 * Update resets every item's enabling from AutoEnable, then runs the application's and the
 * window's enabling callbacks. Choose runs that update, then the window's handler, the
 * application's handler or the Quit fallback. install mirrors the tree into a Qt menu bar: each
 * action's trigger goes through Choose, and an event filter lets the shortcuts of enabled items
 * beat a line edit's own keys. Menu() holds the single bar, made on first use, and NewMenuBar
 * replaces it.
 */
#include "mainwindow/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

MenuItem::MenuItem(MenuItemKind kind, const QString &name, bool autoEnable, const QString &text,
                   const QString &shortcut)
    : Name(name), AutoEnable(autoEnable), m_kind(kind), m_text(text), m_shortcut(shortcut)
{
}

MenuItem::~MenuItem() = default;

void MenuItem::setText(const QString &t)
{
    // When the item is installed, the Qt action gets the new caption too, so a caption set during
    // an enabling event shows in the bar.
    m_text = t;
    if (m_action)
        m_action->setText(t);
}

void MenuItem::setEnabled(bool e)
{
    // Only stores the flag. The Qt action follows it only while its menu is shown; install's
    // aboutToShow handles that.
    m_enabled = e;
}

void MenuItem::Append(MenuItem *child)
{
    // Takes ownership of the pointer. Names are not checked, so a duplicate name is simply added.
    m_children.emplace_back(child);
}

MenuItem *MenuItem::Child(const QString &name) const
{
    // Searches direct children only and returns the first with the name, or nullptr when none has
    // it.
    for (const auto &c : m_children)
        if (c->Name == name)
            return c.get();
    return nullptr;
}

void MenuItem::setAction(QAction *a)
{
    m_action = a;
}

MenuBarClass::MenuBarClass() : MenuItem(MenuItemKind::Title, QStringLiteral("Menu"), false, QString(), QString())
{
    // File is built before Edit. install adds the Qt menus in the order of the children, so this
    // order is the order on the bar.
    Untitled1();
    Untitled2();
}

namespace {
struct Row {
    MenuItemKind kind;
    const char *name;
    bool autoEnable;
    const char *text;
    const char *shortcut;
};

void build(MenuBarClass &bar, const char *title, const char *titleText, std::initializer_list<Row> rows)
{
    bar.Append(new MenuItem(MenuItemKind::Title, QString::fromUtf8(title), false, QString::fromUtf8(titleText), QString()));
    // Looks the title up again by name to get the pointer the bar now owns.
    MenuItem *menu = bar.Child(QString::fromUtf8(title));
    for (const Row &r : rows)
        menu->Append(new MenuItem(r.kind, QString::fromUtf8(r.name), r.autoEnable, QString::fromUtf8(r.text),
                                  QString::fromUtf8(r.shortcut)));
}
} // namespace

// The File menu.
void MenuBarClass::Untitled1()
{
    // The shortcuts are written with Cmd and turned into Ctrl by install. Of these items, only
    // MakeDonation and FileQuit enable themselves; the rest stay disabled unless an enabling
    // callback enables them.
    build(*this, "MenuArchivio", "Archivio",
          {{MenuItemKind::Item, "SaveDatabase", false, "Registra Database Risultati", "Cmd+S"},
           {MenuItemKind::Separator, "UntitledMenu4", false, "-", ""},
           {MenuItemKind::Item, "OpzioniAggiornaOnline", false, "Aggiornamento Online ...", "Cmd+U"},
           {MenuItemKind::Item, "SetTimezone", false, "Imposta Fuso Orario...", "Cmd+T"},
           {MenuItemKind::Item, "SetProxy", false, "Impostazioni Proxy...", "Cmd+P"},
           {MenuItemKind::Separator, "UntitledMenu3", false, "-", ""},
           {MenuItemKind::Item, "GotoSite", false, "Vai al sito di Quarzola...", "Cmd+G"},
           {MenuItemKind::Item, "MakeDonation", true, "Fai una donazione...", "Cmd+D"},
           {MenuItemKind::Separator, "UntitledMenu2", false, "-", ""},
           {MenuItemKind::Quit, "FileQuit", true, "Esci", "Cmd+Q"}});
}

// The Edit menu; without an application menu, About stands last in it.
void MenuBarClass::Untitled2()
{
    // None of these items enables itself, so each one is usable only when an enabling callback
    // enables it.
    build(*this, "MenuEdit", "Composizione",
          {{MenuItemKind::Item, "EditUndo", false, "Annulla", "Cmd+Z"},
           {MenuItemKind::Separator, "UntitledMenu1", false, "-", ""},
           {MenuItemKind::Item, "EditCut", false, "Taglia", "Cmd+X"},
           {MenuItemKind::Item, "EditCopy", false, "Copia", "Cmd+C"},
           {MenuItemKind::Item, "EditCopiaDati", false, "Copia Dati", "Cmd+Shift+C"},
           {MenuItemKind::Item, "EditPaste", false, "Incolla", "Cmd+V"},
           {MenuItemKind::Item, "EditClear", false, "Cancella", ""},
           {MenuItemKind::Separator, "UntitledMenu0", false, "-", ""},
           {MenuItemKind::AppMenu, "Appleinfosu", false, "Info su Quarzola...", ""}});
}

MenuItem *MenuBarClass::Item(const QString &name) const
{
    // Looks at two levels, titles and their items, in bar order, and returns the first match.
    for (const auto &title : children()) {
        if (title->Name == name)
            return title.get();
        if (MenuItem *c = title->Child(name))
            return c;
    }
    return nullptr;
}

void MenuBarClass::Update()
{
    // Separators are skipped, and titles keep their own flag.
    for (const auto &title : children())
        for (const auto &item : title->children())
            if (item->kind() != MenuItemKind::Separator)
                item->setEnabled(item->AutoEnable);
    // The window's callback runs last, so it can override what the application's callback set.
    if (appEnableMenuItems)
        appEnableMenuItems();
    if (windowEnableMenuItems)
        windowEnableMenuItems();
}

bool MenuBarClass::Choose(const QString &name)
{
    // Updating first makes the decision follow the current state rather than the state when a menu
    // was last opened.
    Update();
    MenuItem *item = Item(name);
    if (!item || !item->Enabled())
        return false;
    // The window's handler wins over the application's. A handler's bool result is ignored: Choose
    // reports true once a handler has run.
    if (auto it = m_windowHandlers.find(name); it != m_windowHandlers.end()) {
        it->second();
        return true;
    }
    if (auto it = m_appHandlers.find(name); it != m_appHandlers.end()) {
        it->second();
        return true;
    }
    // The Quit item quits the Qt application only when no handler is bound to it.
    if (item->kind() == MenuItemKind::Quit) {
        QCoreApplication::quit();
        return true;
    }
    // An item that is enabled but has no handler does nothing and gives false.
    return false;
}

namespace {
// A line edit takes some Ctrl keys for editing before any shortcut sees them (on Linux
// Ctrl+U erases the line). In this program a menu command that is enabled wins: the
// key runs the command and the field keeps its text. Keys of disabled items, such as
// the standard edit items', still edit the field.
class ShortcutClaim : public QObject {
public:
    ShortcutClaim(MenuBarClass *menu, QMenuBar *bar) : QObject(bar), m_menu(menu), m_bar(bar)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShortcutOverride is how a widget claims a key before shortcuts see it. Returning true
        // here keeps the line edit from claiming the key.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Only line edits in the same window as this menu bar are affected.
        if (!edit || edit->window() != m_bar->window())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence keys(key->keyCombination());
        for (const auto &title : m_menu->children())
            for (const auto &item : title->children())
                if (item->action() && !item->action()->shortcut().isEmpty() && item->action()->shortcut() == keys) {
                    m_menu->Update();
                    // For a disabled item the filter steps aside, so the key still edits the
                    // field.
                    if (!item->Enabled())
                        return false;
                    key->ignore(); // not the field's: the shortcut goes to the menu
                    return true;
                }
        return false;
    }

private:
    MenuBarClass *m_menu;
    QMenuBar *m_bar;
};
} // namespace

void MenuBarClass::install(QMenuBar *bar)
{
    // The filter is parented to the QMenuBar, so it is deleted together with it.
    new ShortcutClaim(this, bar);
    for (const auto &title : children()) {
        QMenu *menu = bar->addMenu(title->Text());
        title->setAction(menu->menuAction());
        for (const auto &item : title->children()) {
            if (item->kind() == MenuItemKind::Separator) {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(item->Text());
            QString keys = item->KeyboardShortcut();
            // For example, Cmd+S becomes Ctrl+S. An empty shortcut, such as EditClear's, is left
            // unset.
            keys.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
            if (!keys.isEmpty())
                a->setShortcut(QKeySequence(keys));
            // WindowShortcut makes each shortcut fire only while this window is active.
            a->setShortcutContext(Qt::WindowShortcut);
            const QString name = item->Name;
            // The lambda captures the item's name, not a pointer, so Choose finds the item when
            // the action fires.
            QObject::connect(a, &QAction::triggered, a, [this, name] { Choose(name); });
            item->setAction(a);
        }
        // While a menu shows, its items show their enabling; otherwise every action
        // stays live so that a shortcut always reaches Choose, which runs the update
        // first and ignores a disabled item.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, title = title.get()] {
            Update();
            for (const auto &item : title->children())
                if (item->action())
                    item->action()->setEnabled(item->Enabled());
        });
        QObject::connect(menu, &QMenu::aboutToHide, menu, [title = title.get()] {
            for (const auto &item : title->children())
                if (item->action())
                    item->action()->setEnabled(true);
        });
        // Starts with every action enabled, the same state aboutToHide restores.
        for (const auto &item : title->children())
            if (item->action())
                item->action()->setEnabled(true);
    }
}

void MenuBarClass::uninstall()
{
    for (const auto &title : children()) {
        // Only the pointers are cleared. Afterwards setText and the shortcut filter no longer
        // touch the window's actions.
        title->setAction(nullptr);
        for (const auto &item : title->children())
            item->setAction(nullptr);
    }
}

namespace {
std::unique_ptr<MenuBarClass> &bar()
{
    // Holds the one bar; empty until Menu() or NewMenuBar fills it.
    static std::unique_ptr<MenuBarClass> b;
    return b;
}
} // namespace

MenuBarClass &Menu()
{
    if (!bar())
        bar() = std::make_unique<MenuBarClass>();
    return *bar();
}

void NewMenuBar()
{
    // The old bar is destroyed along with its items, bound handlers and enabling callbacks.
    bar() = std::make_unique<MenuBarClass>();
}

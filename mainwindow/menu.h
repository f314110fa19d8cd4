// The menu bar: one instance for the program's whole life, shared by the application
// and the main window. Items are found, enabled and bound to commands by name.
#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

enum class MenuItemKind { Item, Separator, Quit, AppMenu, Title };

class MenuItem {
public:
    MenuItem(MenuItemKind kind, const QString &name, bool autoEnable, const QString &text,
             const QString &shortcut);
    ~MenuItem();

    MenuItemKind kind() const { return m_kind; }
    QString Name;
    bool AutoEnable;
    QString Text() const { return m_text; }
    void setText(const QString &t);
    QString KeyboardShortcut() const { return m_shortcut; }
    bool Enabled() const { return m_enabled; }
    void Enable() { setEnabled(true); }
    void setEnabled(bool e);

    void Append(MenuItem *child);
    MenuItem *Child(const QString &name) const;
    const std::vector<std::unique_ptr<MenuItem>> &children() const { return m_children; }

    // The Qt action that stands for the item in a window's menu bar.
    QAction *action() const { return m_action; }
    void setAction(QAction *a);

private:
    MenuItemKind m_kind;
    QString m_text;
    QString m_shortcut;
    bool m_enabled = false;
    QAction *m_action = nullptr;
    std::vector<std::unique_ptr<MenuItem>> m_children;
};

class MenuBarClass : public MenuItem {
public:
    MenuBarClass();
    // Any item of the bar, at any depth.
    MenuItem *Item(const QString &name) const;

    // Commands bound to items by name: the window's first, then the application's.
    using Handler = std::function<bool()>;
    void bindApplication(const QString &name, Handler h) { m_appHandlers[name] = std::move(h); }
    void bindWindow(const QString &name, Handler h) { m_windowHandlers[name] = std::move(h); }
    void unbindWindowHandlers() { m_windowHandlers.clear(); }

    // The enabling events run at each menu update: the application's, then the
    // front window's (if any).
    std::function<void()> appEnableMenuItems;
    std::function<void()> windowEnableMenuItems;

    // A menu update: items whose AutoEnable is off start disabled, the rest enabled,
    // then the enabling events enable what applies.
    void Update();

    // Chooses an item as the user does (a click or its shortcut): runs the menu
    // update, then the item's command when it is enabled. True when a command ran.
    bool Choose(const QString &name);

    // Builds the Qt menus of a window's menu bar from the items.
    void install(QMenuBar *bar);
    // Forgets the Qt menus of a window that goes away.
    void uninstall();

private:
    void Untitled1();
    void Untitled2();
    std::map<QString, Handler> m_appHandlers;
    std::map<QString, Handler> m_windowHandlers;
};

// The single menu bar, made on first use.
MenuBarClass &Menu();
// Makes the menu bar afresh, with the captions it is built with (a new application
// object starts from it).
void NewMenuBar();

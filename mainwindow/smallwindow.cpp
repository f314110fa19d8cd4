/*
 * Builds the property sets of the small windows in layers. controlSet gives placement and the
 * common flags, textSet adds static-text defaults, and buttonSet adds push-button settings. Each
 * layer appends the caller's own entries after its defaults. windowSet describes the window
 * itself, and makeWindowModal attaches it to the main window.
 */
#include "mainwindow/smallwindow.h"
#include "app/app.h"
#include "mainwindow/window1.h"

namespace smallwindow {

fw::PropertySet controlSet(const char *name, QRect r, std::initializer_list<fw::Prop> own, const char *parent)
{
    // Small-window controls are never in an array and always sit on page 0.
    fw::PropertySet set{{"Name", QString::fromLatin1(name)}, {"Index", fw::kNoIndex}, {"Left", r.left()},
                        {"Top", r.top()}, {"Width", r.width()}, {"Height", r.height()}, {"LockLeft", true},
                        {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0},
                        {"Enabled", true}, {"Visible", true}, {"HelpTag", QString()}, {"AutoDeactivate", true},
                        {"InitialParent", QString::fromLatin1(parent)}};
    // Appends the row's own entries after the defaults without removing anything, so a repeated
    // key appears twice.
    set.insert(set.end(), own.begin(), own.end());
    return set;
}

fw::PropertySet textSet(const char *name, QRect r, const QString &text, std::initializer_list<fw::Prop> own,
                        const char *parent)
{
    fw::PropertySet set = controlSet(name, r,
                                     {{"Text", text}, {"TextAlign", 0}, {"TextColor", QColor(0, 0, 0)},
                                      {"Multiline", false}, {"TextFont", QStringLiteral("System")}, {"Bold", false},
                                      {"Italic", false}, {"Underline", false}},
                                     parent);
    // The caller's entries come after the text defaults, which follow the common keys.
    set.insert(set.end(), own.begin(), own.end());
    return set;
}

fw::PropertySet buttonSet(const char *name, QRect r, int tabIndex, const QString &caption, bool isDefault)
{
    // Cancel is always false, so no button made here answers Escape by this setting.
    return controlSet(name, r,
                      {{"TabIndex", tabIndex}, {"Caption", caption}, {"Default", isDefault}, {"Cancel", false},
                       {"TextFont", QStringLiteral("System")}, {"Bold", false}});
}

fw::PropertySet windowSet(int width, int height, const QString &title, bool closeButton)
{
    // The window starts invisible, so singleInstance can build it and then Show it. Its size is
    // fixed because it is not resizeable and has no maximize button.
    return {{"Placement", 0}, {"Width", width}, {"Height", height}, {"MinWidth", 64}, {"MinHeight", 64},
            {"MaxWidth", 32000}, {"MaxHeight", 32000}, {"Frame", 1}, {"Composite", false},
            {"HasBackColor", false}, {"BackColor", QColor(0xff, 0xff, 0xff)}, {"Title", title},
            {"Visible", false}, {"FullScreen", false}, {"MenuBarVisible", true}, {"CloseButton", closeButton},
            {"Resizeable", false}, {"LiveResize", false}, {"MaximizeButton", false}, {"MinimizeButton", false},
            {"MacProcID", 0}};
}

void makeWindowModal(fw::Window *w)
{
    // Modal to the main window: it keeps the main window from input while it is open,
    // yet showing it returns at once.
    if (Window1Exists())
        w->setParent(Window1(false), w->windowFlags());
    w->setWindowModality(Qt::WindowModal);
}

} // namespace smallwindow

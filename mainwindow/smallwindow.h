// What the program's small windows (time zone, online update, proxy settings) share:
// the property sets their rows start from, and how such a window is made.
#pragma once
#include "framework/window.h"

#include <QPointer>
#include <QRect>
#include <initializer_list>

namespace smallwindow {

// A control placed at r (window coordinates), visible, enabled, anchored left and top,
// inside the control named parent (none when empty); then the row's own settings.
fw::PropertySet controlSet(const char *name, QRect r, std::initializer_list<fw::Prop> own,
                           const char *parent = "");

// A static text in the system font, black, left-aligned unless the row says otherwise.
fw::PropertySet textSet(const char *name, QRect r, const QString &text, std::initializer_list<fw::Prop> own = {},
                        const char *parent = "");

// A push button in the system font; isDefault makes it the button Return presses.
fw::PropertySet buttonSet(const char *name, QRect r, int tabIndex, const QString &caption, bool isDefault);

// A movable modal dialog of a fixed size at the platform's place; its accessor shows it
// once its controls and their Open events are done, so it never shows half built.
fw::PropertySet windowSet(int width, int height, const QString &title, bool closeButton);

// Makes the window modal to the main window, without blocking the caller.
void makeWindowModal(fw::Window *w);

// The window of class W that is open, or a new one, built and shown, when none is
// (and create is true). A closed window is gone: the next call builds a fresh one.
template <class W> W *singleInstance(bool create)
{
    static QPointer<W> w;
    if (!w && create) {
        w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->build();
        w->Show();
    }
    return w;
}

} // namespace smallwindow

/*
 * Keeps at most one About window. It is built on the first request and deleted when it closes,
 * after which the next request builds a fresh one. Layout sets the fixed-size splash backdrop,
 * _CreateControls0 places three labels over it, and their Open handlers fill in the version and a
 * randomly chosen slogan.
 */
#include "mainwindow/aboutwindow.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "framework/random.h"
#include "pictures/pictures.h"

#include <QPointer>

namespace {
QPointer<AboutWindowClass> &instance()
{
    // A QPointer reads null once the window is deleted, which WA_DeleteOnClose makes happen on
    // close.
    static QPointer<AboutWindowClass> w;
    return w;
}

const QColor kOffWhite(0xfc, 0xff, 0xed);
} // namespace

AboutWindowClass *AboutWindow(bool create)
{
    // With create false and no window open, this returns null.
    if (!instance() && create) {
        instance() = new AboutWindowClass;
        instance()->setAttribute(Qt::WA_DeleteOnClose);
        instance()->build();
    }
    return instance();
}

AboutWindowClass::AboutWindowClass() = default;

void AboutWindowClass::Layout()
{
    setBackdrop(Splash2010());
    // Equal minimum, maximum and actual sizes keep the window at 286 by 199.
    applyWindowProperties({{"Placement", 0}, {"Width", 286}, {"Height", 199}, {"MinWidth", 286}, {"MinHeight", 199},
                           {"MaxWidth", 286}, {"MaxHeight", 199}, {"Frame", 1}, {"Composite", false},
                           {"HasBackColor", false}, {"BackColor", QColor(0xff, 0xff, 0xff)},
                           {"Title", QStringLiteral("Informazioni...")}, {"Visible", true}, {"FullScreen", false},
                           {"MenuBarVisible", true}, {"CloseButton", true}, {"Resizeable", false},
                           {"LiveResize", false}, {"MaximizeButton", true}, {"MinimizeButton", true},
                           {"MacProcID", 0}});
}

void AboutWindowClass::CreateControls()
{
    _CreateControls0();
}

void AboutWindowClass::_CreateControls0()
{
    auto *credit = createControl<fw::StaticText>("StaticText1", fw::kNoIndex, 9,
                                                 SplashLabelSet("StaticText1", {7, 184, 240, 18}, SplashCredit(), 0, false, kOffWhite));
    credit->events.Open = [this] { StaticText1_Open(); };
    // The placeholder text is replaced by the real version when StaticText2 opens.
    auto *version = createControl<fw::StaticText>("StaticText2", fw::kNoIndex, 10,
                                                  SplashLabelSet("StaticText2", {243, 183, 38, 15}, QStringLiteral("v x.x"), 2, true, kOffWhite));
    version->events.Open = [this] { StaticText2_Open(); };
    auto *slogan = createControl<fw::StaticText>(
        "StaticText3", fw::kNoIndex, 10,
        SplashLabelSet("StaticText3", {3, 165, 279, 15}, QStringLiteral("freeware, ma con contributo opzionale ;-)"), 1,
                       false, kOffWhite));
    slogan->events.Open = [this] { StaticText3_Open(); };
}

void AboutWindowClass::StaticText1_Open() {}

void AboutWindowClass::StaticText2_Open()
{
    ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("v ") + App->AppVersion);
}

void AboutWindowClass::StaticText3_Open()
{
    // fw::Rnd is drawn at each opening, so reopening the window can show another slogan.
    ctl<fw::StaticText>(QStringLiteral("StaticText3"))->setText(SplashSlogan(fw::Rnd(), App->AppLanguage));
}

void AboutWindowClass::Event_Open()
{
    if (English())
        setTitle(QStringLiteral("About ..."));
}

bool AboutWindowClass::Event_MouseDown(int, int)
{
    // A click anywhere on the window closes it, which deletes it.
    Close();
    return false;
}

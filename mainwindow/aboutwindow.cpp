#include "mainwindow/aboutwindow.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "framework/random.h"
#include "pictures/pictures.h"

#include <QPointer>

namespace {
QPointer<AboutWindowClass> &instance()
{
    static QPointer<AboutWindowClass> w;
    return w;
}

const QColor kOffWhite(0xfc, 0xff, 0xed);

fw::PropertySet labelSet(const char *name, int l, int t, int w, int h, const QString &text, int align, bool bold)
{
    return {{"Name", QString::fromLatin1(name)}, {"Index", fw::kNoIndex}, {"Left", l}, {"Top", t}, {"Width", w},
            {"Height", h}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
            {"TabPanelIndex", 0}, {"TabIndex", 0}, {"Text", text}, {"TextAlign", align}, {"TextColor", kOffWhite},
            {"Multiline", true}, {"Enabled", true}, {"Visible", true}, {"HelpTag", QString()},
            {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")}, {"Bold", bold}, {"Italic", false},
            {"Underline", false}, {"DataSource", QString()}, {"DataField", QString()}, {"InitialParent", QString()}};
}
} // namespace

AboutWindowClass *AboutWindow(bool create)
{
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
                                                 labelSet("StaticText1", 7, 184, 240, 18, SplashCredit(), 0, false));
    credit->events.Open = [this] { StaticText1_Open(); };
    auto *version = createControl<fw::StaticText>("StaticText2", fw::kNoIndex, 10,
                                                  labelSet("StaticText2", 243, 183, 38, 15, QStringLiteral("v x.x"), 2, true));
    version->events.Open = [this] { StaticText2_Open(); };
    auto *slogan = createControl<fw::StaticText>(
        "StaticText3", fw::kNoIndex, 10,
        labelSet("StaticText3", 3, 165, 279, 15, QStringLiteral("freeware, ma con contributo opzionale ;-)"), 1, false));
    slogan->events.Open = [this] { StaticText3_Open(); };
}

void AboutWindowClass::StaticText1_Open() {}

void AboutWindowClass::StaticText2_Open()
{
    ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("v ") + App->AppVersion);
}

void AboutWindowClass::StaticText3_Open()
{
    ctl<fw::StaticText>(QStringLiteral("StaticText3"))->setText(SplashSlogan(fw::Rnd(), App->AppLanguage));
}

void AboutWindowClass::Event_Open()
{
    if (App->AppLanguage == QLatin1String("EN"))
        setWindowTitle(QStringLiteral("About ..."));
}

bool AboutWindowClass::Event_MouseDown(int, int)
{
    Close();
    return false;
}

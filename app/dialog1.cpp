/*
 * Shows a start-up splash window and drives the start of the program from it. Dialog1 builds at
 * most one instance, kept in a QPointer that clears when the window deletes itself on close. The
 * three labels get placeholder texts, replaced by their Open handlers with the version and a
 * random slogan. The timer's Action calls Inizializzazione, which loads the database, resets App's
 * flags, restores the settings and shows the main window.
 */
#include "app/dialog1.h"
#include "app/app.h"
#include "framework/random.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"

#include <QPointer>

namespace {
// A function-local static; QPointer becomes null when the dialog is destroyed, which
// WA_DeleteOnClose makes happen on close.
QPointer<Dialog1Class> &instance()
{
    static QPointer<Dialog1Class> w;
    return w;
}

const QColor kWhite(0xff, 0xff, 0xff);
} // namespace

// Only name, rectangle, text, alignment, boldness and colour vary; every other property is the
// same for all three labels.
fw::PropertySet SplashLabelSet(const char *name, QRect r, const QString &text, int align, bool bold, QColor colour)
{
    return {{"Name", QString::fromLatin1(name)}, {"Index", fw::kNoIndex}, {"Left", r.left()}, {"Top", r.top()},
            {"Width", r.width()}, {"Height", r.height()}, {"LockLeft", true}, {"LockTop", true},
            {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 0}, {"Text", text},
            {"TextAlign", align}, {"TextColor", colour}, {"Multiline", true}, {"Enabled", true}, {"Visible", true},
            {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")}, {"Bold", bold},
            {"Italic", false}, {"Underline", false}, {"DataSource", QString()}, {"DataField", QString()},
            {"InitialParent", QString()}};
}

QString SplashCredit()
{
    return QStringLiteral("Quarzola - a World Cup 2010 companion");
}

// r = 0.4 gives the first slogan, 0.55 the second, 0.7 the third. Languages other than IT and EN
// get an empty text.
QString SplashSlogan(double r, const QString &language)
{
    int slogan = 3; // r of 0.7 and above
    if (r <= 0.4)
        slogan = 1;
    else if (r < 0.7)
        slogan = 2;
    if (language == QLatin1String("IT")) {
        switch (slogan) {
        case 1: return QStringLiteral("freeware, ma con contributo opzionale ;-)");
        case 2: return QStringLiteral("supporta gli sviluppatori del software che ti piace ;-)");
        default: return QStringLiteral("il tuo contributo mantiene il software gratuito ;-)");
        }
    }
    if (language == QLatin1String("EN")) {
        switch (slogan) {
        case 1: return QStringLiteral("freeware, but with optional contribution ;-)");
        case 2: return QStringLiteral("support developers of software that you like ;-)");
        default: return QStringLiteral("your donation keep the software free ;-)");
        }
    }
    return QString();
}

// With create false, returns null when no dialog is open, so callers can check for one without
// making it.
Dialog1Class *Dialog1(bool create)
{
    if (!instance() && create) {
        instance() = new Dialog1Class;
        instance()->setAttribute(Qt::WA_DeleteOnClose);
        instance()->build();
    }
    return instance();
}

Dialog1Class::Dialog1Class() = default;

void Dialog1Class::Layout()
{
    setBackdrop(Splash2010());
    applyWindowProperties({{"Placement", 1}, {"Width", 286}, {"Height", 199}, {"MinWidth", 64}, {"MinHeight", 64},
                           {"MaxWidth", 32000}, {"MaxHeight", 32000}, {"Frame", 2}, {"Composite", false},
                           {"HasBackColor", false}, {"BackColor", kWhite}, {"Title", QString()}, {"Visible", true},
                           {"FullScreen", false}, {"MenuBarVisible", true}, {"CloseButton", false},
                           {"Resizeable", false}, {"LiveResize", false}, {"MaximizeButton", false},
                           {"MinimizeButton", false}, {"MacProcID", 0}});
}

void Dialog1Class::CreateControls()
{
    _CreateControls0();
}

void Dialog1Class::_CreateControls0()
{
    auto *credit = createControl<fw::StaticText>("StaticText1", fw::kNoIndex, 9,
                                                 SplashLabelSet("StaticText1", {6, 184, 240, 18}, SplashCredit(), 0, false, kWhite));
    credit->events.Open = [this] { StaticText1_Open(); };

    auto *timer = createControl<fw::Timer>("Timer1", fw::kNoIndex, 0, {{"Period", 1500}, {"Mode", 1}});
    timer->events.Action = [this] { Timer1_Action(); };

    auto *version = createControl<fw::StaticText>("StaticText2", fw::kNoIndex, 10,
                                                  SplashLabelSet("StaticText2", {238, 183, 38, 15}, QStringLiteral("v x.x"), 2, true, kWhite));
    version->events.Open = [this] { StaticText2_Open(); };

    auto *slogan = createControl<fw::StaticText>(
        "StaticText3", fw::kNoIndex, 10,
        SplashLabelSet("StaticText3", {3, 165, 280, 15}, QStringLiteral("freeware, ma con contributo opzionale ;-)"), 1,
                       false, kWhite));
    slogan->events.Open = [this] { StaticText3_Open(); };
}

// m_mayClose is set before Close so the flag is already true while the close runs.
void Dialog1Class::CloseForMainWindow()
{
    m_mayClose = true;
    Close();
}

void Dialog1Class::StaticText1_Open() {}

void Dialog1Class::Timer1_Action()
{
    Inizializzazione();
}

void Dialog1Class::StaticText2_Open()
{
    // Needs App to exist with AppVersion set: "1.1" after Event_Open shows "v 1.1".
    ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("v ") + App->AppVersion);
}

void Dialog1Class::StaticText3_Open()
{
    // A fresh fw::Rnd value on each open, so the slogan can differ between starts.
    ctl<fw::StaticText>(QStringLiteral("StaticText3"))->setText(SplashSlogan(fw::Rnd(), App->AppLanguage));
}

void Dialog1Class::Inizializzazione()
{
    // Must come first: it fills App->Riga, and LeggiRigaImpostazioni below parses the settings
    // line from it.
    App->LeggiDatabase();
    App->DatiModificati = false;
    App->DatiGruppoModificati = false;
    App->DisabilitaSensibilitaMenuQualifiche = false;
    // The bracket and statistics flags are set as to be refreshed, while the edit flags start
    // clear because nothing has changed since reading.
    App->DatiTabelloneModificati = true;
    App->TabelloneDaAggiornare = true;
    App->AlberoTabelloneDaAggiornare = true;
    App->PrimoClickSulTabellone = true;
    App->PrimoClickSulleStatistiche = true;
    App->StatisticheDaAggiornare = true;
    App->SospendiSensibilitaTabellone = false;
    App->LeggiRigaImpostazioni();
    Window1()->setLeft(3);
    Window1()->setTop(47);
    Window1()->Show();
}

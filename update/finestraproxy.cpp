/*
 * A modal window for the proxy settings. Its controls are built inside a group box, and each field
 * is filled from the values App holds when one is stored. Labels are rewritten when English() is
 * true. The tick box enables the three fields together and clears them when unticked. OK checks
 * every value with refusedValue before copying all three into App and marking the data changed.
 * Cancel only closes.
 */
#include "update/finestraproxy.h"
#include "app/app.h"
#include "framework/hooks.h"
#include "framework/textfile.h"
#include "pictures/pictures.h"
#include "mainwindow/smallwindow.h"

#include <QPainter>

using smallwindow::buttonSet;
using smallwindow::controlSet;
using smallwindow::textSet;

namespace {
// Every text field starts disabled and empty inside GroupBox1 and waits for a stored value or a
// tick to enable it. Only PasswordField passes password as true.
fw::PropertySet fieldSet(const char *name, QRect r, int tabIndex, bool password)
{
    return controlSet(name, r,
                      {{"TabIndex", tabIndex}, {"Enabled", false}, {"Text", QString()}, {"Password", password},
                       {"Border", true}, {"TextColor", QColor(0, 0, 0)}, {"BackColor", QColor(0xff, 0xff, 0xff)},
                       {"TextFont", QStringLiteral("System")}},
                      "GroupBox1");
}
} // namespace

FinestraProxyClass *FinestraProxy(bool create)
{
    return smallwindow::singleInstance<FinestraProxyClass>(create);
}

FinestraProxyClass::FinestraProxyClass()
{
    smallwindow::makeWindowModal(this);
}

void FinestraProxyClass::Layout()
{
    // The Italian title set here is replaced in Event_Open when English() is true.
    applyWindowProperties(smallwindow::windowSet(399, 250, QStringLiteral("Impostazioni Proxy..."), false));
}

void FinestraProxyClass::CreateControls()
{
    _CreateControls0();
}

void FinestraProxyClass::_CreateControls0()
{
    // Created before the controls whose property sets name GroupBox1.
    createControl<fw::GroupBox>("GroupBox1", fw::kNoIndex, 12,
                                controlSet("GroupBox1", {62, 65, 324, 135}, {{"Caption", QStringLiteral(" ")}}));
    // The tab order runs ProxyChk 0, ProxyField 1, UsernameField 2, PasswordField 3,
    // BottoneAnnulla 4, BottoneSi 5 and Canvas1 6. The canvas also has TabStop off.
    auto *proxy = createControl<fw::TextField>("ProxyField", fw::kNoIndex, 12, fieldSet("ProxyField", {137, 91, 240, 21}, 1, false));
    proxy->events.Open = [this] { ProxyField_Open(); };
    auto *example = createControl<fw::StaticText>(
        "StaticText1", fw::kNoIndex, 10,
        textSet("StaticText1", {137, 110, 220, 20}, QStringLiteral("Esempio: proxy.example.net:7045"), {}, "GroupBox1"));
    example->events.Open = [this] { StaticText1_Open(); };
    auto *user = createControl<fw::TextField>("UsernameField", fw::kNoIndex, 12,
                                              fieldSet("UsernameField", {206, 135, 170, 21}, 2, false));
    user->events.Open = [this] { UsernameField_Open(); };
    auto *password = createControl<fw::TextField>("PasswordField", fw::kNoIndex, 12,
                                                  fieldSet("PasswordField", {206, 166, 170, 21}, 3, true));
    password->events.Open = [this] { PasswordField_Open(); };
    auto *userLabel = createControl<fw::StaticText>(
        "StaticText2", fw::kNoIndex, 12,
        textSet("StaticText2", {103, 136, 100, 20}, QStringLiteral("Utente:"), {{"TextAlign", 2}}, "GroupBox1"));
    userLabel->events.Open = [this] { StaticText2_Open(); };
    createControl<fw::StaticText>(
        "StaticText3", fw::kNoIndex, 12,
        textSet("StaticText3", {103, 167, 100, 20}, QStringLiteral("Password:"), {{"TextAlign", 2}}, "GroupBox1"));
    auto *tick = createControl<fw::CheckBox>(
        "ProxyChk", fw::kNoIndex, 12,
        controlSet("ProxyChk", {72, 65, 88, 20},
                   {{"TabIndex", 0}, {"Caption", QStringLiteral("Usa Proxy:")}, {"Value", false},
                    {"TextFont", QStringLiteral("System")}},
                   "GroupBox1"));
    tick->events.Open = [this] { ProxyChk_Open(); };
    tick->events.Action = [this] { ProxyChk_Action(); };
    auto *message = createControl<fw::StaticText>(
        "Messaggio", fw::kNoIndex, 12,
        textSet("Messaggio", {62, 9, 324, 57},
                QStringLiteral("Se ti connetti ad Internet tramite un server proxy inserisci qui il suo indirizzo ed il "
                               "nome e la password per l'autenticazione."),
                {{"Bold", true}, {"Multiline", true}}));
    message->events.Open = [this] { Messaggio_Open(); };
    auto *cancel = createControl<fw::PushButton>("BottoneAnnulla", fw::kNoIndex, 12,
                                                 buttonSet("BottoneAnnulla", {224, 217, 70, 20}, 4, QStringLiteral("Annulla"), false));
    cancel->events.Open = [this] { BottoneAnnulla_Open(); };
    cancel->events.Action = [this] { BottoneAnnulla_Action(); };
    auto *ok = createControl<fw::PushButton>("BottoneSi", fw::kNoIndex, 12,
                                             buttonSet("BottoneSi", {309, 217, 70, 20}, 5, QStringLiteral("OK"), true));
    ok->events.Open = [this] { BottoneSi_Open(); };
    ok->events.Action = [this] { BottoneSi_Action(); };
    // The canvas is built with InternetBig and also draws it in Canvas1_Paint.
    auto *icon = createControl<fw::Canvas>(
        "Canvas1", fw::kNoIndex, 0,
        controlSet("Canvas1", {14, 16, 32, 32},
                   {{"TabIndex", 6}, {"TabStop", false}, {"AcceptFocus", false}, {"AcceptTabs", false},
                    {"UseFocusRing", false}, {"DoubleBuffer", false}, {"EraseBackground", true}}),
        InternetBig());
    icon->events.Paint = [this](QPainter &g) { Canvas1_Paint(g); };
    auto *address = createControl<fw::StaticText>(
        "StaticText4", fw::kNoIndex, 12, textSet("StaticText4", {33, 92, 100, 20}, QStringLiteral("Indirizzo:"), {{"TextAlign", 2}}));
    address->events.Open = [this] { StaticText4_Open(); };
}

fw::TextField *FinestraProxyClass::field(const char *name) const
{
    return ctl<fw::TextField>(QString::fromLatin1(name));
}

// ------------------------------------------------------------------ opening

void FinestraProxyClass::ProxyField_Open()
{
    // With no stored server, the field stays as fieldSet built it, disabled and blank, and this
    // handler leaves the box unticked.
    if (App->ProxyServer.isEmpty())
        return;
    field("ProxyField")->setText(App->ProxyServer);
    field("ProxyField")->setEnabled(true);
    // Ticking acts as a click: a ticked box always goes with three enabled fields.
    ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->setValue(true);
}

void FinestraProxyClass::UsernameField_Open()
{
    // Filled independently of the server. A stored user name with no stored server gives an
    // enabled field beside an unticked box.
    if (App->ProxyUserName.isEmpty())
        return;
    field("UsernameField")->setText(App->ProxyUserName);
    field("UsernameField")->setEnabled(true);
}

void FinestraProxyClass::PasswordField_Open()
{
    if (App->ProxyPassword.isEmpty())
        return;
    field("PasswordField")->setText(App->ProxyPassword);
    field("PasswordField")->setEnabled(true);
}

void FinestraProxyClass::StaticText1_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText1"))->setText(QStringLiteral("Example: proxy.example.net:7045"));
}

void FinestraProxyClass::StaticText2_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("Username:"));
}

void FinestraProxyClass::ProxyChk_Open()
{
    if (English())
        ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->setCaption(QStringLiteral("Use Proxy:"));
}

void FinestraProxyClass::Messaggio_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("Messaggio"))
            ->setText(QStringLiteral("If you connect to the internet using a proxy server, insert its address, port "
                                     "and if required, your username ad password."));
}

void FinestraProxyClass::BottoneAnnulla_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->setCaption(QStringLiteral("Cancel"));
}

// Left empty because the OK caption reads the same in both languages.
void FinestraProxyClass::BottoneSi_Open() {}

void FinestraProxyClass::StaticText4_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText4"))->setText(QStringLiteral("Address:"));
}

void FinestraProxyClass::Event_Open()
{
    if (English())
        setTitle(QStringLiteral("Proxy Settings...:"));
}

// ------------------------------------------------------------------ the box and the buttons

void FinestraProxyClass::ProxyChk_Action()
{
    // Read when the click arrives, so it holds the new state: ticking gives true and enables all
    // three fields.
    const bool ticked = ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->Value();
    for (const char *name : {"ProxyField", "UsernameField", "PasswordField"})
        field(name)->setEnabled(ticked);
    // Clearing on untick means OK then stores three empty values. Those make the Open handlers
    // leave the fields disabled and the box unticked next time.
    if (!ticked)
        for (const char *name : {"ProxyField", "UsernameField", "PasswordField"})
            field(name)->setText(QString());
}

// The settings line keeps the three values between "<->" on one line, and the password
// as Base64 of the low eight bits of each character: a value the line cannot give back
// as it was typed is refused, not stored changed.
QString FinestraProxyClass::refusedValue() const
{
    // One row per field, with its name in both languages for the refusal text. latin1Only asks for
    // a check of every code point.
    struct Field {
        const char *name;
        const char *en;
        const char *it;
        bool latin1Only;
    };
    static const Field fields[] = {{"ProxyField", "proxy address", "indirizzo del proxy", false},
                                   {"UsernameField", "user name", "nome utente", true},
                                   {"PasswordField", "password", "password", true}};
    // Still empty when each check is made are the values not yet read. So the first pass builds
    // the line from the server alone, the second adds the user name, and the field that first
    // pushes the line over the limit is the one named.
    QString values[3];
    for (int i = 0; i < 3; ++i) {
        const Field &f = fields[i];
        const QString text = values[i] = field(f.name)->Text();
        const QString what = English() ? QString::fromLatin1(f.en) : QString::fromLatin1(f.it);
        // Both carriage return (13) and line feed (10) are refused, since either would split the
        // settings line.
        if (text.contains(QLatin1String("<->")) || text.contains(QChar(13)) || text.contains(QChar(10)))
            return English() ? QStringLiteral("The %1 cannot contain \"<->\" or a line break.").arg(what)
                             : QStringLiteral("Il campo %1 non può contenere \"<->\" né un a capo.").arg(what);
        if (f.latin1Only)
            for (const char32_t c : text.toUcs4())
                if (c > 0xFF)
                    return English()
                               ? QStringLiteral("The %1 can only contain Latin-1 characters (codes up to 255).").arg(what)
                               : QStringLiteral("Il campo %1 può contenere solo caratteri Latin-1 (codici fino a 255).")
                                     .arg(what);
        // The three share the settings line, which must stay a line the next start can
        // read: the field that would take it past that is refused.
        const QString line = App->RigaImpostazioni(values[0], values[1], values[2]);
        // The line is measured as UTF-8 bytes, so a Latin-1 letter such as "é" counts two bytes
        // toward fw::kMaxLineBytes. A non-empty fault text means the line is over the limit.
        if (!fw::LineFault(line.toUtf8(), dbline::kSettings).isEmpty())
            return English() ? QStringLiteral("The %1 is too long: the proxy settings must fit in one line of the "
                                              "database (%2 bytes).")
                                   .arg(what)
                                   .arg(fw::kMaxLineBytes)
                             : QStringLiteral("Il campo %1 è troppo lungo: le impostazioni del proxy devono stare in una "
                                              "riga del database (%2 byte).")
                                   .arg(what)
                                   .arg(fw::kMaxLineBytes);
    }
    // An empty string tells BottoneSi_Action that all three values can be kept.
    return QString();
}

void FinestraProxyClass::BottoneSi_Action()
{
    // On the first refusal the warning is shown and the window stays open, with nothing copied
    // into App.
    if (const QString why = refusedValue(); !why.isEmpty()) {
        fw::hooks().message(this, fw::MessageKind::Warning, App->AppName, why);
        return;
    }
    // All three are copied even when empty, which is what an unticked box leaves.
    App->ProxyServer = field("ProxyField")->Text();
    App->ProxyUserName = field("UsernameField")->Text();
    App->ProxyPassword = field("PasswordField")->Text();
    App->DatiModificati = true;
    Close();
}

void FinestraProxyClass::BottoneAnnulla_Action()
{
    Close();
}

void FinestraProxyClass::Canvas1_Paint(QPainter &g)
{
    // Drawn only when the picture converts to true. Otherwise the canvas keeps its erased
    // background.
    if (fw::Picture p = InternetBig())
        g.drawPixmap(0, 0, *p);
}

// ------------------------------------------------------------------ the menu command

bool AppClass::_SetProxy_Action()
{
    // Shows the single instance, creating it when none is open.
    FinestraProxy()->Show();
    return false;
}

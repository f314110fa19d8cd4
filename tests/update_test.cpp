#include "app/app.h"
#include "app/defaultdb.h"
#include "framework/hooks.h"
#include "framework/httpsocket.h"
#include "framework/listbox.h"
#include "framework/progressbar.h"
#include "framework/strings.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "tests/loopbackserver.h"
#include "tests/testutil.h"
#include "update/finestraaggiornadb.h"
#include "update/finestraproxy.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHostAddress>
#include <QPointer>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

namespace {

// ------------------------------------------------------------------ proxy window helpers

FinestraProxyClass *openProxyWindow()
{
    // Uses EXPECT rather than ASSERT because the helper returns a value. On failure the caller
    // gets null and asserts on that itself.
    EXPECT_TRUE(Menu().Choose(QStringLiteral("SetProxy")));
    FinestraProxyClass *w = FinestraProxy(false);
    EXPECT_NE(w, nullptr);
    return w;
}

QLineEdit *edit(FinestraProxyClass *w, const char *name)
{
    // The cast is unchecked, so name must be the name of a text-field control.
    return static_cast<QLineEdit *>(w->control(QString::fromLatin1(name))->widget());
}

void typeInto(FinestraProxyClass *w, const char *name, const QString &text)
{
    QLineEdit *e = edit(w, name);
    e->setFocus();
    e->selectAll();
    // Selecting all and pressing Delete clears the old text before the new characters go in.
    QTest::keyClick(e, Qt::Key_Delete);
    // One key a character, with its text, as a keyboard layout that has it sends it.
    for (const QChar ch : text) {
        // The character travels as the event's text with no key code. Any character reaches the
        // field this way, including ones that no Qt key constant stands for.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &press);
    }
}

// Pastes text into a field, as a user pastes a copied line (line breaks and all).
void pasteInto(FinestraProxyClass *w, const char *name, const QString &text)
{
    QLineEdit *e = edit(w, name);
    e->setFocus();
    e->selectAll();
    QApplication::clipboard()->setText(text);
    // Pasting, unlike typing, can put line breaks into the field, which the refusal cases need.
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

void clickBox(FinestraProxyClass *w)
{
    QWidget *box = w->control(QStringLiteral("ProxyChk"))->widget();
    // Clicks 6 px from the left edge at mid height, so the click lands on the box's indicator
    // whatever the caption's length.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void clickButton(fw::Window *w, const char *name)
{
    QTest::mouseClick(w->control(QString::fromLatin1(name))->widget(), Qt::LeftButton);
}

bool ticked(FinestraProxyClass *w) { return w->ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->Value(); }

// Text and enabled state of the three fields, "text/on" or "text/off" each.
QStringList fields(FinestraProxyClass *w)
{
    QStringList out;
    for (const char *name : {"ProxyField", "UsernameField", "PasswordField"})
        out << edit(w, name)->text() + (edit(w, name)->isEnabled() ? QStringLiteral("/on") : QStringLiteral("/off"));
    return out;
}

void setProxy(const char *server, const char *user, const char *password)
{
    // Writes App's settings directly, bypassing the window, so the next opening reads these
    // values.
    App->ProxyServer = QString::fromUtf8(server);
    App->ProxyUserName = QString::fromUtf8(user);
    App->ProxyPassword = QString::fromUtf8(password);
}

QStringList proxySettings() { return {App->ProxyServer, App->ProxyUserName, App->ProxyPassword}; }

} // namespace

using ProxyWindow = ProgramTest;

TEST_F(ProxyWindow, OpensEmptyAndUntickedWithoutAProxyAndOkStoresEmptyValues)
{
    startProgram();
    FinestraProxyClass *w = openProxyWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Proxy Settings...:"));
    // The content area is 399 × 250 pixels.
    EXPECT_EQ(w->content()->size(), QSize(399, 250));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint) << "only OK and Cancel close it";
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_EQ(w->ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->Caption(), QStringLiteral("Use Proxy:"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText1"))->Text(), QStringLiteral("Example: proxy.example.net:7045"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QStringLiteral("Username:"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText3"))->Text(), QStringLiteral("Password:"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText4"))->Text(), QStringLiteral("Address:"));
    EXPECT_EQ(w->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(w->ctl<fw::PushButton>(QStringLiteral("BottoneSi"))->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("Messaggio"))->Text(),
              QStringLiteral("If you connect to the internet using a proxy server, insert its address, port and if "
                             "required, your username ad password."));
    EXPECT_FALSE(ticked(w));
    EXPECT_EQ(fields(w), (QStringList{"/off", "/off", "/off"}));

    // With the default argument, FinestraProxy returns the already open window instead of building
    // a second one, and choosing the menu command again does the same.
    EXPECT_EQ(FinestraProxy(), w) << "choosing the command again shows the same window";
    Menu().Choose(QStringLiteral("SetProxy"));
    EXPECT_EQ(FinestraProxy(false), w);

    clickButton(w, "BottoneSi");
    // Events are processed so the window's close can finish before it is checked for null.
    QApplication::processEvents();
    EXPECT_EQ(FinestraProxy(false), nullptr) << "OK closes the window";
    EXPECT_EQ(proxySettings(), (QStringList{"", "", ""}));
    // OK sets DatiModificati even when nothing changed, so once the menu is updated Save is
    // enabled.
    EXPECT_TRUE(App->DatiModificati) << "OK marks the data modified even without a change";
    Menu().Update();
    EXPECT_TRUE(Menu().Item(QStringLiteral("SaveDatabase"))->Enabled());
}

TEST_F(ProxyWindow, AStoredProxyOpensTickedWithEveryFieldEnabled)
{
    const struct {
        const char *server, *user, *password;
        QStringList fields;
        bool ticked;
    } cases[] = {
        {"proxy.example.net:3128", "user", "secret", {"proxy.example.net:3128/on", "user/on", "secret/on"}, true},
        // Ticking the box at opening acts as a click: a ticked box has three enabled fields.
        {"proxy.example.net", "", "", {"proxy.example.net/on", "/on", "/on"}, true},
        // A user name without a server: the box stays unticked, the user name shows.
        {"", "user", "", {"/off", "user/on", "/off"}, false},
    };
    startProgram();
    for (const auto &c : cases) {
        setProxy(c.server, c.user, c.password);
        FinestraProxyClass *w = openProxyWindow();
        ASSERT_TRUE(w);
        EXPECT_EQ(ticked(w), c.ticked) << c.server;
        EXPECT_EQ(fields(w), c.fields) << c.server;
        EXPECT_EQ(edit(w, "PasswordField")->echoMode(), QLineEdit::Password) << "the password is masked";
        EXPECT_FALSE(App->DatiModificati) << "opening changes nothing";
        clickButton(w, "BottoneSi");
        QApplication::processEvents();
        // OK stores the fields as they stand. In the unticked case that still stores the shown
        // user name alone.
        EXPECT_EQ(proxySettings(), (QStringList{c.server, c.user, c.password})) << "OK stores what the fields hold";
        // The flag is cleared so the next case can check that opening the window changes nothing.
        App->DatiModificati = false;
    }
}

TEST_F(ProxyWindow, UntickingEmptiesTheFieldsAndCancelKeepsTheSettings)
{
    startProgram();
    setProxy("proxy.example.net:3128", "user", "secret");
    FinestraProxyClass *w = openProxyWindow();
    // Unticking empties and disables all three fields. Ticking again enables them empty, without
    // restoring what they held.
    clickBox(w);
    EXPECT_FALSE(ticked(w));
    EXPECT_EQ(fields(w), (QStringList{"/off", "/off", "/off"}));
    clickBox(w);
    EXPECT_TRUE(ticked(w));
    EXPECT_EQ(fields(w), (QStringList{"/on", "/on", "/on"})) << "what they held is lost";
    // A third click unticks the box again, and Cancel then discards every change, leaving the
    // settings and the modified flag as they were.
    clickBox(w);
    clickButton(w, "BottoneAnnulla");
    QApplication::processEvents();
    EXPECT_EQ(FinestraProxy(false), nullptr);
    EXPECT_EQ(proxySettings(), (QStringList{"proxy.example.net:3128", "user", "secret"}));
    EXPECT_FALSE(App->DatiModificati);

    // The next opening reads the settings again; unticking and OK removes the proxy.
    w = openProxyWindow();
    EXPECT_EQ(fields(w), (QStringList{"proxy.example.net:3128/on", "user/on", "secret/on"}));
    clickBox(w);
    clickButton(w, "BottoneSi");
    // Unticking and pressing OK stores three empty values, which removes the proxy and marks the
    // data modified.
    EXPECT_EQ(proxySettings(), (QStringList{"", "", ""}));
    EXPECT_TRUE(App->DatiModificati);
}

TEST_F(ProxyWindow, TypedValuesAreStoredAsTypedAndReachTheFileOnSave)
{
    startProgram();
    const QString line3 = App->Riga[3];
    FinestraProxyClass *w = openProxyWindow();
    clickBox(w);
    // The surrounding spaces are kept: the server is stored as typed, without trimming.
    typeInto(w, "ProxyField", QStringLiteral(" 127.0.0.1 "));
    // Tab goes from the address to the user name to the password.
    QTest::keyClick(edit(w, "ProxyField"), Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), edit(w, "UsernameField"));
    QTest::keyClick(edit(w, "UsernameField"), Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), edit(w, "PasswordField"));
    typeInto(w, "UsernameField", QStringLiteral("user"));
    typeInto(w, "PasswordField", QStringLiteral("s\u00e9cret"));
    // The password field shows mask characters, so its display text never contains the typed
    // letters.
    EXPECT_EQ(edit(w, "PasswordField")->displayText().contains(QStringLiteral("cret")), false);
    clickButton(w, "BottoneSi");
    QApplication::processEvents();
    EXPECT_EQ(proxySettings(), (QStringList{" 127.0.0.1 ", "user", "s\u00e9cret"}));
    EXPECT_EQ(App->Riga[3], line3) << "the settings line takes the values at its next rebuild";
    EXPECT_EQ(fileLines().at(2), line3);

    Window1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    // Ctrl+S on the main window saves. The saved line holds the server with its spaces, the user
    // name and the encoded password, and the modified flag clears.
    QTest::keyClick(Window1(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(App->DatiModificati);
    // The password as Base64 of its Latin-1 bytes, without padding.
    EXPECT_EQ(fileLines().at(2), QStringLiteral("1<->0<-> 127.0.0.1 <->user<->c+ljcmV0"));

    // A restart reads them back as they were typed.
    startProgram();
    EXPECT_EQ(proxySettings(), (QStringList{" 127.0.0.1 ", "user", "s\u00e9cret"}));
}

TEST_F(ProxyWindow, RefusesValuesTheSettingsLineCannotKeep)
{
    const struct {
        const char *field;
        QString value;
        const char *says;
    } cases[] = {
        {"ProxyField", QStringLiteral("proxy<->8080"), "The proxy address cannot contain \"<->\" or a line break."},
        {"ProxyField", QStringLiteral("proxy\n:8080"), "The proxy address cannot contain \"<->\" or a line break."},
        {"UsernameField", QStringLiteral("us\rer"), "The user name cannot contain \"<->\" or a line break."},
        {"UsernameField", QStringLiteral("us<->er"), "The user name cannot contain \"<->\" or a line break."},
        {"PasswordField", QStringLiteral("pass\r\nword"), "The password cannot contain \"<->\" or a line break."},
        {"UsernameField", QStringLiteral("\u0141ukasz"), "The user name can only contain Latin-1 characters (codes up to 255)."},
        {"PasswordField", QStringLiteral("\u20ac100"), "The password can only contain Latin-1 characters (codes up to 255)."},
        // As long as the field takes, three bytes a character: the database's line would
        // be longer than its reader reads.
        {"ProxyField", QString(32767, QChar(0x20ac)),
         "The proxy address is too long: the proxy settings must fit in one line of the database (65536 bytes)."},
    };
    startProgram();
    setProxy("proxy.example.net", "", "");
    for (const auto &c : cases) {
        rec.messages.clear();
        FinestraProxyClass *w = openProxyWindow();
        ASSERT_TRUE(w);
        // The value is pasted rather than typed so that line breaks reach the field.
        pasteInto(w, c.field, c.value);
        ASSERT_EQ(edit(w, c.field)->text(), c.value) << "the field holds what was pasted";
        clickButton(w, "BottoneSi");
        QApplication::processEvents();
        EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8(c.says)}) << c.field;
        EXPECT_EQ(FinestraProxy(false), w) << "the window stays open";
        // A refused value leaves the settings as set up above and the data unmodified.
        EXPECT_EQ(proxySettings(), (QStringList{"proxy.example.net", "", ""}));
        EXPECT_FALSE(App->DatiModificati);
        clickButton(w, "BottoneAnnulla");
        QApplication::processEvents();
    }
    // Each field fits, but not the three together: the one that takes the line past the
    // limit is named.
    rec.messages.clear();
    FinestraProxyClass *w = openProxyWindow();
    for (const char *field : {"ProxyField", "UsernameField", "PasswordField"})
        pasteInto(w, field, QString(25000, u'a'));
    clickButton(w, "BottoneSi");
    EXPECT_EQ(rec.messages, QStringList{QStringLiteral("The password is too long: the proxy settings must fit in one line "
                                                       "of the database (65536 bytes).")});
    EXPECT_EQ(proxySettings(), (QStringList{"proxy.example.net", "", ""}));
    clickButton(w, "BottoneAnnulla");
    QApplication::processEvents();

    // Latin-1 characters are kept: they come back from the stored Base64 unchanged.
    w = openProxyWindow();
    // ü has code 252, inside Latin-1, so it is accepted and stored unchanged.
    typeInto(w, "UsernameField", QStringLiteral("J\u00fcrgen"));
    clickButton(w, "BottoneSi");
    EXPECT_EQ(App->ProxyUserName, QStringLiteral("J\u00fcrgen"));
}

TEST_F(ProxyWindow, TheItalianProgramKeepsItsTexts)
{
    startProgram(QStringLiteral("IT"));
    FinestraProxyClass *w = openProxyWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Impostazioni Proxy..."));
    EXPECT_EQ(w->ctl<fw::CheckBox>(QStringLiteral("ProxyChk"))->Caption(), QStringLiteral("Usa Proxy:"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText1"))->Text(), QStringLiteral("Esempio: proxy.example.net:7045"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QStringLiteral("Utente:"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText4"))->Text(), QStringLiteral("Indirizzo:"));
    EXPECT_EQ(w->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->Caption(), QStringLiteral("Annulla"));
    clickBox(w);
    pasteInto(w, "ProxyField", QStringLiteral("a<->b"));
    clickButton(w, "BottoneSi");
    // Refusal messages follow the program's language too.
    EXPECT_EQ(rec.messages, QStringList{QStringLiteral("Il campo indirizzo del proxy non può contenere \"<->\" né un a capo.")});
}

// ================================================================== online update window

namespace {

// The English results file's path on the server. One test appends it to a base address of its own
// choosing.
const char kPath[] = "/quarzola/onlineupdate/db_quarzola_en.txt";


// A 200 reply with no Content-Length, so the body ends when the server closes the connection.
QByteArray ok200(const QByteArray &body) { return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body; }

// The results file as the maker's server holds it: the database layout, some results,
// a settings line of its own, New Zealand spelt as on disk.
QStringList servedLines(const QString &version = QStringLiteral("1.1"),
                        const QString &page = QStringLiteral("http://www.quarzola.example/quarzola/"))
{
    QStringList l = DefaultDatabaseLines(*App);
    l[0] = page + QStringLiteral("<->") + version + QStringLiteral("<->quarzolaonlinedb");
    // A settings line unlike the test's own. An applied update must never copy it into the local
    // database.
    l[2] = QStringLiteral("8<->9<->evil.example:1<->mallory<->bWFsbG9yeQ");
    const struct {
        int line;
        const char *text;
    } results[] = {
        // Group A, South Africa - Mexico 3-1; group E, Netherlands - Denmark 2-0, placings.
        {8, "3"}, {9, "1"}, {132, "2"}, {133, "0"}, {254, "Uruguay"}, {274, "Netherlands"}, {275, "Japan"},
        // Uruguay (1st in A) beats Nigeria (2nd in B) 2-1 in the round of 16; the final's second score.
        {260, "Nigeria"}, {294, "2"}, {295, "1"}, {329, "1"},
    };
    for (const auto &r : results)
        l[r.line - 1] = QString::fromLatin1(r.text);
    return l;
}

QByteArray join(const QStringList &lines, const char *end, bool finalEnd = true)
{
    const QByteArray e(end);
    // Encodes the lines as UTF-8 joined by end, and adds a final end unless finalEnd is false.
    return lines.join(QString::fromLatin1(end)).toUtf8() + (finalEnd ? e : QByteArray());
}

// The nine view and modified flags compared as one value, in the order flags() reads them. PrintTo
// shows them as a string of 0s and 1s, such as 111111110.
struct Flags {
    bool v[9];
    bool operator==(const Flags &o) const { return std::equal(v, v + 9, o.v); }
};
Flags flags()
{
    return {{App->DatiModificati, App->DatiGruppoModificati, App->DatiTabelloneModificati,
             App->AlberoTabelloneDaAggiornare, App->TabelloneDaAggiornare, App->PrimoClickSulTabellone,
             App->PrimoClickSulleStatistiche, App->StatisticheDaAggiornare, App->SospendiSensibilitaTabellone}};
}
void PrintTo(const Flags &f, std::ostream *os)
{
    for (bool b : f.v)
        *os << (b ? '1' : '0');
}

fw::StaticText *progressText(FinestraAggiornaDBClass *w) { return w->ctl<fw::StaticText>(QStringLiteral("TestoProgressione")); }
fw::ProgressBar *bar(FinestraAggiornaDBClass *w) { return w->ctl<fw::ProgressBar>(QStringLiteral("BarraStato")); }
fw::HTTPSocket *socketOf(FinestraAggiornaDBClass *w) { return w->ctl<fw::HTTPSocket>(QStringLiteral("HttpSocketUpdate")); }
bool enabled(FinestraAggiornaDBClass *w, const char *name) { return w->control(QString::fromLatin1(name))->Enabled(); }

FinestraAggiornaDBClass *openUpdateWindow()
{
    EXPECT_TRUE(Menu().Choose(QStringLiteral("OpzioniAggiornaOnline")));
    return FinestraAggiornaDB(false);
}

bool waitForClose() { return QTest::qWaitFor([] { return FinestraAggiornaDB(false) == nullptr; }, 5000); }

// False too when the reply was applied, which closes the window.
bool waitForFailure(FinestraAggiornaDBClass *w)
{
    const auto open = [w] { return FinestraAggiornaDB(false) == w; };
    // A failure re-enables OK while the window stays open. A success closes the window, so the
    // helper then returns false.
    return QTest::qWaitFor([&] { return !open() || w->control(QStringLiteral("BottoneOK"))->Enabled(); }, 5000) && open();
}

QString errorText(int code) { return QStringLiteral("A connection error occurred. Retry ? (cod. %1)").arg(code); }

// Records the window's progress text and bar as each socket event arrives.
void spyOnProgress(FinestraAggiornaDBClass *w, QStringList &seen)
{
    // Each wrapper calls the window's own handler, captured by value, and records around it. The
    // list is captured by reference, so it must outlive every event the socket still sends.
    fw::HTTPSocket *s = socketOf(w);
    auto connected = s->socketEvents.Connected;
    s->socketEvents.Connected = [w, connected, &seen] {
        // Recorded before the window's handler runs, to show the text set while connecting.
        seen << QStringLiteral("before connect: ") + progressText(w)->Text();
        connected();
        seen << QStringLiteral("connected: %1 busy %2").arg(progressText(w)->Text()).arg(bar(w)->Busy());
    };
    auto progress = s->socketEvents.ReceiveProgress;
    s->socketEvents.ReceiveProgress = [w, progress, &seen](int r, int t, const QByteArray &piece) {
        progress(r, t, piece);
        // Records the text and the bar as value/maximum after each piece of data, for example "...
        // 25/100". With no announced length the maximum is -1.
        seen << QStringLiteral("%1 %2/%3").arg(progressText(w)->Text()).arg(bar(w)->Value()).arg(bar(w)->Maximum());
    };
}

class UpdateWindow : public ProgramTest {
protected:
    // Starts the program with a settings line of the test's and the update file's address at the server.
    void start(const QString &settings = QStringLiteral("1<->0<-><-><->"), const QString &language = QStringLiteral("EN"))
    {
        // Set before the application is made. TearDown removes it only after the base TearDown has
        // run.
        qputenv("QUARZOLA_WEB_SERVER", QStringLiteral("http://127.0.0.1:%1").arg(server.port()).toLatin1());
        makeApp(language);
        QStringList db = DefaultDatabaseLines(*App);
        db[2] = settings;
        writeDatabase(db);
        startProgram(language);
        // Cleared so that each test sees only the changes the window makes.
        App->DatiModificati = false;
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        qunsetenv("QUARZOLA_WEB_SERVER");
    }
    LoopbackServer server;
};

} // namespace

TEST_F(UpdateWindow, OpensWithTheQuestionAndTheProxyInUse)
{
    // The proxy labels show only when a server is set. "(AUTH)" follows when a user name is set; a
    // password without a user name adds nothing.
    const struct {
        const char *server, *user, *password;
        bool shown;
        const char *proxyLine;
    } cases[] = {
        {"", "", "", false, "-"},
        {"", "user", "secret", false, "-"},
        {"proxy.example.net:3128", "", "secret", true, "proxy.example.net:3128"},
        {"proxy.example.net", "user", "", true, "proxy.example.net (AUTH)"},
    };
    start();
    for (const auto &c : cases) {
        setProxy(c.server, c.user, c.password);
        FinestraAggiornaDBClass *w = openUpdateWindow();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Online Results Update ..."));
        // The content area is 400 × 119 pixels.
        EXPECT_EQ(w->content()->size(), QSize(400, 119));
        EXPECT_EQ(w->windowModality(), Qt::WindowModal);
        EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("Messaggio"))->Text(),
                  QStringLiteral("Do you want to update the matches results on-line?\n(an active internet connnection is required)"));
        EXPECT_TRUE(w->control(QStringLiteral("Messaggio"))->Visible());
        EXPECT_FALSE(progressText(w)->Visible());
        // The progress text already holds its first message, but stays hidden until OK is pressed.
        EXPECT_EQ(progressText(w)->Text(), QStringLiteral("Checking network ..."));
        EXPECT_FALSE(bar(w)->Visible());
        EXPECT_EQ(w->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->Caption(), QStringLiteral("Cancel"));
        EXPECT_TRUE(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        EXPECT_FALSE(w->DownloadIniziato);
        EXPECT_EQ(w->control(QStringLiteral("StaticText1"))->Visible(), c.shown) << c.server;
        EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText1"))->Text(), QStringLiteral("Using proxy:"));
        EXPECT_EQ(w->control(QStringLiteral("StaticText2"))->Visible(), c.shown) << c.server;
        EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText2"))->Text(), QString::fromLatin1(c.proxyLine));
        EXPECT_EQ(FinestraAggiornaDB(), w) << "one window at a time";
        QTest::mouseClick(w->control(QStringLiteral("BottoneAnnulla"))->widget(), Qt::LeftButton);
        // Cancel's close may finish after the click returns, so the test waits for the window to
        // go.
        ASSERT_TRUE(waitForClose());
    }
    EXPECT_TRUE(server.requests.isEmpty()) << "opening and cancelling sends nothing";
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(UpdateWindow, OkShowsTheProgressAndSendsNothingBefore200Ms)
{
    start();
    server.reply = {ok200("HTTP body that is no results file")};
    FinestraAggiornaDBClass *w = openUpdateWindow();
    QStringList seen;
    spyOnProgress(w, seen);
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    // OK disables itself at once while Cancel stays enabled. The message gives way to the progress
    // text and a busy bar.
    EXPECT_FALSE(enabled(w, "BottoneOK"));
    EXPECT_TRUE(enabled(w, "BottoneAnnulla"));
    EXPECT_TRUE(w->DownloadIniziato);
    EXPECT_FALSE(w->control(QStringLiteral("Messaggio"))->Visible());
    EXPECT_TRUE(progressText(w)->Visible()) << "taken out of the hidden message";
    EXPECT_EQ(progressText(w)->Text(), QStringLiteral("Checking network ..."));
    EXPECT_TRUE(bar(w)->Visible() && bar(w)->Busy());
    // 120 ms is shorter than the 200 ms timer, so no request has reached the server yet.
    QTest::qWait(120);
    EXPECT_TRUE(server.requests.isEmpty()) << "the request waits for the timer";
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(seen.value(0), QStringLiteral("before connect: Contacting host ..."));
    EXPECT_EQ(seen.value(1), QStringLiteral("connected: Host contacted. Waiting for reply ... busy 1"));
    // With no announced length the bar has maximum -1 and stays busy while data arrives.
    EXPECT_EQ(seen.value(2), QStringLiteral("Updating results. Please wait ... 0/-1")) << "no length: still busy";
    // The body is not a results file, so the failure shows the HTTP status, 200, as its code.
    EXPECT_EQ(progressText(w)->Text(), errorText(200));
}

TEST_F(UpdateWindow, TheBarShowsThePercentOfTheAnnouncedLength)
{
    start();
    const QByteArray body = QByteArray(4000, 'x');
    const QByteArray reply = "HTTP/1.0 200 OK\r\nContent-Length: 4000\r\n\r\n" + body;
    // Headers plus the first 1000 of the 4000 announced bytes are sent, and the connection stays
    // open: 1000 / 4000 puts the bar at 25 of 100.
    server.reply = {reply.left(reply.size() - 3000)};
    server.keepOpen = true;
    FinestraAggiornaDBClass *w = openUpdateWindow();
    QStringList seen;
    spyOnProgress(w, seen);
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    const QString quarter = QStringLiteral("Updating results. Please wait ... 25/100");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 3 && seen.last() == quarter; }, 5000)) << seen.join(u'|').toStdString();

    // Cancel while the reply comes: the window closes, the server sees the connection end.
    const auto before = App->Riga;
    QTest::mouseClick(w->control(QStringLiteral("BottoneAnnulla"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForClose());
    // The server sees the program drop the connection exactly once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.closedByPeer == 1; }, 5000));
    EXPECT_EQ(App->Riga, before);
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(UpdateWindow, AGoodFileReplacesTheResultsAndKeepsTheLocalSettings)
{
    const struct {
        int page;
        const char *end;
        bool finalEnd;
        // Each case puts a different page in front and uses a different line ending, with or
        // without a final one. With the groups page in front, the bracket is left to be rebuilt
        // when its tab is clicked (Albero, DaAggiornare and PrimoTab set). With the bracket in
        // front, the bracket is rebuilt at once, so those three are clear. The statistics and
        // calendar pages leave only PrimoTab set of the three.
        Flags after; // Modificati, Gruppo, Tabellone, Albero, DaAggiornare, PrimoTab, PrimoStat, Statistiche, Sospendi
    } cases[] = {
        {0, "\r\n", true, {{1, 1, 1, 1, 1, 1, 1, 1, 0}}},
        {1, "\n", false, {{1, 1, 1, 0, 0, 0, 1, 1, 0}}},
        {2, "\r", true, {{1, 1, 1, 0, 0, 1, 1, 1, 0}}},
        {3, "\r\n", false, {{1, 1, 1, 0, 0, 1, 1, 1, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // Group E shown, six hours behind, a proxy with credentials: the server serves
        // as the proxy too.
        start(QStringLiteral("5<->-6<->127.0.0.1:%1<->user<->c2VjcmV0").arg(server.port()));
        ASSERT_EQ(App->ProxyPassword, QStringLiteral("secret"));
        const QStringList served = servedLines();
        // The two lines after the database's count are ignored rather than refused.
        server.reply = {ok200(join(served + QStringList{"line 371 is ignored", "and 372"}, c.end, c.finalEnd))};
        if (c.page)
            clickTab(c.page);
        ASSERT_EQ(Window1()->TabPanel1()->Value(), c.page);

        FinestraAggiornaDBClass *w = openUpdateWindow();
        QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
        ASSERT_TRUE(waitForClose());

        const QString line3 = QStringLiteral("5<->-6<->127.0.0.1:%1<->user<->c2VjcmV0").arg(server.port());
        EXPECT_EQ(App->Riga[3], line3);
        for (int k = 1; k <= dbline::kCount; ++k)
            if (k != 3) {
                // Every other line equals the served line after dbline::FromFile reads it.
                EXPECT_EQ(App->Riga[k], dbline::FromFile(served[k - 1])) << "line " << k;
            }
        ASSERT_GT(served.indexOf(QStringLiteral("New Zeland")), 0);
        // FromFile turns the file's spelling of this team into the program's own.
        EXPECT_EQ(App->Riga[served.indexOf(QStringLiteral("New Zeland")) + 1], QStringLiteral("New Zealand"));
        EXPECT_EQ(flags(), c.after);
        // The groups page shows group E with the new result and placings.
        EXPECT_EQ(Window1()->Testo(1)->Text(), QStringLiteral("Netherlands"));
        EXPECT_EQ(Window1()->Risultato(0)->Text(), QStringLiteral("2"));
        EXPECT_EQ(Window1()->Risultato(1)->Text(), QStringLiteral("0"));
        EXPECT_EQ(Window1()->MenuClassifica(0)->Text(), QStringLiteral("Netherlands"));
        EXPECT_EQ(Window1()->MenuClassifica(1)->Text(), QStringLiteral("Japan"));
        EXPECT_TRUE(rec.urls.isEmpty() && rec.messages.isEmpty()) << "1.1 offers nothing";
        // The page in front shows the new results: the statistics count South Africa's
        // 3-1 once their run ends, the calendar's first match reads 3 - 1.
        if (c.page == 2) {
            auto *exportButton = Window1()->ctl<fw::BevelButton>(QStringLiteral("TastoEsportaTXT"));
            // Waits up to 1000 event turns for the statistics run to finish, which the export
            // button signals by becoming enabled.
            for (int i = 0; i < 1000 && !exportButton->Enabled(); ++i)
                QApplication::processEvents();
            const auto figure = [](const char *column) {
                return Window1()->ctl<fw::StaticText>(QString::fromLatin1(column), 0)->Text();
            };
            EXPECT_EQ(Window1()->ctl<fw::StaticText>(QStringLiteral("TestoSquadraStat"), 0)->Text(), QStringLiteral("South Africa"));
            EXPECT_EQ(figure("TestoGiocateStat"), QStringLiteral("1"));
            EXPECT_EQ(figure("TestoVittorieStat"), QStringLiteral("1"));
            EXPECT_EQ(figure("TestoRetiFatteStat"), QStringLiteral("3"));
            EXPECT_EQ(figure("TestoRetiSubiteStat"), QStringLiteral("1"));
        }
        if (c.page == 3) {
            auto *list = Window1()->ctl<fw::ListBox>(QStringLiteral("ListBoxCalendario"));
            EXPECT_EQ(list->Cell(0, 2), QStringLiteral("South Africa"));
            EXPECT_EQ(list->Cell(0, 3), QStringLiteral("3"));
            EXPECT_EQ(list->Cell(0, 4), QStringLiteral("1"));
        }
        // The bracket holds the new scores; on the bracket, statistics and calendar pages it
        // is reseeded with the winners carried through; on the groups page that waits
        // for the bracket's tab.
        const auto bracketText = [](const char *name, int i) {
            return Window1()->ctl<fw::StaticText>(QString::fromLatin1(name), i)->Text();
        };
        const auto bracketScore = [](const char *name, int i) {
            return Window1()->ctl<fw::TextField>(QString::fromLatin1(name), i)->Text();
        };
        EXPECT_EQ(bracketScore("RisultatoOttavi", 0), QStringLiteral("2"));
        EXPECT_EQ(bracketScore("RisultatoOttavi", 1), QStringLiteral("1"));
        EXPECT_EQ(bracketScore("RisultatoFinale", 1), QStringLiteral("1"));
        if (c.page == 0) {
            // On the groups page the quarter-final slot stays empty until the bracket's tab is
            // clicked.
            EXPECT_EQ(bracketText("QuartiSquadra", 0), QString());
            clickTab(1);
        }
        EXPECT_EQ(bracketText("OttaviSquadra", 0), QStringLiteral("Uruguay"));
        EXPECT_EQ(bracketText("OttaviSquadra", 1), QStringLiteral("Nigeria"));
        EXPECT_EQ(bracketText("QuartiSquadra", 0), QStringLiteral("Uruguay"));

        // Save: the file is the served one but for line 3.
        ASSERT_TRUE(App->ComandoSalva());
        QStringList expected = served;
        expected[2] = line3;
        EXPECT_EQ(fileLines(), expected);
        // Cleared so the next case starts with an empty request log and no recorded addresses.
        server.requests.clear();
        rec.urls.clear();
    }
}

TEST_F(UpdateWindow, BadRepliesChangeNothingAndCanBeRetried)
{
    start();
    QStringList short369 = servedLines();
    short369.removeLast();
    QStringList strayLF = servedLines();
    strayLF[99] = QStringLiteral("Rustenburg\nhidden");
    QByteArray notUtf8 = join(servedLines(), "\n");
    // Replaces the name with a single Latin-1 byte for é, which is not valid UTF-8.
    notUtf8.replace("Mexico", "M\xe9xico");
    QStringList wrongField = servedLines();
    // The version and document-type fields swap places, so field 2 holds the document type.
    wrongField[0] = QStringLiteral("http://www.quarzola.example/<->quarzolaonlinedb<->1.1");
    const QByteArray good = join(servedLines(), "\r\n");
    const QByteArray cutInLine370 = good.left(good.size() - 5);
    // "Switzerland" followed by "\r\n" is 13 bytes; dropping the last 5 leaves "Switzerl", a last
    // line cut short.
    ASSERT_TRUE(cutInLine370.endsWith("\r\nSwitzerl"));
    // Lines the database's reader would refuse: the saved file could not be read back.
    QStringList longLine = servedLines();
    longLine[100] = QString(100000, u'x');
    QStringList longInBytes = servedLines();
    // 40000 letters at 2 UTF-8 bytes each make 80000 bytes, past the reader's limit although under
    // it in letters.
    longInBytes[100] = QString(40000, QChar(0xe9)); // 40,000 letters, 80,000 bytes
    QByteArray withNul = good;
    withNul.replace("South Africa", QByteArray("South\0Africa", 12));
    // The code is the HTTP status when a reply arrives but its file is refused, 0 for a reply that
    // is not HTTP, and the socket's own codes for a reply that is too large or a connection reset
    // before the end.
    const BadReply cases[] = {
        {"not found", "HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\n" + good.left(4), 404},
        {"proxy refuses", "HTTP/1.0 407 Proxy Authentication Required\r\n\r\n" + good, 407},
        {"document type in field 2", ok200(join(wrongField, "\r\n")), 200},
        {"empty", ok200(""), 200},
        {"shorter than its length", "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(good.size() + 10) + "\r\n\r\n" + good, 200},
        {"369 lines", ok200(join(short369, "\r\n")), 200},
        {"369 lines, no final end", ok200(join(short369, "\n", false)), 200},
        {"a stray LF", ok200(join(strayLF, "\r\n")), 200},
        {"not UTF-8", ok200(notUtf8), 200},
        {"a NUL byte in a name", ok200(withNul), 200},
        {"line 101 of 100,000 bytes", ok200(join(longLine, "\r\n")), 200},
        {"line 101 of 40,000 two-byte letters", ok200(join(longInBytes, "\n")), 200},
        {"reset inside line 370, no length", ok200(cutInLine370), fw::HTTPSocket::ErrorConnectionBroken, true},
        {"not HTTP", good, 0},
        {"2 MiB", ok200(good + QByteArray(2 << 20, 'x')), fw::HTTPSocket::ErrorReplyTooLarge},
    };
    // Saving first makes fileBefore the program's own output, so a save after each rejected reply
    // can be compared with it byte for byte.
    ASSERT_TRUE(App->ComandoSalva());
    const QByteArray fileBefore = fileBytes();
    const auto before = App->Riga;
    const Flags flagsBefore = flags();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(c);
        FinestraAggiornaDBClass *w = openUpdateWindow();
        QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
        ASSERT_TRUE(waitForFailure(w));
        EXPECT_EQ(progressText(w)->Text(), errorText(c.code));
        EXPECT_TRUE(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        EXPECT_FALSE(w->DownloadIniziato) << "the idle icon";
        EXPECT_EQ(bar(w)->Maximum(), 100);
        EXPECT_EQ(bar(w)->Value(), 0);
        EXPECT_FALSE(w->control(QStringLiteral("Messaggio"))->Visible());
        EXPECT_EQ(App->Riga, before);
        EXPECT_EQ(flags(), flagsBefore);
        // The groups page still shows no score and an unset placing, so nothing was redrawn from
        // the rejected file.
        EXPECT_EQ(Window1()->Risultato(0)->Text(), QString());
        EXPECT_EQ(Window1()->MenuClassifica(0)->ListIndex(), 0);
        QTest::mouseClick(w->control(QStringLiteral("BottoneAnnulla"))->widget(), Qt::LeftButton);
        ASSERT_TRUE(waitForClose());
        ASSERT_TRUE(App->ComandoSalva()); // a save after the rejection writes the file as it was
        EXPECT_EQ(fileBytes(), fileBefore);
    }
    // Cleared so that the replies below end normally instead of being reset.
    server.reset = false;

    // A failure, then OK again: a whole new attempt on the same window, which now succeeds.
    server.reply = {"HTTP/1.0 500 Server Error\r\n\r\n"};
    FinestraAggiornaDBClass *w = openUpdateWindow();
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(progressText(w)->Text(), errorText(500));
    QStringList seen;
    spyOnProgress(w, seen);
    server.reply = {ok200(good)};
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    // The previous error stays on show until the timer actually starts the new attempt.
    EXPECT_EQ(progressText(w)->Text(), errorText(500)) << "the failure shows until the next attempt starts";
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(seen.value(0), QStringLiteral("before connect: Contacting host ..."));
    EXPECT_EQ(App->Riga[8], QStringLiteral("3"));
    // One request per bad case, plus the 500 reply and the good one: 15 + 2 = 17.
    EXPECT_EQ(server.requests.size(), static_cast<int>(std::size(cases)) + 2);
}

TEST_F(UpdateWindow, NoConnectionShowsTheClientsCode)
{
    start();
    int freePort = 0;
    {
        QTcpServer probe;
        // A probe server takes a free port and closes when the block ends, leaving that port with
        // nothing listening.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        freePort = probe.serverPort();
    }
    // The download address is set directly on App, bypassing the environment variable used at
    // start.
    App->NomeDBOnLine = QStringLiteral("http://127.0.0.1:%1").arg(freePort) + QLatin1String(kPath);
    FinestraAggiornaDBClass *w = openUpdateWindow();
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(progressText(w)->Text(), errorText(fw::HTTPSocket::ErrorConnectionRefused));
    EXPECT_FALSE(w->DownloadIniziato);
    EXPECT_TRUE(enabled(w, "BottoneAnnulla"));
}

TEST_F(UpdateWindow, TheRequestByteForByteDirectAndThroughTheProxy)
{
    start();
    server.reply = {"HTTP/1.0 404 Not Found\r\n\r\n"};
    LoopbackServer proxy;
    proxy.reply = {"HTTP/1.0 404 Not Found\r\n\r\n"};
    // A direct request carries only the path, a Host header with the port, Accept and the
    // language's Accept-Language, ending with an empty line.
    const QByteArray direct = "GET /quarzola/onlineupdate/db_quarzola_en.txt HTTP/1.0\r\nHost: 127.0.0.1:"
                              + QByteArray::number(server.port()) + "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n";

    FinestraAggiornaDBClass *w = openUpdateWindow();
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForFailure(w));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0], direct);

    // Through the proxy, on the same window: the whole URL and padded credentials.
    setProxy("", "user", "secret");
    App->ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    // The proxy has to receive the request before the failure it causes counts; its 404 then
    // re-enables OK.
    ASSERT_TRUE(QTest::qWaitFor([&proxy] { return proxy.requests.size() == 1; }, 5000));
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(proxy.requests[0],
              "GET http://127.0.0.1:" + QByteArray::number(server.port())
                  + "/quarzola/onlineupdate/db_quarzola_en.txt HTTP/1.0\r\nHost: 127.0.0.1:"
                  + QByteArray::number(server.port())
                  + "\r\nAccept: */*\r\nAccept-Language: en\r\nProxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n\r\n");

    // The proxy removed: the next attempt goes straight to the server, without the credentials.
    setProxy("", "user", "secret");
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 2; }, 5000));
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(server.requests[1], direct);
    // The proxy received nothing more after being removed.
    EXPECT_EQ(proxy.requests.size(), 1);
}

TEST_F(UpdateWindow, ANewerVersionIsOfferedAndOpenedOnlyAsAWebAddress)
{
    const QString page = QStringLiteral("https://www.quarzola.example/quarzola/new/");
    const struct {
        const char *version;
        QString address;
        bool asked;
        bool yes;
    } cases[] = {
        {"1.2", page, true, true},
        {"1.10", page, true, false},
        {"2.0", QStringLiteral("http://127.0.0.1:8080/quarzola/"), true, true},
        {"1.1", page, false, true},
        {"1.0", page, false, true},
        {"", page, false, true},
        {"x2", page, false, true},
        {"1.2", QStringLiteral("file:///etc/passwd"), false, true},
        {"1.2", QStringLiteral("javascript:alert(1)"), false, true},
        {"1.2", QStringLiteral("http://"), false, true},
        {"1.2", QString(), false, true},
    };
    start();
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.version) + QLatin1Char(' ') + c.address).toStdString());
        QStringList asked;
        rec.urls.clear();
        // Replaces the question hook to record the title and text, and checks the order of events:
        // the update has already been applied and the window is still open when the question
        // comes.
        fw::hooks().askYesNo = [&asked, &c](QWidget *, const QString &title, const QString &text) {
            asked << title + QLatin1Char('|') + text;
            EXPECT_NE(FinestraAggiornaDB(false), nullptr) << "asked before the window closes";
            EXPECT_TRUE(App->DatiModificati) << "the update is applied before the question";
            return c.yes;
        };
        server.reply = {ok200(join(servedLines(QString::fromLatin1(c.version), c.address), "\n"))};
        FinestraAggiornaDBClass *w = openUpdateWindow();
        QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
        ASSERT_TRUE(waitForClose());
        if (!c.asked) {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_TRUE(rec.urls.isEmpty());
            continue;
        }
        EXPECT_EQ(asked, QStringList{QStringLiteral("|A new version (v%1) of this application is available at:\n%2\n\n"
                                                    "Do you want to download it?")
                                         .arg(QString::fromLatin1(c.version), c.address)});
        // The address is opened, and recorded in rec.urls, only when the answer is yes.
        EXPECT_EQ(rec.urls, c.yes ? QStringList{c.address} : QStringList{});
    }
}

TEST_F(UpdateWindow, TheItalianProgramSpeaksItalian)
{
    // The Italian program requests the Italian results file, as the last check shows.
    start(QStringLiteral("1<->0<-><-><->"), QStringLiteral("IT"));
    server.reply = {"HTTP/1.0 404 Not Found\r\n\r\n"};
    setProxy("proxy.example.net:3128", "", "");
    FinestraAggiornaDBClass *w = openUpdateWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aggiornamento risultati ..."));
    EXPECT_EQ(w->ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->Caption(), QStringLiteral("Annulla"));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("StaticText1"))->Text(), QStringLiteral("Utilizzo il proxy:"));
    EXPECT_EQ(progressText(w)->Text(), QStringLiteral("Verifico la connessione ..."));
    EXPECT_EQ(w->ctl<fw::StaticText>(QStringLiteral("Messaggio"))->Text(),
              QStringLiteral("Vuoi aggiornare i risultati degli incontri via internet ?\n(è richiesta una connesione attiva)"));
    // The proxy is not there: the error speaks Italian too.
    App->ProxyServer.clear();
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForFailure(w));
    EXPECT_EQ(progressText(w)->Text(), QStringLiteral("Errore di connessione. Vuoi riprovare? (cod. 404)"));
    EXPECT_TRUE(server.requests.value(0).startsWith("GET /quarzola/onlineupdate/db_quarzola_it.txt HTTP/1.0\r\n"));
}

TEST_F(UpdateWindow, CtrlUAndCtrlPOpenTheWindowsAndCancelBefore200MsSendsNothing)
{
    start();
    server.reply = {ok200(join(servedLines(), "\n"))};
    Window1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    // Ctrl+U on the active main window opens the update window.
    QTest::keyClick(Window1(), Qt::Key_U, Qt::ControlModifier);
    FinestraAggiornaDBClass *w = FinestraAggiornaDB(false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->control(QStringLiteral("BottoneOK"))->widget(), Qt::LeftButton);
    // Cancel right after OK, before the 200 ms timer fires. The window's timer goes with it, so
    // 400 ms later the server has still received nothing.
    QTest::mouseClick(w->control(QStringLiteral("BottoneAnnulla"))->widget(), Qt::LeftButton);
    ASSERT_TRUE(waitForClose());
    QTest::qWait(400);
    EXPECT_TRUE(server.requests.isEmpty()) << "the timer went with the window";
    EXPECT_FALSE(App->DatiModificati);

    Window1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
    // Ctrl+P opens the proxy window.
    QTest::keyClick(Window1(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(FinestraProxy(false));
    EXPECT_TRUE(FinestraProxy(false)->isVisible());
    EXPECT_FALSE(App->DatiModificati) << "opening changes nothing";
}

TEST_F(UpdateWindow, ReturnPressesOkInBothWindows)
{
    start();
    server.reply = {ok200(join(servedLines(), "\r\n"))};
    FinestraAggiornaDBClass *w = openUpdateWindow();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    // OK has the keyboard focus at opening, so Return presses it.
    EXPECT_EQ(QApplication::focusWidget(), w->control(QStringLiteral("BottoneOK"))->widget()) << "the keyboard starts on OK";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(enabled(w, "BottoneOK")) << "Return pressed OK";
    // A second Return while the download runs finds OK disabled and starts no second request.
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(server.requests.size(), 1) << "a second Return starts no second request";
    EXPECT_EQ(App->Riga[8], QStringLiteral("3"));

    FinestraProxyClass *p = openProxyWindow();
    clickBox(p);
    typeInto(p, "ProxyField", QStringLiteral("proxy.example.net:8080"));
    // Return in the address field acts as OK: the window closes and stores the typed server.
    QTest::keyClick(edit(p, "ProxyField"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(FinestraProxy(false), nullptr);
    EXPECT_EQ(App->ProxyServer, QStringLiteral("proxy.example.net:8080"));
}

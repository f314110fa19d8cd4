#include "app/app.h"
#include "calendar/finestraimpostafuso.h"
#include "calendar/timezonereply.h"
#include "framework/listbox.h"
#include "framework/progressbar.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "tests/loopbackserver.h"
#include "tests/testutil.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QLineEdit>
#include <QTest>

namespace {
Window1Class *W() { return Window1(); }
// FinestraImpostaFuso(false) returns the open window, or null when none is open. Tests use that
// null to tell that a window was closed and destroyed.
FinestraImpostaFusoClass *Win() { return FinestraImpostaFuso(false); }
fw::TextField *Field() { return Win()->ctl<fw::TextField>(QStringLiteral("EditFieldDiff")); }
fw::PopupMenu *Zones() { return Win()->ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones")); }
fw::PushButton *Button(const char *name) { return Win()->ctl<fw::PushButton>(QString::fromLatin1(name)); }
fw::StaticText *Text(const char *name) { return Win()->ctl<fw::StaticText>(QString::fromLatin1(name)); }
// The main window's hour-difference field at index i of its control array. Indexes 0 and 1 are
// checked after OK on the calendar page.
fw::TextField *DiffField(int i) { return W()->ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), i); }

void chooseZone(const QString &zone)
{
    // A zone that is not in the popup fails the test here, before any key is sent.
    const int row = Zones()->comboBox()->findText(zone);
    ASSERT_GE(row, 0) << zone.toStdString();
    Zones()->widget()->setFocus();
    // Moves the selection with arrow keys, one row at a time from the current row, as a keyboard
    // user would, rather than setting the index directly.
    while (Zones()->ListIndex() < row)
        QTest::keyClick(Zones()->widget(), Qt::Key_Down);
    while (Zones()->ListIndex() > row)
        QTest::keyClick(Zones()->widget(), Qt::Key_Up);
}

void openWindow()
{
    // This fails only when the menu command was handled but no window came up. The next assertion
    // then requires a window in every case.
    ASSERT_FALSE(Menu().Choose(QStringLiteral("SetTimezone")) && !Win());
    ASSERT_NE(Win(), nullptr);
}

// Writes a settings line built from the given hours and proxy fields before the program starts.
// For example, hours "5.5" with the default proxy fields gives "1<->5.5<-><-><->".
void startWithHours(ProgramTest &t, const char *hours, const char *proxy = "<-><->")
{
    t.makeApp();
    // The whole file is read into Riga first, so that writing it back changes only the settings
    // line.
    App->LeggiDatabase();
    App->Riga[3] = QStringLiteral("1<->") + QString::fromLatin1(hours) + QStringLiteral("<->") + QString::fromLatin1(proxy);
    ASSERT_TRUE(App->ScriviDatabase());
    t.startProgram();
}
} // namespace

using TimeZoneWindow = ProgramTest;

TEST_F(TimeZoneWindow, OpensFromTheMenuAndTheButtonsOneAtATime)
{
    startProgram();
    EXPECT_EQ(Menu().Item(QStringLiteral("SetTimezone"))->action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    openWindow();
    EXPECT_TRUE(Win()->isVisible());
    EXPECT_EQ(Win()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Timezone Setting..."));
    FinestraImpostaFusoClass *first = Win();
    QTest::mouseClick(W()->ctl<fw::BevelButton>(QStringLiteral("tastoImpostaFuso"), 0)->widget(), Qt::LeftButton);
    EXPECT_EQ(Win(), first) << "the open window is shown again";
    // The window has 15 controls. The popup lists 541 entries, with GMT at row 1 and the venue's
    // zone at row 26.
    EXPECT_EQ(Win()->controlsInCreationOrder().size(), 15u);
    EXPECT_EQ(Zones()->ListCount(), 541);
    EXPECT_EQ(Zones()->List(1), QStringLiteral("GMT"));
    EXPECT_EQ(Zones()->List(26), QStringLiteral("Africa/Johannesburg"));
    EXPECT_EQ(Zones()->List(540), QStringLiteral("Zulu"));
    EXPECT_EQ(Text("Messaggio")->Text(),
              QStringLiteral("Insert the Timezone difference with the South Africa. With an active connection you can "
                             "also select your Timezone and click \"Compute\"."));
    EXPECT_EQ(Button("BottoneCalcola")->Caption(), QStringLiteral("Compute"));
    EXPECT_EQ(Button("BottoneAnnulla")->Caption(), QStringLiteral("Cancel"));
    // Cancel destroys the window, so the next click on the tab's button builds a new one (the
    // check after the second click).
    Button("BottoneAnnulla")->push();
    EXPECT_EQ(Win(), nullptr);
    QTest::mouseClick(W()->ctl<fw::BevelButton>(QStringLiteral("tastoImpostaFuso"), 0)->widget(), Qt::LeftButton);
    ASSERT_NE(Win(), nullptr);
    EXPECT_NE(Win(), first) << "a closed window is gone; the next one is new";
    Win()->Close();
    clickTab(1);
    QTest::mouseClick(W()->ctl<fw::BevelButton>(QStringLiteral("tastoImpostaFuso"), 1)->widget(), Qt::LeftButton);
    EXPECT_NE(Win(), nullptr) << "the bracket page's button opens it too";
}

TEST_F(TimeZoneWindow, OpeningShowsTheStoredDifference)
{
    struct Case {
        const char *hours;
        const char *field;
        int zoneRow;
        bool compute;
    } cases[] = {{"0", "0", 26, true}, {"2", "2", 0, false}, {"5.5", "5.5", 0, false}};
    for (const Case &c : cases) {
        startWithHours(*this, c.hours);
        openWindow();
        EXPECT_EQ(Field()->Text(), QString::fromLatin1(c.field)) << c.hours;
        EXPECT_TRUE(Button("BottoneOK")->Enabled()) << c.hours;
        EXPECT_EQ(Zones()->ListIndex(), c.zoneRow) << c.hours;
        EXPECT_EQ(Button("BottoneCalcola")->Enabled(), c.compute) << c.hours;
        Win()->Close();
    }
}

TEST_F(TimeZoneWindow, OkIsEnabledOnlyForAnHoursTextThatReadsBackTheSame)
{
    startProgram();
    openWindow();
    // OK is enabled only when the text, read as a number and written out again, gives the same
    // text. "02" reads as 2, which prints as "2", so it fails. A plus sign, a trailing point, a
    // leading space, a comma or letters fail the same way, and an empty text fails too.
    const std::pair<const char *, bool> cases[] = {{"2", true},    {"-3", true},  {"5.5", true},  {"0", true},
                                                   {"", false},    {"+2", false}, {"02", false},  {"2.", false},
                                                   {" 2", false},  {"2,5", false}, {"2h", false}, {"abc", false}};
    for (const auto &[text, enabled] : cases) {
        typeInto(Field()->widget(), QString::fromLatin1(text));
        EXPECT_EQ(Button("BottoneOK")->Enabled(), enabled) << '"' << text << '"';
        // The field is never rewritten into a normalised form; it keeps exactly what was typed.
        EXPECT_EQ(Field()->Text(), QString::fromLatin1(text)) << "the field keeps what was typed";
    }
}

TEST_F(TimeZoneWindow, OkStoresTheDifferenceEverywhereButTheFile)
{
    startProgram();
    const QByteArray before = fileBytes();
    // The calendar page is put in front so that OK's rebuild of the calendar list can be seen.
    clickTab(3);
    openWindow();
    typeInto(Field()->widget(), QStringLiteral("3"));
    QTest::mouseClick(Button("BottoneOK")->widget(), Qt::LeftButton);
    EXPECT_EQ(Win(), nullptr);
    // 3 hours × 3600 = 10800 seconds.
    EXPECT_EQ(App->TimeZoneSecondsDiff, 10800);
    // Only the hours field of the settings line changes; the proxy fields stay empty.
    EXPECT_EQ(App->Riga[3], QStringLiteral("1<->3<-><-><->"));
    EXPECT_TRUE(App->DatiModificati);
    EXPECT_EQ(DiffField(0)->Text(), QStringLiteral("3"));
    EXPECT_EQ(DiffField(1)->Text(), QStringLiteral("3"));
    const QStringList keys = [] {
        QStringList k;
        for (int r = 0; r < W()->ListBoxCalendario()->ListCount(); ++r)
            k << W()->ListBoxCalendario()->Cell(r, 0);
        return k;
    }();
    // A match key that appears only with the new difference shows that the calendar list was
    // rebuilt, not just relabelled.
    EXPECT_TRUE(keys.contains(QStringLiteral("2010-06-11 19:00:00"))) << "the calendar is rebuilt";
    EXPECT_EQ(fileBytes(), before) << "the file waits for Save";
    Menu().Choose(QStringLiteral("SaveDatabase"));
    EXPECT_EQ(fileLines().value(2), QStringLiteral("1<->3<-><-><->"));
}

TEST_F(TimeZoneWindow, OkWithAFractionAndTheGroupsPageInFront)
{
    startProgram();
    openWindow();
    typeInto(Field()->widget(), QStringLiteral("-1.5"));
    Button("BottoneOK")->push();
    // -1.5 hours × 3600 = -5400 seconds. The groups page's first text then shows its kickoff time
    // moved back by an hour and a half.
    EXPECT_EQ(App->TimeZoneSecondsDiff, -5400);
    EXPECT_EQ(W()->Testo(0)->Text(), QStringLiteral("Friday, 11 June 2010 - 14:30 - Johannesburg"));
}

TEST_F(TimeZoneWindow, CancelAndTheCloseBoxChangeNothing)
{
    startWithHours(*this, "2");
    // The database lines are copied so each way of closing can be checked against them.
    const auto riga = App->Riga;
    // Both the Cancel button and the title bar's close box discard the typed 7 and the chosen
    // zone. The stored 2 hours stays at 2 × 3600 = 7200 seconds, and nothing is marked modified.
    for (bool closeBox : {false, true}) {
        openWindow();
        typeInto(Field()->widget(), QStringLiteral("7"));
        chooseZone(QStringLiteral("Europe/Rome"));
        if (closeBox)
            Win()->close();
        else
            Button("BottoneAnnulla")->push();
        EXPECT_EQ(Win(), nullptr);
        EXPECT_EQ(App->TimeZoneSecondsDiff, 7200);
        EXPECT_EQ(App->Riga, riga);
        EXPECT_FALSE(App->DatiModificati);
        EXPECT_EQ(DiffField(0)->Text(), QStringLiteral("2"));
    }
    openWindow();
    EXPECT_EQ(Field()->Text(), QStringLiteral("2"));
    // A reopened window reads the stored difference again, not the discarded edits. Because that
    // difference is not 0, the popup opens at row 0.
    EXPECT_EQ(Zones()->ListIndex(), 0);
}

TEST_F(TimeZoneWindow, ComputeForTheVenuesZoneNeedsNoNetwork)
{
    startWithHours(*this, "4");
    openWindow();
    chooseZone(QStringLiteral("Africa/Johannesburg"));
    EXPECT_TRUE(Button("BottoneCalcola")->Enabled());
    // Choosing the venue's own zone gives 0 at once, without a download, so DownloadIniziato stays
    // false. Choosing "-" disables Compute; any real zone, GMT included, enables it again.
    Button("BottoneCalcola")->push();
    EXPECT_EQ(Field()->Text(), QStringLiteral("0"));
    EXPECT_TRUE(Button("BottoneOK")->Enabled());
    EXPECT_FALSE(Win()->DownloadIniziato);
    chooseZone(QStringLiteral("-"));
    EXPECT_FALSE(Button("BottoneCalcola")->Enabled());
    chooseZone(QStringLiteral("GMT"));
    EXPECT_TRUE(Button("BottoneCalcola")->Enabled());
}

TEST_F(TimeZoneWindow, TheProxyLines)
{
    struct Case {
        const char *proxy;
        bool shown;
        const char *text;
    } cases[] = {{"proxy.example:3128<->user<->c2VjcmV0", true, "proxy.example:3128 (AUTH)"},
                 {"proxy.example<-><->c2VjcmV0", true, "proxy.example"},
                 {"<->user<->", false, "-"}};
    for (const Case &c : cases) {
        startWithHours(*this, "0", c.proxy);
        openWindow();
        EXPECT_EQ(Text("StaticText2")->Visible(), c.shown) << c.proxy;
        EXPECT_EQ(Text("StaticText3")->Visible(), c.shown) << c.proxy;
        EXPECT_EQ(Text("StaticText3")->Text(), QString::fromLatin1(c.text)) << c.proxy;
        if (c.shown) {
            EXPECT_EQ(Text("StaticText2")->Text(), QStringLiteral("Using proxy:"));
        }
        Win()->Close();
    }
}

TEST_F(TimeZoneWindow, ItalianTexts)
{
    startProgram(QStringLiteral("IT"));
    openWindow();
    EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Impostazioni Fuso Orario..."));
    EXPECT_EQ(Button("BottoneCalcola")->Caption(), QStringLiteral("Calcola"));
    EXPECT_EQ(Button("BottoneOK")->Caption(), QStringLiteral("Ok"));
    EXPECT_TRUE(Text("Messaggio")->Text().startsWith(QStringLiteral("Inserisci la differenza di Fuso con il Sudafrica.\r")));
    // As laid out: the first sentence ends its line, where the stored text has its CR.
    const QStringList shown = Text("Messaggio")->label()->text().split(u'\n');
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Inserisci la differenza di Fuso con il Sudafrica."));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Con una connessione attiva")));
}

// ------------------------------------------------------------------ the reply's parse

TEST(TimeZoneReply, DifferencesBetweenTheTwoDateTimes)
{
    AppClass app;
    // Builds a reply page holding the Marker, then the first time, then "converts to", then the
    // second time. The venue's zone comes after the marker.
    auto page = [](const QString &a, const QString &b) {
        return QStringLiteral("<HTML><HEAD><TITLE>Time Zone Converter</TITLE></HEAD><BODY>\n")
               + timezonereply::Marker() + a + QStringLiteral("</b> in America/New_York\r\n converts to<b>") + b
               + QStringLiteral("</b> in Europe/Berlin<br>\tvenues: Africa/Johannesburg</div></BODY></HTML>");
    };
    struct Case {
        const char *a, *b;
        double hours;
    } cases[] = {
        {"10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010", -6},
        {"00:30:00 Saturday June 12, 2010", "22:30:00 Friday June 11, 2010", 2},
        {"19:17:35 Friday Jun 11, 2010", "14:02:35 Friday Giugno 11, 2010", 5.25},
        {"10:00:00 Saturday <i>April</i> 1, 2010", "10:00:00 Friday March 31, 2010", 24},
    };
    for (const Case &c : cases) {
        const auto hours = timezonereply::ParseHours(page(QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
                                                     QStringLiteral("Africa/Johannesburg"));
        ASSERT_TRUE(hours.has_value()) << c.a;
        EXPECT_EQ(*hours, c.hours) << c.a;
    }
    const QString good = page(QStringLiteral("10:47:35 Friday June 11, 2010"), QStringLiteral("16:47:35 Friday June 11, 2010"));
    QString noMarker = good;
    noMarker.remove(timezonereply::Marker());
    QString noZone = good;
    noZone.replace(QStringLiteral("Africa/Johannesburg"), QStringLiteral("Africa/Cairo"));
    QString noConverts = good;
    noConverts.replace(QStringLiteral("converts to"), QStringLiteral("becomes"));
    const QString badMonth = page(QStringLiteral("10:47:35 Friday Juin 11, 2010"), QStringLiteral("16:47:35 Friday June 11, 2010"));
    const QString badNumber = page(QStringLiteral("xx:47:35 Friday June 11, 2010"), QStringLiteral("16:47:35 Friday June 11, 2010"));
    // The venue's zone appears only before the marker here, so a zone name counts only when it
    // follows the marker.
    const QString zoneBeforeMarker = QStringLiteral("Africa/Johannesburg ") + noZone;
    // Each variant must give no value: marker removed, venue zone replaced, "converts to"
    // reworded, an unknown month, a non-number hour, the zone only before the marker, and an empty
    // body.
    for (const QString &body : {noMarker, noZone, noConverts, badMonth, badNumber, zoneBeforeMarker, QString()})
        EXPECT_FALSE(timezonereply::ParseHours(body, QStringLiteral("Africa/Johannesburg")).has_value()) << body.toStdString();
}

// ------------------------------------------------------------------ the web look-up

namespace {

// The served page. The div class is where the marker sits: renaming the class makes the no-marker
// case in the bad-reply test.
QByteArray zonePage(const char *first, const char *second)
{
    return QByteArray("<HTML><HEAD><TITLE>Time Zone Converter</TITLE></HEAD><BODY>\n<div class=\"converterTop\"><b>")
           + first + "</b> in America/New_York\n converts to<b>" + second
           + "</b> in Europe/Berlin</div><p>Zones: Africa/Johannesburg</p></BODY></HTML>";
}

// An HTTP/1.0 200 reply. Without Content-Length, the body ends only when the server closes the
// connection.
QByteArray ok200(const QByteArray &body, bool withLength = true)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n"
           + (withLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray()) + "\r\n" + body;
}

class TimeZoneLookUp : public ProgramTest {
protected:
    void start(const char *settings = "1<->0<-><-><->")
    {
        // Set before the application is made, and removed again in TearDown so later tests do not
        // inherit the loopback address.
        qputenv("QUARZOLA_TIMEZONE_SERVER", service.base().toUtf8());
        makeApp();
        App->LeggiDatabase();
        App->Riga[3] = QString::fromLatin1(settings);
        ASSERT_TRUE(App->ScriviDatabase());
        startProgram();
        openWindow();
    }
    void TearDown() override
    {
        qunsetenv("QUARZOLA_TIMEZONE_SERVER");
        ProgramTest::TearDown();
    }
    void compute(const char *zone = "America/New_York")
    {
        chooseZone(QString::fromLatin1(zone));
        Button("BottoneCalcola")->push();
    }
    // Returns once the window is gone or its download flag has dropped, or false after 5 s.
    bool waitForIdle() { return QTest::qWaitFor([] { return !Win() || !Win()->DownloadIniziato; }, 5000); }
    QString progressText() const { return Text("TestoProgressione")->Text(); }

    LoopbackServer service;
};
} // namespace

TEST_F(TimeZoneLookUp, TheServiceGivesTheHoursForTheChosenZone)
{
    start();
    service.reply = {ok200(zonePage("10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010"))};
    compute();
    // While the look-up runs, Compute and OK are disabled and only Cancel stays enabled. The
    // message gives way to the progress text, and the bar runs busy.
    EXPECT_FALSE(Button("BottoneCalcola")->Enabled());
    EXPECT_FALSE(Button("BottoneOK")->Enabled());
    EXPECT_TRUE(Button("BottoneAnnulla")->Enabled());
    EXPECT_TRUE(Win()->DownloadIniziato);
    EXPECT_FALSE(Text("Messaggio")->Visible());
    EXPECT_TRUE(Text("TestoProgressione")->Visible());
    EXPECT_TRUE(Win()->ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->Busy());
    ASSERT_TRUE(waitForIdle());
    // A direct request carries only the path. The chosen zone goes in as zone, with Europe/Berlin
    // as tozone, and the request is HTTP/1.0.
    EXPECT_EQ(service.requestLine(),
              QByteArray("GET /cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=America/New_York HTTP/1.0"));
    EXPECT_FALSE(service.requests.join().contains("Proxy-Authorization"));
    EXPECT_EQ(Field()->Text(), QStringLiteral("-6"));
    // The result is left selected, so typing replaces it.
    EXPECT_EQ(Field()->lineEdit()->selectedText(), QStringLiteral("-6"));
    EXPECT_TRUE(Button("BottoneOK")->Enabled());
    EXPECT_TRUE(Button("BottoneCalcola")->Enabled());
    EXPECT_TRUE(Text("Messaggio")->Visible());
    EXPECT_FALSE(Text("TestoProgressione")->Visible());
    // Compute only fills the field; the stored difference changes only when OK is pressed.
    EXPECT_EQ(App->TimeZoneSecondsDiff, 0) << "only OK takes the hours";
    Button("BottoneOK")->push();
    // -6 hours × 3600 = -21600 seconds.
    EXPECT_EQ(App->TimeZoneSecondsDiff, -21600);
}

TEST_F(TimeZoneLookUp, ZoneNamesGoIntoTheQueryUnchanged)
{
    start();
    service.reply = {ok200(zonePage("00:30:00 Saturday June 12, 2010", "22:30:00 Friday June 11, 2010"))};
    compute("Etc/GMT+5");
    ASSERT_TRUE(waitForIdle());
    // The '+' in the zone name reaches the query as it is, without percent-encoding. The two times
    // give +2 across midnight.
    EXPECT_EQ(service.requestLine(), QByteArray("GET /cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=Etc/GMT+5 HTTP/1.0"));
    EXPECT_EQ(Field()->Text(), QStringLiteral("2"));
}

TEST_F(TimeZoneLookUp, EveryHostileReplyShowsTheErrorTextAndLeavesTheFieldAlone)
{
    const QByteArray good = zonePage("10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010");
    QByteArray noMarker = good, badMonth = good;
    noMarker.replace("converterTop", "converterBottom");
    badMonth.replace("June 11, 2010</b> in America", "Juin 11, 2010</b> in America");
    // Each case names a bad reply, its bytes, the code the error text must show and, optionally,
    // whether the connection is reset after sending. The code is the HTTP status when a reply
    // arrives but cannot be used (404, or 200 with a page that does not parse). It is 0 when
    // nothing arrives, and the socket's own codes apply for an oversized reply and for a broken
    // connection.
    const BadReply cases[] = {
        {"404", "HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", 404},
        {"no title", ok200("<HTML><BODY>Time Zone Converter</BODY></HTML>"), 200},
        {"no marker", ok200(noMarker), 200},
        {"unknown month", ok200(badMonth), 200},
        {"headers only", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n", 200},
        {"nothing at all", QByteArray(), 0},
        {"over 1 MiB", ok200("<TITLE>Time Zone Converter" + QByteArray(fw::HTTPSocket::MaxBodyBytes + 10, 'x')),
         fw::HTTPSocket::ErrorReplyTooLarge},
        {"the whole page, then a reset", ok200(good, false), fw::HTTPSocket::ErrorConnectionBroken, true},
    };
    for (const auto &c : cases) {
        // Each case restarts the program against the newly served reply, with the request log
        // cleared first.
        service.serve(c);
        service.requests.clear();
        start();
        // A 4 is typed first, so the check below can tell that a failure leaves the field alone.
        typeInto(Field()->widget(), QStringLiteral("4"));
        compute();
        ASSERT_TRUE(waitForIdle()) << c.name;
        EXPECT_EQ(progressText(), QStringLiteral("A connection error occurred. Retry ? (cod. %1)").arg(c.code)) << c.name;
        EXPECT_TRUE(Text("TestoProgressione")->Visible()) << c.name;
        EXPECT_EQ(Field()->Text(), QStringLiteral("4")) << c.name;
        EXPECT_TRUE(Button("BottoneCalcola")->Enabled()) << c.name;
        EXPECT_TRUE(Button("BottoneAnnulla")->Enabled()) << c.name;
        // After a failure OK stays disabled until the field changes, even though "4" would read
        // back the same.
        EXPECT_FALSE(Button("BottoneOK")->Enabled()) << c.name << ": OK waits for the field to change";
        // The bar leaves its busy state for a determinate range of 0 to 100.
        EXPECT_EQ(Win()->ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->Maximum(), 100) << c.name;
        Win()->Close();
    }
}

TEST_F(TimeZoneLookUp, NoServiceAtAllAndComputeAgain)
{
    start();
    const quint16 port = service.port();
    // With the server closed, the port refuses connections. Listening again on the same port lets
    // the same window retry without reopening.
    service.close(); // nothing listens there any more
    compute();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(progressText(), QStringLiteral("A connection error occurred. Retry ? (cod. %1)")
                                  .arg(int(fw::HTTPSocket::ErrorConnectionRefused)));
    ASSERT_TRUE(service.listen(port));
    service.reply = {ok200(zonePage("19:17:35 Friday June 11, 2010", "14:02:35 Friday June 11, 2010"))};
    Button("BottoneCalcola")->push();
    ASSERT_TRUE(waitForIdle());
    // 19:17:35 - 14:02:35 = 5 h 15 min = 5.25 hours.
    EXPECT_EQ(Field()->Text(), QStringLiteral("5.25"));
}

TEST_F(TimeZoneLookUp, AReplyWithoutLengthKeepsTheBarBusy)
{
    start();
    service.keepOpen = true;
    // The connection stays open after this part of the reply. With no length, the bar cannot show
    // a percentage and stays busy.
    service.reply = {"HTTP/1.0 200 OK\r\n\r\n<HTML><HEAD><TITLE>Time Zone Converter"};
    compute();
    // The progress text changes to this message once the body starts to arrive.
    ASSERT_TRUE(QTest::qWaitFor([this] { return progressText() == App->MsgCalcoloTimezoneInCorso; }, 5000));
    EXPECT_TRUE(Win()->ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->Busy());
    const QByteArray page = zonePage("10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010");
    // The rest of the page starts right after the 9 characters of "Converter". Closing the
    // connection then ends the body.
    service.sendAndClose(page.mid(page.indexOf("Converter") + 9));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(Field()->Text(), QStringLiteral("-6"));
}

TEST_F(TimeZoneLookUp, CancelStopsTheLookUpAndALateReplyChangesNothing)
{
    // The stored difference is 2 hours. After Cancel, the server sees the program drop the
    // connection, and a reply sent afterwards changes neither the 7200 seconds nor the modified
    // flag.
    start("1<->2<-><-><->");
    service.keepOpen = true;
    compute();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !service.requests.isEmpty(); }, 5000));
    Button("BottoneAnnulla")->push();
    EXPECT_EQ(Win(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return service.closedByPeer; }, 5000)) << "the request is dropped";
    service.send(ok200(zonePage("10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010")));
    QTest::qWait(100);
    EXPECT_EQ(App->TimeZoneSecondsDiff, 7200);
    EXPECT_FALSE(App->DatiModificati);
}

TEST_F(TimeZoneLookUp, ClosingBeforeTheTimerFiresSendsNothing)
{
    start();
    compute();
    Win()->close();
    // The request is sent from a timer. Closing the window before the timer fires means nothing
    // reaches the server within 400 ms.
    QTest::qWait(400);
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(TimeZoneLookUp, ThroughTheProxyTheWholeUrlAndTheCredentials)
{
    LoopbackServer proxy;
    proxy.reply = {ok200(zonePage("10:47:35 Friday June 11, 2010", "16:47:35 Friday June 11, 2010"))};
    // The proxy is the second loopback server, with a user name and a stored password in the
    // settings line.
    const QByteArray settings = "1<->0<->127.0.0.1:" + QByteArray::number(proxy.port()) + "<->user<->c2VjcmV0";
    start(settings.constData());
    EXPECT_EQ(Text("StaticText3")->Text(), QStringLiteral("127.0.0.1:%1 (AUTH)").arg(proxy.port()));
    compute();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(service.requests.isEmpty()) << "nothing goes to the service itself";
    // Through a proxy, the request line carries the whole URL, the service's base included,
    // instead of just the path.
    EXPECT_EQ(proxy.requestLine(), "GET " + service.base().toUtf8()
                                       + "/cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=America/New_York HTTP/1.0");
    // The user name and password go to the proxy as a Basic Proxy-Authorization header, which a
    // direct request never carries.
    EXPECT_TRUE(proxy.requests.join().contains("\r\nProxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"));
    EXPECT_EQ(Field()->Text(), QStringLiteral("-6"));

    // With the proxy gone, the same socket asks the service itself and keeps no credentials.
    App->ProxyServer.clear();
    service.reply = proxy.reply;
    Button("BottoneCalcola")->push();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(service.requestLine(),
              QByteArray("GET /cgi-bin/tzc.tzc?now=1&tozone=Europe/Berlin&zone=America/New_York HTTP/1.0"));
    EXPECT_FALSE(service.requests.join().contains("Proxy-Authorization"));
}

#include "app/app.h"
#include "framework/strings.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "tests/testutil.h"
#include "update/finestraproxy.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// ------------------------------------------------------------------ proxy window helpers

FinestraProxyClass *openProxyWindow()
{
    EXPECT_TRUE(Menu().Choose(QStringLiteral("SetProxy")));
    FinestraProxyClass *w = FinestraProxy(false);
    EXPECT_NE(w, nullptr);
    return w;
}

QLineEdit *edit(FinestraProxyClass *w, const char *name)
{
    return static_cast<QLineEdit *>(w->control(QString::fromLatin1(name))->widget());
}

void typeInto(FinestraProxyClass *w, const char *name, const QString &text)
{
    QLineEdit *e = edit(w, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    // One key a character, with its text, as a keyboard layout that has it sends it.
    for (const QChar ch : text) {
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
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

void clickBox(FinestraProxyClass *w)
{
    QWidget *box = w->control(QStringLiteral("ProxyChk"))->widget();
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

    EXPECT_EQ(FinestraProxy(), w) << "choosing the command again shows the same window";
    Menu().Choose(QStringLiteral("SetProxy"));
    EXPECT_EQ(FinestraProxy(false), w);

    clickButton(w, "BottoneSi");
    QApplication::processEvents();
    EXPECT_EQ(FinestraProxy(false), nullptr) << "OK closes the window";
    EXPECT_EQ(proxySettings(), (QStringList{"", "", ""}));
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
        EXPECT_EQ(proxySettings(), (QStringList{c.server, c.user, c.password})) << "OK stores what the fields hold";
        App->DatiModificati = false;
    }
}

TEST_F(ProxyWindow, UntickingEmptiesTheFieldsAndCancelKeepsTheSettings)
{
    startProgram();
    setProxy("proxy.example.net:3128", "user", "secret");
    FinestraProxyClass *w = openProxyWindow();
    clickBox(w);
    EXPECT_FALSE(ticked(w));
    EXPECT_EQ(fields(w), (QStringList{"/off", "/off", "/off"}));
    clickBox(w);
    EXPECT_TRUE(ticked(w));
    EXPECT_EQ(fields(w), (QStringList{"/on", "/on", "/on"})) << "what they held is lost";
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
    EXPECT_EQ(proxySettings(), (QStringList{"", "", ""}));
    EXPECT_TRUE(App->DatiModificati);
}

TEST_F(ProxyWindow, TypedValuesAreStoredAsTypedAndReachTheFileOnSave)
{
    startProgram();
    const QString line3 = App->Riga[3];
    FinestraProxyClass *w = openProxyWindow();
    clickBox(w);
    typeInto(w, "ProxyField", QStringLiteral(" 127.0.0.1 "));
    typeInto(w, "UsernameField", QStringLiteral("user"));
    typeInto(w, "PasswordField", QStringLiteral("s\u00e9cret"));
    EXPECT_EQ(edit(w, "PasswordField")->displayText().contains(QStringLiteral("cret")), false);
    clickButton(w, "BottoneSi");
    QApplication::processEvents();
    EXPECT_EQ(proxySettings(), (QStringList{" 127.0.0.1 ", "user", "s\u00e9cret"}));
    EXPECT_EQ(App->Riga[3], line3) << "the settings line takes the values at its next rebuild";
    EXPECT_EQ(fileLines().at(2), line3);

    Window1()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1()));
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
    };
    startProgram();
    setProxy("proxy.example.net", "", "");
    for (const auto &c : cases) {
        rec.messages.clear();
        FinestraProxyClass *w = openProxyWindow();
        ASSERT_TRUE(w);
        pasteInto(w, c.field, c.value);
        ASSERT_EQ(edit(w, c.field)->text(), c.value) << "the field holds what was pasted";
        clickButton(w, "BottoneSi");
        QApplication::processEvents();
        EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8(c.says)}) << c.field;
        EXPECT_EQ(FinestraProxy(false), w) << "the window stays open";
        EXPECT_EQ(proxySettings(), (QStringList{"proxy.example.net", "", ""}));
        EXPECT_FALSE(App->DatiModificati);
        clickButton(w, "BottoneAnnulla");
        QApplication::processEvents();
    }
    // Latin-1 characters are kept: they come back from the stored Base64 unchanged.
    FinestraProxyClass *w = openProxyWindow();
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
    EXPECT_EQ(rec.messages, QStringList{QStringLiteral("Il campo indirizzo del proxy non può contenere \"<->\" né un a capo.")});
}

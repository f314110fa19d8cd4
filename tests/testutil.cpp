/*
 * Support for the program tests. ProgramTest gives each test new temporary application and
 * resource folders and replaces the UI hooks, so messages, opened links, clipboard text and quits
 * are recorded in rec instead of being shown. makeApp and startProgram build the application in a
 * fixed order, and TearDown undoes it. OrdinaryUser changes the effective user away from root for
 * its lifetime. The free helpers click a tab and type into a field through QTest.
 */
#include "tests/testutil.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "app/startup.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"
#include "framework/picture.h"
#include "framework/random.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
}

OrdinaryUser::OrdinaryUser(const QString &folder)
{
    // The switch happens only when running as root and the folder could first be handed to
    // kNobody. m_active records whether it happened.
    m_active = geteuid() == 0 && chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0
               && seteuid(kNobody) == 0;
}

OrdinaryUser::~OrdinaryUser()
{
    // If the return to uid 0 fails, the process aborts instead of running on under the changed
    // uid.
    if (m_active && seteuid(0) != 0)
        std::abort();
}

void ProgramTest::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_res = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    fw::SetApplicationFolder(m_dir->path());
    fw::SetResourceFolder(m_res->path());
    fw::Hooks &h = fw::hooks();
    h.message = [this](QWidget *, fw::MessageKind, const QString &, const QString &text) { rec.messages << text; };
    // Questions are answered no, and the save dialog returns an empty name unless a test replaces
    // that hook.
    h.askYesNo = [](QWidget *, const QString &, const QString &) { return false; };
    h.openUrl = [this](const QString &url) { rec.urls << url; };
    h.setClipboardText = [this](const QString &text) { rec.clipboard << text; };
    h.saveFileName = [](QWidget *, const QString &) { return QString(); };
    h.quit = [this] { ++rec.quits; };
    fw::SetRandomSource(nullptr);
}

void ProgramTest::TearDown()
{
    // The window is destroyed first and then any visible top-level widget is closed. The event
    // pass lets those closes finish before hooks and folders are reset.
    DestroyWindow1();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QApplication::processEvents();
    fw::ResetHooks();
    fw::SetApplicationFolder(QString());
    fw::SetResourceFolder(QString());
}

void ProgramTest::makeApp(const QString &language)
{
    // Destroys any previous window, registers file types and creates a fresh App. The language is
    // set before the menu handlers and Event_Open run.
    DestroyWindow1();
    _InitFileTypes();
    _NewAppInstance();
    App->AppLanguage = language;
    _ApplicationAddMenuHandlers();
    App->Event_Open();
}

void ProgramTest::startProgram(const QString &language)
{
    makeApp(language);
    // Adds Dialog1's initialisation and one event pass to makeApp.
    Dialog1()->Inizializzazione();
    QApplication::processEvents();
}

QString ProgramTest::dbPath() const
{
    return App->DatabasePath();
}

QByteArray ProgramTest::fileBytes() const
{
    QFile f(dbPath());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList ProgramTest::fileLines() const
{
    QString text = QString::fromUtf8(fileBytes());
    // A final newline is chopped first so the list has no empty last element.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void ProgramTest::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(folder() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void ProgramTest::writeDatabase(const QStringList &lines) const
{
    QByteArray data;
    for (const QString &l : lines)
        data += l.toUtf8() + '\n';
    writeFile(App->NomeDB, data);
}

void clickTab(int page)
{
    QTabBar *bar = Window1()->TabPanel1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void typeInto(QWidget *edit, const QString &text)
{
    edit->setFocus();
    // The edit must be a QLineEdit. Selecting all first makes typed text replace the contents, and
    // empty text deletes the selection instead.
    static_cast<QLineEdit *>(edit)->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

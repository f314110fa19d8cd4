/*
 * Sets the process up for fuzzing once, however often it is called: an offscreen QApplication with
 * its messages discarded, the application folder in a temporary directory, silent hooks and an
 * opened App, whose database path FuzzDatabasePath returns.
 */
#include "fuzz/fuzzsupport.h"
#include "app/app.h"
#include "framework/appfolder.h"
#include "framework/hooks.h"

#include <QApplication>
#include <QTemporaryDir>

void FuzzSetUp()
{
    static QApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    static QTemporaryDir dir;
    fw::SetApplicationFolder(dir.path());
    fw::SilentHooks();
    NewAppInstance(QStringLiteral("EN"));
    App->Event_Open();
}

QString FuzzDatabasePath()
{
    return App->DatabasePath();
}

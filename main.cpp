#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // The desktop entry that registers the program and its document type.
    QGuiApplication::setDesktopFileName(QStringLiteral("quarzola"));
    _Startup();
    return application.exec();
}

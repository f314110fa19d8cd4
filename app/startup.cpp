#include "app/startup.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "mainwindow/menu.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

FileType FileTypes::pApplicationText;

void FileTypes::_Initialize()
{
    pApplicationText.Name = QStringLiteral("application/text");
    pApplicationText.Extensions = QStringLiteral(".tdb");
    pApplicationText.MacType = QStringLiteral("TEXT");
    pApplicationText.MacCreator = QStringLiteral("QRZL");
    // Desktops here learn document types from installed files, not from a running
    // program; the type is kept for whoever asks.
}

void _InitFileTypes()
{
    FileTypes::_Initialize();
}

void _NewAppInstance()
{
    NewAppInstance();
    NewMenuBar();
    MenuBarClass &bar = Menu();
    bar.appEnableMenuItems = [] { App->Event_EnableMenuItems(); };
}

void _ApplicationAddMenuHandlers()
{
    MenuBarClass &bar = Menu();
    bar.bindApplication(QStringLiteral("OpzioniAggiornaOnline"), [] { return App->_OpzioniAggiornaOnline_Action(); });
    bar.bindApplication(QStringLiteral("SaveDatabase"), [] { return App->_SaveDatabase_Action(); });
    bar.bindApplication(QStringLiteral("SetProxy"), [] { return App->_SetProxy_Action(); });
    bar.bindApplication(QStringLiteral("GotoSite"), [] { return App->_GotoSite_Action(); });
    bar.bindApplication(QStringLiteral("MakeDonation"), [] { return App->_MakeDonation_Action(); });
    bar.bindApplication(QStringLiteral("SetTimezone"), [] { return App->_SetTimezone_Action(); });
}

void LoadPlatformTranslations(const QString &language)
{
    // The platform's own dialogs (the save dialog, the Yes/No question) speak the
    // build's language too. Qt's texts are English already; without the Italian
    // file they stay English.
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (language != QLatin1String("IT"))
        return;
    translator = new QTranslator;
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void _MakeDefaultView()
{
    Dialog1();
}

void _Startup()
{
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    // The application's Open event comes before the splash window's controls open:
    // they show the version and the language's slogan.
    App->Event_Open();
    LoadPlatformTranslations(App->AppLanguage);
    _MakeDefaultView();
}

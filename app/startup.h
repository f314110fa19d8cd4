// The program's start: the document type, the application object with its menu bar
// and commands, and the splash window as the first window.
#pragma once
#include <QString>

struct FileType {
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
};

namespace FileTypes {
// The tournament database's document type.
extern FileType pApplicationText;
void _Initialize();
} // namespace FileTypes

void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
// Qt's own translations for the build's language ("IT"), or none ("EN").
void LoadPlatformTranslations(const QString &language);

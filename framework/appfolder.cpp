/*
 * Gives the program's folder as an absolute path ending in "/". It uses the folder set through
 * SetApplicationFolder, or the executable's folder when none, or an empty one, is set.
 */
#include "framework/appfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace fw {
namespace {
QString &override_()
{
    static QString s;
    return s;
}
} // namespace

QString ApplicationFolder()
{
    QString folder = override_().isEmpty() ? QCoreApplication::applicationDirPath() : override_();
    folder = QDir(folder).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void SetApplicationFolder(const QString &folder)
{
    override_() = folder;
}

} // namespace fw

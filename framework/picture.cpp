/*
 * Finds the program's resource folder and loads image files into shared pixmaps. The folder is the
 * one set with SetResourceFolder, or else "Resources" beside the application directory.
 * PictureResource loads its file from that folder on first use and keeps the result.
 */
#include "framework/picture.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace fw {
namespace {
QString &resourceOverride()
{
    // An empty string means no folder has been set.
    static QString s;
    return s;
}
} // namespace

QString ResourceFolder()
{
    if (!resourceOverride().isEmpty())
        return resourceOverride();
    QDir dir(QCoreApplication::applicationDirPath());
    // At the root there is no parent, and the empty result makes PictureResource::get give up.
    if (!dir.cdUp())
        return QString();
    return dir.filePath(QStringLiteral("Resources"));
}

void SetResourceFolder(const QString &folder)
{
    resourceOverride() = folder;
}

Picture LoadPicture(const QString &path, bool whiteTransparent)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    QImageReader reader(path);
    // The format is chosen by content, not by the file extension.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto pixmap = std::make_shared<QPixmap>(QPixmap::fromImage(image));
    if (whiteTransparent)
        pixmap->setMask(pixmap->createMaskFromColor(QColor(Qt::white), Qt::MaskInColor));
    return pixmap;
}

Picture PictureResource::get()
{
    // A failed load leaves m_slot null, so the next call tries again.
    if (m_slot)
        return m_slot;
    const QString folder = ResourceFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    m_slot = LoadPicture(QDir(folder).filePath(QString::fromUtf8(m_fileName)), m_whiteTransparent);
    return m_slot;
}

} // namespace fw

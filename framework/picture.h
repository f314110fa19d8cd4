// Pictures from the resource folder, decoded by content and cached by their accessor.
#pragma once
#include <QPixmap>
#include <QString>
#include <memory>

namespace fw {

// A shared picture; an empty pointer means "no picture", and drawing it draws nothing.
using Picture = std::shared_ptr<const QPixmap>;

// "Resources" beside the folder of the executable, unless overridden (tests do).
QString ResourceFolder();
void SetResourceFolder(const QString &folder); // empty restores the default

// Loads a picture file by its content (the extension does not decide the format).
// whiteTransparent: white pixels are masked out so that what lies beneath shows.
Picture LoadPicture(const QString &path, bool whiteTransparent);

// One named picture resource: loaded on first use, cached once loaded, retried
// at the next call while its file cannot be had.
class PictureResource {
public:
    PictureResource(const char *fileName, bool whiteTransparent)
        : m_fileName(fileName), m_whiteTransparent(whiteTransparent) {}
    Picture get();
    const char *fileName() const { return m_fileName; }

private:
    const char *m_fileName;
    bool m_whiteTransparent;
    Picture m_slot;
};

} // namespace fw

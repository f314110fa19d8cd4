/*
 * Supplies the desktop implementations of the hooks and keeps one shared Hooks object, created on
 * the first call to hooks(). ResetHooks replaces the whole object, while SilentHooks overwrites
 * each of its six members in place.
 */
#include "framework/hooks.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace fw {
namespace {
Hooks desktopHooks()
{
    Hooks h;
    h.message = [](QWidget *parent, MessageKind kind, const QString &title, const QString &text) {
        QMessageBox box(kind == MessageKind::Critical  ? QMessageBox::Critical
                        : kind == MessageKind::Warning ? QMessageBox::Warning
                                                       : QMessageBox::Information,
                        title, text, QMessageBox::Ok, parent);
        // Shows title and text literally, so markup in a message is never read as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    h.askYesNo = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
    h.openUrl = [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
    h.setClipboardText = [](const QString &text) { QApplication::clipboard()->setText(text); };
    h.saveFileName = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, QString(), suggested);
    };
    h.quit = [] { QCoreApplication::quit(); };
    return h;
}
} // namespace

Hooks &hooks()
{
    // Initialised once, on the first call. Every caller gets this same object, so a hook assigned
    // through the reference applies everywhere afterwards.
    static Hooks h = desktopHooks();
    return h;
}

void ResetHooks()
{
    // Replaces the whole struct, so hooks a test swapped one at a time are restored too.
    hooks() = desktopHooks();
}

void SilentHooks()
{
    Hooks &h = hooks();
    // Every member gets a callable, so nothing calling the hooks finds an empty std::function.
    h.message = [](QWidget *, MessageKind, const QString &, const QString &) {};
    h.askYesNo = [](QWidget *, const QString &, const QString &) { return false; };
    h.openUrl = [](const QString &) {};
    h.setClipboardText = [](const QString &) {};
    h.saveFileName = [](QWidget *, const QString &) { return QString(); };
    h.quit = [] {};
}

} // namespace fw

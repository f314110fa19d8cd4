// Replaceable entry points to the desktop: message boxes, the browser, the clipboard
// and the save dialog. The program calls these; tests put their own answers in.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace fw {

enum class MessageKind { Information, Warning, Critical };

struct Hooks {
    // Shows a message; returns when the user has read it.
    std::function<void(QWidget *parent, MessageKind kind, const QString &title, const QString &text)> message;
    // Asks a Yes/No question; true for Yes.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> askYesNo;
    // Opens an address in the web browser.
    std::function<void(const QString &url)> openUrl;
    // Puts text on the clipboard.
    std::function<void(const QString &text)> setClipboardText;
    // Asks for a file to save to; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &suggestedName)> saveFileName;
    // Ends the program.
    std::function<void()> quit;
};

// The hooks in use; start as the real desktop ones.
Hooks &hooks();
// Puts the real desktop ones back.
void ResetHooks();
// Answers everything without a user: no message shown, No to every question, nothing
// opened, copied or quit, no file chosen (programs that run unattended).
void SilentHooks();

} // namespace fw

// The online update window: asks whether to replace the results by the file on the
// maker's web server, downloads it (through the user's proxy when one is set), checks
// it, applies it to every page and offers a newer version when the file names one.
#pragma once
#include "framework/window.h"

#include <QByteArray>

namespace fw {
class HTTPSocket;
struct HTTPHeaders;
} // namespace fw

class FinestraAggiornaDBClass : public fw::Window {
    Q_OBJECT
public:
    FinestraAggiornaDBClass();

    bool DownloadIniziato = false;
    bool DownloadValido = false;

    void Timer1_Action();
    void BottoneAnnulla_Open();
    void BottoneAnnulla_Action();
    void BottoneOK_Open();
    void BottoneOK_Action();
    void Canvas1_Paint(QPainter &g);
    void Messaggio_Open();
    void TestoProgressione_Open();
    void StaticText1_Open();
    void StaticText2_Open();
    void HttpSocketUpdate_ReceiveProgress(int received, int total, const QByteArray &piece);
    void HttpSocketUpdate_Error(int code);
    void HttpSocketUpdate_Connected();
    void HttpSocketUpdate_PageReceived(const QString &url, int status, const fw::HTTPHeaders &headers,
                                       const QByteArray &content, bool whole);

    // The database lines 1..370 of an acceptable reply; empty when it is not one.
    QStringList acceptedLines(int status, const QByteArray &content, bool whole);

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void _CreateControls0();
    // Shows a failed attempt: the error text with its code; OK tries again.
    void showFailure(int code);
    void applyLines(const QStringList &lines);
    void refreshPageInFront();
    void offerNewVersion();
    fw::StaticText *text(const char *name) const;
    fw::PushButton *button(const char *name) const;
};

// The single instance: the open window, or a new one (built and shown) when none is.
FinestraAggiornaDBClass *FinestraAggiornaDB(bool create = true);

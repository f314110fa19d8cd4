// The time-zone window: the difference in hours between the user's clock and the
// venues', typed or looked up on a time-zone web service from a zone name.
#pragma once
#include "framework/httpsocket.h"
#include "framework/window.h"

#include <QString>

class QPainter;

class FinestraImpostaFusoClass : public fw::Window {
    Q_OBJECT
public:
    FinestraImpostaFusoClass();
    ~FinestraImpostaFusoClass() override;

    // The look-up's reply passed its tests so far; a look-up is running.
    bool DownloadValido = false;
    bool DownloadIniziato = false;

    void BottoneAnnulla_Open();
    void BottoneAnnulla_Action();
    void Canvas1_Paint(QPainter &g);
    void StaticText1_Open();
    void Messaggio_Open();
    void BarraStato_Open();
    void TestoProgressione_Open();
    void EditFieldDiff_TextChange();
    void EditFieldDiff_Open();
    void BottoneOK_Open();
    void BottoneOK_Action();
    void GroupBox1_Open();
    void Timer1_Action();
    void BottoneCalcola_Open();
    void BottoneCalcola_Action();
    void MenuTimeZones_Open();
    void MenuTimeZones_Change();
    void HttpSocketFuso_ReceiveProgress(int received, int total, const QByteArray &data);
    void HttpSocketFuso_Error(int code);
    void HttpSocketFuso_Connected();
    void HttpSocketFuso_PageReceived(const QString &url, int status, const fw::HTTPHeaders &headers,
                                     const QByteArray &content);
    void StaticText2_Open();
    void StaticText3_Open();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void _CreateControls0();
    // The look-up's socket: made with the controls, stopped when the window closes.
    void createSocket();
    void abortSocket();
    void setDownloadIniziato(bool running);
    // Ends a look-up that failed: the error text with its code, Cancel and Compute back.
    void lookUpFailed(int code);
};

// The open time-zone window, or a new one (built, not yet shown) when none is open.
FinestraImpostaFusoClass *FinestraImpostaFuso(bool create = true);

// Whether a text is an hours value the window accepts: not empty, and written the
// way the program writes that number back.
bool OreAccettabili(const QString &text);

// The proxy settings window: whether the program goes through an HTTP proxy, its
// address, and the user name and password the proxy asks for.
#pragma once
#include "framework/window.h"

class FinestraProxyClass : public fw::Window {
    Q_OBJECT
public:
    FinestraProxyClass();
    void ProxyField_Open();
    void StaticText1_Open();
    void UsernameField_Open();
    void PasswordField_Open();
    void StaticText2_Open();
    void ProxyChk_Open();
    void ProxyChk_Action();
    void Messaggio_Open();
    void BottoneAnnulla_Open();
    void BottoneAnnulla_Action();
    void BottoneSi_Open();
    void BottoneSi_Action();
    void Canvas1_Paint(QPainter &g);
    void StaticText4_Open();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void _CreateControls0();
    fw::TextField *field(const char *name) const;
    // The first field whose value the settings line could not keep, with why; empty when all can be kept.
    QString refusedValue() const;
};

// The single instance: the open window, or a new one (built and shown) when none is.
FinestraProxyClass *FinestraProxy(bool create = true);

// The save-changes question asked when the main window closes with unsaved data.
// Its answer goes to App.NumeroBottone: 0 Don't Save, 1 Cancel, 2 Save.
#pragma once
#include "framework/window.h"

class FinestraRegistraClass : public fw::Window {
    Q_OBJECT
public:
    FinestraRegistraClass();
    void Messaggio_Open();
    void BottoneNo_Open();
    void BottoneNo_Action();
    void BottoneAnnulla_Open();
    void BottoneAnnulla_Action();
    void BottoneSi_Open();
    void BottoneSi_Action();
    void Canvas1_Paint(QPainter &g);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
};

// The single instance, made when asked for while none is open.
FinestraRegistraClass *FinestraRegistra(bool create = true);

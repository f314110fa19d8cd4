// The About window: the splash picture with the credit, version and a slogan.
// A click anywhere closes it.
#pragma once
#include "framework/window.h"

class AboutWindowClass : public fw::Window {
    Q_OBJECT
public:
    AboutWindowClass();
    void StaticText1_Open();
    void StaticText2_Open();
    void StaticText3_Open();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;

private:
    void _CreateControls0();
};

// The single instance, made when asked for while none is open.
AboutWindowClass *AboutWindow(bool create = true);

// The splash window: picture, credit, version and a slogan; its one-shot timer runs
// the deferred initialisation that reads the database and shows the main window.
#pragma once
#include "framework/window.h"

class Dialog1Class : public fw::Window {
    Q_OBJECT
public:
    Dialog1Class();
    void Inizializzazione();
    // Closes the splash: only the main window does this, once it opens.
    void CloseForMainWindow();

    void StaticText1_Open();
    void Timer1_Action();
    void StaticText2_Open();
    void StaticText3_Open();

protected:
    void Layout() override;
    void CreateControls() override;
    // The user has no way to close the splash: closed early, it would leave the
    // program running with no window at all.
    bool Event_CancelClose(bool) override { return !m_mayClose; }

private:
    void _CreateControls0();
    bool m_mayClose = false;
};

// The slogan for a random draw r (0 <= r < 1) in a language.
QString SplashSlogan(double r, const QString &language);

// The property set of a label of the splash and About windows.
fw::PropertySet SplashLabelSet(const char *name, QRect rect, const QString &text, int align, bool bold, QColor colour);

// The credit line of the splash and About windows.
QString SplashCredit();

// The splash window's single instance, made on first use; null once it has closed.
Dialog1Class *Dialog1(bool create = true);

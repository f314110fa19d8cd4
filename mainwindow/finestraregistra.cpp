/*
 * Asks whether to save the changes to the matches database. Each of its three buttons leaves its
 * answer in App->NumeroBottone (0 don't save, 1 cancel, 2 save) and then closes the window. One
 * instance at most, application-modal and deleted on close, is built on request; the QPointer then
 * reads null again. The Italian texts and captions are replaced in English by the Open handlers.
 */
#include "mainwindow/finestraregistra.h"
#include "app/app.h"
#include "pictures/pictures.h"

#include <QPainter>
#include <QPointer>

namespace {
QPointer<FinestraRegistraClass> &instance()
{
    static QPointer<FinestraRegistraClass> w;
    return w;
}

// Properties shared by the three buttons: locked to the top-left, in tab panel 0 and enabled. Only
// geometry, tab index, caption and whether the button is the default vary.
fw::PropertySet buttonSet(const char *name, int l, int t, int w, int h, int tabIndex, const QString &caption, bool isDefault)
{
    return {{"Name", QString::fromLatin1(name)}, {"Index", fw::kNoIndex}, {"Left", l}, {"Top", t}, {"Width", w},
            {"Height", h}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
            {"TabPanelIndex", 0}, {"TabIndex", tabIndex}, {"TabStop", true}, {"Caption", caption},
            {"Default", isDefault}, {"Cancel", false}, {"Enabled", true}, {"Visible", true},
            {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")},
            {"Bold", false}, {"Italic", false}, {"Underline", false}, {"InitialParent", QString()}};
}
} // namespace

FinestraRegistraClass *FinestraRegistra(bool create)
{
    if (!instance() && create) {
        instance() = new FinestraRegistraClass;
        instance()->setAttribute(Qt::WA_DeleteOnClose);
        instance()->build();
    }
    return instance();
}

FinestraRegistraClass::FinestraRegistraClass()
{
    // Shown modally: it is visible as soon as it is built.
    setWindowModality(Qt::ApplicationModal);
}

void FinestraRegistraClass::Layout()
{
    // Fixed at 360 by 114, with no close, minimize or maximize button, so the three buttons are
    // the only controls that close it.
    applyWindowProperties({{"Placement", 0}, {"Width", 360}, {"Height", 114}, {"MinWidth", 360}, {"MinHeight", 114},
                           {"MaxWidth", 360}, {"MaxHeight", 114}, {"Frame", 1}, {"Composite", false},
                           {"HasBackColor", false}, {"BackColor", QColor(0xff, 0xff, 0xff)}, {"Title", QString()},
                           {"Visible", true}, {"FullScreen", false}, {"MenuBarVisible", true},
                           {"CloseButton", false}, {"Resizeable", false}, {"LiveResize", false},
                           {"MaximizeButton", false}, {"MinimizeButton", false}, {"MacProcID", 0}});
}

void FinestraRegistraClass::CreateControls()
{
    _CreateControls0();
}

void FinestraRegistraClass::_CreateControls0()
{
    auto *message = createControl<fw::StaticText>(
        "Messaggio", fw::kNoIndex, 12,
        {{"Name", QStringLiteral("Messaggio")}, {"Index", fw::kNoIndex}, {"Left", 83}, {"Top", 16}, {"Width", 259},
         {"Height", 48}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
         {"TabPanelIndex", 0}, {"TabIndex", 0},
         {"Text", QStringLiteral("Registro le modifiche al database degli incontri ?")}, {"TextAlign", 0},
         {"TextColor", QColor(0, 0, 0)}, {"Multiline", true}, {"Enabled", true}, {"Visible", true},
         {"HelpTag", QString()}, {"AutoDeactivate", true}, {"TextFont", QStringLiteral("System")}, {"Bold", true},
         {"Italic", false}, {"Underline", false}, {"DataSource", QString()}, {"DataField", QString()},
         {"InitialParent", QString()}});
    message->events.Open = [this] { Messaggio_Open(); };

    auto *no = createControl<fw::PushButton>("BottoneNo", fw::kNoIndex, 12,
                                             buttonSet("BottoneNo", 27, 77, 120, 20, 1, QStringLiteral("Non Registrare"), false));
    no->events.Open = [this] { BottoneNo_Open(); };
    no->events.Action = [this] { BottoneNo_Action(); };

    auto *cancel = createControl<fw::PushButton>("BottoneAnnulla", fw::kNoIndex, 12,
                                                 buttonSet("BottoneAnnulla", 190, 77, 70, 20, 2, QStringLiteral("Annulla"), false));
    cancel->events.Open = [this] { BottoneAnnulla_Open(); };
    cancel->events.Action = [this] { BottoneAnnulla_Action(); };

    auto *yes = createControl<fw::PushButton>("BottoneSi", fw::kNoIndex, 12,
                                              buttonSet("BottoneSi", 273, 77, 70, 20, 3, QStringLiteral("Registra"), true));
    // BottoneSi is the only one of the three built with Default true.
    yes->events.Open = [this] { BottoneSi_Open(); };
    yes->events.Action = [this] { BottoneSi_Action(); };

    // The alert picture is given when the canvas is made and drawn again at each paint.
    auto *icon = createControl<fw::Canvas>(
        "Canvas1", fw::kNoIndex, 0,
        {{"Name", QStringLiteral("Canvas1")}, {"Index", fw::kNoIndex}, {"Left", 32}, {"Top", 17}, {"Width", 32},
         {"Height", 32}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
         {"TabPanelIndex", 0}, {"TabIndex", 4}, {"TabStop", false}, {"Visible", true}, {"HelpTag", QString()},
         {"AutoDeactivate", true}, {"Enabled", true}, {"UseFocusRing", false}, {"AcceptFocus", false},
         {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true}, {"InitialParent", QString()}},
        SystemAlert());
    icon->events.Paint = [this](QPainter &g) { Canvas1_Paint(g); };
}

void FinestraRegistraClass::Messaggio_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("Messaggio"))
            ->setText(QStringLiteral("Do you want to save the changes into the matches database?"));
}

void FinestraRegistraClass::BottoneNo_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneNo"))->setCaption(QStringLiteral("Don't Save"));
}

void FinestraRegistraClass::BottoneAnnulla_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->setCaption(QStringLiteral("Cancel"));
}

void FinestraRegistraClass::BottoneSi_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneSi"))->setCaption(QStringLiteral("Save"));
}

void FinestraRegistraClass::BottoneNo_Action()
{
    // NumeroBottone keeps the choice after the window is deleted.
    App->NumeroBottone = 0;
    Close();
}

void FinestraRegistraClass::BottoneAnnulla_Action()
{
    App->NumeroBottone = 1;
    Close();
}

void FinestraRegistraClass::BottoneSi_Action()
{
    App->NumeroBottone = 2;
    Close();
}

void FinestraRegistraClass::Canvas1_Paint(QPainter &g)
{
    // Nothing is drawn when SystemAlert gives no picture.
    if (fw::Picture p = SystemAlert())
        g.drawPixmap(0, 0, *p);
}

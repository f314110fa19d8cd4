/*
 * Runs the main window as a single instance, made on demand and tracked by a QPointer.
 * Construction installs the shared menu bar, applies the window's properties, then creates the
 * controls in 23 parts from the layout table and attaches each control's handlers. Event_Open
 * loads the stored data, Event_CancelClose asks whether to save unsaved edits, and
 * Event_EnableMenuItems sets the Copy Data caption for the current page. Changing tabs brings the
 * page just shown up to date, using App's flags to decide what to rebuild. The destructor detaches
 * the window from the shared menu bar.
 */
#include "mainwindow/window1.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "framework/hooks.h"
#include "framework/listbox.h"
#include "mainwindow/aboutwindow.h"
#include "mainwindow/finestraregistra.h"
#include "mainwindow/layout.h"
#include "mainwindow/menu.h"

#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace {
QPointer<Window1Class> &instance()
{
    // A QPointer becomes null when the window is deleted, for example on close, so a later call
    // builds a fresh window.
    static QPointer<Window1Class> w;
    return w;
}
} // namespace

Window1Class *Window1(bool create)
{
    // build runs only for a new window. With create false, nothing is ever made.
    if (!instance() && create) {
        instance() = new Window1Class;
        instance()->build();
    }
    return instance();
}

bool Window1Exists()
{
    return !instance().isNull();
}

void DestroyWindow1()
{
    // Deleting a null pointer does nothing, so calling this with no window is harmless.
    delete instance().data();
    instance() = nullptr;
}

Window1Class::Window1Class() = default;

Window1Class::~Window1Class()
{
    // Every window handler captures this, so they are removed here. Clearing the enabling callback
    // stops Update from calling into a deleted window, and uninstall drops the action pointers.
    Menu().unbindWindowHandlers();
    Menu().windowEnableMenuItems = nullptr;
    Menu().uninstall();
}

// ------------------------------------------------------------------ construction

void Window1Class::Layout()
{
    // On this platform the menu bar sits in the window, above the content area.
    Menu().install(menuBar());
    // Set after install, so every later menu update runs this window's enabling event.
    Menu().windowEnableMenuItems = [this] { Event_EnableMenuItems(); };
    // Minimum and maximum equal the size, 593 by 462, and the window is not resizeable, so its
    // size is fixed.
    applyWindowProperties({{"Placement", 0}, {"Width", 593}, {"Height", 462}, {"MinWidth", 593},
                           {"MinHeight", 462}, {"MaxWidth", 593}, {"MaxHeight", 462}, {"Frame", 0},
                           {"Composite", false}, {"HasBackColor", false}, {"BackColor", QColor(0xff, 0xff, 0xff)},
                           {"Title", QStringLiteral("Quarzola - World Cup")}, {"Visible", true},
                           {"FullScreen", false}, {"MenuBarVisible", true}, {"CloseButton", true},
                           {"Resizeable", false}, {"LiveResize", false}, {"MaximizeButton", false},
                           {"MinimizeButton", true}, {"MacProcID", 0}});
}

void Window1Class::CreateControls()
{
    // Parts 0 to 22 are created in order, matching the parts derived from places 1 to 690, so
    // controls appear in table order.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    _CreateControls8();
    _CreateControls9();
    _CreateControls10();
    _CreateControls11();
    _CreateControls12();
    _CreateControls13();
    _CreateControls14();
    _CreateControls15();
    _CreateControls16();
    _CreateControls17();
    _CreateControls18();
    _CreateControls19();
    _CreateControls20();
    _CreateControls21();
    _CreateControls22();
}

void Window1Class::_CreateControls0() { createPart(0); }
void Window1Class::_CreateControls1() { createPart(1); }
void Window1Class::_CreateControls2() { createPart(2); }
void Window1Class::_CreateControls3() { createPart(3); }
void Window1Class::_CreateControls4() { createPart(4); }
void Window1Class::_CreateControls5() { createPart(5); }
void Window1Class::_CreateControls6() { createPart(6); }
void Window1Class::_CreateControls7() { createPart(7); }
void Window1Class::_CreateControls8() { createPart(8); }
void Window1Class::_CreateControls9() { createPart(9); }
void Window1Class::_CreateControls10() { createPart(10); }
void Window1Class::_CreateControls11() { createPart(11); }
void Window1Class::_CreateControls12() { createPart(12); }
void Window1Class::_CreateControls13() { createPart(13); }
void Window1Class::_CreateControls14() { createPart(14); }
void Window1Class::_CreateControls15() { createPart(15); }
void Window1Class::_CreateControls16() { createPart(16); }
void Window1Class::_CreateControls17() { createPart(17); }
void Window1Class::_CreateControls18() { createPart(18); }
void Window1Class::_CreateControls19() { createPart(19); }
void Window1Class::_CreateControls20() { createPart(20); }
void Window1Class::_CreateControls21() { createPart(21); }
void Window1Class::_CreateControls22() { createPart(22); }

namespace {
using Creator = fw::Control *(*)(Window1Class &, const ControlDef &, fw::Picture);

template <class T> fw::Control *create(Window1Class &w, const ControlDef &d, fw::Picture picture)
{
    // Passes the row's name, index, text size, property set and the picture made for it.
    return w.createControl<T>(d.name, d.index, d.textSize, d.props, picture);
}

// The class each kind of control in the layout is made of.
const std::pair<fw::ControlKind, Creator> kCreators[] = {
    {fw::ControlKind::TabPanel, create<fw::TabPanel>},
    {fw::ControlKind::GroupBox, create<fw::GroupBox>},
    {fw::ControlKind::PopupMenu, create<fw::PopupMenu>},
    {fw::ControlKind::StaticText, create<fw::StaticText>},
    {fw::ControlKind::BevelButton, create<fw::BevelButton>},
    {fw::ControlKind::ProgressWheel, create<fw::ProgressWheel>},
    {fw::ControlKind::Separator, create<fw::Separator>},
    {fw::ControlKind::Canvas, create<fw::Canvas>},
    {fw::ControlKind::Rectangle, create<fw::Rectangle>},
    {fw::ControlKind::Line, create<fw::Line>},
    {fw::ControlKind::TextField, create<fw::TextField>},
    {fw::ControlKind::ListBox, create<fw::ListBox>},
};

// Compares rows and part numbers by part.
struct PartOrder {
    // equal_range compares both ways, row against part and part against row, so both overloads are
    // needed.
    bool operator()(const ControlDef &d, int part) const { return d.part < part; }
    bool operator()(int part, const ControlDef &d) const { return part < d.part; }
};

Creator creatorOf(fw::ControlKind kind)
{
    // A kind missing from the table gives nullptr, and createPart then skips the row without
    // creating a control.
    for (const auto &[k, creator] : kCreators)
        if (k == kind)
            return creator;
    return nullptr;
}
} // namespace

// Creates the controls of one layout part, in their order: construct, add under the
// name, picture, text size, property set, then the handlers.
void Window1Class::createPart(int part)
{
    // The table is in creation order, so each part's rows stand together: only they
    // are visited, not the whole table once a part.
    const std::vector<ControlDef> &rows = Window1Controls();
    // Works only because Window1Controls sorts by place, which also orders the parts. For part 1
    // this range covers places 31 to 60.
    const auto [first, last] = std::equal_range(rows.begin(), rows.end(), part, PartOrder{});
    for (auto d = first; d != last; ++d) {
        // Each control gets its own call to the picture maker.
        fw::Picture picture = d->picture ? d->picture() : nullptr;
        if (const Creator create = creatorOf(d->kind))
            installHandlers(create(*this, *d, picture));
    }
}

// One handler per event the control handles; every element of an array gets the same.
// The tab panel is the window's own; each page installs the handlers of its controls.
void Window1Class::installHandlers(fw::Control *c)
{
    // Each page's installer returns true when it takes the control, and the first that takes it
    // wins. Only a control left unclaimed can be the tab panel.
    if (installGroupsHandlers(c) || installBracketHandlers(c) || installStatisticsHandlers(c) || installCalendarHandlers(c))
        return;
    if (c->Name == QLatin1String("TabPanel1")) {
        c->events.Open = [this] { TabPanel1_Open(); };
        c->events.Change = [this] { TabPanel1_Change(); };
    }
}

void Window1Class::AddMenuHandlers()
{
    // Window handlers are tried before the application's for the same name.
    Menu().bindWindow(QStringLiteral("Appleinfosu"), [this] { return _Appleinfosu_Action(); });
    Menu().bindWindow(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    Menu().bindWindow(QStringLiteral("EditCopiaDati"), [this] { return _EditCopiaDati_Action(); });
}

// ------------------------------------------------------------------ controls

fw::TabPanel *Window1Class::TabPanel1() const { return ctl<fw::TabPanel>(QStringLiteral("TabPanel1")); }
fw::TextField *Window1Class::Risultato(int i) const { return ctl<fw::TextField>(QStringLiteral("Risultato"), i); }
fw::StaticText *Window1Class::Testo(int i) const { return ctl<fw::StaticText>(QStringLiteral("Testo"), i); }
fw::PopupMenu *Window1Class::MenuClassifica(int i) const { return ctl<fw::PopupMenu>(QStringLiteral("MenuClassifica"), i); }
fw::Canvas *Window1Class::Bandiera(int i) const { return ctl<fw::Canvas>(QStringLiteral("Bandiera"), i); }
fw::Canvas *Window1Class::TastoGruppo(int i) const { return ctl<fw::Canvas>(QStringLiteral("TastoGruppo"), i); }

void Window1Class::RefreshRect(int left, int top, int width, int height)
{
    // Controls with their own widget paint themselves, so each one overlapping the rectangle is
    // also told to repaint.
    content()->update(QRect(left, top, width, height));
    // Controls inside other controls repaint with their parent's area.
    for (fw::Control *c : controlsInCreationOrder())
        if (c->widget() && c->windowRect().intersects(QRect(left, top, width, height)))
            c->Refresh();
}

// ------------------------------------------------------------------ life cycle

void Window1Class::Event_Open()
{
    // Dialog1(false) creates nothing. The splash is closed only if it is open.
    if (Dialog1Class *splash = Dialog1(false))
        splash->CloseForMainWindow();
    App->LeggiDatiGruppo(App->GruppoAttivo);
    App->DisegnaBandiereGruppo();
    // Loading the stored scores must neither carry winners forward nor mark edits.
    App->SospendiSensibilitaTabellone = true;
    App->LeggiRisultatiTabellone();
    App->SospendiSensibilitaTabellone = false;
    // The bracket's date texts as laid out: the kick-off conversion starts from them.
    for (int i = 0; i < 16; ++i)
        if (auto *t = ctl<fw::StaticText>(QStringLiteral("TestoDatatabellone"), i))
            TestoDatatabelloneMemoria[i] = t->Text();
    ConvertiOrarioIncontri();
    // The calendar filter starts on its first row.
    if (auto *filter = ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario")))
        filter->setListIndex(0);
}

bool Window1Class::Event_CancelClose(bool)
{
    // Returning false lets the window close. With nothing modified it closes and marks the program
    // as exiting.
    if (!App->DatiModificati) {
        App->Uscita = true;
        return false;
    }
    // Closing the question without a button keeps everything: the answer is Cancel
    // until a button says otherwise.
    App->NumeroBottone = 1;
    FinestraRegistra()->ShowModal();
    // 0 closes and drops the edits. 2 saves and closes only if the save succeeds. 1, or any other
    // value, keeps the window open.
    switch (App->NumeroBottone) {
    case 0:
        App->Uscita = true;
        App->DatiModificati = false;
        return false;
    case 2:
        if (!App->ComandoSalva())
            return true; // the save failed: stay open, the edits still unsaved
        App->Uscita = true;
        return false;
    default:
        return true;
    }
}

void Window1Class::Event_Close()
{
    // Quits only when Event_CancelClose allowed the close, which sets Uscita.
    if (App->Uscita)
        fw::hooks().quit();
}

void Window1Class::Event_EnableMenuItems()
{
    MenuBarClass &m = Menu();
    // These names are items of the bar as its constructor builds it, so Item finds them.
    m.Item(QStringLiteral("Appleinfosu"))->Enable();
    m.Item(QStringLiteral("SetTimezone"))->Enable();
    MenuItem *copy = m.Item(QStringLiteral("EditCopiaDati"));
    // Group numbers map to letters from A: GruppoAttivo 1 gives 65, 'A', and 8 gives 72, 'H'.
    const QString letter(QChar(64 + App->GruppoAttivo));
    // Both languages are checked in turn. If both were true, the English caption is set last and
    // stays.
    const bool it = Italian();
    const bool en = English();
    // Any other page value leaves the caption as it was.
    switch (TabPanel1()->Value()) {
    case GroupsPage:
        if (it) copy->setText(QStringLiteral("Copia Dati Gruppo ") + letter);
        if (en) copy->setText(QStringLiteral("Copy Group ") + letter + QStringLiteral(" Data"));
        break;
    case BracketPage:
        if (it) copy->setText(QStringLiteral("Copia Dati Tabellone"));
        if (en) copy->setText(QStringLiteral("Copy Table Data"));
        break;
    case StatisticsPage:
        if (it) copy->setText(QStringLiteral("Copia Dati Statistiche"));
        if (en) copy->setText(QStringLiteral("Copy Statistics Data"));
        break;
    case CalendarPage:
        if (it) copy->setText(QStringLiteral("Copia Dati Calendario"));
        if (en) copy->setText(QStringLiteral("Copy Schedule Data"));
        break;
    }
    // Copy Data is enabled on every page, whichever caption it has.
    copy->Enable();
}

bool Window1Class::_Appleinfosu_Action()
{
    AboutWindow()->Show();
    // Choose ignores this result, so false and true behave the same.
    return false;
}

bool Window1Class::_FileQuit_Action()
{
    Close();
    return true;
}

// ------------------------------------------------------------------ tab panel

void Window1Class::TabPanel1_Open()
{
    // Only English relabels the tabs. Otherwise the captions from the layout's TabDefinition stay.
    if (English()) {
        fw::TabPanel *t = TabPanel1();
        t->setCaption(0, QStringLiteral("1° Stage - Groups"));
        t->setCaption(1, QStringLiteral("2° Stage - Table"));
        t->setCaption(2, QStringLiteral("Statistics"));
        t->setCaption(3, QStringLiteral("Schedule"));
    }
}

// Brings the page just shown up to date, using the flags to rebuild the bracket and
// the statistics only when something changed since they were last shown.
void Window1Class::TabPanel1_Change()
{
    // Kick-off times are converted again for every page except statistics.
    if (TabPanel1()->Value() != StatisticsPage)
        ConvertiOrarioIncontri();

    if (TabPanel1()->Value() == CalendarPage) {
        // Pending group and bracket edits are written into App before the bracket is reseeded.
        if (App->DatiGruppoModificati)
            App->AggiornaDatiGruppo(App->GruppoAttivo);
        if (App->DatiTabelloneModificati)
            App->AggiornaRisultatiTabellone();
        // Reseeding for the calendar is no edit of the user's.
        const bool modified = App->DatiModificati;
        AggiornaTabellone();
        App->DatiModificati = modified;
        if (auto *filter = ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario")))
            filter->setListIndex(filter->ListIndex());
    }

    if (TabPanel1()->Value() == BracketPage) {
        // The first visit always rebuilds and clears both bracket flags, keeping the edit flag as
        // it was. Later visits rebuild only while TabelloneDaAggiornare is set.
        if (App->PrimoClickSulTabellone) {
            const bool modified = App->DatiModificati;
            AggiornaTabellone();
            App->PrimoClickSulTabellone = false;
            App->TabelloneDaAggiornare = false;
            App->AlberoTabelloneDaAggiornare = false;
            App->DatiModificati = modified;
        } else if (App->TabelloneDaAggiornare) {
            AggiornaTabellone();
        }
    }

    if (TabPanel1()->Value() == StatisticsPage) {
        auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTipoStat"));
        if (App->PrimoClickSulleStatistiche) {
            App->PrimoClickSulleStatistiche = false;
            App->DisegnaTabellaSquadreStat();
            AggiornaTabellone();
            App->TabelloneDaAggiornare = false;
            App->AlberoTabelloneDaAggiornare = false;
            App->StatisticheDaAggiornare = false;
            if (menu) {
                menu->setEnabled(true);
                // All matches stay chosen; otherwise the knockout set once every
                // round-of-16 slot holds its team.
                int set = menu->ListIndex();
                if (set != 2) {
                    set = 1;
                    for (int i = 0; i < 16; ++i) {
                        auto *slot = ctl<fw::StaticText>(QStringLiteral("OttaviSquadra"), i);
                        if (slot && slot->Text() == App->DaStabilireTxt) {
                            set = 0;
                            break;
                        }
                    }
                }
                menu->setListIndex(set);
            }
        } else {
            // On later visits the team table is redrawn every time; the figures are recounted only
            // while StatisticheDaAggiornare is set.
            App->DisegnaTabellaSquadreStat();
            if (App->StatisticheDaAggiornare) {
                // Group edits come first: the bracket is rebuilt if pending, then the statistics,
                // and the group flag is cleared. Bracket rebuilds and bracket edits are handled
                // only when no group edit is pending.
                if (App->DatiGruppoModificati) {
                    // The knockout figures count the round of 16 the placings give.
                    if (App->TabelloneDaAggiornare) {
                        AggiornaTabellone();
                        App->TabelloneDaAggiornare = false;
                    }
                    AggiornaStatistiche();
                    App->DatiGruppoModificati = false;
                } else if (App->TabelloneDaAggiornare) {
                    AggiornaTabellone();
                    App->TabelloneDaAggiornare = false;
                    AggiornaStatistiche();
                } else if (App->DatiTabelloneModificati) {
                    AggiornaStatistiche();
                    App->DatiTabelloneModificati = false;
                }
                // Cleared whichever branch ran, even when none of the three conditions held.
                App->StatisticheDaAggiornare = false;
            }
        }
    }
}

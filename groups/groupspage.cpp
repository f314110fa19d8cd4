// The groups page: the group buttons, the active group's six matches with their
// score fields and flags, and the four placing menus, bound to the database lines.
#include "app/app.h"
#include "app/score.h"
#include "framework/hooks.h"
#include "framework/strings.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {
// A score edited by the user: unsaved data, a group to store, statistics to redo.
void markScoreEdited()
{
    // Called both from a score field's key presses and from its UserEdit hook, so every way of
    // changing a score sets these three flags together.
    App->DatiModificati = true;
    App->DatiGruppoModificati = true;
    App->StatisticheDaAggiornare = true;
}

// Draws the picture at the control's top-left corner only when it tests true, so an empty picture
// leaves the control unpainted.
void drawPicture(QPainter &g, const fw::Picture &p)
{
    if (p)
        g.drawPixmap(0, 0, *p);
}
} // namespace

// ------------------------------------------------------------------ data binding

void AppClass::LeggiDatiGruppo(int g)
{
    // Fills row m from group g's lines: texts 3m, 3m + 1 and 3m + 2 take the date and the two team
    // names, and score fields 2m and 2m + 1 take the goals. For example, m = 2 fills Testo 6, 7, 8
    // and Risultato 4, 5.
    Window1Class *w = Window1();
    for (int m = 0; m < 6; ++m) {
        w->Testo(3 * m)->setText(Riga[dbline::MatchDate(g, m)]);
        w->Testo(3 * m + 1)->setText(Riga[dbline::Team1(g, m)]);
        w->Testo(3 * m + 2)->setText(Riga[dbline::Team2(g, m)]);
        w->Risultato(2 * m)->lineEdit()->setText(Riga[dbline::Goals1(g, m)]);
        w->Risultato(2 * m + 1)->lineEdit()->setText(Riga[dbline::Goals2(g, m)]);
    }
    // While this is set, MenuClassifica_Change returns at once. Otherwise any Change raised while
    // the menus are emptied and refilled would run AggiornaDatiGruppo on the active group and
    // overwrite its placing lines with half-built menu text before they are read below.
    DisabilitaSensibilitaMenuQualifiche = true;
    for (int p = 0; p < 4; ++p)
        w->MenuClassifica(p)->DeleteAllRows();
    // The four teams are read back from the texts just set: both sides of match 0 (texts 1 and 2)
    // and of match 1 (texts 4 and 5). Each menu becomes row 0 for undecided, then rows 1 to 4 in
    // this order.
    const QString teams[4] = {w->Testo(1)->Text(), w->Testo(2)->Text(), w->Testo(4)->Text(), w->Testo(5)->Text()};
    for (int p = 0; p < 4; ++p) {
        fw::PopupMenu *menu = w->MenuClassifica(p);
        menu->AddRow(DaStabilireTxt);
        for (const QString &team : teams)
            menu->AddRow(team);
    }
    for (int p = 0; p < 4; ++p) {
        fw::PopupMenu *menu = w->MenuClassifica(p);
        const QString stored = Riga[dbline::Placing(g, p + 1)];
        int row = 0;
        // The search starts at row 0, so a stored text equal to DaStabilireTxt also selects the
        // undecided row. If two rows share a text, the first one wins.
        for (int r = 0; r < menu->ListCount(); ++r) {
            if (menu->List(r) == stored) {
                row = r;
                break;
            }
        }
        // A placing that names none of the group's teams shows as undecided, so
        // that the next store never writes a team the user did not choose.
        menu->setListIndex(row);
    }
    // Cleared only after every menu has its index, so ordinary user changes reach
    // MenuClassifica_Change again.
    DisabilitaSensibilitaMenuQualifiche = false;
}

void AppClass::AggiornaDatiGruppo(int g)
{
    // With no window there is nothing to read, and Riga stays as it is.
    if (!Window1Exists())
        return;
    Window1Class *w = Window1();
    // Only goals and placings are written back; dates and team names sit in static texts the user
    // cannot change. A placing stores the menu's text, which is DaStabilireTxt while undecided.
    for (int m = 0; m < 6; ++m) {
        Riga[dbline::Goals1(g, m)] = StoredScore(w->Risultato(2 * m)->Text());
        Riga[dbline::Goals2(g, m)] = StoredScore(w->Risultato(2 * m + 1)->Text());
    }
    for (int p = 0; p < 4; ++p)
        Riga[dbline::Placing(g, p + 1)] = w->MenuClassifica(p)->Text();
}

// Only makes the twelve flags visible. Each flag picks its picture when it paints, in
// Bandiera_Paint.
void AppClass::DisegnaBandiereGruppo()
{
    Window1Class *w = Window1();
    for (int i = 0; i < 12; ++i)
        w->Bandiera(i)->setVisible(true);
}

// ------------------------------------------------------------------ group buttons

bool Window1Class::TastoGruppo_MouseDown(int index, int, int)
{
    // Must come before GruppoAttivo changes: the controls still show the old group, and this
    // stores them under the old group's lines.
    App->AggiornaDatiGruppo(App->GruppoAttivo);
    App->GruppoAttivo = index + 1;
    // Repaints the column of the eight group buttons, so the old and the new active button swap
    // pictures.
    RefreshRect(30, 67, 48, 305);
    App->LeggiDatiGruppo(App->GruppoAttivo);
    App->DisegnaBandiereGruppo();
    // Writes the new active group into the settings line.
    App->AggiornaRigaImpostazioni();
    App->DatiModificati = true;
    ConvertiOrarioIncontri();
    // The flags paint from the team texts that LeggiDatiGruppo just replaced, so each one is
    // repainted.
    for (int i = 0; i < 12; ++i)
        Bandiera(i)->Refresh();
    return false;
}

void Window1Class::TastoGruppo_Paint(int index, QPainter &g)
{
    // GruppoAttivo counts from 1 and index from 0. For example, index 2 draws CP when GruppoAttivo
    // is 3 and CN otherwise.
    static fw::Picture (*const normal[8])() = {AN, BN, CN, DN, EN, FN, GN, HN};
    static fw::Picture (*const active[8])() = {AP, BP, CP, DP, EP, FP, GP, HP};
    drawPicture(g, App->GruppoAttivo == index + 1 ? active[index]() : normal[index]());
}

void Window1Class::GroupBox1_Open()
{
    if (English())
        ctl<fw::GroupBox>(QStringLiteral("GroupBox1"))->setCaption(QStringLiteral("Groups:"));
}

// ------------------------------------------------------------------ match rows

void Window1Class::GroupBox2_Open()
{
    auto *box = ctl<fw::GroupBox>(QStringLiteral("GroupBox2"));
    QRect r = box->windowRect();
    // Each opening makes the box one pixel narrower, e.g. 475 to 474.
    r.setWidth(r.width() - 1);
    box->setWindowRect(r);
    if (English())
        box->setCaption(QStringLiteral("Matches:"));
}

void Window1Class::Risultato_GotFocus(int index)
{
    // Typing right after the field takes the focus replaces the goals; a click that
    // gave the focus places the caret after this, so select once it is done.
    QLineEdit *edit = Risultato(index)->lineEdit();
    edit->selectAll();
    // The deferred pass runs only when a mouse button gave the focus; focus by keyboard keeps the
    // first selection. It checks the focus again because the user may have left the field before
    // the event loop runs it. Tying it to edit drops the call if the field is destroyed first.
    if (QApplication::mouseButtons() != Qt::NoButton)
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasFocus())
                edit->selectAll();
        });
}

bool Window1Class::Risultato_MouseDown(int, int, int)
{
    return false;
}

void Window1Class::Risultato_MouseUp(int, int, int) {}

void Window1Class::Risultato_Open(int index)
{
    // A score changed without a key (pasted from the context menu, dropped) is an
    // edit too, so that quitting asks to save it.
    Risultato(index)->events.UserEdit = markScoreEdited;
}

bool Window1Class::Risultato_KeyDown(int, const QString &key)
{
    // Every key but Tab (code 9) counts as an edit, an empty key text and arrow keys included.
    // Tabbing on to the next field leaves the flags as they were.
    if (key.isEmpty() || key.at(0).unicode() != 9)
        markScoreEdited();
    return false;
}

void Window1Class::Bandiera_Paint(int index, QPainter &g)
{
    // Maps flag i to its team's text in row i / 2. Even flags map to text 3m + 1 and odd flags to
    // 3m + 2: index 4 gives 4 + 2 + 1 = 7, and index 5 gives 8.
    const int j = index + index / 2 + 1;
    // Immagine is a single member shared by all twelve flags; each paint overwrites it with the
    // picture AssegnaBandiera gives for that name.
    Immagine = App->AssegnaBandiera(Testo(j)->Text());
    drawPicture(g, Immagine);
}

void Window1Class::ImmaginePallone_Paint(int, QPainter &g)
{
    drawPicture(g, Pallone());
}

void Window1Class::Testo_Open(int) {}

// ------------------------------------------------------------------ placing menus

void Window1Class::TestoPrimo_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("TestoPrimo"))->setText(QStringLiteral("1° Place:"));
}

void Window1Class::TestoSecondo_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("TestoSecondo"))->setText(QStringLiteral("2° Place:"));
}

void Window1Class::TestoTerzo_Open()
{
    if (English()) {
        auto *t = ctl<fw::StaticText>(QStringLiteral("TestoTerzo"));
        t->setText(QStringLiteral("3° Place:"));
        // In English the 3rd and 4th labels move 20 pixels left, matching the move of menus 2 and
        // 3 below.
        t->setWindowRect(t->windowRect().translated(-20, 0));
    }
}

void Window1Class::TestoQuarto_Open()
{
    if (English()) {
        auto *t = ctl<fw::StaticText>(QStringLiteral("TestoQuarto"));
        t->setText(QStringLiteral("4° Place:"));
        t->setWindowRect(t->windowRect().translated(-20, 0));
    }
}

void Window1Class::MenuClassifica_Open(int index)
{
    if (!English())
        return;
    fw::PopupMenu *menu = MenuClassifica(index);
    QRect r = menu->windowRect();
    // Menus widen by 20 in English. Menus 2 and 3 also move 20 left, so their right edge stays at
    // 452 + 130 = 582.
    r.setWidth(r.width() + 20);
    if (index > 1)
        r.translate(-20, 0);
    menu->setWindowRect(r);
}

void Window1Class::MenuClassifica_Change(int)
{
    if (App->DisabilitaSensibilitaMenuQualifiche)
        return;
    // Stores the active group, placings included, and marks the bracket, the bracket tree and the
    // statistics for redoing.
    App->DatiModificati = true;
    App->AggiornaDatiGruppo(App->GruppoAttivo);
    App->TabelloneDaAggiornare = true;
    App->AlberoTabelloneDaAggiornare = true;
    App->StatisticheDaAggiornare = true;
}

// ------------------------------------------------------------------ time-zone field and label

void Window1Class::CampoDiffFuso_Open(int index)
{
    // Setting the text raises TextChange. The flag stops that handler from rewriting
    // TimeZoneSecondsDiff from the text and from marking the data changed. For example, 7200
    // seconds shows as 2 hours.
    App->SospendiSensibilitaCampoFuso = true;
    ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), index)->setText(fw::Str(App->TimeZoneSecondsDiff / 3600.0));
    App->SospendiSensibilitaCampoFuso = false;
}

// The difference typed in hours; the other page's field shows the same text.
void Window1Class::CampoDiffFuso_TextChange(int index)
{
    if (App->SospendiSensibilitaCampoFuso)
        return;
    const QString text = ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), index)->Text();
    // 1.5 hours gives 5400 seconds.
    App->TimeZoneSecondsDiff = fw::Val(text) * 3600.0;
    App->DatiModificati = true;
    // The copy is index 1 for field 0 and index 0 for field 1. It is skipped when ctl finds no
    // such field. Suspending the handler keeps the copy's own TextChange from coming back here.
    if (auto *other = ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), index == 0 ? 1 : 0)) {
        App->SospendiSensibilitaCampoFuso = true;
        other->setText(text);
        App->SospendiSensibilitaCampoFuso = false;
    }
    ConvertiOrarioIncontri();
}

void Window1Class::tastoImpostaFuso_Open(int) {}

void Window1Class::TestoDifferenzaFuso_Open(int index)
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("TestoDifferenzaFuso"), index)
            ->setText(QStringLiteral("Timezone Difference (hours):"));
}

// ------------------------------------------------------------------ picture buttons

void Window1Class::BevelButton1_Open() {}

void Window1Class::BevelButton1_Action()
{
    fw::hooks().openUrl(App->iPhoneVersionURL);
}

void Window1Class::BevelButton2_Open() {}

void Window1Class::BevelButton2_Action()
{
    fw::hooks().openUrl(App->DonationURL);
}

// ------------------------------------------------------------------ handlers

bool Window1Class::installGroupsHandlers(fw::Control *c)
{
    // The single controls whose one handler is their Open event.
    using W = Window1Class;
    // A name found in this table gets only its Open handler and returns at once.
    static const std::pair<const char *, void (W::*)()> opens[] = {
        {"GroupBox1", &W::GroupBox1_Open},   {"GroupBox2", &W::GroupBox2_Open},
        {"TestoPrimo", &W::TestoPrimo_Open}, {"TestoSecondo", &W::TestoSecondo_Open},
        {"TestoTerzo", &W::TestoTerzo_Open}, {"TestoQuarto", &W::TestoQuarto_Open},
    };
    const QString n = c->Name;
    const int i = c->Index();
    fw::ControlEvents &e = c->events;
    for (const auto &[name, open] : opens) {
        if (n == QLatin1String(name)) {
            // Both the member pointer and this are captured by value, so the lambda does not
            // depend on the table entry.
            e.Open = [this, handler = open] { (this->*handler)(); };
            return true;
        }
    }
    if (n == QLatin1String("MenuClassifica")) {
        // Controls with an index capture it when installed, so each handler knows which element of
        // its control array raised it.
        e.Open = [this, i] { MenuClassifica_Open(i); };
        e.Change = [this, i] { MenuClassifica_Change(i); };
    } else if (n == QLatin1String("TastoGruppo")) {
        e.MouseDown = [this, i](int x, int y) { return TastoGruppo_MouseDown(i, x, y); };
        e.Paint = [this, i](QPainter &g) { TastoGruppo_Paint(i, g); };
    } else if (n == QLatin1String("Risultato")) {
        e.GotFocus = [this, i] { Risultato_GotFocus(i); };
        e.MouseDown = [this, i](int x, int y) { return Risultato_MouseDown(i, x, y); };
        e.MouseUp = [this, i](int x, int y) { Risultato_MouseUp(i, x, y); };
        e.Open = [this, i] { Risultato_Open(i); };
        e.KeyDown = [this, i](const QString &key) { return Risultato_KeyDown(i, key); };
    } else if (n == QLatin1String("Bandiera")) {
        e.Paint = [this, i](QPainter &g) { Bandiera_Paint(i, g); };
    } else if (n == QLatin1String("ImmaginePallone")) {
        e.Paint = [this, i](QPainter &g) { ImmaginePallone_Paint(i, g); };
    } else if (n == QLatin1String("CampoDiffFuso")) {
        e.TextChange = [this, i] { CampoDiffFuso_TextChange(i); };
        e.Open = [this, i] { CampoDiffFuso_Open(i); };
    } else if (n == QLatin1String("TestoDifferenzaFuso")) {
        e.Open = [this, i] { TestoDifferenzaFuso_Open(i); };
    } else if (n == QLatin1String("tastoImpostaFuso")) {
        e.Open = [this, i] { tastoImpostaFuso_Open(i); };
        e.Action = [this, i] { tastoImpostaFuso_Action(i); };
    } else if (n == QLatin1String("BevelButton1")) {
        e.Open = [this] { BevelButton1_Open(); };
        e.Action = [this] { BevelButton1_Action(); };
    } else if (n == QLatin1String("Testo")) {
        e.Open = [this, i] { Testo_Open(i); };
    } else if (n == QLatin1String("BevelButton2")) {
        e.Open = [this] { BevelButton2_Open(); };
        e.Action = [this] { BevelButton2_Action(); };
    } else {
        // False tells the caller the control is not one of this page's; it gets no handlers here.
        return false;
    }
    return true;
}

// The main window: the tab panel with the program's pages, the menu bar, and the
// window's life from opening to the save-changes question on quitting.
#pragma once
#include "framework/window.h"

namespace fw { class ListBox; }

#include <QString>
#include <array>

class Window1Class : public fw::Window {
    Q_OBJECT
public:
    Window1Class();
    ~Window1Class() override;

    // Properties.
    fw::Picture Immagine;
    std::array<QString, 16> TestoDatatabelloneMemoria;

    // Menu commands of the window; each returns whether it handled the command.
    bool _Appleinfosu_Action();
    bool _FileQuit_Action();

    // Window events.
    void Event_EnableMenuItems();

    // Tab panel: its pages by their index (TabPanel1.Value), and its handlers.
    enum Page { GroupsPage = 0, BracketPage = 1, StatisticsPage = 2, CalendarPage = 3 };
    void TabPanel1_Open();
    void TabPanel1_Change();

    // Groups page.
    void GroupBox2_Open();
    void TestoPrimo_Open();
    void TestoSecondo_Open();
    void MenuClassifica_Open(int index);
    void MenuClassifica_Change(int index);
    void TestoTerzo_Open();
    void TestoQuarto_Open();
    void GroupBox1_Open();
    bool TastoGruppo_MouseDown(int index, int x, int y);
    void TastoGruppo_Paint(int index, QPainter &g);
    void Risultato_GotFocus(int index);
    bool Risultato_MouseDown(int index, int x, int y);
    void Risultato_MouseUp(int index, int x, int y);
    void Risultato_Open(int index);
    bool Risultato_KeyDown(int index, const QString &key);
    void Bandiera_Paint(int index, QPainter &g);
    void ImmaginePallone_Paint(int index, QPainter &g);
    void Testo_Open(int index);
    void TestoDifferenzaFuso_Open(int index);
    void CampoDiffFuso_Open(int index);
    void CampoDiffFuso_TextChange(int index);
    void tastoImpostaFuso_Open(int index);
    void BevelButton1_Open();
    void BevelButton1_Action();
    void BevelButton2_Open();
    void BevelButton2_Action();

    // Bracket page.
    void AggiornaTabellone();
    void Sfondo_Open(int index);
    void BandieraOttavi_Paint(int index, QPainter &g);
    void OttaviSquadra_Open(int index);
    void RisultatoOttavi_Open(int index);
    bool RisultatoOttavi_MouseDown(int index, int x, int y);
    void RisultatoOttavi_MouseUp(int index, int x, int y);
    void RisultatoOttavi_GotFocus(int index);
    void RisultatoOttavi_TextChange(int index);
    void BandieraQuarti_Paint(int index, QPainter &g);
    void QuartiSquadra_Open(int index);
    void RisultatoQuarti_Open(int index);
    void RisultatoQuarti_GotFocus(int index);
    void RisultatoQuarti_MouseUp(int index, int x, int y);
    bool RisultatoQuarti_MouseDown(int index, int x, int y);
    void RisultatoQuarti_TextChange(int index);
    void BandieraSemiFinali_Paint(int index, QPainter &g);
    void SemifinaleSquadra_Open(int index);
    void RisultatoSemiFinali_Open(int index);
    void RisultatoSemiFinali_GotFocus(int index);
    bool RisultatoSemiFinali_MouseDown(int index, int x, int y);
    void RisultatoSemiFinali_MouseUp(int index, int x, int y);
    void RisultatoSemiFinali_TextChange(int index);
    void BandieraFinale_Paint(int index, QPainter &g);
    void FinaleSquadra_Open(int index);
    void RisultatoFinale_Open(int index);
    void RisultatoFinale_GotFocus(int index);
    bool RisultatoFinale_MouseDown(int index, int x, int y);
    void RisultatoFinale_MouseUp(int index, int x, int y);
    void RisultatoFinale_TextChange(int index);
    void BandieraTerzo_Paint(int index, QPainter &g);
    void TerzoSquadra_Open(int index);
    void RisultatoTerzo_Open(int index);
    void RisultatoTerzo_GotFocus(int index);
    bool RisultatoTerzo_MouseDown(int index, int x, int y);
    void RisultatoTerzo_MouseUp(int index, int x, int y);
    void RisultatoTerzo_TextChange(int index);
    void TestoDatatabellone_Open(int index);
    void Canvas1_Paint(QPainter &g);
    void Canvas2_Paint(QPainter &g);
    void Canvas3_Paint(QPainter &g);
    void StaticText8_Open();
    void BandieraClassifica_Paint(int index, QPainter &g);
    void ClassificaSquadra_Open(int index);
    void StaticText3_Open();
    void StaticText1_Open();
    void Canvas4_Paint(QPainter &g);

    // Statistics page.
    void AggiornaStatistiche();
    // Runs a statistics computation still in progress to its end now.
    void CompletaStatistiche();
    void MenuTipoStat_Open();
    void MenuTipoStat_Change();
    void StaticText22_Open();
    void StaticText23_Open();
    void TastoEsportaTXT_Open();
    void TastoEsportaTXT_Action();
    void TastoEsportaHTML_Open();
    void TastoEsportaHTML_Action();
    void BandieraStat_Paint(int index, QPainter &g);
    void TestoSquadraStat_Open(int index);
    void StaticText2_Open();
    void StaticText18_Open();
    void StaticText19_Open();
    void StaticText26_Open();
    void StaticText27_Open();
    void StaticText28_Open();
    void StaticText56_Open();
    void StaticText11_Open();
    void StaticText12_Open();
    void StaticText13_Open();
    void StaticText14_Open();
    void StaticText15_Open();
    void StaticText16_Open();
    void StaticText17_Open();
    void StaticText20_Open();
    void StaticText21_Open();
    void ColoreLegenda_Open(int index);
    void GroupBox3_Open();
    void Legenda_Open(int index);
    void EsportaStatTXT();
    void EsportaStatHTML();

    // Clipboard copy of the page in front.
    bool _EditCopiaDati_Action();
    void CopiaDatiNegliAppunti();

    // Calendar page and kick-off times.
    void ConvertiOrarioIncontri();
    void GeneraCalendario(const QString &filterText, const QString &tag);
    void StaticText4_Open();
    void PopupMenuFiltroCalendario_Open();
    void PopupMenuFiltroCalendario_Change();
    void ListBoxCalendario_Open();
    bool ListBoxCalendario_CompareRows(int row1, int row2, int column, int &result);
    bool ListBoxCalendario_CellTextPaint(QPainter &g, int row, int column, int x, int y);
    bool ListBoxCalendario_CellClick(int row, int column, int x, int y);
    bool ListBoxCalendario_CellBackgroundPaint(QPainter &g, int row, int column, int width, int height);
    void tastoImpostaFuso_Action(int index);
    // The calendar as the Edit menu's copy puts it on the clipboard: a heading line
    // and one line a row, cells TAB-separated, each line ended by CR.
    QString TestoCalendarioPerAppunti() const;
    fw::ListBox *ListBoxCalendario() const;

    // Typed shortcuts to the controls other code reads.
    fw::TabPanel *TabPanel1() const;
    fw::TextField *Risultato(int i) const;
    fw::StaticText *Testo(int i) const;
    fw::PopupMenu *MenuClassifica(int i) const;
    fw::Canvas *Bandiera(int i) const;
    fw::Canvas *TastoGruppo(int i) const;

    // Redraws a rectangle of the window (window coordinates), background erased.
    void RefreshRect(int left, int top, int width, int height);

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

private:
    void createPart(int part);
    void installHandlers(fw::Control *c);
    // Each page installs the handlers of its own controls; false when c is not one.
    bool installGroupsHandlers(fw::Control *c);
    bool installBracketHandlers(fw::Control *c);
    bool installStatisticsHandlers(fw::Control *c);
    bool installCalendarHandlers(fw::Control *c);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
    void _CreateControls8();
    void _CreateControls9();
    void _CreateControls10();
    void _CreateControls11();
    void _CreateControls12();
    void _CreateControls13();
    void _CreateControls14();
    void _CreateControls15();
    void _CreateControls16();
    void _CreateControls17();
    void _CreateControls18();
    void _CreateControls19();
    void _CreateControls20();
    void _CreateControls21();
    void _CreateControls22();
};

// The main window's single instance, made (and built) on first use; null after it
// has closed unless create is true.
Window1Class *Window1(bool create = true);
// Whether the main window exists.
bool Window1Exists();
// Drops the main window (tests start each case with a fresh one).
void DestroyWindow1();

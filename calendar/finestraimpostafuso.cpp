#include "calendar/finestraimpostafuso.h"
#include "app/app.h"
#include "calendar/timezonereply.h"
#include "framework/progressbar.h"
#include "framework/strings.h"
#include "mainwindow/smallwindow.h"
#include "mainwindow/window1.h"
#include "pictures/pictures.h"

#include <QPainter>
#include <QPointer>

using smallwindow::controlSet;
using smallwindow::textSet;

namespace {
QPointer<FinestraImpostaFusoClass> &instance()
{
    static QPointer<FinestraImpostaFusoClass> w;
    return w;
}


// The zone names of the menu, area by area in menu order; an empty area stands for
// names without one.
struct ZoneArea {
    const char *area;
    const char *names;
};
constexpr ZoneArea kZones[] = {
    {"Africa/", "Abidjan,Accra,Addis_Ababa,Algiers,Asmera,Bamako,Bangui,Banjul,Bissau,Blantyre,Brazzaville,Bujumbura,Cairo,Casablanca,Ceuta,Conakry,Dakar,Dar_es_Salaam,Djibouti,Douala,El_Aaiun,Freetown,Gaborone,Harare,Johannesburg,Kampala,Khartoum,Kigali,Kinshasa,Lagos,Libreville,Lome,Luanda,Lubumbashi,Lusaka,Malabo,Maputo,Maseru,Mbabane,Mogadishu,Monrovia,Nairobi,Ndjamena,Niamey,Nouakchott,Ouagadougou,Porto-Novo,Sao_Tome,Timbuktu,Tripoli,Tunis,Windhoek"},
    {"America/", "Adak,Anchorage,Anguilla,Antigua,Araguaina,Aruba,Asuncion,Atka,Bahia,Barbados,Belem,Belize,Boa_Vista,Bogota,Boise,Buenos_Aires,Cambridge_Bay,Campo_Grande,Cancun,Caracas,Catamarca,Cayenne,Cayman,Chicago,Chihuahua,Cordoba,Costa_Rica,Cuiaba,Curacao,Danmarkshavn,Dawson,Dawson_Creek,Denver,Detroit,Dominica,Edmonton,Eirunepe,El_Salvador,Ensenada,Fort_Wayne,Fortaleza,Glace_Bay,Godthab,Goose_Bay,Grand_Turk,Grenada,Guadeloupe,Guatemala,Guayaquil,Guyana,Halifax,Havana,Hermosillo,Indiana/Indianapolis,Indiana/Knox,Indiana/Marengo,Indiana/Vevay,Indianapolis,Inuvik,Iqaluit,Jamaica,Jujuy,Juneau,Kentucky/Louisville,Kentucky/Monticello,Knox_IN,La_Paz,Lima,Los_Angeles,Louisville,Maceio,Managua,Manaus,Martinique,Mazatlan,Mendoza,Menominee,Merida,Mexico_City,Miquelon,Monterrey,Montevideo,Montreal,Montserrat,Nassau,New_York,Nipigon,Nome,Noronha,North_Dakota/Center,Panama,Pangnirtung,Paramaribo,Phoenix,Port-au-Prince,Port_of_Spain,Porto_Acre,Porto_Velho,Puerto_Rico,Rainy_River,Rankin_Inlet,Recife,Regina,Rio_Branco,Rosario,Santiago,Santo_Domingo,Sao_Paulo,Scoresbysund,Shiprock,St_Johns,St_Kitts,St_Lucia,St_Thomas,St_Vincent,Swift_Current,Tegucigalpa,Thule,Thunder_Bay,Tijuana,Toronto,Tortola,Vancouver,Virgin,Whitehorse,Winnipeg,Yakutat,Yellowknife"},
    {"Antarctica/", "Casey,Davis,DumontDUrville,Mawson,McMurdo,Palmer,Rothera,South_Pole,Syowa,Vostok"},
    {"Arctic/", "Longyearbyen"},
    {"Asia/", "Aden,Almaty,Amman,Anadyr,Aqtau,Aqtobe,Ashgabat,Ashkhabad,Baghdad,Bahrain,Baku,Bangkok,Beirut,Bishkek,Brunei,Calcutta,Choibalsan,Chongqing,Chungking,Colombo,Dacca,Damascus,Dhaka,Dili,Dubai,Dushanbe,Gaza,Harbin,Hong_Kong,Hovd,Irkutsk,Istanbul,Jakarta,Jayapura,Jerusalem,Kabul,Kamchatka,Karachi,Kashgar,Katmandu,Krasnoyarsk,Kuala_Lumpur,Kuching,Kuwait,Macao,Macau,Magadan,Makassar,Manila,Muscat,Nicosia,Novosibirsk,Omsk,Oral,Phnom_Penh,Pontianak,Pyongyang,Qatar,Qyzylorda,Rangoon,Riyadh,Riyadh87,Riyadh88,Riyadh89,Saigon,Sakhalin,Samarkand,Seoul,Shanghai,Singapore,Taipei,Tashkent,Tbilisi,Tehran,Tel_Aviv,Thimbu,Thimphu,Tokyo,Ujung_Pandang,Ulaanbaatar,Ulan_Bator,Urumqi,Vientiane,Vladivostok,Yakutsk,Yekaterinburg,Yerevan"},
    {"Atlantic/", "Azores,Bermuda,Canary,Cape_Verde,Faeroe,Jan_Mayen,Madeira,Reykjavik,South_Georgia,St_Helena,Stanley"},
    {"Australia/", "ACT,Adelaide,Brisbane,Broken_Hill,Canberra,Darwin,Hobart,LHI,Lindeman,Lord_Howe,Melbourne,NSW,North,Perth,Queensland,South,Sydney,Tasmania,Victoria,West,Yancowinna"},
    {"Brazil/", "Acre,DeNoronha,East,West"},
    {"", "CET,CST6CDT"},
    {"Canada/", "Atlantic,Central,East-Saskatchewan,Eastern,Mountain,Newfoundland,Pacific,Saskatchewan,Yukon"},
    {"Chile/", "Continental,EasterIsland"},
    {"", "Cuba,EET,EST,EST5EDT,Egypt,Eire"},
    {"Etc/", "GMT,GMT+0,GMT+1,GMT+10,GMT+11,GMT+12,GMT+2,GMT+3,GMT+4,GMT+5,GMT+6,GMT+7,GMT+8,GMT+9,GMT-0,GMT-1,GMT-10,GMT-11,GMT-12,GMT-13,GMT-14,GMT-2,GMT-3,GMT-4,GMT-5,GMT-6,GMT-7,GMT-8,GMT-9,GMT0,Greenwich,UCT,UTC,Universal,Zulu"},
    {"Europe/", "Amsterdam,Andorra,Athens,Belfast,Belgrade,Berlin,Bratislava,Brussels,Bucharest,Budapest,Chisinau,Copenhagen,Dublin,Gibraltar,Helsinki,Istanbul,Kaliningrad,Kiev,Lisbon,Ljubljana,London,Luxembourg,Madrid,Malta,Minsk,Monaco,Moscow,Nicosia,Oslo,Paris,Prague,Riga,Rome,Samara,San_Marino,Sarajevo,Simferopol,Skopje,Sofia,Stockholm,Tallinn,Tirane,Tiraspol,Uzhgorod,Vaduz,Vatican,Vienna,Vilnius,Warsaw,Zagreb,Zaporozhye,Zurich"},
    {"", "Factory,GB,GB-Eire,GMT+0,GMT-0,GMT0,Greenwich,HST,Hongkong,Iceland"},
    {"Indian/", "Antananarivo,Chagos,Christmas,Cocos,Comoro,Kerguelen,Mahe,Maldives,Mauritius,Mayotte,Reunion"},
    {"", "Iran,Israel,Jamaica,Japan,Kwajalein,Libya,MET,MST,MST7MDT"},
    {"Mexico/", "BajaNorte,BajaSur,General"},
    {"Mideast/", "Riyadh87,Riyadh88,Riyadh89"},
    {"", "NZ,NZ-CHAT,Navajo,PRC,PST8PDT"},
    {"Pacific/", "Apia,Auckland,Chatham,Easter,Efate,Enderbury,Fakaofo,Fiji,Funafuti,Galapagos,Gambier,Guadalcanal,Guam,Honolulu,Johnston,Kiritimati,Kosrae,Kwajalein,Majuro,Marquesas,Midway,Nauru,Niue,Norfolk,Noumea,Pago_Pago,Palau,Pitcairn,Ponape,Port_Moresby,Rarotonga,Saipan,Samoa,Tahiti,Tarawa,Tongatapu,Truk,Wake,Wallis,Yap"},
    {"", "Poland,Portugal,ROC,ROK,Singapore"},
    {"SystemV/", "AST4,AST4ADT,CST6,CST6CDT,EST5,EST5EDT,HST10,MST7,MST7MDT,PST8,PST8PDT,YST9,YST9YDT"},
    {"", "Turkey,UCT"},
    {"US/", "Alaska,Aleutian,Arizona,Central,East-Indiana,Eastern,Hawaii,Indiana-Starke,Michigan,Mountain,Pacific,Pacific-New,Samoa"},
    {"", "UTC,Universal,W-SU,WET,Zulu"},
};

// "-" (no zone), "GMT", then the zone names, one a row.
QString zoneRows()
{
    QStringList rows = {QStringLiteral("-"), QStringLiteral("GMT")};
    for (const ZoneArea &z : kZones)
        for (const QString &name : QString::fromLatin1(z.names).split(u','))
            rows << QString::fromLatin1(z.area) + name;
    return rows.join(QChar(13));
}

} // namespace

bool OreAccettabili(const QString &text)
{
    return !text.isEmpty() && fw::Str(fw::Val(text)) == text;
}

FinestraImpostaFusoClass *FinestraImpostaFuso(bool create)
{
    if ((!instance() || instance()->isClosed()) && create) {
        instance() = new FinestraImpostaFusoClass;
        instance()->setAttribute(Qt::WA_DeleteOnClose);
        instance()->build();
    }
    return instance() && !instance()->isClosed() ? instance().data() : nullptr;
}

FinestraImpostaFusoClass::FinestraImpostaFusoClass()
{
    smallwindow::makeWindowModal(this);
}

FinestraImpostaFusoClass::~FinestraImpostaFusoClass() = default;

// ------------------------------------------------------------------ construction

void FinestraImpostaFusoClass::Layout()
{
    applyWindowProperties({{"Placement", 0}, {"Width", 415}, {"Height", 172}, {"Frame", 8},
                           {"Title", QStringLiteral("Impostazioni Fuso Orario...")}, {"CloseButton", true},
                           {"Resizeable", false}, {"MaximizeButton", false}, {"MinimizeButton", false},
                           {"MenuBarVisible", true}});
}

void FinestraImpostaFusoClass::CreateControls()
{
    _CreateControls0();
}

void FinestraImpostaFusoClass::_CreateControls0()
{
    auto *cancel = createControl<fw::PushButton>(
        "BottoneAnnulla", fw::kNoIndex, 12,
        controlSet("BottoneAnnulla", {239, 137, 70, 20}, {{"TabIndex", int32_t(2)}, {"Caption", QStringLiteral("Annulla")}, {"Cancel", false}}));
    cancel->events.Open = [this] { BottoneAnnulla_Open(); };
    cancel->events.Action = [this] { BottoneAnnulla_Action(); };

    auto *icon = createControl<fw::Canvas>("Canvas1", fw::kNoIndex, 0,
                                           controlSet("Canvas1", {16, 20, 32, 32}, {{"TabIndex", int32_t(4)}, {"AcceptFocus", false}}));
    icon->events.Paint = [this](QPainter &g) { Canvas1_Paint(g); };

    auto *label = createControl<fw::StaticText>(
        "StaticText1", fw::kNoIndex, 12, textSet("StaticText1", {279, 68, 120, 18}, QStringLiteral("Differenza (ore):"),
                {{"TabIndex", int32_t(7)}, {"TextAlign", int32_t(2)}, {"Bold", true}, {"Visible", true}}, ""));
    label->events.Open = [this] { StaticText1_Open(); };

    const QString message = QStringLiteral("Inserisci la differenza di Fuso con il Sudafrica.") + QChar(13)
                            + QStringLiteral("Con una connessione attiva, puoi anche scegliere la tua Zona e cliccare su \"Calcola\".");
    auto *messaggio = createControl<fw::StaticText>(
        "Messaggio", fw::kNoIndex, 12,
        controlSet("Messaggio", {66, 13, 340, 53},
              {{"TabIndex", int32_t(5)}, {"Text", message}, {"TextAlign", int32_t(0)}, {"TextColor", QColor(0, 0, 0)},
               {"Bold", true}, {"Multiline", true}}));
    messaggio->events.Open = [this] { Messaggio_Open(); };

    auto *bar = createControl<fw::ProgressBar>(
        "BarraStato", fw::kNoIndex, 0,
        controlSet("BarraStato", {71, 40, 330, 12},
              {{"TabIndex", int32_t(0)}, {"Maximum", int32_t(0)}, {"Value", int32_t(0)}, {"Visible", false},
               {"InitialParent", QStringLiteral("Messaggio")}}));
    bar->events.Open = [this] { BarraStato_Open(); };

    auto *progress = createControl<fw::StaticText>(
        "TestoProgressione", fw::kNoIndex, 12,
        textSet("TestoProgressione", {70, 19, 316, 16}, QStringLiteral("Verifico la connessione ..."),
                {{"TabIndex", int32_t(1)}, {"TextAlign", int32_t(0)}, {"Bold", true}, {"Visible", false}}, "Messaggio"));
    progress->events.Open = [this] { TestoProgressione_Open(); };

    auto *field = createControl<fw::TextField>(
        "EditFieldDiff", fw::kNoIndex, 12,
        controlSet("EditFieldDiff", {289, 87, 112, 22},
              {{"TabIndex", int32_t(8)}, {"Text", QString()}, {"Border", true}, {"BackColor", QColor(255, 255, 255)},
               {"TextColor", QColor(0, 0, 0)}, {"LimitText", int32_t(0)}, {"ReadOnly", false}, {"Password", false}}));
    field->events.TextChange = [this] { EditFieldDiff_TextChange(); };
    field->events.Open = [this] { EditFieldDiff_Open(); };

    auto *ok = createControl<fw::PushButton>(
        "BottoneOK", fw::kNoIndex, 12,
        controlSet("BottoneOK", {333, 136, 70, 20}, {{"TabIndex", int32_t(9)}, {"Caption", QStringLiteral("Ok")}, {"Default", true}}));
    ok->events.Open = [this] { BottoneOK_Open(); };
    ok->events.Action = [this] { BottoneOK_Action(); };

    auto *group = createControl<fw::GroupBox>(
        "GroupBox1", fw::kNoIndex, 10,
        controlSet("GroupBox1", {16, 67, 255, 52}, {{"TabIndex", int32_t(10)}, {"Caption", QStringLiteral("Fuso locale:")}}));
    group->events.Open = [this] { GroupBox1_Open(); };

    auto *timer = createControl<fw::Timer>("Timer1", fw::kNoIndex, 0,
                                           {{"Name", QStringLiteral("Timer1")}, {"Period", int32_t(200)}, {"Mode", int32_t(0)}});
    timer->events.Action = [this] { Timer1_Action(); };

    auto *compute = createControl<fw::PushButton>(
        "BottoneCalcola", fw::kNoIndex, 10,
        controlSet("BottoneCalcola", {197, 88, 66, 20},
              {{"TabIndex", int32_t(3)}, {"Caption", QStringLiteral("Calcola")}, {"Enabled", false},
               {"InitialParent", QStringLiteral("GroupBox1")}}));
    compute->events.Open = [this] { BottoneCalcola_Open(); };
    compute->events.Action = [this] { BottoneCalcola_Action(); };

    static const QString zones = zoneRows();
    auto *menu = createControl<fw::PopupMenu>(
        "MenuTimeZones", fw::kNoIndex, 12,
        controlSet("MenuTimeZones", {23, 88, 166, 20},
              {{"TabIndex", int32_t(6)}, {"InitialValue", zones}, {"ListIndex", int32_t(0)},
               {"InitialParent", QStringLiteral("GroupBox1")}}));
    menu->events.Open = [this] { MenuTimeZones_Open(); };
    menu->events.Change = [this] { MenuTimeZones_Change(); };

    createSocket();

    auto *proxyLabel = createControl<fw::StaticText>(
        "StaticText2", fw::kNoIndex, 10, textSet("StaticText2", {17, 126, 100, 20}, QStringLiteral("Utilizzo il proxy:"),
                {{"TabIndex", int32_t(11)}, {"TextAlign", int32_t(0)}, {"Bold", false}, {"Visible", false}}, ""));
    proxyLabel->events.Open = [this] { StaticText2_Open(); };
    auto *proxy = createControl<fw::StaticText>(
        "StaticText3", fw::kNoIndex, 10, textSet("StaticText3", {17, 141, 200, 20}, QStringLiteral("-"),
                {{"TabIndex", int32_t(12)}, {"TextAlign", int32_t(0)}, {"Bold", false}, {"Visible", false}}, ""));
    proxy->events.Open = [this] { StaticText3_Open(); };
}

// ------------------------------------------------------------------ opening

void FinestraImpostaFusoClass::Event_Open()
{
    if (English())
        setWindowTitle(QStringLiteral("Timezone Setting..."));
    DownloadIniziato = false;
}

void FinestraImpostaFusoClass::BottoneAnnulla_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->setCaption(QStringLiteral("Cancel"));
}

void FinestraImpostaFusoClass::StaticText1_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText1"))->setText(QStringLiteral("Difference(hours):"));
}

void FinestraImpostaFusoClass::Messaggio_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("Messaggio"))
            ->setText(QStringLiteral("Insert the Timezone difference with the South Africa. With an active connection "
                                     "you can also select your Timezone and click \"Compute\"."));
}

// The progress controls stand over the message, which hides while they show: they
// become children of the window itself.
void FinestraImpostaFusoClass::BarraStato_Open()
{
    control(QStringLiteral("BarraStato"))->applyProperty("InitialParent", QString());
}

void FinestraImpostaFusoClass::TestoProgressione_Open()
{
    auto *t = ctl<fw::StaticText>(QStringLiteral("TestoProgressione"));
    if (English())
        t->setText(QStringLiteral("Checking network ..."));
    t->applyProperty("InitialParent", QString());
}

void FinestraImpostaFusoClass::EditFieldDiff_Open()
{
    ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->setText(fw::Str(App->TimeZoneSecondsDiff / 3600.0));
}

// OK only for a text that reads back as the same number: "2", "-3", "5.5".
void FinestraImpostaFusoClass::EditFieldDiff_TextChange()
{
    ctl<fw::PushButton>(QStringLiteral("BottoneOK"))
        ->setEnabled(OreAccettabili(ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->Text()));
}

void FinestraImpostaFusoClass::BottoneOK_Open() {}

void FinestraImpostaFusoClass::GroupBox1_Open()
{
    if (English())
        ctl<fw::GroupBox>(QStringLiteral("GroupBox1"))->setCaption(QStringLiteral("Your Timezone:"));
}

void FinestraImpostaFusoClass::BottoneCalcola_Open()
{
    if (English())
        ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setCaption(QStringLiteral("Compute"));
}

// With no difference yet, the venues' own zone is the likely start.
void FinestraImpostaFusoClass::MenuTimeZones_Open()
{
    if (App->TimeZoneSecondsDiff != 0)
        return;
    auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"));
    for (int row = 0; row < menu->ListCount(); ++row) {
        if (menu->List(row) == App->DefaultTimeZoneArea) {
            menu->setListIndex(row);
            break;
        }
    }
}

void FinestraImpostaFusoClass::MenuTimeZones_Change()
{
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))
        ->setEnabled(ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"))->ListIndex() != 0);
}

void FinestraImpostaFusoClass::StaticText2_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("Using proxy:"));
    if (!App->ProxyServer.isEmpty())
        ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setVisible(true);
}

void FinestraImpostaFusoClass::StaticText3_Open()
{
    if (App->ProxyServer.isEmpty())
        return;
    auto *t = ctl<fw::StaticText>(QStringLiteral("StaticText3"));
    t->setVisible(true);
    t->setText(App->ProxyServer + (App->ProxyUserName.isEmpty() ? QString() : QStringLiteral(" (AUTH)")));
}

// ------------------------------------------------------------------ icon

void FinestraImpostaFusoClass::setDownloadIniziato(bool running)
{
    DownloadIniziato = running;
    control(QStringLiteral("Canvas1"))->Refresh();
}

void FinestraImpostaFusoClass::Canvas1_Paint(QPainter &g)
{
    if (fw::Picture p = DownloadIniziato ? InternetBig() : WorldTimer())
        g.drawPixmap(0, 0, *p);
}

// ------------------------------------------------------------------ buttons

void FinestraImpostaFusoClass::BottoneCalcola_Action()
{
    auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"));
    if (menu->Text() == App->DefaultTimeZoneArea) {
        ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->setText(QStringLiteral("0"));
        return;
    }
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(false);
    ctl<fw::PushButton>(QStringLiteral("BottoneOK"))->setEnabled(false);
    setDownloadIniziato(true);
    control(QStringLiteral("Messaggio"))->setVisible(false);
    control(QStringLiteral("TestoProgressione"))->setVisible(true);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(-1);
    bar->setVisible(true);
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(1);
}

void FinestraImpostaFusoClass::BottoneOK_Action()
{
    App->TimeZoneSecondsDiff = fw::Val(ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->Text()) * 3600.0;
    App->AggiornaRigaImpostazioni();
    App->DatiModificati = true;
    if (Window1Class *main = Window1(false)) {
        const QString hours = fw::Str(App->TimeZoneSecondsDiff / 3600.0);
        App->SospendiSensibilitaCampoFuso = true;
        for (int i : {0, 1})
            if (auto *f = main->ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), i))
                f->setText(hours);
        App->SospendiSensibilitaCampoFuso = false;
        main->ConvertiOrarioIncontri();
        if (auto *filter = main->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario")))
            filter->setListIndex(filter->ListIndex());
    }
    Close();
}

void FinestraImpostaFusoClass::BottoneAnnulla_Action()
{
    Close();
}

// A look-up still running stops with the window: nothing may act on a closed window.
void FinestraImpostaFusoClass::Event_Close()
{
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
    abortSocket();
}

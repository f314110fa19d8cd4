/*
 * Runs a small modal window where the user sets the time-zone difference in hours, either typed
 * into EditFieldDiff or fetched for a zone picked in MenuTimeZones. FinestraImpostaFuso hands out
 * the single live instance and builds it on demand; each control's Open handler then translates
 * its caption when English() is true and loads the stored difference. Picking any row but "-"
 * enables Calcola, which swaps the message for progress controls and moves Timer1 out of mode 0.
 * OK turns the hours into seconds in App, updates the main window and closes; closing stops the
 * timer and aborts the socket.
 */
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
// Holds the one window handed out by FinestraImpostaFuso. A QPointer resets itself to null when
// its object is deleted, and WA_DeleteOnClose makes that happen after the window closes, so the
// handle never points at a freed window.
QPointer<FinestraImpostaFusoClass> &instance()
{
    static QPointer<FinestraImpostaFusoClass> w;
    return w;
}


// The zone names of the menu, in menu order.
constexpr const char *kZones[] = {
    "Africa/Abidjan",
    "Africa/Accra",
    "Africa/Addis_Ababa",
    "Africa/Algiers",
    "Africa/Asmera",
    "Africa/Bamako",
    "Africa/Bangui",
    "Africa/Banjul",
    "Africa/Bissau",
    "Africa/Blantyre",
    "Africa/Brazzaville",
    "Africa/Bujumbura",
    "Africa/Cairo",
    "Africa/Casablanca",
    "Africa/Ceuta",
    "Africa/Conakry",
    "Africa/Dakar",
    "Africa/Dar_es_Salaam",
    "Africa/Djibouti",
    "Africa/Douala",
    "Africa/El_Aaiun",
    "Africa/Freetown",
    "Africa/Gaborone",
    "Africa/Harare",
    "Africa/Johannesburg",
    "Africa/Kampala",
    "Africa/Khartoum",
    "Africa/Kigali",
    "Africa/Kinshasa",
    "Africa/Lagos",
    "Africa/Libreville",
    "Africa/Lome",
    "Africa/Luanda",
    "Africa/Lubumbashi",
    "Africa/Lusaka",
    "Africa/Malabo",
    "Africa/Maputo",
    "Africa/Maseru",
    "Africa/Mbabane",
    "Africa/Mogadishu",
    "Africa/Monrovia",
    "Africa/Nairobi",
    "Africa/Ndjamena",
    "Africa/Niamey",
    "Africa/Nouakchott",
    "Africa/Ouagadougou",
    "Africa/Porto-Novo",
    "Africa/Sao_Tome",
    "Africa/Timbuktu",
    "Africa/Tripoli",
    "Africa/Tunis",
    "Africa/Windhoek",
    "America/Adak",
    "America/Anchorage",
    "America/Anguilla",
    "America/Antigua",
    "America/Araguaina",
    "America/Aruba",
    "America/Asuncion",
    "America/Atka",
    "America/Bahia",
    "America/Barbados",
    "America/Belem",
    "America/Belize",
    "America/Boa_Vista",
    "America/Bogota",
    "America/Boise",
    "America/Buenos_Aires",
    "America/Cambridge_Bay",
    "America/Campo_Grande",
    "America/Cancun",
    "America/Caracas",
    "America/Catamarca",
    "America/Cayenne",
    "America/Cayman",
    "America/Chicago",
    "America/Chihuahua",
    "America/Cordoba",
    "America/Costa_Rica",
    "America/Cuiaba",
    "America/Curacao",
    "America/Danmarkshavn",
    "America/Dawson",
    "America/Dawson_Creek",
    "America/Denver",
    "America/Detroit",
    "America/Dominica",
    "America/Edmonton",
    "America/Eirunepe",
    "America/El_Salvador",
    "America/Ensenada",
    "America/Fort_Wayne",
    "America/Fortaleza",
    "America/Glace_Bay",
    "America/Godthab",
    "America/Goose_Bay",
    "America/Grand_Turk",
    "America/Grenada",
    "America/Guadeloupe",
    "America/Guatemala",
    "America/Guayaquil",
    "America/Guyana",
    "America/Halifax",
    "America/Havana",
    "America/Hermosillo",
    "America/Indiana/Indianapolis",
    "America/Indiana/Knox",
    "America/Indiana/Marengo",
    "America/Indiana/Vevay",
    "America/Indianapolis",
    "America/Inuvik",
    "America/Iqaluit",
    "America/Jamaica",
    "America/Jujuy",
    "America/Juneau",
    "America/Kentucky/Louisville",
    "America/Kentucky/Monticello",
    "America/Knox_IN",
    "America/La_Paz",
    "America/Lima",
    "America/Los_Angeles",
    "America/Louisville",
    "America/Maceio",
    "America/Managua",
    "America/Manaus",
    "America/Martinique",
    "America/Mazatlan",
    "America/Mendoza",
    "America/Menominee",
    "America/Merida",
    "America/Mexico_City",
    "America/Miquelon",
    "America/Monterrey",
    "America/Montevideo",
    "America/Montreal",
    "America/Montserrat",
    "America/Nassau",
    "America/New_York",
    "America/Nipigon",
    "America/Nome",
    "America/Noronha",
    "America/North_Dakota/Center",
    "America/Panama",
    "America/Pangnirtung",
    "America/Paramaribo",
    "America/Phoenix",
    "America/Port-au-Prince",
    "America/Port_of_Spain",
    "America/Porto_Acre",
    "America/Porto_Velho",
    "America/Puerto_Rico",
    "America/Rainy_River",
    "America/Rankin_Inlet",
    "America/Recife",
    "America/Regina",
    "America/Rio_Branco",
    "America/Rosario",
    "America/Santiago",
    "America/Santo_Domingo",
    "America/Sao_Paulo",
    "America/Scoresbysund",
    "America/Shiprock",
    "America/St_Johns",
    "America/St_Kitts",
    "America/St_Lucia",
    "America/St_Thomas",
    "America/St_Vincent",
    "America/Swift_Current",
    "America/Tegucigalpa",
    "America/Thule",
    "America/Thunder_Bay",
    "America/Tijuana",
    "America/Toronto",
    "America/Tortola",
    "America/Vancouver",
    "America/Virgin",
    "America/Whitehorse",
    "America/Winnipeg",
    "America/Yakutat",
    "America/Yellowknife",
    "Antarctica/Casey",
    "Antarctica/Davis",
    "Antarctica/DumontDUrville",
    "Antarctica/Mawson",
    "Antarctica/McMurdo",
    "Antarctica/Palmer",
    "Antarctica/Rothera",
    "Antarctica/South_Pole",
    "Antarctica/Syowa",
    "Antarctica/Vostok",
    "Arctic/Longyearbyen",
    "Asia/Aden",
    "Asia/Almaty",
    "Asia/Amman",
    "Asia/Anadyr",
    "Asia/Aqtau",
    "Asia/Aqtobe",
    "Asia/Ashgabat",
    "Asia/Ashkhabad",
    "Asia/Baghdad",
    "Asia/Bahrain",
    "Asia/Baku",
    "Asia/Bangkok",
    "Asia/Beirut",
    "Asia/Bishkek",
    "Asia/Brunei",
    "Asia/Calcutta",
    "Asia/Choibalsan",
    "Asia/Chongqing",
    "Asia/Chungking",
    "Asia/Colombo",
    "Asia/Dacca",
    "Asia/Damascus",
    "Asia/Dhaka",
    "Asia/Dili",
    "Asia/Dubai",
    "Asia/Dushanbe",
    "Asia/Gaza",
    "Asia/Harbin",
    "Asia/Hong_Kong",
    "Asia/Hovd",
    "Asia/Irkutsk",
    "Asia/Istanbul",
    "Asia/Jakarta",
    "Asia/Jayapura",
    "Asia/Jerusalem",
    "Asia/Kabul",
    "Asia/Kamchatka",
    "Asia/Karachi",
    "Asia/Kashgar",
    "Asia/Katmandu",
    "Asia/Krasnoyarsk",
    "Asia/Kuala_Lumpur",
    "Asia/Kuching",
    "Asia/Kuwait",
    "Asia/Macao",
    "Asia/Macau",
    "Asia/Magadan",
    "Asia/Makassar",
    "Asia/Manila",
    "Asia/Muscat",
    "Asia/Nicosia",
    "Asia/Novosibirsk",
    "Asia/Omsk",
    "Asia/Oral",
    "Asia/Phnom_Penh",
    "Asia/Pontianak",
    "Asia/Pyongyang",
    "Asia/Qatar",
    "Asia/Qyzylorda",
    "Asia/Rangoon",
    "Asia/Riyadh",
    "Asia/Riyadh87",
    "Asia/Riyadh88",
    "Asia/Riyadh89",
    "Asia/Saigon",
    "Asia/Sakhalin",
    "Asia/Samarkand",
    "Asia/Seoul",
    "Asia/Shanghai",
    "Asia/Singapore",
    "Asia/Taipei",
    "Asia/Tashkent",
    "Asia/Tbilisi",
    "Asia/Tehran",
    "Asia/Tel_Aviv",
    "Asia/Thimbu",
    "Asia/Thimphu",
    "Asia/Tokyo",
    "Asia/Ujung_Pandang",
    "Asia/Ulaanbaatar",
    "Asia/Ulan_Bator",
    "Asia/Urumqi",
    "Asia/Vientiane",
    "Asia/Vladivostok",
    "Asia/Yakutsk",
    "Asia/Yekaterinburg",
    "Asia/Yerevan",
    "Atlantic/Azores",
    "Atlantic/Bermuda",
    "Atlantic/Canary",
    "Atlantic/Cape_Verde",
    "Atlantic/Faeroe",
    "Atlantic/Jan_Mayen",
    "Atlantic/Madeira",
    "Atlantic/Reykjavik",
    "Atlantic/South_Georgia",
    "Atlantic/St_Helena",
    "Atlantic/Stanley",
    "Australia/ACT",
    "Australia/Adelaide",
    "Australia/Brisbane",
    "Australia/Broken_Hill",
    "Australia/Canberra",
    "Australia/Darwin",
    "Australia/Hobart",
    "Australia/LHI",
    "Australia/Lindeman",
    "Australia/Lord_Howe",
    "Australia/Melbourne",
    "Australia/NSW",
    "Australia/North",
    "Australia/Perth",
    "Australia/Queensland",
    "Australia/South",
    "Australia/Sydney",
    "Australia/Tasmania",
    "Australia/Victoria",
    "Australia/West",
    "Australia/Yancowinna",
    "Brazil/Acre",
    "Brazil/DeNoronha",
    "Brazil/East",
    "Brazil/West",
    "CET",
    "CST6CDT",
    "Canada/Atlantic",
    "Canada/Central",
    "Canada/East-Saskatchewan",
    "Canada/Eastern",
    "Canada/Mountain",
    "Canada/Newfoundland",
    "Canada/Pacific",
    "Canada/Saskatchewan",
    "Canada/Yukon",
    "Chile/Continental",
    "Chile/EasterIsland",
    "Cuba",
    "EET",
    "EST",
    "EST5EDT",
    "Egypt",
    "Eire",
    "Etc/GMT",
    "Etc/GMT+0",
    "Etc/GMT+1",
    "Etc/GMT+10",
    "Etc/GMT+11",
    "Etc/GMT+12",
    "Etc/GMT+2",
    "Etc/GMT+3",
    "Etc/GMT+4",
    "Etc/GMT+5",
    "Etc/GMT+6",
    "Etc/GMT+7",
    "Etc/GMT+8",
    "Etc/GMT+9",
    "Etc/GMT-0",
    "Etc/GMT-1",
    "Etc/GMT-10",
    "Etc/GMT-11",
    "Etc/GMT-12",
    "Etc/GMT-13",
    "Etc/GMT-14",
    "Etc/GMT-2",
    "Etc/GMT-3",
    "Etc/GMT-4",
    "Etc/GMT-5",
    "Etc/GMT-6",
    "Etc/GMT-7",
    "Etc/GMT-8",
    "Etc/GMT-9",
    "Etc/GMT0",
    "Etc/Greenwich",
    "Etc/UCT",
    "Etc/UTC",
    "Etc/Universal",
    "Etc/Zulu",
    "Europe/Amsterdam",
    "Europe/Andorra",
    "Europe/Athens",
    "Europe/Belfast",
    "Europe/Belgrade",
    "Europe/Berlin",
    "Europe/Bratislava",
    "Europe/Brussels",
    "Europe/Bucharest",
    "Europe/Budapest",
    "Europe/Chisinau",
    "Europe/Copenhagen",
    "Europe/Dublin",
    "Europe/Gibraltar",
    "Europe/Helsinki",
    "Europe/Istanbul",
    "Europe/Kaliningrad",
    "Europe/Kiev",
    "Europe/Lisbon",
    "Europe/Ljubljana",
    "Europe/London",
    "Europe/Luxembourg",
    "Europe/Madrid",
    "Europe/Malta",
    "Europe/Minsk",
    "Europe/Monaco",
    "Europe/Moscow",
    "Europe/Nicosia",
    "Europe/Oslo",
    "Europe/Paris",
    "Europe/Prague",
    "Europe/Riga",
    "Europe/Rome",
    "Europe/Samara",
    "Europe/San_Marino",
    "Europe/Sarajevo",
    "Europe/Simferopol",
    "Europe/Skopje",
    "Europe/Sofia",
    "Europe/Stockholm",
    "Europe/Tallinn",
    "Europe/Tirane",
    "Europe/Tiraspol",
    "Europe/Uzhgorod",
    "Europe/Vaduz",
    "Europe/Vatican",
    "Europe/Vienna",
    "Europe/Vilnius",
    "Europe/Warsaw",
    "Europe/Zagreb",
    "Europe/Zaporozhye",
    "Europe/Zurich",
    "Factory",
    "GB",
    "GB-Eire",
    "GMT+0",
    "GMT-0",
    "GMT0",
    "Greenwich",
    "HST",
    "Hongkong",
    "Iceland",
    "Indian/Antananarivo",
    "Indian/Chagos",
    "Indian/Christmas",
    "Indian/Cocos",
    "Indian/Comoro",
    "Indian/Kerguelen",
    "Indian/Mahe",
    "Indian/Maldives",
    "Indian/Mauritius",
    "Indian/Mayotte",
    "Indian/Reunion",
    "Iran",
    "Israel",
    "Jamaica",
    "Japan",
    "Kwajalein",
    "Libya",
    "MET",
    "MST",
    "MST7MDT",
    "Mexico/BajaNorte",
    "Mexico/BajaSur",
    "Mexico/General",
    "Mideast/Riyadh87",
    "Mideast/Riyadh88",
    "Mideast/Riyadh89",
    "NZ",
    "NZ-CHAT",
    "Navajo",
    "PRC",
    "PST8PDT",
    "Pacific/Apia",
    "Pacific/Auckland",
    "Pacific/Chatham",
    "Pacific/Easter",
    "Pacific/Efate",
    "Pacific/Enderbury",
    "Pacific/Fakaofo",
    "Pacific/Fiji",
    "Pacific/Funafuti",
    "Pacific/Galapagos",
    "Pacific/Gambier",
    "Pacific/Guadalcanal",
    "Pacific/Guam",
    "Pacific/Honolulu",
    "Pacific/Johnston",
    "Pacific/Kiritimati",
    "Pacific/Kosrae",
    "Pacific/Kwajalein",
    "Pacific/Majuro",
    "Pacific/Marquesas",
    "Pacific/Midway",
    "Pacific/Nauru",
    "Pacific/Niue",
    "Pacific/Norfolk",
    "Pacific/Noumea",
    "Pacific/Pago_Pago",
    "Pacific/Palau",
    "Pacific/Pitcairn",
    "Pacific/Ponape",
    "Pacific/Port_Moresby",
    "Pacific/Rarotonga",
    "Pacific/Saipan",
    "Pacific/Samoa",
    "Pacific/Tahiti",
    "Pacific/Tarawa",
    "Pacific/Tongatapu",
    "Pacific/Truk",
    "Pacific/Wake",
    "Pacific/Wallis",
    "Pacific/Yap",
    "Poland",
    "Portugal",
    "ROC",
    "ROK",
    "Singapore",
    "SystemV/AST4",
    "SystemV/AST4ADT",
    "SystemV/CST6",
    "SystemV/CST6CDT",
    "SystemV/EST5",
    "SystemV/EST5EDT",
    "SystemV/HST10",
    "SystemV/MST7",
    "SystemV/MST7MDT",
    "SystemV/PST8",
    "SystemV/PST8PDT",
    "SystemV/YST9",
    "SystemV/YST9YDT",
    "Turkey",
    "UCT",
    "US/Alaska",
    "US/Aleutian",
    "US/Arizona",
    "US/Central",
    "US/East-Indiana",
    "US/Eastern",
    "US/Hawaii",
    "US/Indiana-Starke",
    "US/Michigan",
    "US/Mountain",
    "US/Pacific",
    "US/Pacific-New",
    "US/Samoa",
    "UTC",
    "Universal",
    "W-SU",
    "WET",
    "Zulu",
};

// "-" (no zone), "GMT", then the zone names, one a row.
QString zoneRows()
{
    // Because of these two leading rows, kZones[i] lands at menu row i + 2. MenuTimeZones_Change
    // treats row 0 as having nothing to compute.
    QStringList rows = {QStringLiteral("-"), QStringLiteral("GMT")};
    for (const char *zone : kZones)
        rows << QString::fromLatin1(zone);
    // Rows are joined with carriage returns (QChar(13)), so the first three rows give
    // "-\rGMT\rAfrica/Abidjan".
    return rows.join(QChar(13));
}

} // namespace

// Empty text is rejected before any conversion. Any other text passes only if converting it with
// fw::Val and back with fw::Str gives the identical string.
bool OreAccettabili(const QString &text)
{
    return !text.isEmpty() && fw::Str(fw::Val(text)) == text;
}

// Returns the live window, or nullptr when there is none and create is false. With create true, a
// window that is missing, or closed but not yet deleted, is replaced by a new one, so at most one
// open window is handed out at a time.
FinestraImpostaFusoClass *FinestraImpostaFuso(bool create)
{
    if ((!instance() || instance()->isClosed()) && create) {
        instance() = new FinestraImpostaFusoClass;
        // WA_DeleteOnClose is set before build(), so the object is freed once it closes and
        // instance() falls back to null for the next call.
        instance()->setAttribute(Qt::WA_DeleteOnClose);
        instance()->build();
    }
    // Checked again after any creation, so a closed window is never returned even while its object
    // still exists.
    return instance() && !instance()->isClosed() ? instance().data() : nullptr;
}

FinestraImpostaFusoClass::FinestraImpostaFusoClass()
{
    // Modality is set in the constructor, before FinestraImpostaFuso calls build() on the new
    // window.
    smallwindow::makeWindowModal(this);
}

FinestraImpostaFusoClass::~FinestraImpostaFusoClass() = default;

// ------------------------------------------------------------------ construction

void FinestraImpostaFusoClass::Layout()
{
    // The size is fixed: Resizeable, MaximizeButton and MinimizeButton are all false, and the
    // control rectangles in _CreateControls0 are laid out for this 415 by 172 area.
    applyWindowProperties({{"Placement", 0}, {"Width", 415}, {"Height", 172}, {"Frame", 8},
                           {"Title", QStringLiteral("Impostazioni Fuso Orario...")}, {"CloseButton", true},
                           {"Resizeable", false}, {"MaximizeButton", false}, {"MinimizeButton", false},
                           {"MenuBarVisible", true}});
}

void FinestraImpostaFusoClass::CreateControls()
{
    _CreateControls0();
}

// Creation order matters. Messaggio is made before BarraStato and TestoProgressione, and GroupBox1
// before BottoneCalcola and MenuTimeZones, because those controls name them as InitialParent. Each
// control's event lambdas capture this and are bound right after the control is created.
void FinestraImpostaFusoClass::_CreateControls0()
{
    auto *cancel = createControl<fw::PushButton>(
        "BottoneAnnulla", fw::kNoIndex, 12,
        controlSet("BottoneAnnulla", {239, 137, 70, 20}, {{"TabIndex", int32_t(2)}, {"Caption", QStringLiteral("Annulla")}, {"Cancel", false}}));
    cancel->events.Open = [this] { BottoneAnnulla_Open(); };
    cancel->events.Action = [this] { BottoneAnnulla_Action(); };

    auto *icon = createControl<fw::Canvas>("Canvas1", fw::kNoIndex, 0,
                                           controlSet("Canvas1", {16, 20, 32, 32}, {{"TabIndex", int32_t(4)}, {"AcceptFocus", false}}));
    // Which picture Canvas1 shows follows DownloadIniziato, so any change to that flag must go
    // through setDownloadIniziato to trigger a repaint.
    icon->events.Paint = [this](QPainter &g) { Canvas1_Paint(g); };

    auto *label = createControl<fw::StaticText>(
        "StaticText1", fw::kNoIndex, 12, textSet("StaticText1", {279, 68, 120, 18}, QStringLiteral("Differenza (ore):"),
                {{"TabIndex", int32_t(7)}, {"TextAlign", int32_t(2)}, {"Bold", true}, {"Visible", true}}, ""));
    label->events.Open = [this] { StaticText1_Open(); };

    // The Italian text has a carriage return between its two sentences. Messaggio_Open replaces it
    // with a single English paragraph when English() is true.
    const QString message = QStringLiteral("Inserisci la differenza di Fuso con il Sudafrica.") + QChar(13)
                            + QStringLiteral("Con una connessione attiva, puoi anche scegliere la tua Zona e cliccare su \"Calcola\".");
    auto *messaggio = createControl<fw::StaticText>(
        "Messaggio", fw::kNoIndex, 12,
        controlSet("Messaggio", {66, 13, 340, 53},
              {{"TabIndex", int32_t(5)}, {"Text", message}, {"TextAlign", int32_t(0)}, {"TextColor", QColor(0, 0, 0)},
               {"Bold", true}, {"Multiline", true}}));
    messaggio->events.Open = [this] { Messaggio_Open(); };

    // The bar starts hidden with Maximum 0. BottoneCalcola_Action changes its maximum and shows it
    // when a look-up starts.
    auto *bar = createControl<fw::ProgressBar>(
        "BarraStato", fw::kNoIndex, 0,
        controlSet("BarraStato", {71, 40, 330, 12},
              {{"TabIndex", int32_t(0)}, {"Maximum", int32_t(0)}, {"Value", int32_t(0)}, {"Visible", false},
               {"InitialParent", QStringLiteral("Messaggio")}}));
    bar->events.Open = [this] { BarraStato_Open(); };

    // Hidden until a look-up starts. Its rectangle, like BarraStato's, lies inside Messaggio's
    // (66..406 by 13..66), and BottoneCalcola_Action hides Messaggio while showing both, so they
    // take its place.
    auto *progress = createControl<fw::StaticText>(
        "TestoProgressione", fw::kNoIndex, 12,
        textSet("TestoProgressione", {70, 19, 316, 16}, QStringLiteral("Verifico la connessione ..."),
                {{"TabIndex", int32_t(1)}, {"TextAlign", int32_t(0)}, {"Bold", true}, {"Visible", false}}, "Messaggio"));
    progress->events.Open = [this] { TestoProgressione_Open(); };

    // The field starts empty. EditFieldDiff_Open fills it with the stored difference, and each
    // edit runs EditFieldDiff_TextChange, which decides whether OK is enabled.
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

    // The timer is created in mode 0 with a Period of 200. BottoneCalcola_Action switches it to
    // mode 1, and Event_Close sets it back to 0.
    auto *timer = createControl<fw::Timer>("Timer1", fw::kNoIndex, 0,
                                           {{"Name", QStringLiteral("Timer1")}, {"Period", int32_t(200)}, {"Mode", int32_t(0)}});
    timer->events.Action = [this] { Timer1_Action(); };

    // Calcola starts disabled to match the menu, which starts on row 0 ("-"). MenuTimeZones_Change
    // enables it for any other row.
    auto *compute = createControl<fw::PushButton>(
        "BottoneCalcola", fw::kNoIndex, 10,
        controlSet("BottoneCalcola", {197, 88, 66, 20},
              {{"TabIndex", int32_t(3)}, {"Caption", QStringLiteral("Calcola")}, {"Enabled", false},
               {"InitialParent", QStringLiteral("GroupBox1")}}));
    compute->events.Open = [this] { BottoneCalcola_Open(); };
    compute->events.Action = [this] { BottoneCalcola_Action(); };

    // The row text is built on the first window and reused by every later one, since kZones is
    // constant.
    static const QString zones = zoneRows();
    auto *menu = createControl<fw::PopupMenu>(
        "MenuTimeZones", fw::kNoIndex, 12,
        controlSet("MenuTimeZones", {23, 88, 166, 20},
              {{"TabIndex", int32_t(6)}, {"InitialValue", zones}, {"ListIndex", int32_t(0)},
               {"InitialParent", QStringLiteral("GroupBox1")}}));
    menu->events.Open = [this] { MenuTimeZones_Open(); };
    menu->events.Change = [this] { MenuTimeZones_Change(); };

    // The socket is created with the controls, so it exists before Calcola can start a look-up;
    // Event_Close aborts it.
    createSocket();

    // Both proxy labels start hidden. StaticText2_Open and StaticText3_Open show them only when
    // App->ProxyServer is non-empty.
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
    // DownloadIniziato is cleared on every open, so Canvas1 paints the WorldTimer picture until a
    // look-up starts.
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

// The English text is one paragraph with no carriage return, unlike the Italian text set in
// _CreateControls0.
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
    // The text is translated first, then the control is reparented in the same way as BarraStato.
    auto *t = ctl<fw::StaticText>(QStringLiteral("TestoProgressione"));
    if (English())
        t->setText(QStringLiteral("Checking network ..."));
    t->applyProperty("InitialParent", QString());
}

void FinestraImpostaFusoClass::EditFieldDiff_Open()
{
    // Shows the stored seconds as hours: for example, a TimeZoneSecondsDiff of 5400 gives 5400 /
    // 3600.0 = 1.5, formatted by fw::Str.
    ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->setText(fw::Str(App->TimeZoneSecondsDiff / 3600.0));
}

// OK only for a text that reads back as the same number: "2", "-3", "5.5".
void FinestraImpostaFusoClass::EditFieldDiff_TextChange()
{
    // The check runs again on every edit, so emptying the field disables OK at once, and entering
    // valid text enables it again.
    ctl<fw::PushButton>(QStringLiteral("BottoneOK"))
        ->setEnabled(OreAccettabili(ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->Text()));
}

// OK needs no set-up when it opens. Its enabled state is driven by EditFieldDiff_TextChange, and
// BottoneCalcola_Action disables it during a look-up.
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
    // Only a stored difference of exactly 0 counts as not yet set. Any other value leaves the menu
    // on row 0 ("-"), where Calcola stays disabled.
    if (App->TimeZoneSecondsDiff != 0)
        return;
    auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"));
    // A linear search over the menu rows for the text App->DefaultTimeZoneArea. The first match
    // wins; if nothing matches, the menu stays on row 0.
    for (int row = 0; row < menu->ListCount(); ++row) {
        if (menu->List(row) == App->DefaultTimeZoneArea) {
            menu->setListIndex(row);
            break;
        }
    }
}

void FinestraImpostaFusoClass::MenuTimeZones_Change()
{
    // Row 0 is the "-" entry from zoneRows, which names no zone. Every other row, GMT included,
    // enables Calcola.
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))
        ->setEnabled(ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"))->ListIndex() != 0);
}

void FinestraImpostaFusoClass::StaticText2_Open()
{
    if (English())
        ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setText(QStringLiteral("Using proxy:"));
    // The label becomes visible only when a proxy server is set; otherwise it stays hidden, as
    // created.
    if (!App->ProxyServer.isEmpty())
        ctl<fw::StaticText>(QStringLiteral("StaticText2"))->setVisible(true);
}

void FinestraImpostaFusoClass::StaticText3_Open()
{
    if (App->ProxyServer.isEmpty())
        return;
    auto *t = ctl<fw::StaticText>(QStringLiteral("StaticText3"));
    t->setVisible(true);
    // With a user name set, the label shows the server followed by " (AUTH)"; without one, it
    // shows the server alone.
    t->setText(App->ProxyServer + (App->ProxyUserName.isEmpty() ? QString() : QStringLiteral(" (AUTH)")));
}

// ------------------------------------------------------------------ icon

void FinestraImpostaFusoClass::setDownloadIniziato(bool running)
{
    // Canvas1 is refreshed right after the flag changes so the new icon shows at once. Event_Open
    // sets the flag directly and does not repaint.
    DownloadIniziato = running;
    control(QStringLiteral("Canvas1"))->Refresh();
}

void FinestraImpostaFusoClass::Canvas1_Paint(QPainter &g)
{
    // While a look-up runs, the canvas shows InternetBig, otherwise WorldTimer. If the chosen
    // picture tests false, nothing is drawn and the canvas stays blank.
    if (fw::Picture p = DownloadIniziato ? InternetBig() : WorldTimer())
        g.drawPixmap(0, 0, *p);
}

// ------------------------------------------------------------------ buttons

void FinestraImpostaFusoClass::BottoneCalcola_Action()
{
    auto *menu = ctl<fw::PopupMenu>(QStringLiteral("MenuTimeZones"));
    // If the picked zone is App->DefaultTimeZoneArea, the difference is 0: it goes straight into
    // the field, and no look-up or progress display starts.
    if (menu->Text() == App->DefaultTimeZoneArea) {
        ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->setText(QStringLiteral("0"));
        return;
    }
    // Both buttons are disabled while a look-up runs, so neither a second request nor an OK with
    // the old text can start in the meantime.
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(false);
    ctl<fw::PushButton>(QStringLiteral("BottoneOK"))->setEnabled(false);
    setDownloadIniziato(true);
    control(QStringLiteral("Messaggio"))->setVisible(false);
    control(QStringLiteral("TestoProgressione"))->setVisible(true);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(-1);
    bar->setVisible(true);
    // Timer1 leaves mode 0, in which it was created and which Event_Close restores. The look-up
    // continues through its Action handler, Timer1_Action.
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(1);
}

void FinestraImpostaFusoClass::BottoneOK_Action()
{
    // Hours are turned back into seconds, the inverse of EditFieldDiff_Open: for example, "1.5"
    // gives 1.5 * 3600.0 = 5400.
    App->TimeZoneSecondsDiff = fw::Val(ctl<fw::TextField>(QStringLiteral("EditFieldDiff"))->Text()) * 3600.0;
    App->AggiornaRigaImpostazioni();
    App->DatiModificati = true;
    // When Window1(false) returns null, the main window's fields are left alone and only App holds
    // the new value.
    if (Window1Class *main = Window1(false)) {
        const QString hours = fw::Str(App->TimeZoneSecondsDiff / 3600.0);
        // The flag is true only while the two CampoDiffFuso fields (indices 0 and 1) are written,
        // and it is reset before ConvertiOrarioIncontri runs.
        App->SospendiSensibilitaCampoFuso = true;
        // Either field may be absent; each is written only if the lookup finds it.
        for (int i : {0, 1})
            if (auto *f = main->ctl<fw::TextField>(QStringLiteral("CampoDiffFuso"), i))
                f->setText(hours);
        App->SospendiSensibilitaCampoFuso = false;
        main->ConvertiOrarioIncontri();
        // The filter menu is given its own current index again, after the times have been
        // converted. It is the PopupMenuFiltroCalendario row of CalendarControls.
        if (auto *filter = main->ctl<fw::PopupMenu>(QStringLiteral("PopupMenuFiltroCalendario")))
            filter->setListIndex(filter->ListIndex());
    }
    // Close comes last, after both App and the main window have been updated.
    Close();
}

void FinestraImpostaFusoClass::BottoneAnnulla_Action()
{
    // Cancel writes nothing to App; it only closes, and Event_Close then stops any look-up that is
    // still running.
    Close();
}

// A look-up still running stops with the window: nothing may act on a closed window.
void FinestraImpostaFusoClass::Event_Close()
{
    // The timer goes back to mode 0 before the socket is aborted, so Timer1_Action is not driven
    // again for a look-up whose socket is gone.
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
    abortSocket();
}

/*
 * Declares the program's pictures in two parallel forms. The first is a table of rows giving each
 * picture's name, file name and a flag; AllPictureFiles exposes it to callers that walk every
 * picture. The second is one accessor function per picture, which returns that picture by itself.
 * Each accessor holds a function-local static fw::PictureResource built from the same file name
 * and flag as its table row. Because each file is written once in each form, the two must be
 * changed together whenever a picture is added, renamed or removed. AssegnaBandiera reaches the
 * country pictures through these accessors.
 */
#include "pictures/pictures.h"

namespace {
// Rows are in the same order as the accessor functions below. Each row's file name and flag are
// exactly the ones its accessor passes to PictureResource. File names are used as written, with
// their differing extensions, so a row and its accessor must spell the file identically.
const PictureFile kFiles[] = {
    {"CoppadelMondo", "CoppadelMondo.pct", false},
    {"GironiABCD", "GironiABCD.pct", false},
    {"GironiEFGH", "GironiEFGH.pct", false},
    {"GrigliaStatistiche", "GrigliaStatistiche.pct", false},
    {"InternetBig", "InternetBig.pic", true},
    {"LineeOttaviQuarti", "LineeOttaviQuarti.pict", true},
    {"LineeQuartiSemiFinali", "LineeQuartiSemiFinali.pict", true},
    {"LineeSemiFinaleFinale", "LineeSemiFinaleFinale.pict", true},
    {"Pallone", "Pallone.pict", true},
    {"SystemAlert", "SystemAlert.pic", true},
    {"TimeZoneWIN", "TimeZoneWIN.pct", true},
    {"WorldTimer", "WorldTimer.pic", true},
    {"BandieraAlert", "BandieraAlert.pict", false},
    {"AN", "AN.psd", false},
    {"AP", "AP.psd", false},
    {"BN", "BN.psd", false},
    {"BP", "BP.psd", false},
    {"CN", "CN.psd", false},
    {"CP", "CP.psd", false},
    {"DN", "DN.psd", false},
    {"DP", "DP.psd", false},
    {"EN", "EN.psd", false},
    {"EP", "EP.psd", false},
    {"FN", "FN.psd", false},
    {"FP", "FP.psd", false},
    {"GN", "GN.psd", false},
    {"GP", "GP.psd", false},
    {"HN", "HN.psd", false},
    {"HP", "HP.psd", false},
    {"etichettegironiottavi", "etichette_gironi_ottavi.gif", true},
    {"Splash2010", "Splash2010.png", false},
    {"iphone_version", "iphone_version.gif", false},
    {"paypal_donate", "paypal_donate.gif", false},
    {"Argentina", "Argentina.gif", false},
    {"Belgium", "Belgium.gif", false},
    {"Brazil", "Brazil.pict", false},
    {"Cameroon", "Cameroon.pict", false},
    {"China", "China.pct", false},
    {"CostaRica", "CostaRica.pct", false},
    {"Croatia", "Croatia.gif", false},
    {"Denmark", "Denmark.gif", false},
    {"Ecuador", "Ecuador.pct", false},
    {"England", "England.pct", false},
    {"France", "France.gif", false},
    {"Germany", "Germany.pict", false},
    {"Ireland", "Ireland.pct", false},
    {"Italy", "Italy.gif", false},
    {"Japan", "Japan.gif", false},
    {"SouthKorea", "SouthKorea.gif", false},
    {"Mexico", "Mexico.pict", false},
    {"Nigeria", "Nigeria.gif", false},
    {"Paraguay", "Paraguay.gif", false},
    {"Poland", "Poland.pct", false},
    {"Portugal", "Portugal.pct", false},
    {"Russia", "Russia.pct", false},
    {"SaudiArabia", "SaudiArabia.pict", false},
    {"Senegal", "Senegal.pict", false},
    {"Slovenia", "Slovenia.gif", false},
    {"SouthAfrica", "SouthAfrica.pict", false},
    {"Spain", "Spain.gif", false},
    {"Sweden", "Sweden.pct", false},
    {"Tunisia", "Tunisia.pict", false},
    {"Turkey", "Turkey.pct", false},
    {"Uruguay", "Uruguay.pct", false},
    {"UnitedStates", "UnitedStates.gif", false},
    {"Trinidad_tobago", "Trinidad_tobago.pct", false},
    {"CotedIvoire", "CotedIvoire.pct", false},
    {"Netherlands", "Netherlands.pct", false},
    {"SerbiaMontenegro", "SerbiaMontenegro.pct", false},
    {"Iran", "Iran.pct", false},
    {"Angola", "Angola.pct", false},
    {"Ghana", "Ghana.pct", false},
    {"CzechRepublic", "CzechRepublic.pct", false},
    {"Australia", "Australia.pct", false},
    {"Switzerland", "Switzerland.pct", false},
    {"Togo", "Togo.pct", false},
    {"Ukraine", "Ukraine.pct", false},
    {"Greece", "Greece.pct", false},
    {"Slovakia", "Slovakia.gif", false},
    {"Serbia", "Serbia.gif", false},
    {"NorthKorea", "NorthKorea.gif", false},
    {"NewZeland", "NewZeland.gif", false},
    {"Honduras", "Honduras.gif", false},
    {"Chile", "Chile.gif", false},
    {"Algeria", "Algeria.gif", false},
};
} // namespace

// count must point to a writable int, because it is written unconditionally. The count comes from
// the array size at compile time, so appending a row raises it with no other change. For a table
// of N rows, *count is N and the valid indexes are 0 to N-1. The returned pointer refers to a
// static const array that lives for the whole program; callers read it and never free it.
const PictureFile *AllPictureFiles(int *count)
{
    *count = int(sizeof kFiles / sizeof kFiles[0]);
    return kFiles;
}

// Because the resource is a function-local static, it is constructed only on the first call. C++
// runs that initialisation once, even when several first calls arrive together. Every later call
// reuses the same object and calls get() on it again. The object lasts until the program exits.
fw::Picture CoppadelMondo() { static fw::PictureResource r("CoppadelMondo.pct", false); return r.get(); }
fw::Picture GironiABCD() { static fw::PictureResource r("GironiABCD.pct", false); return r.get(); }
fw::Picture GironiEFGH() { static fw::PictureResource r("GironiEFGH.pct", false); return r.get(); }
fw::Picture GrigliaStatistiche() { static fw::PictureResource r("GrigliaStatistiche.pct", false); return r.get(); }
// From InternetBig down to WorldTimer, the flag argument is true, and the same rows carry true in
// the table. Changing the flag in one place means changing it in the other.
fw::Picture InternetBig() { static fw::PictureResource r("InternetBig.pic", true); return r.get(); }
fw::Picture LineeOttaviQuarti() { static fw::PictureResource r("LineeOttaviQuarti.pict", true); return r.get(); }
fw::Picture LineeQuartiSemiFinali() { static fw::PictureResource r("LineeQuartiSemiFinali.pict", true); return r.get(); }
fw::Picture LineeSemiFinaleFinale() { static fw::PictureResource r("LineeSemiFinaleFinale.pict", true); return r.get(); }
fw::Picture Pallone() { static fw::PictureResource r("Pallone.pict", true); return r.get(); }
fw::Picture SystemAlert() { static fw::PictureResource r("SystemAlert.pic", true); return r.get(); }
fw::Picture TimeZoneWIN() { static fw::PictureResource r("TimeZoneWIN.pct", true); return r.get(); }
fw::Picture WorldTimer() { static fw::PictureResource r("WorldTimer.pic", true); return r.get(); }
// This is the picture AssegnaBandiera returns for a language's draw-marker string rather than for
// a team name.
fw::Picture BandieraAlert() { static fw::PictureResource r("BandieraAlert.pict", false); return r.get(); }
// The sixteen accessors from AN to HP come in pairs sharing a first letter from A to H: one name
// ends in N and the other in P. All of them load .psd files with a false flag, matching their
// table rows.
fw::Picture AN() { static fw::PictureResource r("AN.psd", false); return r.get(); }
fw::Picture AP() { static fw::PictureResource r("AP.psd", false); return r.get(); }
fw::Picture BN() { static fw::PictureResource r("BN.psd", false); return r.get(); }
fw::Picture BP() { static fw::PictureResource r("BP.psd", false); return r.get(); }
fw::Picture CN() { static fw::PictureResource r("CN.psd", false); return r.get(); }
fw::Picture CP() { static fw::PictureResource r("CP.psd", false); return r.get(); }
fw::Picture DN() { static fw::PictureResource r("DN.psd", false); return r.get(); }
fw::Picture DP() { static fw::PictureResource r("DP.psd", false); return r.get(); }
fw::Picture EN() { static fw::PictureResource r("EN.psd", false); return r.get(); }
fw::Picture EP() { static fw::PictureResource r("EP.psd", false); return r.get(); }
fw::Picture FN() { static fw::PictureResource r("FN.psd", false); return r.get(); }
fw::Picture FP() { static fw::PictureResource r("FP.psd", false); return r.get(); }
fw::Picture GN() { static fw::PictureResource r("GN.psd", false); return r.get(); }
fw::Picture GP() { static fw::PictureResource r("GP.psd", false); return r.get(); }
fw::Picture HN() { static fw::PictureResource r("HN.psd", false); return r.get(); }
fw::Picture HP() { static fw::PictureResource r("HP.psd", false); return r.get(); }
// The only accessor whose name differs from its file name, which contains underscores. Code
// therefore cannot build a file name from the accessor name or the table's name column. It is also
// the last row in both forms with a true flag.
fw::Picture etichettegironiottavi() { static fw::PictureResource r("etichette_gironi_ottavi.gif", true); return r.get(); }
// From here to the end, every accessor passes false, as do the matching table rows.
fw::Picture Splash2010() { static fw::PictureResource r("Splash2010.png", false); return r.get(); }
fw::Picture iphone_version() { static fw::PictureResource r("iphone_version.gif", false); return r.get(); }
fw::Picture paypal_donate() { static fw::PictureResource r("paypal_donate.gif", false); return r.get(); }
// Each country accessor from here to the end is referenced by both name tables behind
// AssegnaBandiera. The accessor names stay the same whatever the display language; only those
// tables hold the Italian or English names.
fw::Picture Argentina() { static fw::PictureResource r("Argentina.gif", false); return r.get(); }
fw::Picture Belgium() { static fw::PictureResource r("Belgium.gif", false); return r.get(); }
// File formats vary between countries (.gif, .pict, .pct) and are passed on unchanged. Replacing a
// flag file with another format means editing both this line and its table row.
fw::Picture Brazil() { static fw::PictureResource r("Brazil.pict", false); return r.get(); }
fw::Picture Cameroon() { static fw::PictureResource r("Cameroon.pict", false); return r.get(); }
fw::Picture China() { static fw::PictureResource r("China.pct", false); return r.get(); }
fw::Picture CostaRica() { static fw::PictureResource r("CostaRica.pct", false); return r.get(); }
fw::Picture Croatia() { static fw::PictureResource r("Croatia.gif", false); return r.get(); }
fw::Picture Denmark() { static fw::PictureResource r("Denmark.gif", false); return r.get(); }
fw::Picture Ecuador() { static fw::PictureResource r("Ecuador.pct", false); return r.get(); }
fw::Picture England() { static fw::PictureResource r("England.pct", false); return r.get(); }
fw::Picture France() { static fw::PictureResource r("France.gif", false); return r.get(); }
fw::Picture Germany() { static fw::PictureResource r("Germany.pict", false); return r.get(); }
fw::Picture Ireland() { static fw::PictureResource r("Ireland.pct", false); return r.get(); }
fw::Picture Italy() { static fw::PictureResource r("Italy.gif", false); return r.get(); }
fw::Picture Japan() { static fw::PictureResource r("Japan.gif", false); return r.get(); }
fw::Picture SouthKorea() { static fw::PictureResource r("SouthKorea.gif", false); return r.get(); }
fw::Picture Mexico() { static fw::PictureResource r("Mexico.pict", false); return r.get(); }
fw::Picture Nigeria() { static fw::PictureResource r("Nigeria.gif", false); return r.get(); }
fw::Picture Paraguay() { static fw::PictureResource r("Paraguay.gif", false); return r.get(); }
fw::Picture Poland() { static fw::PictureResource r("Poland.pct", false); return r.get(); }
fw::Picture Portugal() { static fw::PictureResource r("Portugal.pct", false); return r.get(); }
fw::Picture Russia() { static fw::PictureResource r("Russia.pct", false); return r.get(); }
fw::Picture SaudiArabia() { static fw::PictureResource r("SaudiArabia.pict", false); return r.get(); }
fw::Picture Senegal() { static fw::PictureResource r("Senegal.pict", false); return r.get(); }
fw::Picture Slovenia() { static fw::PictureResource r("Slovenia.gif", false); return r.get(); }
fw::Picture SouthAfrica() { static fw::PictureResource r("SouthAfrica.pict", false); return r.get(); }
fw::Picture Spain() { static fw::PictureResource r("Spain.gif", false); return r.get(); }
fw::Picture Sweden() { static fw::PictureResource r("Sweden.pct", false); return r.get(); }
fw::Picture Tunisia() { static fw::PictureResource r("Tunisia.pict", false); return r.get(); }
fw::Picture Turkey() { static fw::PictureResource r("Turkey.pct", false); return r.get(); }
fw::Picture Uruguay() { static fw::PictureResource r("Uruguay.pct", false); return r.get(); }
// Both the Italian and English tables reach this accessor through their "USA" rows.
fw::Picture UnitedStates() { static fw::PictureResource r("UnitedStates.gif", false); return r.get(); }
fw::Picture Trinidad_tobago() { static fw::PictureResource r("Trinidad_tobago.pct", false); return r.get(); }
fw::Picture CotedIvoire() { static fw::PictureResource r("CotedIvoire.pct", false); return r.get(); }
fw::Picture Netherlands() { static fw::PictureResource r("Netherlands.pct", false); return r.get(); }
fw::Picture SerbiaMontenegro() { static fw::PictureResource r("SerbiaMontenegro.pct", false); return r.get(); }
fw::Picture Iran() { static fw::PictureResource r("Iran.pct", false); return r.get(); }
fw::Picture Angola() { static fw::PictureResource r("Angola.pct", false); return r.get(); }
fw::Picture Ghana() { static fw::PictureResource r("Ghana.pct", false); return r.get(); }
fw::Picture CzechRepublic() { static fw::PictureResource r("CzechRepublic.pct", false); return r.get(); }
fw::Picture Australia() { static fw::PictureResource r("Australia.pct", false); return r.get(); }
fw::Picture Switzerland() { static fw::PictureResource r("Switzerland.pct", false); return r.get(); }
fw::Picture Togo() { static fw::PictureResource r("Togo.pct", false); return r.get(); }
fw::Picture Ukraine() { static fw::PictureResource r("Ukraine.pct", false); return r.get(); }
fw::Picture Greece() { static fw::PictureResource r("Greece.pct", false); return r.get(); }
fw::Picture Slovakia() { static fw::PictureResource r("Slovakia.gif", false); return r.get(); }
fw::Picture Serbia() { static fw::PictureResource r("Serbia.gif", false); return r.get(); }
fw::Picture NorthKorea() { static fw::PictureResource r("NorthKorea.gif", false); return r.get(); }
// The "NewZeland" spelling is the name both name tables use for this function, including the
// English "New Zealand" row. Renaming it means updating those tables and this picture's row here.
fw::Picture NewZeland() { static fw::PictureResource r("NewZeland.gif", false); return r.get(); }
fw::Picture Honduras() { static fw::PictureResource r("Honduras.gif", false); return r.get(); }
fw::Picture Chile() { static fw::PictureResource r("Chile.gif", false); return r.get(); }
// Algeria is also the last row of the table. A picture added after it needs a row appended there
// as well, so that the two forms keep the same order.
fw::Picture Algeria() { static fw::PictureResource r("Algeria.gif", false); return r.get(); }

/*
 * Maps a team name, as written in the program's current language, to that team's flag picture.
 * AssegnaBandiera picks the Italian or English table by AppLanguage and passes it to lookUp.
 * lookUp scans the rows in order and calls the picture function of the first row whose name
 * matches. A separate draw-marker string for each language yields the BandieraAlert picture, and
 * any other name yields a null picture.
 */
#include "app/app.h"
#include "pictures/pictures.h"

namespace {
// One table row: the exact display name to compare, and the function that produces its flag, which
// is called only after the name has matched.
struct FlagName { const char *name; fw::Picture (*picture)(); };

// Compared in this order; no two names of one list are equal.
const FlagName kItalian[] = {
    {"Argentina", Argentina},
    {"Belgio", Belgium},
    {"Brasile", Brazil},
    {"Camerun", Cameroon},
    {"Cina", China},
    {"Costa Rica", CostaRica},
    {"Croazia", Croatia},
    {"Danimarca", Denmark},
    {"Ecuador", Ecuador},
    {"Inghilterra", England},
    {"Francia", France},
    {"Germania", Germany},
    {"Irlanda", Ireland},
    {"Italia", Italy},
    {"Giappone", Japan},
    {"Corea del Sud", SouthKorea},
    {"Messico", Mexico},
    {"Nigeria", Nigeria},
    {"Paraguay", Paraguay},
    {"Polonia", Poland},
    {"Portogallo", Portugal},
    {"Russia", Russia},
    {"Arabia Saudita", SaudiArabia},
    {"Senegal", Senegal},
    {"Slovenia", Slovenia},
    {"Sudafrica", SouthAfrica},
    {"Spagna", Spain},
    {"Svezia", Sweden},
    {"Tunisia", Tunisia},
    {"Turchia", Turkey},
    {"Uruguay", Uruguay},
    {"USA", UnitedStates},
    {"Trinidad Tobago", Trinidad_tobago},
    {"Costa d'Avorio", CotedIvoire},
    {"Olanda", Netherlands},
    {"Serbia Montenegro", SerbiaMontenegro},
    {"Iran", Iran},
    {"Angola", Angola},
    {"Ghana", Ghana},
    {"Repubblica Ceca", CzechRepublic},
    {"Australia", Australia},
    {"Svizzera", Switzerland},
    {"Togo", Togo},
    {"Ucraina", Ukraine},
    {"Grecia", Greece},
    {"Slovacchia", Slovakia},
    {"Serbia", Serbia},
    {"Corea del Nord", NorthKorea},
    {"Nuova Zelanda", NewZeland},
    {"Honduras", Honduras},
    {"Cile", Chile},
    {"Algeria", Algeria},
};
// Unlike the Italian table, this one has both "New Zeland" and "New Zealand", and both lead to the
// same picture, so either spelling finds a flag.
const FlagName kEnglish[] = {
    {"Argentina", Argentina},
    {"Belgium", Belgium},
    {"Brazil", Brazil},
    {"Cameroon", Cameroon},
    {"China", China},
    {"Costa Rica", CostaRica},
    {"Croatia", Croatia},
    {"Denmark", Denmark},
    {"Ecuador", Ecuador},
    {"England", England},
    {"France", France},
    {"Germany", Germany},
    {"Rep. of Ireland", Ireland},
    {"Italy", Italy},
    {"Japan", Japan},
    {"Korea Republic", SouthKorea},
    {"Mexico", Mexico},
    {"Nigeria", Nigeria},
    {"Paraguay", Paraguay},
    {"Poland", Poland},
    {"Portugal", Portugal},
    {"Russia", Russia},
    {"Saudi Arabia", SaudiArabia},
    {"Senegal", Senegal},
    {"Slovenia", Slovenia},
    {"South Africa", SouthAfrica},
    {"Spain", Spain},
    {"Sweden", Sweden},
    {"Tunisia", Tunisia},
    {"Turkey", Turkey},
    {"Uruguay", Uruguay},
    {"USA", UnitedStates},
    {"Trinidad Tobago", Trinidad_tobago},
    {"Côte d'Ivoire", CotedIvoire},
    {"Netherlands", Netherlands},
    {"Serbia Montenegro", SerbiaMontenegro},
    {"Iran", Iran},
    {"Angola", Angola},
    {"Ghana", Ghana},
    {"Czech Republic", CzechRepublic},
    {"Australia", Australia},
    {"Switzerland", Switzerland},
    {"Togo", Togo},
    {"Ukraine", Ukraine},
    {"Greece", Greece},
    {"Slovakia", Slovakia},
    {"Serbia", Serbia},
    {"Korea DPR", NorthKorea},
    {"New Zeland", NewZeland},
    {"New Zealand", NewZeland},
    {"Honduras", Honduras},
    {"Chile", Chile},
    {"Algeria", Algeria},
};

// n is the number of rows in list. Names are compared with QString equality, so case, spacing and
// accents must match exactly.
fw::Picture lookUp(const FlagName *list, int n, const QString &name, const QString &drawMarker)
{
    // Each row's name is decoded from UTF-8 at every comparison, which lets an accented entry such
    // as "Côte d'Ivoire" equal the same text held in a QString.
    for (int i = 0; i < n; ++i)
        if (name == QString::fromUtf8(list[i].name))
            return list[i].picture();
    // Each list ends with the draw marker of its language.
    if (name == drawMarker)
        return BandieraAlert();
    // Reached for an empty name, a name from the other language's table, or any team missing from
    // the list.
    return nullptr;
}
} // namespace

// Example: with AppLanguage "EN", "Korea DPR" returns NorthKorea(). The Italian "Corea del Nord"
// returns null, because only the English table and the "draws ?!!!" marker are checked.
fw::Picture AppClass::AssegnaBandiera(const QString &name) const
{
    if (AppLanguage == QLatin1String("IT"))
        return lookUp(kItalian, int(std::size(kItalian)), name, QStringLiteral("pareggio ?!!!"));
    if (AppLanguage == QLatin1String("EN"))
        return lookUp(kEnglish, int(std::size(kEnglish)), name, QStringLiteral("draws ?!!!"));
    // Any AppLanguage other than exactly "IT" or "EN", including lowercase forms, gives a null
    // picture for every name.
    return nullptr;
}

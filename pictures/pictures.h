// Every picture the program shows, each reached through an accessor named after it:
// loaded from its file in the resource folder on first use and cached from then on.
#pragma once
#include "framework/picture.h"

// Interface pictures.
fw::Picture CoppadelMondo();
fw::Picture GironiABCD();
fw::Picture GironiEFGH();
fw::Picture GrigliaStatistiche();
fw::Picture InternetBig();
fw::Picture LineeOttaviQuarti();
fw::Picture LineeQuartiSemiFinali();
fw::Picture LineeSemiFinaleFinale();
fw::Picture Pallone();
fw::Picture SystemAlert();
fw::Picture TimeZoneWIN();
fw::Picture WorldTimer();
fw::Picture BandieraAlert();
fw::Picture AN();
fw::Picture AP();
fw::Picture BN();
fw::Picture BP();
fw::Picture CN();
fw::Picture CP();
fw::Picture DN();
fw::Picture DP();
fw::Picture EN();
fw::Picture EP();
fw::Picture FN();
fw::Picture FP();
fw::Picture GN();
fw::Picture GP();
fw::Picture HN();
fw::Picture HP();
fw::Picture etichettegironiottavi();
fw::Picture Splash2010();
fw::Picture iphone_version();
fw::Picture paypal_donate();

// Team flags.
fw::Picture Argentina();
fw::Picture Belgium();
fw::Picture Brazil();
fw::Picture Cameroon();
fw::Picture China();
fw::Picture CostaRica();
fw::Picture Croatia();
fw::Picture Denmark();
fw::Picture Ecuador();
fw::Picture England();
fw::Picture France();
fw::Picture Germany();
fw::Picture Ireland();
fw::Picture Italy();
fw::Picture Japan();
fw::Picture SouthKorea();
fw::Picture Mexico();
fw::Picture Nigeria();
fw::Picture Paraguay();
fw::Picture Poland();
fw::Picture Portugal();
fw::Picture Russia();
fw::Picture SaudiArabia();
fw::Picture Senegal();
fw::Picture Slovenia();
fw::Picture SouthAfrica();
fw::Picture Spain();
fw::Picture Sweden();
fw::Picture Tunisia();
fw::Picture Turkey();
fw::Picture Uruguay();
fw::Picture UnitedStates();
fw::Picture Trinidad_tobago();
fw::Picture CotedIvoire();
fw::Picture Netherlands();
fw::Picture SerbiaMontenegro();
fw::Picture Iran();
fw::Picture Angola();
fw::Picture Ghana();
fw::Picture CzechRepublic();
fw::Picture Australia();
fw::Picture Switzerland();
fw::Picture Togo();
fw::Picture Ukraine();
fw::Picture Greece();
fw::Picture Slovakia();
fw::Picture Serbia();
fw::Picture NorthKorea();
fw::Picture NewZeland();
fw::Picture Honduras();
fw::Picture Chile();
fw::Picture Algeria();

// The file name behind each accessor, for whoever supplies the images.
struct PictureFile { const char *name; const char *file; bool whiteTransparent; };
const PictureFile *AllPictureFiles(int *count);

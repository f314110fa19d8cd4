// The settings line: any text reads into settings within their ranges, and settings
// written back read again as the same settings.
#include "app/app.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSetUp();
    App->Riga[dbline::kSettings] = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    App->LeggiRigaImpostazioni();
    if (App->GruppoAttivo < 1 || App->GruppoAttivo > 8 || !std::isfinite(App->TimeZoneSecondsDiff))
        std::abort();

    const int group = App->GruppoAttivo;
    const double zone = App->TimeZoneSecondsDiff;
    const QString server = App->ProxyServer, user = App->ProxyUserName, password = App->ProxyPassword;
    App->AggiornaRigaImpostazioni();
    App->LeggiRigaImpostazioni();
    if (App->GruppoAttivo != group || App->ProxyServer != server || App->ProxyUserName != user)
        std::abort();
    // The password goes through Base64 of its low eight bits a character.
    bool latin1 = true;
    for (const QChar c : password)
        latin1 = latin1 && c.unicode() <= 0xFF;
    if (latin1 && App->ProxyPassword != password)
        std::abort();
    // Hours are written as the shortest text of a Double: a round trip may move the
    // last bit of the seconds, no more.
    if (std::fabs(App->TimeZoneSecondsDiff - zone) > 1e-9 * std::max(1.0, std::fabs(zone)))
        std::abort();
    return 0;
}

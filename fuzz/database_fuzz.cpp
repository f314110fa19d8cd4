// The database reader and the settings line on any file content: no crash, the
// settings within their ranges, and what is read survives a save and a new read;
// a file that cannot be read whole is left as it is.
#include "app/app.h"
#include "fuzz/fuzzsupport.h"

#include <QFile>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSetUp();
    {
        QFile f(FuzzDatabasePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    App->LeggiDatabase();
    App->LeggiRigaImpostazioni();
    if (App->GruppoAttivo < 1 || App->GruppoAttivo > 8 || !std::isfinite(App->TimeZoneSecondsDiff))
        std::abort();
    for (int i = 1; i <= dbline::kCount; ++i)
        if (App->Riga[i].contains(u'\n') || App->Riga[i].contains(u'\r'))
            std::abort();

    // A file that could not be read (a line over the reader's limit) is never
    // replaced: the save refuses it and the bytes stay.
    if (!App->DatabaseUnreadable.isEmpty()) {
        if (App->ScriviDatabase())
            std::abort();
        QFile f(FuzzDatabasePath());
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
            std::abort();
        return 0;
    }
    const auto before = App->Riga;
    if (!App->ScriviDatabase())
        std::abort();
    App->LeggiDatabase();
    if (App->Riga != before)
        std::abort();
    return 0;
}

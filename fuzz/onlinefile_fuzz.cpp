// The online results file's check and split: any reply is refused, or gives exactly
// the database's lines, none holding a line break or a NUL, under a header of ours,
// which the database's reader gives back as they are once saved.
#include "app/app.h"
#include "framework/strings.h"
#include "framework/textfile.h"
#include "fuzz/fuzzsupport.h"
#include "update/finestraaggiornadb.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSetUp();
    static FinestraAggiornaDBClass *window = FinestraAggiornaDB(true);
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = window->acceptedLines(200, content, true);
    if (lines.isEmpty())
        return 0;
    if (lines.size() != dbline::kCount || fw::NthField(lines.first(), QStringLiteral("<->"), 3) != App->DocType)
        std::abort();
    for (const QString &line : lines)
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
            std::abort();
    if (!fw::WriteTextLines(FuzzDatabasePath(), lines) || fw::ReadTextLines(FuzzDatabasePath(), nullptr, dbline::kCount) != lines)
        std::abort();
    return 0;
}

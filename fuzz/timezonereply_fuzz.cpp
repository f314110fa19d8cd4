// The time-zone service's page: any reply parses to a finite difference or to none.
#include "calendar/timezonereply.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSetUp();
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto hours = timezonereply::ParseHours(body, QStringLiteral("Africa/Johannesburg"));
    if (hours && !std::isfinite(*hours))
        std::abort();
    return 0;
}

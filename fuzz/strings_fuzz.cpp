// Val and Str: Val never gives infinity or NaN, and Str's text reads back through Val
// to the same value.
#include "framework/strings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double v = fw::Val(text);
    if (!std::isfinite(v))
        std::abort();
    if (fw::Val(fw::Str(v)) != v)
        std::abort();
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        if (std::isfinite(d) && fw::Val(fw::Str(d)) != d)
            std::abort();
    }
    return 0;
}

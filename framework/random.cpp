/*
 * Rnd draws from a replaceable function when one is set, otherwise from Qt's global generator.
 */
#include "framework/random.h"

#include <QRandomGenerator>

namespace fw {
namespace {
std::function<double()> &source()
{
    static std::function<double()> s;
    return s;
}
} // namespace

double Rnd()
{
    // An empty function falls through.
    if (source())
        return source()();
    return QRandomGenerator::global()->generateDouble();
}

void SetRandomSource(std::function<double()> s)
{
    source() = std::move(s);
}

} // namespace fw

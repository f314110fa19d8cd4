// The program's source of pseudo-random numbers; tests can fix it.
#pragma once
#include <functional>

namespace fw {

// A Double uniformly distributed in 0 <= r < 1.
double Rnd();

// Replaces the source (an empty function restores the default one).
void SetRandomSource(std::function<double()> source);

} // namespace fw

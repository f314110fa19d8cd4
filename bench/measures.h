// The benchmark's measures of a running program, each beside its baseline.
#pragma once
#include "bench/harness.h"

class PlainWindow;

// The database line (from 1) of the first team of group g's match m (0..5); the
// second team and the two scores follow it.
inline int GroupMatchLine(int g, int m)
{
    return 31 * g - 25 + 5 * m;
}

// Paints what waits to be painted, as the event loop's next turn would.
void PaintPending();

void AddProgramMeasures(std::vector<Sample> &samples, int rounds, PlainWindow *plain);

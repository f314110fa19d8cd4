// The benchmark's measures of a running program, each beside its baseline.
#pragma once
#include "bench/harness.h"

class PlainWindow;

// Paints what waits to be painted, as the event loop's next turn would.
void PaintPending();

void AddProgramMeasures(std::vector<Sample> &samples, int rounds, PlainWindow *plain);

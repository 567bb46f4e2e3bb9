// The wave of ventricular flutter and fibrillation, added in mV at the
// generation rate over the planner's stretches (which hold no beats).
//
// Flutter: a large sine-like wave at the scripted rate (a few per cent of
// wander in rate and size), about 1.5 mV on lead 1 and 1.2 mV on lead 2,
// with a slight second harmonic so that it is not a pure sine.
// Fibrillation: the rate wanders (time constant 0.7 s) around the scripted
// mean within 150..500 /min and the size swells and fades (0.2..1.2 mV,
// time constant 1.5 s), independently on the two leads' sizes.
// Both fade in and out over 0.2 s.
#pragma once

#include <vector>

#include "rhythm_planner.h"
#include "synth/prng.h"

namespace synth {

class EcgRenderer;

void add_fibrillation_waves(EcgRenderer& ecg, const std::vector<VfStretch>& stretches, Prng rng);

} // namespace synth

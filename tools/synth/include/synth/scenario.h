// What happens in a synthetic recording: a list of episodes.
//
// A scenario is either written as a small text script or drawn at random with a
// realistic mix for the recording's length (make_random_scenario).
//
// Script format: one episode a line; '#' starts a comment; blank lines are
// ignored; fields are separated by blanks:
//
//     <kind> <start_s> [<end_s>] [ch1|ch2|ch12] [<value>]
//
//   start_s, end_s  seconds from the start of the recording (decimals allowed);
//                   end_s defaults to start_s (beat episodes) and must not be
//                   below start_s
//   ch1|ch2|ch12    the channels the episode touches (default ch12, both);
//                   only st, noise, motion and leadoff look at it
//   value           kind-dependent number (default in brackets below); the
//                   fields are positional, so a value after a bare start needs
//                   the end first: "vrun 100 100 5", "vpb 600 600 1"
//
//   kind      what it produces                                  value
//   vpb       one ventricular premature beat                     V focus 0|1 [0]
//   vcouplet  two ventricular beats                              V focus [0]
//   vrun      a run of ventricular beats                         beats (>= 3) [3]
//   vt        ventricular tachycardia from start_s to end_s      rate /min [170]
//   bigeminy  normal and ventricular beats alternating           V focus [0]
//   spb       one supraventricular premature beat; a value      pause s [0]
//             above 0 is the pause before the next sinus beat
//             (sinus node suppressed; else it resets, ~1 cycle)
//   scouplet  two supraventricular premature beats               (none)
//   svrun     a run of supraventricular premature beats          beats (>= 3) [4]
//   svt       supraventricular tachycardia                       rate /min [160]
//   afib      atrial fibrillation                                mean rate /min [95]
//   pause     sinus arrest: the first beat at or after start_s   (none)
//             is followed by the next one end_s - start_s later
//   st        ST shift on the named channels                     mV [-0.1]
//   noise     muscle-noise burst                                 rms mV [0.25]
//   motion    electrode motion artefact                          peak mV [1.5]
//   leadoff   electrode off: "flat" (value 0) or "clip" (1)      flat|clip [flat]
//   vflutter  ventricular flutter from start_s to end_s: a      rate /min [270]
//             large sine-like wave (about 1.5 mV), no QRS,
//             no beats in the truth
//   vfib      ventricular fibrillation from start_s to end_s:   mean rate /min [300]
//             an irregular wave whose rate wanders over
//             150..500 /min and whose size swells and fades
//             (0.2..1.2 mV); no beats in the truth
//   avblock   AV block from start_s to end_s: one sinus impulse  ratio [2]
//             of every `ratio` is conducted (2:1, 3:1); the
//             others leave no beat
//   sinusarr  sinus arrhythmia from start_s to end_s: the sinus  depth [0.15]
//             interval swings by +-depth with breathing (one
//             breath every 4-5 s)
//   cal       the recorder's calibration signal instead of the   frequency Hz [2]
//             ECG on the named channels: a square wave of
//             +-0.5 mV (0.5..5 Hz); no beat in it is in the truth
//   rate      sinus rate held at the value from start_s to end_s  rate /min [45]
//             (5-s ramps at both ends; e.g. sinus bradycardia)
//   bbb       bundle branch block: sinus and atrial beats (and  (none)
//             fibrillation) conducted with a wide QRS (about
//             140 ms) from start_s to end_s
//   afvpb     ventricular premature beats inside atrial         share of the
//             fibrillation from start_s to end_s: each beat of  beats [0.1]
//             an afib episode there is, with this chance, a
//             ventricular beat of either focus, early in the
//             cycle and followed by a longer one
//
// Flutter and fibrillation start at start_s (the last beat before is at
// least 0.3 s earlier) and end at end_s; sinus rhythm resumes about a second
// later. Their truth is the rhythm change "(VFL" or "(VF" at start_s and the
// episode's times.
// Ectopic beats, runs and tachycardias start with the first premature beat at
// or after start_s; tachycardias, bigeminy and AF end with the last beat at or
// before end_s (AF's f waves begin at start_s). Limits: runs 3..50 beats,
// rates 30..300 /min (flutter 200..350, fibrillation 150..500), pauses up to 30 s, recordings up to 7 days.
//
// One line may also set the length: "duration <seconds>".
//
// Example:
//     duration 7200
//     vpb 600.5
//     vt 3600 3612 180
//     pause 4000 4003
//     st 5000 5600 ch1 -0.15
//     leadoff 6000 6120 ch2 clip
//
// Rhythm episodes (all kinds from vpb to pause) must not overlap: one that
// starts before an earlier one has ended is not produced (its truth entry says
// so). st, noise, motion, leadoff, cal, rate, bbb, afvpb, avblock and sinusarr
// may overlap anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

enum class EpisodeKind {
    VentricularBeat,
    VentricularCouplet,
    VentricularRun,
    VentricularTachycardia,
    Bigeminy,
    SupraventricularBeat,
    SupraventricularCouplet,
    SupraventricularRun,
    SupraventricularTachycardia,
    AtrialFibrillation,
    Pause,
    StShift,
    NoiseBurst,
    ElectrodeMotion,
    LeadOff,
    SinusRate,
    BundleBranchBlock,
    AfVentricularBeats,
    Calibration,
    AvBlock,
    SinusArrhythmia,
    VentricularFlutter,
    VentricularFibrillation,
};

// Channel bits: 1 = channel 1, 2 = channel 2.
inline constexpr std::uint8_t kChannel1 = 1;
inline constexpr std::uint8_t kChannel2 = 2;
inline constexpr std::uint8_t kBothChannels = 3;

struct Episode {
    EpisodeKind kind = EpisodeKind::VentricularBeat;
    double start_s = 0.0;
    double end_s = 0.0;
    std::uint8_t channel_mask = kBothChannels;
    double value = 0.0; // kind-dependent, see the script table above
};

struct Scenario {
    double duration_s = 86400.0;
    std::vector<Episode> episodes; // in start order
};

// Script keyword of a kind ("vt", "afib", ...).
std::string_view episode_keyword(EpisodeKind kind);
std::optional<EpisodeKind> episode_kind_from_keyword(std::string_view keyword);
// Default value of a kind when the script gives none.
double episode_default_value(EpisodeKind kind);
// True for the kinds that decide beat timing (vpb .. pause, vflutter, vfib).
bool is_rhythm_episode(EpisodeKind kind);

struct ScriptParseResult {
    bool ok = false;
    Scenario scenario;
    std::string error; // "scenario script line 3: unknown episode kind \"vx\"" when !ok
};

// Parses a script (format above). default_duration_s is used when the script
// has no "duration" line. Episodes are returned sorted by start time. An
// episode that reaches past the duration is an error.
ScriptParseResult parse_scenario_script(std::string_view text, double default_duration_s);

// A realistic mix of episodes for a recording of duration_s seconds, drawn
// from seed. For 24 hours: some hundreds of isolated ventricular and
// supraventricular beats, a few couplets and runs, VT and SVT, a bigeminy
// stretch, 1-3 AF episodes, a few pauses, ST episodes, noise bursts, electrode
// motion and one or two lead-off stretches. Shorter recordings get
// proportionally fewer.
Scenario make_random_scenario(double duration_s, std::uint64_t seed);

} // namespace synth

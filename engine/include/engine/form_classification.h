#pragma once
// Classification of the stored QRS forms (width scores and the RR pattern
// around their beats) and the class codes of the beat words.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr int kFormRecordBytes = 60; // 30 samples of channel 1, then 30 of channel 2
using FormRecord = std::array<std::uint8_t, kFormRecordBytes>;

// Form classes: 0 normal, 2 ventricular, 8 candidate (wide on one channel),
// 9 false beats and 10 beats in noise (below).
inline constexpr int kFormNormal = 0;
inline constexpr int kFormVentricular = 2;
inline constexpr int kFormCandidate = 8;
// A form whose beats split ordinary intervals early (T waves, artefacts
// taken for beats): its beats are marked like those of the noise form.
inline constexpr int kFormFalseBeats = 9;
// A form of complexes that noise deformed: its beats stay in the beat table
// (they are mostly real) but are excluded, like a beat seen on one signal.
inline constexpr int kFormInNoise = 10;

struct FormWidth {
    int channel1 = 0;
    int channel2 = 0;
};

// Width scores of a form record (samples 2..17 of each channel).
FormWidth form_width(const FormRecord& record);
// 2 when both scores are at least 120, 8 when only the larger is above 120, else 0.
int width_class(const FormWidth& w);

// Mean RR intervals around a form's beats, in 1/200 s: a before the previous
// beat, b before the beat, c after it.
struct FormIntervals {
    double a = 0, b = 0, c = 0;
    std::uint32_t beats = 0;
};
std::vector<FormIntervals> form_intervals(std::span<const std::uint32_t> beat_words,
                                          std::span<const std::uint8_t> class_bytes,
                                          std::size_t form_count);
// A candidate is ventricular after a full compensatory pause or when interpolated.
bool candidate_is_ventricular(const FormIntervals& rr);

// Timing of a form's beats against the dominant rhythm: R is the median of
// the last eight intervals between consecutive beats of form 0 before the
// beat; b the interval before the beat, c the one after. Medians over the
// form's beats (those with R known) of b / R (prematurity: about 1 on time,
// below 0.8 premature) and (b + c) / R (span: about 2 with a full
// compensatory pause or a beat on time, about 1 for a beat that splits an
// ordinary interval). Form 0 itself is not timed (no beats).
struct FormRhythm {
    double prematurity = 0;
    double span = 0;
    std::uint32_t beats = 0; // beats with R known
    // Share of those beats that follow a beat of the same form: a rhythm of
    // the form's own (a run), not single beats among the dominant ones.
    double in_runs = 0;
};
std::vector<FormRhythm> form_rhythm(std::span<const std::uint32_t> beat_words,
                                    std::span<const std::uint8_t> class_bytes,
                                    std::size_t form_count);
// What the class rule reads of a form's shape beside its width class: its
// width score and that of form 0 (ms), and its steepness, the steepest step
// of its QRS (both channels, fiducial -2..+3) over that of form 0.
struct FormShape {
    int width_ms = 0;
    int dominant_width_ms = 0;
    double steepness = 1;
};
FormShape form_shape(const FormRecord& form, const FormRecord& dominant);

// The class of a form from its width class (0 or 2), its timing and its
// shape:
// - False beats (kFormFalseBeats), whatever the width: beats that come early
//   (prematurity below 0.45) and are followed sooner than a full
//   compensatory pause (span 0.8..1.5); T waves and artefacts split the
//   interval they fall in (span about 1, or about 1.4 for the T wave of a
//   premature beat), while a real beat that early either leaves a full
//   pause (span 2) or is a rare interpolated one. Also beats premature
//   (below 0.8) and followed sooner than a full pause (span at most 1.5)
//   whose QRS has less than a fifth of form 0's steepness: T waves and
//   artefacts later in the interval; real ectopic complexes are about as
//   steep as the dominant one or steeper.
// - A wide form whose beats come on time (prematurity 0.9..1.1, span
//   1.8..2.2) and are followed on time (span less than 0.15 beyond twice the
//   prematurity: a ventricular beat coupled a tenth early leaves a
//   compensatory pause) is a conducted rhythm (bundle branch block,
//   pre-excitation) and normal, unless it is wider than a conducted complex
//   gets (more than 140 ms, or more than 20 ms wider than form 0 when form 0
//   is itself that wide) and a third or more of its beats follow one of its
//   own: a ventricular rhythm on time (accelerated idioventricular rhythm,
//   escape) scores 160 ms and more at 50 Hz and comes in runs; intermittent
//   bundle branch block and pre-excitation score 120-140 ms, and a normal
//   beat that noise or wander made look very wide comes alone.
// - A narrow form whose beats are premature (at most 0.8) with a full
//   compensatory pause (span at least 1.8) is ventricular.
// Forms with fewer than three timed beats keep their width class.
inline constexpr int kWidestConductedScore = 140;
inline constexpr int kConductedWidening = 20;
inline constexpr double kFalseBeatSteepness = 0.2;
int timed_form_class(int width_class, const FormRhythm& rhythm, const FormShape& shape);

// After the classes from width and timing: a normal form whose beats are
// premature (prematurity at most 0.8) and lead into a beat of a ventricular
// form in a quarter of the cases or more is ventricular. It is the first beat
// of ventricular couplets and runs, narrow on the 50-Hz grid and too soon
// followed by the next ventricular beat to show a compensatory pause (the
// same form also comes alone: in mitdb 106 a third of its beats lead into
// another ventricular form); an atrial premature beat is hardly ever
// followed at once by a ventricular one, and the normal forms of a record
// with frequent ventricular beats lead into one in at most a sixth.
void lead_into_ventricular_beats(std::span<int> classes, std::span<const FormRhythm> timing,
                                 std::span<const std::uint32_t> beat_words,
                                 std::span<const std::uint8_t> class_bytes);

// Last: a ventricular form half or more of whose beats lie within two beats
// of a beat marked as noise is a form of complexes deformed by noise
// (kFormInNoise; its beats are excluded): muscle noise and wander widen the
// complexes they ride on, and the few beats of each such shape make small
// wide forms, met only in noisy stretches; a real ventricular form is met in
// clean signal too. The beats stay in the beat table (marked as noise, the
// false-detection step would drop those close to an unmarked false beat:
// nstdb at -6 dB lost 7 % of its beats that way).
void forms_in_noise_are_excluded(std::span<int> classes,
                                 std::span<const std::uint32_t> beat_words,
                                 std::span<const std::uint8_t> class_bytes);

// Classes of all forms; form 0 (the most frequent form) is not classified.
// `timing`: form_rhythm of the same beats, one entry per form.
std::vector<int> classify_forms(std::span<const FormRecord> forms,
                                std::span<const FormRhythm> timing,
                                std::span<const std::uint32_t> beat_words,
                                std::span<const std::uint8_t> class_bytes);

// Forms (other than form 0) of conducted beats: normal forms of at least
// kConductedFormBeats timed beats that come on time (prematurity at least
// kConductedOnTime) and lie mostly away from noise-marked beats. Their beats
// seen on one detection signal only stay normal instead of being excluded:
// after a tall ventricular beat the detector often sees the next conducted
// beat on one signal only, and such beats can gather in a form of their
// own. Excluded, they left the arrhythmia stage ventricular beats in a row
// (a bigeminy read as couplets and runs) and stretches of unusable signal
// in clean ECG. One flag per form.
inline constexpr std::uint32_t kConductedFormBeats = 8;
inline constexpr double kConductedOnTime = 0.9;
std::vector<std::uint8_t> conducted_forms(std::span<const int> classes,
                                          std::span<const FormRhythm> timing,
                                          std::span<const std::uint32_t> beat_words,
                                          std::span<const std::uint8_t> class_bytes);

// Gives every beat word that is not marked 0x7D its class code from its
// class byte ((form x 4) | signals flag) and the form's class; `conducted`
// (from conducted_forms) keeps those forms' one-signal beats normal.
void apply_beat_classes(std::span<std::uint32_t> beat_words,
                        std::span<const std::uint8_t> class_bytes,
                        std::span<const int> form_classes,
                        std::span<const std::uint8_t> conducted = {});

} // namespace engine

// Waveform model of one beat: a sum of Gaussian waves in cardiac phase.
//
// Each wave i has a phase offset theta_i from the R peak, a width b_i (both in
// radians of the cardiac cycle at 60/min, i.e. theta / (2 pi) seconds) and an
// amplitude per lead in mV:
//     z(t) = sum_i a_i exp(-(theta(t) - theta_i)^2 / (2 b_i^2))
// The atrial and repolarisation waves follow the cycle length (PR a little,
// QT with the square root of RR, as in the rate-corrected QT); the QRS waves do
// not stretch with rate. Offsets are converted to seconds per beat from the
// preceding RR interval.
#pragma once

#include <array>
#include <cstdint>

namespace synth {

enum class BeatShape : std::uint8_t {
    Sinus,         // normal P-QRS-T
    SvPremature,   // early beat with an abnormal (ectopic) P wave
    SvTachycardia, // ectopic P close to the QRS
    AfConducted,   // normal QRS, no P wave (f waves come separately)
    Ventricular0,  // wide, no P, discordant T (focus 0)
    Ventricular1,  // wide, opposite polarity (focus 1)
    SinusBbb,      // normal P, wide QRS of bundle branch block (rsR'), discordant T
    // The atrial beats of a bundle branch block are conducted with its QRS.
    SvPrematureBbb,   // ectopic P, wide QRS of the block
    SvTachycardiaBbb, // ectopic P close to the wide QRS
    AfConductedBbb,   // no P, wide QRS of the block
};
inline constexpr int kBeatShapeCount = 10;

// The shape a supraventricular beat takes inside a bundle branch block
// (ventricular shapes are left as they are).
BeatShape with_bundle_branch_block(BeatShape shape);

// One Gaussian wave in time units for a given beat.
struct Wave {
    double offset_s;  // centre relative to the R peak
    double sigma_s;   // width
    double amp_mv[2]; // per lead
};

struct BeatWaves {
    std::array<Wave, 7> waves{};
    int count = 0;
    double j_point_s = 0.0; // end of QRS relative to the R peak
    double t_peak_s = 0.0;  // T-wave peak relative to the R peak
    double t_end_s = 0.0;   // end of T relative to the R peak
};

// The per-lead amplitudes of a recording: scaled by lead gains drawn per seed
// so that recordings differ; shapes fixed.
class BeatMorphology {
  public:
    BeatMorphology(double lead1_gain, double lead2_gain);

    // Waves of one beat. rr_s: preceding RR interval; qrs_mod: respiratory
    // amplitude modulation of the QRS, per lead (1 = none).
    BeatWaves waves(BeatShape shape, double rr_s, const double qrs_mod[2]) const;

  private:
    double gain_[2];
    // Offset that puts the peak of each shape's QRS at 0 (computed once).
    std::array<double, kBeatShapeCount> peak_shift_s_{};
};

} // namespace synth

#include "synth/scenario.h"

#include <array>

namespace synth {

namespace {

struct KindInfo {
    EpisodeKind kind;
    std::string_view keyword;
    double default_value;
};

constexpr std::array<KindInfo, 23> kKinds{{
    {EpisodeKind::VentricularBeat, "vpb", 0.0},
    {EpisodeKind::VentricularCouplet, "vcouplet", 0.0},
    {EpisodeKind::VentricularRun, "vrun", 3.0},
    {EpisodeKind::VentricularTachycardia, "vt", 170.0},
    {EpisodeKind::Bigeminy, "bigeminy", 0.0},
    {EpisodeKind::SupraventricularBeat, "spb", 0.0},
    {EpisodeKind::SupraventricularCouplet, "scouplet", 0.0},
    {EpisodeKind::SupraventricularRun, "svrun", 4.0},
    {EpisodeKind::SupraventricularTachycardia, "svt", 160.0},
    {EpisodeKind::AtrialFibrillation, "afib", 95.0},
    {EpisodeKind::Pause, "pause", 0.0},
    {EpisodeKind::StShift, "st", -0.1},
    {EpisodeKind::NoiseBurst, "noise", 0.25},
    {EpisodeKind::ElectrodeMotion, "motion", 1.5},
    {EpisodeKind::LeadOff, "leadoff", 0.0},
    {EpisodeKind::SinusRate, "rate", 45.0},
    {EpisodeKind::BundleBranchBlock, "bbb", 0.0},
    {EpisodeKind::AfVentricularBeats, "afvpb", 0.1},
    {EpisodeKind::Calibration, "cal", 2.0},
    {EpisodeKind::AvBlock, "avblock", 2.0},
    {EpisodeKind::SinusArrhythmia, "sinusarr", 0.15},
    {EpisodeKind::VentricularFlutter, "vflutter", 270.0},
    {EpisodeKind::VentricularFibrillation, "vfib", 300.0},
}};

const KindInfo& info(EpisodeKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

} // namespace

std::string_view episode_keyword(EpisodeKind kind) {
    return info(kind).keyword;
}

double episode_default_value(EpisodeKind kind) {
    return info(kind).default_value;
}

std::optional<EpisodeKind> episode_kind_from_keyword(std::string_view keyword) {
    for (const auto& k : kKinds)
        if (k.keyword == keyword) return k.kind;
    return std::nullopt;
}

bool is_rhythm_episode(EpisodeKind kind) {
    return kind != EpisodeKind::StShift && kind != EpisodeKind::NoiseBurst &&
           kind != EpisodeKind::ElectrodeMotion && kind != EpisodeKind::LeadOff &&
           kind != EpisodeKind::SinusRate && kind != EpisodeKind::BundleBranchBlock &&
           kind != EpisodeKind::AfVentricularBeats && kind != EpisodeKind::Calibration &&
           kind != EpisodeKind::AvBlock && kind != EpisodeKind::SinusArrhythmia;
}

} // namespace synth

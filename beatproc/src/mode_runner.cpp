#include "mode_runner.h"

#include "common/recording_layout.h"
#include "engine/qrs_analysis.h"
#include "engine/result_blocks.h"
#include "platform/files.h"
#include "recording_source.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace beatproc {

namespace {

// Blocks the run reads or writes in place: they must lie inside the file
// before anything is changed.
constexpr std::array<std::uint8_t, 12> kBlocksInPlace{
    rec::kBlockHrTrend,   rec::kBlockSt1Level,     rec::kBlockSt1Slope,    rec::kBlockSt2Level,
    rec::kBlockSt2Slope,  rec::kBlockFurtherTrend, rec::kBlockStartTime,   rec::kBlockRrHr2,
    rec::kBlockSignature, rec::kBlockSegmentIndex, rec::kBlockHrMinEvents, rec::kBlockHrMaxEvents};

std::string side_file(const std::string& dir, const char* name) {
    return plat::resolve_nocase(dir, name);
}

} // namespace

bool is_extended_signature(std::string_view signature) {
    return signature == "V3" || signature == "BETA" || signature == "Ombravela";
}

Outcome run_steps(std::initializer_list<std::function<Outcome()>> steps) {
    for (const auto& step : steps) {
        Outcome o = step();
        if (!o) return o;
    }
    return Outcome::ok();
}

ModeRunner::ModeRunner(ModeContext context)
    : ctx_(context), limits_(limits_from(context.parameters)) {}

Outcome ModeRunner::checked(const engine::FileStatus& status) const {
    if (status.ok) return check_abort();
    const bool side = status.message.rfind("Error while opening file", 0) == 0;
    return Outcome::fatal(side ? fatal::kStageFile : fatal::kDatafileNotValid, status.message);
}

Outcome ModeRunner::rec_checked(rec::RecStatus status) const {
    if (status == rec::RecStatus::Ok) return check_abort();
    return Outcome::fatal(fatal::kDatafileNotValid, std::string(engine::kDatafileNotValid));
}

Outcome ModeRunner::check_abort() const {
    return ctx_.abort.load() ? Outcome::aborted() : Outcome::ok();
}

void ModeRunner::rows(const std::vector<int>& labels) {
    ctx_.board.set_rows(labels);
    ctx_.board.please_wait = true;
}

Outcome ModeRunner::read_fixed_fields() {
    std::uint8_t scale = 0;
    if (ctx_.file.read_scale_code(scale) != rec::RecStatus::Ok ||
        ctx_.file.read_j_point_offset(stored_j_point_ms_) != rec::RecStatus::Ok)
        return Outcome::fatal(fatal::kDatafileNotValid, std::string(engine::kDatafileNotValid));
    scale_code_ = scale;
    const rec::BlockLocation signature = ctx_.file.find_block(rec::kBlockSignature);
    if (signature.found && signature.file_offset < ctx_.file.store()->size()) {
        std::array<std::uint8_t, 9> bytes{};
        const std::uint64_t room = ctx_.file.store()->size() - signature.file_offset;
        std::span<std::uint8_t> head(bytes.data(),
                                     static_cast<std::size_t>(std::min<std::uint64_t>(9, room)));
        if (ctx_.file.read_bytes(signature.file_offset, head) == rec::RecStatus::Ok) {
            const auto end = std::find(head.begin(), head.end(), std::uint8_t{0});
            extended_ = is_extended_signature(std::string(head.begin(), end));
        }
    }
    return Outcome::ok();
}

const rec::DecodedEcg* ModeRunner::decoded_ecg() {
    const auto count = static_cast<std::size_t>(std::max(0, ctx_.file.segment_count()));
    if (!ecg_loaded_ || ecg_.segment_count() != count)
        ecg_loaded_ = timed("read and decode", [&] {
            return ecg_.load(ctx_.file, ctx_.decoder) == rec::RecStatus::Ok;
        });
    if (ecg_loaded_) {
        int corrupt = 0;
        for (std::size_t k = 0; k < ecg_.segment_count(); ++k)
            corrupt += ecg_.status(k) == rec::RecStatus::Corrupt;
        corrupt_segments_ = corrupt;
        ctx_.board.corrupt_segments = corrupt;
    }
    return ecg_loaded_ ? &ecg_ : nullptr;
}

Outcome ModeRunner::run() {
    if (Outcome o = read_fixed_fields(); !o) return o;
    if (Outcome o = checked(engine::check_blocks_inside(ctx_.file, kBlocksInPlace)); !o) return o;
    return run_mode(ctx_.parameters.mode);
}

Outcome ModeRunner::run_mode(int mode) {
    switch (mode) {
    case 0:
        return reanalysis(true);
    case 4:
        return reanalysis(false);
    case 1:
        return hr_rr_only();
    case 2:
        return new_analysis();
    case 3:
        return reclassify();
    case 5:
        return first_analysis();
    case 6:
        return redo_hr_extreme(false);
    case 7:
        return redo_hr_extreme(true);
    case 8:
        return event_edits();
    case 9:
        return j_point_changed();
    default:
        // No row of the mode table: nothing runs and the recording stays as it is.
        std::fprintf(stderr,
                     "beatproc: do.mem names mode %d, which has no analysis; nothing done\n", mode);
        return Outcome::ok();
    }
}

// ---- stage calls

Outcome ModeRunner::call_stage(int row,
                               engine::FileStatus (SecondHalfStages::*stage)(StageContext&),
                               int j_point_ms) {
    if (Outcome o = check_abort(); !o) return o;
    // Only the ST stage reads the ECG.
    const rec::DecodedEcg* decoded = stage == &SecondHalfStages::st ? decoded_ecg() : nullptr;
    StageContext context{ctx_.file,    limits_,    ctx_.data_dir,         ctx_.program_dir,
                         ctx_.decoder, j_point_ms, ctx_.segment_delay_ms, {},
                         ctx_.abort,   decoded};
    if (row >= 0)
        context.progress = [this, row](int percent) { ctx_.board.set_progress(row, percent); };
    const char* name = stage == &SecondHalfStages::st          ? "ST"
                       : stage == &SecondHalfStages::hr_rr     ? "HR and RR"
                                                               : "arrhythmia and AF";
    return checked(timed(name, [&] { return (ctx_.stages.*stage)(context); }));
}

Outcome ModeRunner::arrhythmia(int row) {
    return call_stage(row, &SecondHalfStages::arrhythmia);
}
Outcome ModeRunner::hr_rr(int row) {
    return call_stage(row, &SecondHalfStages::hr_rr);
}
Outcome ModeRunner::st(int row, int j_point_offset_ms) {
    return call_stage(row, &SecondHalfStages::st, j_point_offset_ms);
}

Outcome ModeRunner::hr_events_and_extremes(bool reset_hr_flags) {
    return run_steps({
        [&] { return checked(engine::add_missing_hr_event_blocks(ctx_.file)); },
        [&] {
            return reset_hr_flags
                       ? checked(engine::update_flags(ctx_.file, engine::reset_hr_flag_bits))
                       : Outcome::ok();
        },
        [&] { return checked(engine::pick_hr_extremes(ctx_.file, true, true)); },
    });
}

// ---- the modes

Outcome ModeRunner::reanalysis(bool full_flag_reset) {
    std::uint32_t counter = 0;
    if (Outcome o = rec_checked(ctx_.file.read_change_counter(counter)); !o) return o;
    // Bit 31 of the counter only says that the recording holds edits by hand.
    const bool with_st = rec::change_count(counter) >= 100;
    rows(with_st ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2});
    return run_steps({
        [&] { return arrhythmia(0); },
        [&] {
            done(0);
            return full_flag_reset
                       ? checked(engine::update_flags(ctx_.file, engine::reset_all_flag_bits))
                       : Outcome::ok();
        },
        [&] { return hr_rr(1); },
        [&] {
            done(1);
            return hr_events_and_extremes(false);
        },
        [&] {
            if (!with_st) return Outcome::ok();
            // The stored offset: the ST results stay consistent with byte 849.
            return run_steps({[&] { return st(2, stored_j_point_ms_); },
                              [&] {
                                  done(2);
                                  return rec_checked(ctx_.file.write_change_counter(
                                      rec::with_count_reset(counter)));
                              }});
        },
        [&] { return checked(engine::close_forms_mem(ctx_.file, ctx_.data_dir, {})); },
    });
}

Outcome ModeRunner::hr_rr_only() {
    // The four rows carry no labels in this mode; one row named after the
    // stage that runs tells the user more than four empty bars.
    rows({2});
    return run_steps({[&] { return hr_rr(0); },
                      [&] {
                          done(0);
                          return Outcome::ok();
                      }});
}

Outcome ModeRunner::new_analysis() {
    if (!ctx_.file.find_block(rec::kBlockRrHr2).found)
        return Outcome::fatal(fatal::kRecordingEmpty, kTextRecordingEmpty);
    if (!segments_inside_file(ctx_.file, decoded_ecg()))
        return Outcome::fatal(fatal::kDatafileNotValid, std::string(engine::kDatafileNotValid));
    rows({0, 1, 2, 3});
    return run_steps({
        [&] { return rec_checked(ctx_.file.fill_result_area(0xFF)); },
        [&] { return full_analysis(); },
        [&] { return rec_checked(ctx_.file.write_change_counter(0)); },
    });
}

Outcome ModeRunner::reclassify() {
    rows({4, 1, 2});
    const int kind = ctx_.parameters.argument;
    return run_steps({
        [&] {
            return checked(engine::reclassify_event_kind(
                ctx_.file, kind, [&](int p) { ctx_.board.set_progress(0, p); }));
        },
        [&] {
            done(0);
            return arrhythmia(1);
        },
        [&] {
            done(1);
            return hr_rr(2);
        },
        [&] {
            done(2);
            return hr_events_and_extremes(true);
        },
    });
}

Outcome ModeRunner::first_analysis() {
    // Checked before the file is touched: a missing or damaged segment index
    // ends the run with the recording as it was.
    if (!segments_inside_file(ctx_.file, decoded_ecg()))
        return Outcome::fatal(fatal::kDatafileNotValid, std::string(engine::kDatafileNotValid));
    rows({0, 1, 2, 3});
    bool never_analysed = false;
    return run_steps({
        [&] {
            return checked(engine::prepare_result_blocks(ctx_.file, extended_, &never_analysed));
        },
        [&] {
            // A recording never analysed holds no edits: whatever the
            // recorder left at offset 516 is no change count and no mark.
            return never_analysed ? rec_checked(ctx_.file.write_change_counter(0)) : Outcome::ok();
        },
        [&] { return checked(engine::rebuild_directory_sizes(ctx_.file)); },
        [&] { return checked(engine::add_missing_hr_event_blocks(ctx_.file)); },
        [&] { return ctx_.file.segment_count() >= 1 ? full_analysis() : Outcome::ok(); },
    });
}

Outcome ModeRunner::redo_hr_extreme(bool minimum) {
    rows({2});
    return run_steps({
        [&] { return hr_rr(0); },
        [&] { return checked(engine::pick_hr_extremes(ctx_.file, minimum, !minimum)); },
        [&] {
            done(0);
            return Outcome::ok();
        },
    });
}

Outcome ModeRunner::event_edits() {
    rows({1, 2});
    return run_steps({
        [&] { return checked(engine::apply_event_kind_edits(ctx_.file)); },
        [&] { return arrhythmia(0); },
        [&] {
            done(0);
            return hr_rr(1);
        },
        [&] {
            done(1);
            return hr_events_and_extremes(true);
        },
    });
}

Outcome ModeRunner::j_point_changed() {
    const std::uint8_t wanted = static_cast<std::uint8_t>(limits_.j_point_offset_ms);
    const bool differs = wanted != stored_j_point_ms_;
    rows(differs ? std::vector<int>{1, 3} : std::vector<int>{1});
    return run_steps({
        [&] { return arrhythmia(0); },
        [&] {
            if (!differs) return Outcome::ok();
            return run_steps({
                [&] {
                    return checked(engine::update_flags(ctx_.file, engine::reset_st_flag_bits));
                },
                [&] { return st(1, wanted); },
                [&] { return rec_checked(ctx_.file.write_j_point_offset(wanted)); },
                [&] {
                    done(1);
                    return Outcome::ok();
                },
            });
        },
        [&] {
            done(0);
            return Outcome::ok();
        },
    });
}

// ---- full analysis (modes 2 and 5)

Outcome ModeRunner::full_analysis() {
    const std::array<std::uint8_t, 1> zero{0};
    const std::uint32_t trend_size = static_cast<std::uint32_t>(ctx_.file.segment_count()) + 1;
    return run_steps({
        [&] { return checked(engine::clear_trends(ctx_.file)); },
        [&] { return rec_checked(ctx_.file.write_bytes(511, zero)); },
        [&] { return qrs_detection(0); },
        [&] {
            done(0);
            return checked(engine::update_flags(ctx_.file, engine::reset_hr_flag_bits));
        },
        [&] { return hr_rr(-1); },
        [&] { return arrhythmia(1); },
        [&] {
            done(1);
            return hr_rr(2);
        },
        [&] { return checked(engine::set_trend_block_sizes(ctx_.file, trend_size)); },
        [&] {
            done(2);
            return hr_events_and_extremes(false);
        },
        [&] {
            return rec_checked(ctx_.file.write_j_point_offset(
                static_cast<std::uint8_t>(limits_.j_point_offset_ms)));
        },
        [&] { return st(3, limits_.j_point_offset_ms); },
        [&] {
            done(3);
            return checked(engine::close_forms_mem(ctx_.file, ctx_.data_dir, forms_slots_));
        },
    });
}

Outcome ModeRunner::qrs_detection(int row) {
    std::vector<std::uint8_t> flags;
    if (ctx_.file.find_block(rec::kBlockFurtherTrend).found) {
        if (Outcome o = rec_checked(ctx_.file.read_block(rec::kBlockFurtherTrend, flags)); !o)
            return o;
    }
    RecordingSource source(ctx_.file, ctx_.decoder, ctx_.abort, ctx_.segment_delay_ms,
                           decoded_ecg());
    engine::QrsStageInput input{scale_code_, extended_, flags, [this, row](int percent) {
                                    ctx_.board.set_progress(row, percent);
                                }};
    const engine::QrsStageResult result =
        timed("QRS detection and forms", [&] { return engine::run_qrs_stage(source, input); });
    if (Outcome o = check_abort(); !o) return o;
    if (source.truncated())
        return Outcome::fatal(fatal::kDatafileNotValid, std::string(engine::kDatafileNotValid));
    corrupt_segments_ = std::max(corrupt_segments_, source.corrupt_segments());
    ctx_.board.corrupt_segments = corrupt_segments_;
    const std::string& data = ctx_.data_dir;
    const std::string& program = ctx_.program_dir;
    forms_slots_ = engine::forms_mem_slots(result.forms, result.form_members, result.form_classes);
    return timed("beat table and side files", [&] { return run_steps({
        [&] { return checked(engine::write_beat_table(ctx_.file, result.beat_words)); },
        [&] {
            return checked(
                engine::write_qforms_tmp(side_file(data, "qforms.tmp"), result.class_values));
        },
        [&] {
            return checked(
                engine::write_forms_qrs(side_file(program, "FORMS.QRS"), result.class_bytes));
        },
        [&] {
            return checked(engine::write_repr_qrs(side_file(program, "REPR.QRS"), result.forms));
        },
        [&] {
            return checked(engine::write_reprf_qrs(side_file(data, "reprf.qrs"), result.forms));
        },
    }); });
}

} // namespace beatproc

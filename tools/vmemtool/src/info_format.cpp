#include "vmemtool/recording_info.h"

#include <cstdio>
#include <string>

namespace vmem {

namespace {

std::string fmt(const char* format, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

const char* end_criterion_text(int c) {
    switch (c) {
    case 1:
        return "time is up";
    case 2:
        return "battery is flat";
    case 3:
        return "stop order";
    case -1:
        return "unknown";
    default:
        return "battery error";
    }
}

std::string clock(int seconds_of_day) {
    return fmt("%02d:%02d:%02d", seconds_of_day / 3600, seconds_of_day / 60 % 60,
               seconds_of_day % 60);
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += char(c);
        else if (c < 0x20 || c >= 0x7F)
            out += fmt("\\u%04x", c);
        else
            out += char(c);
    }
    return out + "\"";
}

std::string text_results(const RecordingInfo& i) {
    std::string t =
        fmt("beats: %llu (normal %llu, supraventricular %llu, ventricular %llu, "
            "excluded %llu; noise/excluded counted apart %llu)\n",
            (unsigned long long)i.beats, (unsigned long long)i.beats_by_class[0],
            (unsigned long long)i.beats_by_class[1], (unsigned long long)i.beats_by_class[2],
            (unsigned long long)i.beats_by_class[3], (unsigned long long)i.beats_apart);
    t += "events:\n";
    for (const auto& [kind, n] : i.events_by_kind)
        t += fmt("  %3d %-18s %d\n", kind, event_kind_name(kind).c_str(), n);
    for (const auto* e : {&i.hr_min, &i.hr_max}) {
        const char* what = e == &i.hr_min ? "HR minimum" : "HR maximum";
        if (!e->present)
            t += fmt("%s: none\n", what);
        else
            t += fmt("%s: %d /min at %s (%.1f..%.1f s)\n", what, e->hr_bpm,
                     clock(e->time_of_day_s).c_str(), e->start_s, e->end_s);
    }
    if (i.hr_mean_bpm > 0) t += fmt("HR mean: %.0f /min\n", i.hr_mean_bpm);
    t += fmt("AF: %d episodes, %.1f s, burden %.2f %%\n", i.af_episodes, i.af_total_s,
             i.af_burden_percent);
    if (!i.forms_present)
        t += "forms: no forms.mem\n";
    else {
        t += fmt("forms: %zu\n", i.forms.size());
        for (std::size_t k = 0; k < i.forms.size(); ++k)
            t += fmt("  form %zu: %u beats%s\n", k, i.forms[k].members,
                     i.forms[k].ventricular ? " (ventricular)" : "");
    }
    return t;
}

std::string json_results(const RecordingInfo& i) {
    std::string j =
        fmt(",\"beats\":{\"total\":%llu,\"normal\":%llu,\"supraventricular\":%llu,"
            "\"ventricular\":%llu,\"excluded\":%llu,\"apart\":%llu}",
            (unsigned long long)i.beats, (unsigned long long)i.beats_by_class[0],
            (unsigned long long)i.beats_by_class[1], (unsigned long long)i.beats_by_class[2],
            (unsigned long long)i.beats_by_class[3], (unsigned long long)i.beats_apart);
    j += ",\"events\":[";
    bool first = true;
    for (const auto& [kind, n] : i.events_by_kind) {
        j += fmt("%s{\"kind\":%d,\"name\":%s,\"count\":%d}", first ? "" : ",", kind,
                 json_string(event_kind_name(kind)).c_str(), n);
        first = false;
    }
    j += "]";
    for (const auto* e : {&i.hr_min, &i.hr_max}) {
        j += e == &i.hr_min ? ",\"hr_min\":" : ",\"hr_max\":";
        j += !e->present ? std::string("null")
                         : fmt("{\"bpm\":%d,\"time\":\"%s\",\"start_s\":%.1f,\"end_s\":%.1f}",
                               e->hr_bpm, clock(e->time_of_day_s).c_str(), e->start_s, e->end_s);
    }
    j += fmt(",\"hr_mean_bpm\":%.1f", i.hr_mean_bpm);
    j += fmt(",\"af\":{\"episodes\":%d,\"total_s\":%.1f,\"burden_percent\":%.2f,\"list\":[",
             i.af_episodes, i.af_total_s, i.af_burden_percent);
    for (std::size_t k = 0; k < i.af_list.size(); ++k)
        j += fmt("%s{\"start_s\":%.1f,\"end_s\":%.1f}", k ? "," : "", i.af_list[k].start_s,
                 i.af_list[k].end_s);
    j += "]}";
    j += ",\"forms\":";
    if (!i.forms_present) return j + "null";
    j += "[";
    for (std::size_t k = 0; k < i.forms.size(); ++k)
        j += fmt("%s{\"members\":%u,\"ventricular\":%s}", k ? "," : "", i.forms[k].members,
                 i.forms[k].ventricular ? "true" : "false");
    return j + "]";
}

} // namespace

std::string format_info_text(const RecordingInfo& i) {
    std::string t = "directory (id, step s, size, offset):\n";
    for (const rec::DirectoryEntry& e : i.directory)
        t += fmt("  %3u %5u %8u %8u\n", e.id, e.time_step_s, e.size_bytes, e.file_offset);
    t += "start: " + (i.has_start ? format_calendar_time(i.start) : std::string("unknown")) + "\n";
    t += "end: " + (i.has_end ? format_calendar_time(i.end) : std::string("unknown")) +
         fmt(" (%s)\n", end_criterion_text(i.end_criterion));
    t += fmt("segments: %d, length %.2f s%s\n", i.segments, i.length_s,
             i.length_exact ? "" : " (whole segments)");
    for (const std::string& problem : rec::describe(i.check))
        t += "damage: " + problem + "\n";
    t += fmt("scale code: %d\n", i.scale_code);
    t += "kind: " + std::string(i.extended ? "extended" : "ordinary") + " (version text \"" +
         i.signature + "\")\n";
    t += std::string("analysed: ") + (i.analysed ? "yes" : "no") + "\n";
    if (i.analysed) t += text_results(i);
    return t;
}

std::string format_info_json(const RecordingInfo& i) {
    std::string j = "{\"directory\":[";
    for (std::size_t k = 0; k < i.directory.size(); ++k) {
        const rec::DirectoryEntry& e = i.directory[k];
        j += fmt("%s{\"id\":%u,\"step\":%u,\"size\":%u,\"offset\":%u}", k ? "," : "", e.id,
                 e.time_step_s, e.size_bytes, e.file_offset);
    }
    j += "],\"start\":" +
         (i.has_start ? json_string(format_calendar_time(i.start)) : std::string("null"));
    j += ",\"end\":" + (i.has_end ? json_string(format_calendar_time(i.end)) : std::string("null"));
    j += fmt(",\"end_criterion\":%d,\"segments\":%d,\"length_s\":%.2f,\"scale_code\":%d",
             i.end_criterion, i.segments, i.length_s, i.scale_code);
    j += fmt(",\"corrupt_segments\":%d,\"segments_past_end\":%d,\"damage\":[",
             i.check.corrupt_segments, i.check.segments_past_end);
    const std::vector<std::string> damage = rec::describe(i.check);
    for (std::size_t k = 0; k < damage.size(); ++k) {
        if (k) j += ",";
        j += json_string(damage[k]);
    }
    j += "]";
    j += ",\"kind\":\"" + std::string(i.extended ? "extended" : "ordinary") +
         "\",\"version_text\":" + json_string(i.signature);
    j += std::string(",\"analysed\":") + (i.analysed ? "true" : "false");
    if (i.analysed) j += json_results(i);
    return j + "}\n";
}

} // namespace vmem

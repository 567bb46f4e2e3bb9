#include "vmemtool/analysed_recording.h"
#include "vmemtool/batch.h"
#include "vmemtool/output_files.h"
#include "vmemtool/recording_export.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace vmem {

namespace {

// do.mem as the main application writes it after a download: mode 5 (first
// analysis), tachycardia 150/min, pause 2400 ms (480 x 5 ms), prematurity
// 20 %, J point 60 ms.
constexpr const char* kFirstAnalysisRun = "1.6 5 32 150 480 20 60\n";

struct Job {
    std::string name, data, work, prog;
};

bool copy_program_file(const std::string& from_dir, const std::string& name, const std::string& to,
                       std::string& error) {
    const fs::path src = plat::resolve_nocase(from_dir, name);
    std::error_code ec;
    fs::create_hard_link(src, fs::path(to) / name, ec);
    if (ec) fs::copy_file(src, fs::path(to) / name, fs::copy_options::overwrite_existing, ec);
    if (ec) error = "can't copy " + src.string() + " into " + to + ": " + ec.message();
    return !ec;
}

// beatproc headless in the job's own program, bus and configuration
// directories; its output goes to .work/beatproc.log.
bool run_beatproc(const Job& j, std::string& error) {
    const std::string exe = (fs::path(j.prog) / "beatproc").string();
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("HOLTER_CONFIG_DIR=", 0) && v.rfind("HOLTER_BUS_DIR=", 0) &&
            v.rfind("QT_QPA_PLATFORM=", 0))
            env_text.push_back(v);
    }
    env_text.push_back("HOLTER_CONFIG_DIR=" + j.work + "/config");
    env_text.push_back("HOLTER_BUS_DIR=" + j.work + "/bus");
    env_text.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& v : env_text)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string a0 = exe, a1 = "--data", a2 = j.data;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = j.work + "/beatproc.log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "can't start " + exe + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = WIFEXITED(status)
                ? "beatproc ended with exit code " + std::to_string(WEXITSTATUS(status))
                : "beatproc was killed by signal " + std::to_string(WTERMSIG(status));
    error += " (see " + log + ")";
    return false;
}

bool prepare(const Job& j, const std::string& program_dir, std::string& error) {
    std::error_code ec;
    fs::remove_all(j.data, ec); // a failed earlier attempt starts afresh
    for (const std::string& d : {j.data, j.work, j.prog, j.work + "/config", j.work + "/bus"})
        if (!fs::create_directories(d, ec) && ec) {
            error = "can't create " + d + ": " + ec.message();
            return false;
        }
    fs::permissions(j.work + "/bus", fs::perms::owner_all, ec);
    return copy_program_file(program_dir, "beatproc", j.prog, error) &&
           copy_program_file(program_dir, std::string(rec::kCodeTableFileName), j.prog, error) &&
           write_output(j.prog + "/color.ini", std::string("TAROLT_LANGUAGE=2\n"), error);
}

bool bring_in(const Job& j, const std::string& path, bool recording, std::string& error) {
    const std::string target = join_path(j.data, kRecordingFileName);
    if (recording) {
        std::error_code ec;
        fs::copy_file(path, target, fs::copy_options::overwrite_existing, ec);
        if (ec) error = "can't copy " + path + ": " + ec.message();
        return !ec;
    }
    ImportOptions o;
    o.record_path = path;
    o.out_dir = j.data;
    const CommandResult r = run_import(o);
    if (!r.ok) error = r.message;
    return r.ok;
}

bool summarise(const Job& j, std::string& row, std::string& error) {
    rec::CodeTable table;
    if (!load_table("", table, error)) return false;
    const std::string mem = join_path(j.data, kRecordingFileName);
    AnalysedRecording r;
    RecordingInfo info;
    if (!load_analysed_recording(mem, table, r, error) ||
        !read_recording_info(mem, &table, info, error))
        return false;
    const std::string out = join_path(j.data, j.name);
    if (!write_edf_export(r, out, error) || !write_wfdb_export(r, out, 212, error)) return false;
    row = summary_ok_row(j.name, info, rr_statistics(r.beats),
                         fs::exists(join_path(j.data, "truth.atr")));
    return true;
}

} // namespace

CommandResult run_batch_job(const std::string& name, const std::string& path,
                            const std::string& out_dir) {
    // The name becomes a folder that a rerun empties: never one that is not its own.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {false, "batch-job: bad record name \"" + name + "\""};
    Job j;
    j.name = name;
    j.data = join_path(out_dir, name);
    j.work = join_path(j.data, ".work");
    j.prog = join_path(j.work, "prog");
    const bool recording = fs::path(path).extension() == ".mem";
    std::string error, row;
    const bool ok =
        prepare(j, plat::program_directory(), error) && bring_in(j, path, recording, error) &&
        write_output(join_path(j.data, "do.mem"), std::string(kFirstAnalysisRun), error) &&
        run_beatproc(j, error) && summarise(j, row, error);
    if (!ok) row = summary_failed_row(name, error);
    std::string e2;
    std::error_code ec;
    fs::create_directories(j.data, ec);
    if (!write_output(batch_row_path(out_dir, name), row, e2))
        return {false, name + " failed: " + e2};
    if (ok) fs::remove_all(j.work, ec);
    return {ok, ok ? name + " ok" : name + " failed: " + error};
}

} // namespace vmem

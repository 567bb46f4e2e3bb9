#include "vmemtool/batch.h"
#include "vmemtool/output_files.h"

#include "compare/compare_command.h"
#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace vmem {

namespace {

std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string absolute(const std::string& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? p : a.lexically_normal().string();
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Progress on stderr: records done and failed, and the time left from the
// mean time per record so far.
class Progress {
  public:
    Progress(int total, int skipped) : total_(total), done_(skipped), start_(clock::now()) {}
    void record(bool ok) {
        ++(ok ? done_ : failed_);
        ++finished_;
        const double elapsed = std::chrono::duration<double>(clock::now() - start_).count();
        const int left = total_ - done_ - failed_;
        const double eta = finished_ ? elapsed / finished_ * left : 0.0;
        std::fprintf(stderr, "batch: %d of %d done, %d failed, about %.0f s left\n", done_, total_,
                     failed_, eta);
    }

  private:
    using clock = std::chrono::steady_clock;
    int total_, done_, failed_ = 0, finished_ = 0;
    clock::time_point start_;
};

// Runs the jobs through GNU parallel; false with a message when parallel
// cannot be started at all.
bool run_parallel(const BatchOptions& o, const std::string& job_list, const std::string& out_dir,
                  Progress& progress, std::string& error) {
    const std::string vmemtool = (fs::path(plat::program_directory()) / "vmemtool").string();
    std::string cmd = "parallel --will-cite --line-buffer --colsep '\\t'";
    if (o.jobs > 0) {
        cmd += " -j ";
        cmd += std::to_string(o.jobs);
    }
    if (!o.sshlogin.empty()) {
        cmd += " --sshlogin ";
        cmd += shell_quote(o.sshlogin);
    }
    // parallel quotes {1} and {2} itself; the fixed words are quoted twice
    // because a remote host's shell reads them again.
    for (const std::string& word :
         {shell_quote(shell_quote(vmemtool)), std::string("batch-job {1} {2}"),
          shell_quote(shell_quote(out_dir)), std::string("::::"), shell_quote(job_list),
          std::string("2>&1")}) {
        cmd += ' ';
        cmd += word;
    }
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) {
        error = "can't start GNU parallel";
        return false;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text = line;
        const bool ok = text.size() > 3 && text.find(" ok") != std::string::npos &&
                        text.find(" failed: ") == std::string::npos;
        const bool failed = text.find(" failed: ") != std::string::npos;
        std::fputs(("batch: " + text).c_str(), stderr);
        if (ok || failed) progress.record(ok);
    }
    const int status = ::pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        error = "GNU parallel was not found (Debian package \"parallel\")";
        return false;
    }
    return true;
}

// The EC57 table over the records done that have reference beats.
std::string ec57_table(const std::vector<BatchRecord>& records, const std::string& out_dir) {
    std::vector<std::string> args = {"compare"};
    for (const BatchRecord& r : records) {
        const std::string dir = join_path(out_dir, r.name);
        if (batch_record_done(out_dir, r.name) && fs::exists(join_path(dir, "truth.atr")))
            args.insert(args.end(),
                        {join_path(dir, "truth.atr"), join_path(dir, kRecordingFileName)});
    }
    if (args.size() == 1) return {};
    args.erase(args.begin());
    std::ostringstream out, err;
    if (cmp::run_compare(args, out, err) != 0) return "ec57: " + err.str();
    return out.str();
}

} // namespace

CommandResult run_batch(const BatchOptions& o) {
    const std::string what = "batch " + o.in_dir + ": ";
    std::error_code ec;
    if (!fs::is_directory(o.in_dir, ec)) return {false, what + "not a directory"};
    const std::vector<BatchRecord> records = find_batch_records(o.in_dir);
    if (records.empty()) return {false, what + "no WFDB, EDF, ISHNE record or recording found"};
    const std::string out_dir = absolute(o.out_dir);
    fs::create_directories(out_dir, ec);
    if (!fs::is_directory(out_dir, ec)) return {false, what + "can't create " + out_dir};

    std::string jobs;
    int pending = 0;
    for (const BatchRecord& r : records)
        if (!batch_record_done(out_dir, r.name)) {
            jobs += r.name + "\t" + absolute(r.path) + "\n";
            ++pending;
        }
    const int skipped = int(records.size()) - pending;
    std::fprintf(stderr, "batch: %zu records, %d done before, %d to analyse%s\n", records.size(),
                 skipped, pending, o.sshlogin.empty() ? "" : (" on " + o.sshlogin).c_str());
    std::string error;
    if (pending > 0) {
        const std::string job_list = join_path(out_dir, ".jobs.tsv");
        if (!write_output(job_list, jobs, error)) return {false, what + error};
        Progress progress(int(records.size()), skipped);
        if (!run_parallel(o, job_list, out_dir, progress, error)) return {false, what + error};
        fs::remove(job_list, ec);
    }

    std::string csv = summary_csv_header();
    int done = 0, failed = 0;
    for (const BatchRecord& r : records) {
        std::string row = read_text(batch_row_path(out_dir, r.name));
        if (row.empty()) row = summary_failed_row(r.name, "no result: the job did not run");
        if (batch_record_done(out_dir, r.name))
            ++done;
        else
            ++failed;
        csv += row;
    }
    if (!write_output(join_path(out_dir, "summary.csv"), csv, error)) return {false, what + error};
    const std::string table = ec57_table(records, out_dir);
    if (!table.empty() && !write_output(join_path(out_dir, "ec57.txt"), table, error))
        return {false, what + error};
    std::string message = "batch: " + std::to_string(done) + " of " +
                          std::to_string(records.size()) + " records done, " +
                          std::to_string(failed) + " failed; wrote " +
                          join_path(out_dir, "summary.csv") +
                          (table.empty() ? "" : " and " + join_path(out_dir, "ec57.txt"));
    if (!table.empty()) message += "\n\n" + table;
    return {failed == 0, message};
}

} // namespace vmem

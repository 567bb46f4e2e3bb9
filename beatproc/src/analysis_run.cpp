#include "analysis_run.h"

#include "common/code_table.h"
#include "common/fast_decoder.h"
#include "common/path_files.h"
#include "common/recording_messages.h"
#include "mode_runner.h"
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace beatproc {

std::string recording_path(const std::string& data_dir) {
    return plat::resolve_nocase(data_dir, "virovu.mem");
}
std::string backup_path(const std::string& data_dir) {
    return plat::resolve_nocase(data_dir, "virovu.tmp");
}

namespace {

// Copies `bytes` bytes from `in` to `out` inside the kernel: copy_file_range
// (a reflink or server-side copy where the file system has one), else
// sendfile, else read and write.
bool copy_contents(int in, int out, std::uint64_t bytes) {
    bool range = true, send = true;
    while (bytes > 0) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, 1u << 30));
        ssize_t n = -1;
        if (range) {
            n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
            if (n < 0 && errno != EINTR) range = false; // EXDEV, ENOSYS, EINVAL: try the next way
        } else if (send) {
            n = ::sendfile(out, in, nullptr, chunk);
            if (n < 0 && errno != EINTR) send = false;
        } else {
            char buffer[1 << 16];
            n = ::read(in, buffer, std::min(chunk, sizeof buffer));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) return false;
                done += w;
            }
        }
        if (n == 0) return false; // the source ended early (shrunk under us)
        if (n > 0) bytes -= static_cast<std::uint64_t>(n);
    }
    return true;
}

} // namespace

bool copy_file_atomic(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat source {};
    if (::fstat(in, &source) != 0) {
        ::close(in);
        return false;
    }
    // The copy keeps the mode of the file it replaces, else 0666 less the umask.
    struct stat target {};
    mode_t mode = 0;
    if (::stat(to.c_str(), &target) == 0) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::string tmp = to + ".tmpXXXXXX";
    const int out = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return false;
    }
    const bool ok = ::fchmod(out, mode) == 0 &&
                    copy_contents(in, out, static_cast<std::uint64_t>(source.st_size)) &&
                    ::fsync(out) == 0;
    ::close(in);
    if (::close(out) != 0 || !ok || ::rename(tmp.c_str(), to.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    const auto slash = to.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

AnalysisRun::AnalysisRun(RunSetup setup, ProgressBoard& board, SecondHalfStages& stages,
                         const std::atomic<bool>& abort)
    : setup_(std::move(setup)), board_(board), stages_(stages), abort_(abort) {}

Outcome AnalysisRun::read_inputs() {
    if (setup_.data_dir) {
        result_.data_dir = *setup_.data_dir;
    } else {
        const cfg::TokenRead path = cfg::read_path_tmp(setup_.program_dir, cfg::kViewerTokenChars);
        if (path.status != cfg::TokenStatus::Ok)
            return Outcome::fatal(fatal::kPathTmpMissing, kTextPathTmpMissing);
        result_.data_dir = path.token;
    }
    const cfg::DoMemRead run = cfg::read_do_mem(result_.data_dir);
    if (run.status == cfg::HandoffStatus::FileMissing)
        return Outcome::fatal(fatal::kDoMemMissing, kTextDoMemMissing);
    // An empty, garbled or out-of-range do.mem is not a request to analyse
    // with made-up limits: the run ends before the recording is touched.
    if (run.status != cfg::HandoffStatus::Ok)
        return Outcome::fatal(fatal::kDoMemData, std::string(kTextDoMemData) + ": " +
                                                     std::to_string(run.fields_read) +
                                                     " of its 7 numbers read");
    if (const auto problem = cfg::run_parameters_problem(run.parameters))
        return Outcome::fatal(fatal::kDoMemData, std::string(kTextDoMemData) + ": " + *problem);
    parameters_ = run.parameters;
    return Outcome::ok();
}

RunResult AnalysisRun::run() {
    result_.outcome = read_inputs();
    if (!result_.outcome) return result_;

    rec::CodeTable table;
    const rec::TableStatus loaded = rec::load_program_code_table(setup_.program_dir, table);
    if (loaded == rec::TableStatus::NotFound) {
        result_.outcome =
            Outcome::fatal(fatal::kTableMissing, std::string(rec::messages::kEngineTableNotFound));
        return result_;
    }
    if (loaded != rec::TableStatus::Ok) {
        result_.outcome =
            Outcome::fatal(fatal::kTableShort, std::string(rec::messages::kEngineTableDataError));
        return result_;
    }
    const rec::FastChannelDecoder decoder(table);

    const std::string path = recording_path(result_.data_dir);
    std::unique_ptr<rec::FileStore> store = rec::FileStore::open(path, true);
    if (!store) {
        result_.outcome = Outcome::fatal(fatal::kRecordingMissing, kTextRecordingMissing);
        return result_;
    }
    if (!result_.times.time("backup copy",
                            [&] { return copy_file_atomic(path, backup_path(result_.data_dir)); })) {
        result_.outcome = Outcome::fatal(fatal::kBackupFailed, kTextBackupFailed);
        return result_;
    }
    result_.backup_made = true;
    if (store->size() == 0) {
        result_.outcome = Outcome::fatal(fatal::kRecordingCleared, kTextRecordingCleared);
        return result_;
    }
    rec::RecordingFile file;
    const rec::RecStatus attached = file.attach(std::move(store), path);
    if (attached != rec::RecStatus::Ok) {
        const int number = attached == rec::RecStatus::InvalidDirectory ? fatal::kDatafileBadEntry
                                                                        : fatal::kDatafileNotValid;
        result_.outcome =
            Outcome::fatal(number, std::string(rec::messages::kEngineDatafileNotValid));
        return result_;
    }
    ModeRunner runner({file, decoder, board_, stages_, abort_, parameters_, result_.data_dir,
                       setup_.program_dir, setup_.segment_delay_ms, &result_.times});
    result_.outcome = runner.run();
    return result_;
}

} // namespace beatproc

/*
 * Burns the ARCHIV folder to a disc device or image with the external xorriso program, and
 * validates a disc by extracting it into a scratch folder and running the ordinary folder
 * validation on that copy. Both need a complete archive: write_disc checks it, and validate_disc
 * relies on validate checking it.
 */
#include "database/archive_disc.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

extern char** environ;

namespace db::archive {

namespace fs = std::filesystem;

namespace {

// Runs xorriso with its output discarded; true when it exits with 0.
bool xorriso(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = "xorriso";
    argv.push_back(program.data());
    // The argument strings are copied because argv needs non-const char pointers for posix_spawnp.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout and stderr go to /dev/null; stdin is inherited.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH; a nonzero rc means the program was not started.
    const int rc = posix_spawnp(&pid, "xorriso", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    // waitpid is retried after signal interruptions; an exit by signal counts as failure.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool is_disc_target(const std::string& destination) {
    // "/dev/sr0" or "stdio:/tmp/archive.iso" count as disc targets; any other path is an ordinary
    // folder.
    return destination.rfind("/dev/", 0) == 0 || destination.rfind("stdio:", 0) == 0;
}

Outcome write_disc(const std::string& dir, const std::string& target) {
    Outcome o;
    if (!archive_complete(dir)) {
        o.message = kArchivationError.text() + kHintDamaged.text();
        return o;
    }
    // -blank as_needed blanks the medium only where xorriso finds it needed; ARCHIV becomes the
    // disc's root. Any failure is reported with the space hint.
    if (!xorriso({"-outdev", target, "-blank", "as_needed", "-volid", "HOLTER_ARCHIVE", "-map",
                  archiv_path(dir), "/", "-commit"})) {
        o.message = kArchivationError.text() + kHintSpace.text();
        return o;
    }
    o.ok = true;
    o.caption = kInstructionsCaption.text();
    o.message = kCompleted.text();
    return o;
}

Outcome validate_disc(const std::string& dir, const std::string& target,
                      const std::string& scratch_parent) {
    std::string pattern = (fs::path(scratch_parent) / "disc.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        Outcome o;
        o.message = kNotWritable.text();
        return o;
    }
    const std::string scratch = pattern;
    const std::string extracted = scratch + "/disc";
    Outcome o;
    // A failed extraction is reported as the wrong directory; otherwise the extracted copy is
    // validated as if it were the medium.
    if (!xorriso({"-osirrox", "on", "-indev", target, "-extract", "/", extracted}))
        o.message = kWrongDirectory.text();
    else
        o = validate(dir, extracted);
    std::error_code ec;
    // Extracted entries may keep the disc's read-only modes, so the owner gets full rights on each
    // one to let remove_all delete them.
    fs::permissions(scratch, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& e : fs::recursive_directory_iterator(scratch, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(scratch, ec);
    return o;
}

} // namespace db::archive

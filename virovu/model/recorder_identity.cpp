#include "recorder_identity.h"

#include <common/byte_store.h>
#include <platform/files.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sys/stat.h>
#include <vector>

namespace virovu::model {

namespace {

constexpr std::string_view kVersionPrefix = "RecVer:4.";
constexpr std::string_view kDatePattern = "dd-dd-dddd"; // d: a digit
constexpr const char* kDownloadImage = "virovu.mem";
constexpr std::uint64_t kDownloadCommentOffset = 4096;
constexpr std::size_t kDownloadCommentBytes = 512;

bool starts_with_prefix(std::span<const std::uint8_t> t) {
    if (t.size() < kVersionPrefix.size()) return false;
    return std::equal(kVersionPrefix.begin(), kVersionPrefix.end(), t.begin());
}

bool starts_with_date(std::span<const std::uint8_t> t) {
    if (t.size() < kDatePattern.size()) return false;
    for (std::size_t i = 0; i < kDatePattern.size(); ++i) {
        const bool digit = std::isdigit(t[i]) != 0;
        if (kDatePattern[i] == 'd' ? !digit : t[i] != '-') return false;
    }
    return true;
}

} // namespace

bool recorder_keeps_identity(std::span<const std::uint8_t> version_text) {
    return starts_with_prefix(version_text) || starts_with_date(version_text);
}

std::string identity_text(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

std::string patient_identity(std::span<const std::uint8_t> patient_record) {
    if (patient_record.size() < kPatientIdentityOffset + kPatientIdentityBytes) return {};
    return identity_text(patient_record.subspan(kPatientIdentityOffset, kPatientIdentityBytes));
}

// The image is taken only as a regular file of its own directory, never
// through a symbolic link (another file would be read, or cleared); with no
// directory (a refused one) there is no image.
static std::string download_image_path(const std::string& temp_dir) {
    if (temp_dir.empty()) return {};
    std::string path = plat::resolve_nocase(temp_dir, kDownloadImage);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return path;
}

std::string download_identity(const std::string& temp_dir) {
    const std::string path = download_image_path(temp_dir);
    if (path.empty()) return {};
    auto store = rec::FileStore::open(path, false);
    if (!store) return {};
    std::array<std::uint8_t, kDownloadIdentityBytes> id{};
    if (!store->read_at(kDownloadIdentityOffset, id)) return {};
    return identity_text(id);
}

void clear_download_comment(const std::string& temp_dir) {
    const std::string path = download_image_path(temp_dir);
    if (path.empty()) return;
    auto store = rec::FileStore::open(path, true);
    if (!store || store->size() < kDownloadCommentOffset) return;
    // Only the part of the area inside the file: the image is never extended.
    const std::uint64_t n =
        std::min<std::uint64_t>(kDownloadCommentBytes, store->size() - kDownloadCommentOffset);
    const std::vector<std::uint8_t> zeros(n, 0);
    store->write_at(kDownloadCommentOffset, zeros);
}

} // namespace virovu::model

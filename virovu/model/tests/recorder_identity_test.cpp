// The download image with the recording identity: read and cleared only as a
// regular file of the private directory, never through a link.
#include "model/recorder_identity.h"
#include "recording_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace virovu::model {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string image_with_identity(const std::string& id) {
    std::string image(5000, 'x');
    image.replace(kDownloadIdentityOffset, id.size() + 1, id + '\0');
    return image;
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecorderIdentity, ImageIsReadAndClearedOnlyAsARegularFile) {
    TempDir dir;
    std::ofstream(dir.file("virovu.mem"), std::ios::binary) << image_with_identity("IMG0000000042");
    EXPECT_EQ(download_identity(dir.path()), "IMG0000000042");
    clear_download_comment(dir.path());
    EXPECT_EQ(read_all(dir.file("virovu.mem")).substr(4096, 512), std::string(512, '\0'));

    // Another file linked in the image's place is neither read nor cleared.
    TempDir other;
    const std::string victim = other.file("victim.dat");
    const std::string original = image_with_identity("VICTIM");
    std::ofstream(victim, std::ios::binary) << original;
    fs::remove(dir.file("virovu.mem"));
    fs::create_symlink(victim, dir.file("VIROVU.MEM"));
    EXPECT_EQ(download_identity(dir.path()), "");
    clear_download_comment(dir.path());
    EXPECT_EQ(read_all(victim), original);
}

// A refused private directory is passed on as empty: nothing is looked for,
// not even in the working directory.
TEST(RecorderIdentity, NoDirectoryNoImage) {
    TempDir work;
    std::ofstream(work.file("virovu.mem"), std::ios::binary) << image_with_identity("CWD");
    const fs::path saved = fs::current_path();
    fs::current_path(work.path());
    EXPECT_EQ(download_identity(""), "");
    clear_download_comment("");
    fs::current_path(saved);
    EXPECT_EQ(read_all(work.file("virovu.mem")), image_with_identity("CWD"));
}

} // namespace
} // namespace virovu::model

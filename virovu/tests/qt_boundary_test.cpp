// The shell logic and the parallel-port protocol stay free of Qt: the window
// and the dialogs only show what they compute.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(QtBoundary, ShellAndProtocolSourcesIncludeNoQtHeader) {
    namespace fs = std::filesystem;
    for (const char* folder : {"shell", "lpt", "lpt/tests"}) {
        const fs::path dir = fs::path(HOLTER_SOURCE_DIR) / "virovu" / folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                bool qt_include = line.rfind("#include <Q", 0) == 0 ||
                                  line.rfind("#include <qt", 0) == 0 ||
                                  line.find("qt_adapter.h") != std::string::npos;
                EXPECT_FALSE(qt_include) << entry.path() << ": " << line;
            }
        }
    }
}

} // namespace

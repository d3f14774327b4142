// The code pages that only the start used: given back, and the program runs on unchanged.
#include "os/CodePages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Relocated when the program is loaded (pointers in a read-only table) and
// written at run time: both live in pages that must stay as they are.
const char* const kRelocatedNames[] = {"needle", "bobbin", "presser foot"};
int g_written = 7;

// The resident kilobytes of this program's code mappings.
std::size_t residentCodeKib()
{
    std::ifstream maps("/proc/self/smaps");
    std::ifstream self("/proc/self/cmdline");
    std::string line;
    std::string program;
    std::getline(self, program, '\0');
    const std::string name = program.substr(program.rfind('/') + 1);
    bool inCode = false;
    std::size_t kib = 0;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string first;
        std::string second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string offset, device, inode, path;
            fields >> offset >> device >> inode >> path;
            inCode = second == "r-xp" && path.size() >= name.size() &&
                     path.compare(path.size() - name.size(), name.size(), name) == 0;
        } else if (inCode && first == "Rss:") {
            kib += std::stoul(second);
        }
    }
    return kib;
}

bool traced()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            return std::stoi(line.substr(10)) != 0;
        }
    }
    return false;
}

TEST(CodePages, release_dropsResidentCodePages_andTheProgramRunsOnUnchanged)
{
    if (traced()) {
        GTEST_SKIP() << "under a debugger nothing is given back";
    }
    const std::size_t before = residentCodeKib();
    ASSERT_GT(before, 0U);
    g_written = 11;
    const std::size_t released = os::releaseCodePages();
    const std::size_t after = residentCodeKib();
    EXPECT_GT(released, 0U);
    EXPECT_LT(after, before);
    EXPECT_STREQ(kRelocatedNames[0], "needle");
    EXPECT_STREQ(kRelocatedNames[2], "presser foot");
    EXPECT_EQ(g_written, 11);
    // The code comes back at its next use: a second release finds it again.
    EXPECT_EQ(os::releaseCodePages(), released);
}

}  // namespace

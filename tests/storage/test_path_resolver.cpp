// The one path resolver of the file access: what maps below the data directory and what is refused.

#include "StorageFixture.h"

#include "FSAWin32/CFolderListings.h"
#include "FSAWin32/CPathResolver.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storagetest {
namespace {

// Tests the resolver that turns a system path into a path on disk, and the cache of folder
// listings that looks names up without regard to case. The fixture builds a data folder with links
// leading inside and outside, then points the resolver at it. The resolver tests run tables of
// paths through it and compare the result, or the reason in the trace. The listing test drives the
// cache with a clock of its own, held in a global variable, and counts how often a folder is read.
std::string canonical(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

class PathResolver : public CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        // Expected results are put together as this root plus a tail, so the root must be free of
        // links itself to compare equal.
        m_root = canonical(m_folder.path()) + "/data";
        makeFolder(m_root + "/PC_CARD/AppData");
        makeFolder(m_root + "/inside");
        makeFolder(canonical(m_folder.path()) + "/outside");
        // Two names that differ only in case need a file system that tells case apart. They show
        // that an exact match goes first, and which name is taken when there is none.
        writeFile(m_root + "/PC_CARD/AppData/Autorun.xml", "<x/>");
        writeFile(m_root + "/PC_CARD/AppData/autorun.XML", "<y/>");
        writeFile(canonical(m_folder.path()) + "/outside/secret.txt", "secret");
        ASSERT_EQ(::symlink("inside", (m_root + "/link_in").c_str()), 0);
        ASSERT_EQ(::symlink("../outside", (m_root + "/link_out").c_str()), 0);
        ASSERT_EQ(::symlink("/etc/passwd", (m_root + "/passwd").c_str()), 0);
        // The target does not exist, yet its ".." parts climb from the data folder to its sibling
        // "outside". A file created through this link would land there, so the link must be
        // refused although there is nothing to open.
        ASSERT_EQ(::symlink("missing/../../outside/new.txt", (m_root + "/dangling").c_str()), 0);
        m_resolver = FSAWin32::CPathResolver(m_root);
    }

    std::string m_root;
    FSAWin32::CPathResolver m_resolver;
};

TEST_F(PathResolver, systemPaths_mapBelowTheDataDirectory)
{
    // Parts that do not exist are kept as written, so a path for a new file can be resolved.
    // ".\inside\..\PC_CARD\\new.txt" loses the dot, "inside" cancels against "..", and the doubled
    // separator counts once, leaving /PC_CARD/new.txt. A link that stays inside keeps its own name
    // in the result.
    const std::pair<const char*, std::string> cases[] = {
        {"", ""},
        {"PC_CARD\\AppData\\Autorun.xml", "/PC_CARD/AppData/Autorun.xml"},
        {"PC_CARD/AppData/autorun.XML", "/PC_CARD/AppData/autorun.XML"},
        // A miss is looked up again without regard to case; of several
        // matches the first in byte order wins.
        {"pc_card\\appdata\\AUTORUN.xml", "/PC_CARD/AppData/Autorun.xml"},
        {"V:\\PC_CARD\\x.xml", "/PC_CARD/x.xml"},
        {"v:PC_CARD", "/PC_CARD"},
        {"V:", ""},
        {"V:\\", ""},
        {".\\inside\\..\\PC_CARD\\\\new.txt", "/PC_CARD/new.txt"},
        {"missing\\folder\\file.txt", "/missing/folder/file.txt"},
        {"link_in\\file.txt", "/link_in/file.txt"},
    };
    for (const auto& [path, expected] : cases) {
        std::string resolved;
        EXPECT_TRUE(m_resolver.resolve(path, resolved)) << path;
        EXPECT_EQ(resolved, m_root + expected) << path;
    }
    // A name that is not found is no error: none of these paths may write to the trace.
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(PathResolver, pathsLeavingTheDataDirectory_areRefusedWithAnError)
{
    // What counts is the depth reached on the way: "inside\..\..\outside" goes to 1, back to 0 and
    // then above the root. The last case gives its length, 3, because a string built from the bare
    // literal would stop at the zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {"C:\\Windows\\win.ini", "names a drive other than V:"},
        {"c:relative", "names a drive other than V:"},
        {"/etc/passwd", "is absolute"},
        {"\\etc\\passwd", "is absolute"},
        {"..\\outside\\secret.txt", "leaves the data directory"},
        {"inside\\..\\..\\outside", "leaves the data directory"},
        {"V:\\..\\x", "leaves the data directory"},
        {"link_out\\secret.txt", "follows a link out of the data directory"},
        {"passwd", "follows a link out of the data directory"},
        {"dangling", "follows a link out of the data directory"},
        {std::string("a\0b", 3), "contains a zero byte"},
    };
    for (const auto& [path, reason] : cases) {
        // A refused path must leave the output argument untouched, so it starts with a value no
        // resolve would produce.
        std::string resolved = "unchanged";
        EXPECT_FALSE(m_resolver.resolve(path, resolved)) << path;
        EXPECT_EQ(resolved, "unchanged") << path;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("FSAWin32/Error"), std::string::npos) << path;
        EXPECT_NE(trace.find(reason), std::string::npos) << path << "\n" << trace;
    }
}

// The time the listings below take for now.
timespec g_now{};

// Handed to the listings as their clock. It looks at g_now when called, so a test moves time by
// assigning to that variable.
timespec testNow()
{
    return g_now;
}

TEST_F(PathResolver, folderListings_areReadAgainExactlyWhenTheFolderChanged)
{
    const std::string folder = m_root + "/listed";
    makeFolder(folder);
    writeFile(folder + "/Design.EXP", "x");
    // An hour on, every change of the folder lies clearly before the readings.
    g_now = FSAWin32::CFolderListings::realTime();
    g_now.tv_sec += 3600;
    FSAWin32::CFolderListings listings(&testNow);
    // Before each step the folder's times are set far back, each time to
    // other ones, and it is read: a change then gives it times of its own.
    std::time_t settled = 1'000'000;
    // The first call sets the folder's time to 1000000 seconds, the next to 1000001, and so on, so
    // the lookup here takes in the folder's present state. A failed ASSERT leaves only the lambda,
    // not the test.
    const auto settle = [&] {
        const timespec times[2] = {{settled, 0}, {settled, 0}};
        ++settled;
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
        EXPECT_EQ(listings.match(folder, "design.exp"), "Design.EXP");
    };
    struct SStep {
        const char* name;
        std::function<void()> change;
        const char* lookedUp;
        const char* found;
        bool readAgain;
    };
    // The order matters: the rename works on the file added one step earlier, and the removal on
    // the name the rename gave it. The rename changes nothing but case, which an outdated listing
    // would answer with the old spelling.
    const std::vector<SStep> steps = {
        {"an unchanged folder is not read again", {}, "DESIGN.exp", "Design.EXP", false},
        {"nor for a name it does not hold", {}, "other.txt", "", false},
        {"a file added", [&] { writeFile(folder + "/OTHER.txt", "y"); }, "other.txt", "OTHER.txt", true},
        {"a file renamed",
         [&] { ASSERT_EQ(std::rename((folder + "/OTHER.txt").c_str(), (folder + "/Other.TXT").c_str()), 0); },
         "other.txt", "Other.TXT", true},
        {"a file removed", [&] { ASSERT_EQ(std::remove((folder + "/Other.TXT").c_str()), 0); }, "other.txt", "", true},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        settle();
        // Taken after settle, so that the reading done there is not counted for the step.
        const std::size_t before = listings.getReadCount();
        // Steps without a change hold an empty function, and calling that would throw.
        if (step.change) {
            step.change();
        }
        EXPECT_EQ(listings.match(folder, step.lookedUp), step.found);
        EXPECT_EQ(listings.getReadCount() - before, step.readAgain ? 1U : 0U);
    }
    EXPECT_EQ(listings.match(folder + "/missing", "x"), "");

    // At the time of the folder's last change, each miss reads it again: a
    // change in the same step of its times could not be told.
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The clock now stands exactly at the folder's change time, and two lookups of an unchanged
    // folder cost two readings. With the clock an hour ahead, the second cost none.
    g_now = info.st_ctim;
    FSAWin32::CFolderListings fresh(&testNow);
    EXPECT_EQ(fresh.match(folder, "DESIGN.EXP"), "Design.EXP");
    EXPECT_EQ(fresh.match(folder, "DESIGN.EXP"), "Design.EXP");
    EXPECT_EQ(fresh.getReadCount(), 2U);
    EXPECT_EQ(takeTrace(), "");
}

}  // namespace
}  // namespace storagetest

// The one path resolver of the file access: what maps below the data directory and what is refused.

#include "StorageFixture.h"

#include "FSAWin32/CPathResolver.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

namespace storagetest {
namespace {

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
        m_root = canonical(m_folder.path()) + "/data";
        makeFolder(m_root + "/PC_CARD/AppData");
        makeFolder(m_root + "/inside");
        makeFolder(canonical(m_folder.path()) + "/outside");
        writeFile(m_root + "/PC_CARD/AppData/Autorun.xml", "<x/>");
        writeFile(m_root + "/PC_CARD/AppData/autorun.XML", "<y/>");
        writeFile(canonical(m_folder.path()) + "/outside/secret.txt", "secret");
        ASSERT_EQ(::symlink("inside", (m_root + "/link_in").c_str()), 0);
        ASSERT_EQ(::symlink("../outside", (m_root + "/link_out").c_str()), 0);
        ASSERT_EQ(::symlink("/etc/passwd", (m_root + "/passwd").c_str()), 0);
        ASSERT_EQ(::symlink("missing/../../outside/new.txt", (m_root + "/dangling").c_str()), 0);
        m_resolver = FSAWin32::CPathResolver(m_root);
    }

    std::string m_root;
    FSAWin32::CPathResolver m_resolver;
};

TEST_F(PathResolver, systemPaths_mapBelowTheDataDirectory)
{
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
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(PathResolver, pathsLeavingTheDataDirectory_areRefusedWithAnError)
{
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
        std::string resolved = "unchanged";
        EXPECT_FALSE(m_resolver.resolve(path, resolved)) << path;
        EXPECT_EQ(resolved, "unchanged") << path;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("FSAWin32/Error"), std::string::npos) << path;
        EXPECT_NE(trace.find(reason), std::string::npos) << path << "\n" << trace;
    }
}

}  // namespace
}  // namespace storagetest

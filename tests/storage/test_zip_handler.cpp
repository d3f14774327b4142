// The ZIP file handler: one cached container per archive name, proxies under one lock.

#include "StorageFixture.h"

#include "PLA/CZIPFileHandler.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// realpath mallocs its result when given no buffer, hence free as the deleter; a path that does
// not resolve comes back unchanged.
std::string canonical(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string readWhole(FSAI::IReader& reader)
{
    std::string content;
    char buffer[512];
    while (reader.isGood()) {
        const std::int32_t got = reader.read(buffer, sizeof buffer);
        // A count of 0 or less ends the loop even while the reader still says it is good; a
        // negative one cast to size_t would become a huge length.
        if (got <= 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

// "archive|member" as the file objects address members.
std::string readMember(const std::string& path)
{
    // "t.zip|sub/c.xml" splits at index 5 into "t.zip" and "sub/c.xml". The bar is required:
    // without it npos + 1 wraps to 0 and the whole path would serve as both.
    const std::size_t bar = path.find('|');
    MMU::CRcPtr<SERI::IFileContainer> container = PLA::CZIPFileHandler::openContainer(path.substr(0, bar));
    if (container.isNull()) {
        return "<no container>";
    }
    MMU::CRcPtr<FSAI::IReader> reader = container->openMember(path.substr(bar + 1));
    return reader.isNull() ? "<no member>" : readWhole(*reader);
}

class ZipHandler : public CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        const std::string data = canonical(m_folder.path()) + "/bin/AppData";
        makeFolder(data + "/sub");
        writeFile(data + "/a.xml", "<a>deflated</a><a>deflated</a><a>deflated</a>\n");
        writeFile(data + "/B.XML", "<b>stored</b>\n");
        writeFile(data + "/sub/c.xml", "<c>in a folder</c>\n");
        ASSERT_TRUE(runZip(data, {"t.zip", "a.xml", "sub/c.xml"}));
        ASSERT_TRUE(runZip(data, {"-0", "t.zip", "B.XML"}));
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(canonical(m_folder.path()) + "/bin/SimulatorVelmoraQ71"));
        m_handler = std::make_unique<PLA::CZIPFileHandler>();
    }

    void TearDown() override
    {
        // Reverse of SetUp: the handler goes while the factory still exists. If the test has
        // already reset it, this does nothing.
        m_handler.reset();
        FSAI::IAbstractFactory::destroyInstance();
        CStorageTest::TearDown();
    }

    std::unique_ptr<PLA::CZIPFileHandler> m_handler;
};

TEST_F(ZipHandler, membersOfAnArchiveFile_readBackTheirExactBytes)
{
    // Member names match without regard to case, but a backslash is not taken for the slash in
    // sub/c.xml.
    EXPECT_EQ(readMember("t.zip|A.XML"), "<a>deflated</a><a>deflated</a><a>deflated</a>\n");
    EXPECT_EQ(readMember("t.zip|b.xml"), "<b>stored</b>\n");
    EXPECT_EQ(readMember("t.zip|sub/c.xml"), "<c>in a folder</c>\n");
    EXPECT_EQ(readMember("t.zip|sub\\c.xml"), "<no member>");
    EXPECT_EQ(readMember("T.ZIP|b.xml"), "<b>stored</b>\n");
}

TEST_F(ZipHandler, anArchive_isReadOncePerRunUntilReleased)
{
    MMU::CRcPtr<SERI::IFileContainer> first = PLA::CZIPFileHandler::openContainer("t.zip");
    MMU::CRcPtr<SERI::IFileContainer> second = PLA::CZIPFileHandler::openContainer("t.zip");
    // Opening reads nothing; the size query below is the first use and brings the count to 1,
    // which the second proxy then shares.
    EXPECT_EQ(m_handler->getDirectoryReads("t.zip"), 0U);
    EXPECT_EQ(first->getMemberSize("b.xml"), 14U);
    EXPECT_FALSE(second->openMember("a.xml").isNull());
    EXPECT_EQ(m_handler->getContainerCount(), 1U);
    EXPECT_EQ(m_handler->getDirectoryReads("t.zip"), 1U);

    PLA::CZIPFileHandler::releaseContainer("");
    // A proxy from before the release still works: it reads the directory again, and the count
    // goes on from 1 to 2 instead of starting over.
    EXPECT_TRUE(second->isValid());
    EXPECT_EQ(m_handler->getDirectoryReads("t.zip"), 2U);
    PLA::CZIPFileHandler::releaseContainer("t.zip");
    first.reset();
    second.reset();
    EXPECT_EQ(readMember("t.zip|b.xml"), "<b>stored</b>\n");
    EXPECT_EQ(m_handler->getDirectoryReads("t.zip"), 3U);
}

TEST_F(ZipHandler, archiveNamesThatDifferInCase_haveTheirOwnContainers)
{
    // isValid forces the read that opening puts off. Both proxies die with their statements, yet
    // the container count is 2, so the handler itself keeps the containers.
    PLA::CZIPFileHandler::openContainer("t.zip")->isValid();
    PLA::CZIPFileHandler::openContainer("T.ZIP")->isValid();
    EXPECT_EQ(m_handler->getContainerCount(), 2U);
    EXPECT_EQ(m_handler->getDirectoryReads("T.ZIP"), 1U);
}

TEST_F(ZipHandler, theThreadHoldingAMemberReader_goesOnUsingArchives)
{
    MMU::CRcPtr<SERI::IFileContainer> container = PLA::CZIPFileHandler::openContainer("t.zip");
    MMU::CRcPtr<FSAI::IReader> held = container->openMember("a.xml");
    ASSERT_FALSE(held.isNull());
    EXPECT_EQ(readMember("t.zip|sub/c.xml"), "<c>in a folder</c>\n");
    FSAI::CFileEnumeratorRef entries = container->createEnumerator("*.xml");
    ASSERT_TRUE(entries);
    std::vector<std::string> names;
    while (entries->hasNext()) {
        names.push_back(entries->next().name);
    }
    // The expected order ignores case: B.XML was added last, and plain byte order would put it
    // first because 'B' sorts before 'a'.
    EXPECT_EQ(names, (std::vector<std::string>{"a.xml", "B.XML", "sub/c.xml"}));
    EXPECT_EQ(readWhole(*held), "<a>deflated</a><a>deflated</a><a>deflated</a>\n");
}

TEST_F(ZipHandler, aMissingArchive_givesNoMembers)
{
    MMU::CRcPtr<SERI::IFileContainer> container = PLA::CZIPFileHandler::openContainer("missing.zip");
    // A missing archive still yields a container; the failure shows only on use, through isValid,
    // a null reader or an empty enumerator.
    ASSERT_FALSE(container.isNull());
    EXPECT_FALSE(container->isValid());
    EXPECT_TRUE(container->openMember("a.xml").isNull());
    EXPECT_FALSE(container->createEnumerator("*"));
    EXPECT_EQ(readMember("..\\t.zip|a.xml"), "<no member>");
}

TEST_F(ZipHandler, withoutAHandler_noContainerIsOpened)
{
    // Both static calls must cope with no handler: opening gives null and releasing simply
    // returns.
    m_handler.reset();
    EXPECT_TRUE(PLA::CZIPFileHandler::openContainer("t.zip").isNull());
    PLA::CZIPFileHandler::releaseContainer("");
}

}  // namespace
}  // namespace storagetest

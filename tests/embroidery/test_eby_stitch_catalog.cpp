// The stitch catalog on the folder devices of a data directory of the test's own: a design file found by path,
// folders by their exact names, the file name in any case, the failure codes of each step, and a load whose
// client goes away while it runs.
#include "support/CTempFolder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"

#include "EBYI/CCmdEBYLoadDesign.h"
#include "EBYI/CEBYStitchCatalog.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/IEBYStitchCatalog.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CMsgRef.h"
#include "PCC/CCatalogEntry.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "TCSI/ModuleChannels.h"
#include "os/AddressPoisoning.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// The outcomes a client heard, as "loaded" or "failed <code>", and the entries handed to it, as "reader <name>".
class CClient : public EBYI::IEBYStitchCatalog {
public:
    // A missing entry or reader is written into the text instead of being dereferenced, so the
    // comparison in the test shows which one was absent.
    void onDesignReader(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogEntryRef& entry) override
    {
        add("reader " + (entry.isNull() ? std::string("no entry") : entry->getNodeName()) +
            (reader.isNull() ? " no reader" : ""));
    }
    void onDesignLoaded() override { add("loaded"); }
    // The code is kept in the text, because the tests tell by it which step of the search failed.
    void onDesignLoadFailed(std::int32_t code) override { add("failed " + std::to_string(code)); }
    // Hands over the outcomes heard since the last call and leaves the list empty, so a second
    // call for the same load finds nothing unless the client was called again.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_outcomes);
    }

private:
    // Takes the lock that take() holds as well, since outcomes are added by the load's callbacks
    // and read by the test.
    void add(const std::string& outcome)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_outcomes.push_back(outcome);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_outcomes;
};

// The embroidery screens: the names of the entries they were given, each with its reader.
class CScreens : public EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataReceiver {
public:
    // A null reader adds " no reader" to the name. An expected plain "Design.EXP" thus also proves
    // that the reader came along.
    void onMsgEBYLoadStitchData(const EBYI::CMsgEBYLoadStitchData& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_loaded.push_back(message.getEntry()->getNodeName() + (message.getReader().isNull() ? " no reader" : ""));
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_loaded);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_loaded;
};

using Texts = std::vector<std::string>;

// Builds the storage devices on a temporary data directory and lets a catalog load designs from
// it. The outcome is heard by m_client, the published entry by the screens on a thread of their
// own.
class EbyStitchCatalog : public testsupport::MessageThreadsFixture {
protected:
    // The steps build on each other: the file factory names the data directory, the folders and
    // designs are written there, and the standard devices are created once the device manager is
    // in place.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        std::error_code ignored;
        // Remembered so that TearDown can return to it before the temporary folder, a member of
        // the fixture, is removed.
        m_startDirectory = std::filesystem::current_path(ignored);
        m_root = std::filesystem::canonical(m_folder.path());
        std::filesystem::create_directories(m_root / "bin/AppData");
        // The pointer is still used for the directory name here, then the instance is handed over
        // and later ended by destroyInstance.
        auto* files = new FSAWin32::CFileAccessFactory((m_root / "bin/SimulatorVelmoraQ71").string());
        m_dataDirectory = files->getDataDirectory();
        FSAI::IAbstractFactory::setInstance(files);
        for (const char* folder : {"PC_CARD/Backup", "EBY_PC_CARD/Sub/Deeper", "SEW_PC_CARD"}) {
            std::filesystem::create_directories(std::filesystem::path(m_dataDirectory) / folder);
        }
        for (const char* file :
             {"EBY_PC_CARD/Design.EXP", "EBY_PC_CARD/Other.pes", "EBY_PC_CARD/Sub/Deeper/Rose.dst"}) {
            testsupport::writeFile((std::filesystem::path(m_dataDirectory) / file).string(), "stitches");
        }
        TCSI::Channel::SDDWin32.setCurrentLevel(TCSI::kError);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        SDDWin32::CWin32FsDevice::createStandardDevices();
        settle();
        m_screensThread = makeOwnerThread("UIM", 20);
        m_screens = makeOn<CScreens>(m_screensThread);
    }

    // Undoes SetUp backwards: the screens, the devices, the manager, then the file factory. The
    // settle lets the messages of the devices' removal be handled while the manager still exists.
    void TearDown() override
    {
        destroyOn(m_screensThread, m_screens);
        SDDWin32::CWin32FsDevice::destroyStandardDevices();
        settle();
        SDDI::IDeviceMGR::destroyInstance();
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        std::filesystem::current_path(m_startDirectory, ignored);
        MessageThreadsFixture::TearDown();
    }

    // Starts the load and waits for its outcome; false when it did not start.
    bool load(const std::string& path)
    {
        // True means only that the load was started. Whether the design was found is told later
        // through m_client, so a caller checks both.
        const bool started = m_catalog->loadDesign(path, &m_client);
        settle();
        return started;
    }

    testsupport::CTempFolder m_folder;
    std::filesystem::path m_startDirectory;
    std::filesystem::path m_root;
    std::string m_dataDirectory;
    OMThread* m_screensThread{nullptr};
    std::unique_ptr<CScreens> m_screens;
    // Shared, because a running load holds its catalog too and may keep it beyond the fixture's
    // own pointer.
    std::shared_ptr<EBYI::CEBYStitchCatalog> m_catalog = EBYI::CEBYStitchCatalog::make();
    CClient m_client;
};

// The request says DESIGN.exp and the file is stored as Design.EXP; the entry carries the stored
// name.
TEST_F(EbyStitchCatalog, aFileInTheRootIsFoundInAnyCase_andTheScreensGetItsEntryAndReader)
{
    ASSERT_TRUE(load("EBY_PC_CARD/DESIGN.exp"));
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
    EXPECT_EQ(m_screens->take(), Texts{"Design.EXP"});
    EXPECT_FALSE(m_catalog->isBusy());
}

// The code tells how far the search came: 0 when the device is not found, 2 when a folder on the
// way is not, 3 when the file is not. "sub" for "Sub" gives 2 and "eby_pc_card" gives 0, as only
// the file name is matched in any case. Design.EXP in the place of a folder gives 2 too.
TEST_F(EbyStitchCatalog, eachLoadEndsWithItsOutcome)
{
    struct SCase {
        const char* path;
        const char* outcome;
        Texts loaded;
    };
    const SCase cases[] = {
        {"EBY_PC_CARD/Sub/Deeper/rose.DST", "loaded", {"Rose.dst"}},
        {"EBY_PC_CARD/sub/Deeper/Rose.dst", "failed 2", {}},
        {"EBY_PC_CARD/Sub/Missing/Rose.dst", "failed 2", {}},
        {"EBY_PC_CARD/Design.EXP/Rose.dst", "failed 2", {}},
        {"EBY_PC_CARD/Sub/Rose.dst", "failed 3", {}},
        {"EBY_PC_CARD/Missing.exp", "failed 3", {}},
        // The device's filter hides what is no design.
        {"EBY_PC_CARD/notes.txt", "failed 3", {}},
        {"NO_SUCH_CARD/Design.EXP", "failed 0", {}},
        {"eby_pc_card/Design.EXP", "failed 0", {}},
        {"EBY_PC_CARD/Other.pes", "loaded", {"Other.pes"}},
    };
    // One catalog serves every load in turn.
    for (const SCase& c : cases) {
        // The load starts even for a path that leads nowhere; the failure arrives as an outcome.
        // After it the catalog must be free, or the next case would be refused.
        ASSERT_TRUE(load(c.path)) << c.path;
        EXPECT_EQ(m_client.take(), Texts{c.outcome}) << c.path;
        EXPECT_EQ(m_screens->take(), c.loaded) << c.path;
        EXPECT_FALSE(m_catalog->isBusy()) << c.path;
    }
}

// The third argument of false turns publishing off: the entry and reader go to the client, ahead
// of "loaded". A failed load hands over no entry, only its code.
TEST_F(EbyStitchCatalog, withoutPublishing_theClientGetsTheEntryAndReaderBeforeTheOutcome_andTheScreensNothing)
{
    struct SCase {
        const char* path;
        Texts heard;
    };
    const SCase cases[] = {
        {"EBY_PC_CARD/Sub/Deeper/rose.DST", {"reader Rose.dst", "loaded"}},
        {"EBY_PC_CARD/Missing.exp", {"failed 3"}},
        {"NO_SUCH_CARD/Design.EXP", {"failed 0"}},
        {"EBY_PC_CARD/design.exp", {"reader Design.EXP", "loaded"}},
    };
    for (const SCase& c : cases) {
        ASSERT_TRUE(m_catalog->loadDesign(c.path, &m_client, false)) << c.path;
        settle();
        EXPECT_EQ(m_client.take(), c.heard) << c.path;
        EXPECT_TRUE(m_screens->take().empty()) << c.path;
        EXPECT_FALSE(m_catalog->isBusy()) << c.path;
    }
    // The next load that publishes goes to the screens again.
    ASSERT_TRUE(load("EBY_PC_CARD/Design.EXP"));
    // No "reader" line this time: a publishing load tells its client the outcome alone, so the
    // earlier false did not stick to the catalog.
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
    EXPECT_EQ(m_screens->take(), Texts{"Design.EXP"});
}

TEST_F(EbyStitchCatalog, emptyFolderNamesAreSkipped_howeverManySlashesThePathHas)
{
    // So many empty names that a nested call for each of them could use up the stack.
    const std::string slashes(100000, '/');
    struct SCase {
        std::string path;
        const char* outcome;
        Texts loaded;
    };
    const SCase cases[] = {
        {"EBY_PC_CARD/Sub//Deeper/Rose.dst", "loaded", {"Rose.dst"}},
        {"EBY_PC_CARD" + slashes + "Design.EXP", "loaded", {"Design.EXP"}},
        {"EBY_PC_CARD/Sub" + slashes + "Deeper" + slashes + "Rose.dst", "loaded", {"Rose.dst"}},
        {"EBY_PC_CARD/Sub" + slashes + "Missing/Rose.dst", "failed 2", {}},
    };
    for (const SCase& c : cases) {
        // Failures print the length, as the path itself can run to some 200000 characters.
        ASSERT_TRUE(load(c.path)) << c.path.size();
        EXPECT_EQ(m_client.take(), Texts{c.outcome}) << c.path.size();
        EXPECT_EQ(m_screens->take(), c.loaded) << c.path.size();
    }
}

// A refused path is told by the return value alone: the client hears nothing, and the next load
// starts as usual.
TEST_F(EbyStitchCatalog, aPathWithoutSlashIsRefused_andLeavesTheCatalogFree)
{
    EXPECT_FALSE(load("EBY_PC_CARD"));
    EXPECT_FALSE(load(""));
    EXPECT_TRUE(m_client.take().empty());
    ASSERT_TRUE(load("EBY_PC_CARD/Design.EXP"));
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
}

TEST_F(EbyStitchCatalog, aLoadWhileOneRunsIsRefused)
{
    // The storage-device thread waits, so the first load stays under way.
    OMOSEventFlag& go = makeFlag();
    // Posted ahead of the load, so the device thread is already held when the load's work reaches
    // it.
    postTo(SDDI::IDeviceMGR::getInstance()->getThread(), [&go] { go.wait(); });
    EXPECT_TRUE(m_catalog->loadDesign("EBY_PC_CARD/Design.EXP", &m_client));
    EXPECT_TRUE(m_catalog->isBusy());
    // The second load is turned away, not queued: after the signal there is one "loaded", and the
    // screens get Design.EXP but never Other.pes.
    EXPECT_FALSE(m_catalog->loadDesign("EBY_PC_CARD/Other.pes", &m_client));
    // The signal has to come before settle, as the device thread is blocked until then.
    go.signal();
    settle();
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
    EXPECT_EQ(m_screens->take(), Texts{"Design.EXP"});
}

// Both stored names match the request, and the order in which a directory lists them is not fixed.
// So either may be opened, but exactly one.
TEST_F(EbyStitchCatalog, namesDifferingOnlyInCase_onlyTheFirstIsOpened)
{
    testsupport::writeFile((std::filesystem::path(m_dataDirectory) / "EBY_PC_CARD/DESIGN.exp").string(), "other");
    ASSERT_TRUE(load("EBY_PC_CARD/design.exp"));
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
    // Kept in a variable, because take() empties the list and the checks below read it several
    // times.
    const Texts loaded = m_screens->take();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_TRUE(loaded[0] == "Design.EXP" || loaded[0] == "DESIGN.exp") << loaded[0];
}

TEST_F(EbyStitchCatalog, aCancelledLoad_neverCallsItsClient_publishesNothing_andLetsGoOfTheCatalog)
{
    // The storage-device thread waits, so the load is under way when the client cancels it.
    OMOSEventFlag& go = makeFlag();
    postTo(SDDI::IDeviceMGR::getInstance()->getThread(), [&go] { go.wait(); });
    // Watches the catalog without owning it, so the test can see when the last owner lets go.
    std::weak_ptr<EBYI::CEBYStitchCatalog> watched = m_catalog;
    ASSERT_TRUE(m_catalog->loadDesign("EBY_PC_CARD/Design.EXP", &m_client));
    m_catalog->cancel();
    // The fixture's pointer is gone from here on, so the catalog lives only as long as the load
    // holds it: still there before the signal, gone once the load has run out.
    m_catalog.reset();
    EXPECT_FALSE(watched.expired()) << "the running load holds its catalog";
    go.signal();
    settle();
    EXPECT_TRUE(m_client.take().empty());
    EXPECT_TRUE(m_screens->take().empty());
    EXPECT_TRUE(watched.expired());
}

// Cancelling with no load under way leaves no mark that would silence the next one.
TEST_F(EbyStitchCatalog, aCancelledCatalogLoadsAgain)
{
    m_catalog->cancel();
    ASSERT_TRUE(load("EBY_PC_CARD/Design.EXP"));
    EXPECT_EQ(m_client.take(), Texts{"loaded"});
    EXPECT_EQ(m_screens->take(), Texts{"Design.EXP"});
}

TEST_F(EbyStitchCatalog, aLoadDesignCommandDestroyedWhileItsLoadRuns_isNeverCalledBack)
{
    // The command lives in bytes of the test's own: once destroyed they are scribbled over as a reused block
    // would be, and poisoned for AddressSanitizer, so any later call into the command or its parts fails.
    struct alignas(EBYI::CCmdEBYLoadDesign) SBytes {
        std::byte bytes[sizeof(EBYI::CCmdEBYLoadDesign)];
    };
    // Owns the bytes only. The command built in them is not destroyed with them, so its destructor
    // is called by hand below.
    const auto memory = std::make_unique<SBytes>();
    auto* command = ::new (memory->bytes) EBYI::CCmdEBYLoadDesign();
    const std::string text =
        "<CCmdEBYLoadDesign ID=\"0\" VERSION=\"0\"><Path>\"EBY_PC_CARD/Design.EXP\"</Path>"
        "</CCmdEBYLoadDesign>";
    // Gives the command its path the way a script does, by reading it from XML.
    ASSERT_EQ(streamroundtrip::readXml(text, *command), SERI::kStateGood);

    OMOSEventFlag& go = makeFlag();
    postTo(SDDI::IDeviceMGR::getInstance()->getThread(), [&go] { go.wait(); });
    // Starts the load, which cannot finish while the device thread waits for the flag.
    command->doExecute();
    // The command is destroyed, overwritten and poisoned before the signal, so the load completes
    // only when nothing of it is left to call.
    command->~CCmdEBYLoadDesign();
    std::memset(memory->bytes, 0xA5, sizeof(memory->bytes));
    os::poisonMemory(memory->bytes, sizeof(memory->bytes));
    go.signal();
    settle();
    // The poison is lifted before the block is freed at the end of the test, since the allocator
    // may use these bytes again.
    os::unpoisonMemory(memory->bytes, sizeof(memory->bytes));
    // The load that lost its command gives nothing to the screens either, as with a cancelled one.
    EXPECT_TRUE(m_screens->take().empty());
}

}  // namespace

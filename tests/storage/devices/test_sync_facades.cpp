// The blocking facades over the storage devices: a device's catalog by name, counting and deleting entries, the
// texts of a missing manager and device, and waits that end at the deadline.
#include "CDeviceTestDoubles.h"
#include "PersistenceFixture.h"

#include "SDD/CDeviceMGR.h"
#include "SDDI/CAnswerSlot.h"
#include "SDDI/CSynchronizedGetDevice.h"
#include "SDDI/CSynchronizedGetDeviceCatalog.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CRwParamSet.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace devicetest {
namespace {

// Fixture for facades that block until a device answers. It runs the framework on a manual clock
// with a manager and the standard devices, so a test decides when messages are handled and when
// time passes.
class SyncFacades : public persistencetest::CDataDirectoryTest {
protected:
    void SetUp() override
    {
        CDataDirectoryTest::SetUp();
        for (const char* folder : {"PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD"}) {
            storagetest::makeFolder(dataFile(folder));
        }
        // Two files in the root, two in Sub and one in Deeper: the counts 2, 2 and 5 in the tests
        // come from this tree.
        for (const char* file :
             {"PC_CARD/a.txt", "PC_CARD/b.txt", "PC_CARD/Sub/c.txt", "PC_CARD/Sub/d.txt", "PC_CARD/Sub/Deeper/e.txt"}) {
            storagetest::makeFolder(std::filesystem::path(dataFile(file)).parent_path().string());
            writeDataFile(file, file);
        }
        // The order matters: the clock is switched before the framework starts, and the manager
        // exists before the devices that are to be found through it. Settling handles their
        // messages, and taking the trace lets tests expect an empty one.
        OMClock::useManual();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        SDDWin32::CWin32FsDevice::createStandardDevices();
        settle();
        takeTrace();
    }

    void TearDown() override
    {
        // Takes things down in the reverse order, with the devices going while the manager is
        // still there. The test without a manager has already made these first calls itself, so
        // they must also work a second time.
        SDDWin32::CWin32FsDevice::destroyStandardDevices();
        settle();
        SDDI::IDeviceMGR::destroyInstance();
        OXF::end();
        OMClock::useReal();
        CDataDirectoryTest::TearDown();
    }

    static void settle() { EXPECT_TRUE(OMClock::runUntilIdle()); }

    // Gives null for a missing name and for an entry, since the cast is valid only for a folder.
    // The parent must not be null.
    static PCC::CCatalogFolderRef folderOf(const PCC::CCatalogFolderRef& parent, const std::string& name)
    {
        const PCC::CCatalogNodeRef node = parent->findChild(name);
        return PCC::CCatalogFolderRef(node.isNull() || node->isEntry() ? nullptr
                                                                       : static_cast<PCC::CCatalogFolder*>(node.get()));
    }
};

TEST_F(SyncFacades, catalogByName_countsEntriesOfAFolderOrItsWholeTree)
{
    SDDI::CSynchronousStorageDeviceCatalog card("PC_CARD");
    ASSERT_NE(card.getDevice(), nullptr);
    ASSERT_FALSE(card.getCatalog().isNull());
    EXPECT_EQ(card.countEntries(card.getCatalog(), false), 2);
    EXPECT_EQ(card.countEntries(card.getCatalog(), true), 5);
    EXPECT_EQ(card.countEntries(folderOf(card.getCatalog(), "Sub"), false), 2);
    // A null folder counts as empty and is no error, as the empty trace below confirms.
    EXPECT_EQ(card.countEntries({}, true), 0);
    EXPECT_EQ(takeTrace(), "");

    SDDI::CSynchronousStorageDeviceCatalog embroidery("EBY_PC_CARD");
    EXPECT_FALSE(embroidery.getCatalog().isNull());
}

TEST_F(SyncFacades, deleteEntries_leavesSubFoldersAlone_unlessRecursive)
{
    SDDI::CSynchronousStorageDeviceCatalog card("PC_CARD");
    ASSERT_FALSE(card.getCatalog().isNull());
    card.deleteEntries(card.getCatalog(), false);
    EXPECT_FALSE(dataFileExists("PC_CARD/a.txt"));
    EXPECT_FALSE(dataFileExists("PC_CARD/b.txt"));
    EXPECT_TRUE(dataFileExists("PC_CARD/Sub/c.txt"));
    EXPECT_TRUE(dataFileExists("PC_CARD/Sub/Deeper/e.txt"));

    // The same catalog object is used again after the first deletion. The recursive call goes down
    // to Deeper, two levels below the root, but removes entries and leaves the folders.
    card.deleteEntries(card.getCatalog(), true);
    EXPECT_FALSE(dataFileExists("PC_CARD/Sub/c.txt"));
    EXPECT_FALSE(dataFileExists("PC_CARD/Sub/Deeper/e.txt"));
    EXPECT_TRUE(dataFileExists("PC_CARD/Sub/Deeper")) << "folders stay";
}

TEST_F(SyncFacades, entries_areCreatedWrittenReadFoundAndDeleted)
{
    SDDI::CSynchronousStorageDeviceCatalog card("SEW_PC_CARD");
    ASSERT_FALSE(card.getCatalog().isNull());
    const PCC::CCatalogEntryRef entry = card.createEntry(card.getCatalog(), "Pattern.usd", {});
    ASSERT_FALSE(entry.isNull());
    const SDDI::CDeviceCatalogWriterRef writer = card.openWriter(entry);
    ASSERT_FALSE(writer.isNull());
    persistencetest::CConfigObject written;
    written.label = "stitches";
    EXPECT_TRUE(writer->write(written));
    const SDDI::CDeviceCatalogReaderRef reader = card.openReader(entry);
    ASSERT_FALSE(reader.isNull());
    persistencetest::CConfigObject read;
    EXPECT_TRUE(reader->read(read));
    EXPECT_EQ(read.label, "stitches");
    // A null entry gives a null reader, and below a missing parameter finds nothing and a null
    // node is not deleted. Callers can pass on a failed result without checking it first.
    EXPECT_TRUE(card.openReader({}).isNull());

    const PCC::CCatalogEntryRef found = card.findEntryByProperty(card.getCatalog(), stringParameter(76, "Pattern.usd"));
    ASSERT_FALSE(found.isNull());
    EXPECT_TRUE(card.findEntryByProperty(card.getCatalog(), {}).isNull());
    EXPECT_TRUE(card.deleteNode(found));
    EXPECT_FALSE(dataFileExists("SEW_PC_CARD/Pattern.usd"));
    EXPECT_FALSE(card.deleteNode({}));
}

TEST_F(SyncFacades, findFolder_startsWithTheStartFolder_andNeedsAParameterWithAValue)
{
    SDDI::CSynchronousStorageDeviceCatalog card("PC_CARD");
    ASSERT_FALSE(card.getCatalog().isNull());
    const PCC::CCatalogFolderRef deeper = card.findFolder(card.getCatalog(), stringParameter(76, "Deeper"));
    ASSERT_FALSE(deeper.isNull());
    EXPECT_EQ(deeper->getNodeName(), "Deeper");
    // The start folder is compared as well and comes back as the same object, not as a copy. A
    // search for a folder of that name further down would therefore stop at the start.
    EXPECT_EQ(card.findFolder(card.getCatalog(), stringParameter(76, "\\")).get(), card.getCatalog().get());
    EXPECT_TRUE(card.findFolder(card.getCatalog(), stringParameter(76, "a.txt")).isNull()) << "entries never";
    // Has an identifier but no value, so there is nothing to compare and the search finds no
    // folder.
    const PARI::CParameterRef empty(new PARI::CParameter(76));
    EXPECT_TRUE(card.findFolder(card.getCatalog(), empty).isNull());
}

TEST_F(SyncFacades, unknownName_givesNothingWithoutALine_aMissingFolderSaysNotAvailable)
{
    SDDI::CSynchronousStorageDeviceCatalog unknown("NO_CARD");
    EXPECT_EQ(unknown.getDevice(), nullptr);
    EXPECT_TRUE(unknown.getCatalog().isNull());
    EXPECT_EQ(takeTrace(), "");
    // Device names are compared with case, so this one is unknown although PC_CARD is registered.
    EXPECT_EQ(SDDI::CSynchronizedGetDevice().getDevice("pc_card"), nullptr);
    EXPECT_NE(SDDI::CSynchronizedGetDevice().getDevice("PC_CARD"), nullptr);

    // No folder of this name was made, so the device registers normally but answers openCatalog
    // with an error. The reference has to hold it until it is unregistered, because the manager is
    // given a plain pointer.
    const SDDI::ILogicDeviceProviderRef missing(
        new SDDWin32::CWin32FsDevice("GONE_CARD", std::make_unique<SDD::CFSFileFilter>()));
    SDDI::IDeviceMGR::getInstance()->registerDevice(missing.get());
    settle();
    // Drops the line the device wrote about its missing folder when it was created, so that the
    // text below comes from the facade.
    takeTrace();
    SDDI::CSynchronousStorageDeviceCatalog gone("GONE_CARD");
    EXPECT_TRUE(gone.getCatalog().isNull());
    EXPECT_NE(takeTrace().find("StorageDevice: GONE_CARD not available"), std::string::npos);
    SDDI::IDeviceMGR::getInstance()->unregisterDevice(missing.get());
    settle();
}

TEST_F(SyncFacades, withoutAManager_sayItOnce_andStayEmpty)
{
    // The devices go before the manager, as in TearDown, and settling in between handles their
    // messages while it still exists.
    SDDWin32::CWin32FsDevice::destroyStandardDevices();
    settle();
    SDDI::IDeviceMGR::destroyInstance();
    takeTrace();
    SDDI::CSynchronousStorageDeviceCatalog card("PC_CARD");
    EXPECT_TRUE(card.getCatalog().isNull());
    EXPECT_NE(takeTrace().find("CUIStorageDevice: no SDDI::IDeviceMGR available!"), std::string::npos);
    EXPECT_EQ(SDDI::CSynchronizedGetDevice().getDevice("PC_CARD"), nullptr);
}

// Never answers a catalog request.
class CSilentProvider : public CTestProvider {
public:
    explicit CSilentProvider(CStateRecorder& states) : CTestProvider(states, "Silent") {}
    // Keeps the callback without answering. answerLate uses it after getCatalog has returned, so
    // the callback must outlive the wait.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override { m_pending = cb; }
    // The late answer, after the waiter gave up.
    void answerLate() { m_pending->logicDeviceReceiveFolder(getRoot()); }

private:
    // Null until the first request, and answerLate does not check it, so the request has to come
    // first.
    SDDI::ILogicDeviceClientCB* m_pending{nullptr};
};

TEST_F(SyncFacades, aProviderThatNeverAnswers_endsTheWaitAtTheDeadline_andItsLateAnswerHarmsNothing)
{
    CStateRecorder states;
    const PARI::CCountedRef<CSilentProvider> provider(new CSilentProvider(states));
    // getCatalog blocks its thread until an answer or the deadline, so it runs on a thread of its
    // own while this one moves the clock.
    auto waiting = std::async(std::launch::async,
                              [&provider] { return SDDI::CSynchronizedGetDeviceCatalog().getCatalog(provider.get()); });
    std::uint32_t advanced = 0;
    // Each round waits up to 5 ms of real time and then advances the clock by 500 ms, so 30 s take
    // 60 rounds. The limit of 60000 allows 120, which leaves room for a thread that starts late
    // and still ends the loop if the wait does not.
    while (waiting.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && advanced < 60000) {
        OMClock::advance(500);
        advanced += 500;
    }
    // Checked before get, which would block the test if the wait had not ended.
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_GE(advanced, static_cast<std::uint32_t>(SDDI::kAnswerDeadlineMs));
    EXPECT_TRUE(waiting.get().isNull());
    EXPECT_NE(takeTrace().find("no answer to openCatalog of Silent within 30 s"), std::string::npos);
    provider->answerLate();
}

// Uses a facade from inside an answer of the manager, on the thread of the devices.
class CFacadeOnDeviceThread : public CNotingSubscriber {
public:
    explicit CFacadeOnDeviceThread(CStateRecorder& states) : CNotingSubscriber(states, "subscriber") {}
    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> /*devices*/) override
    {
        // PC_CARD is registered, so null means a refusal here. Waiting on this thread could not
        // end, because the answer would have to be handled by the very thread that waits.
        found = SDDI::CSynchronizedGetDevice().getDevice("PC_CARD");
        answered = true;
    }
    SDDI::ILogicDevice* found{nullptr};
    // Tells a refusal from a callback that was not called, since found is null in both cases.
    bool answered{false};
};

TEST_F(SyncFacades, aFacadeOnTheDeviceThread_isRefusedWithAnErrorLine)
{
    CStateRecorder states;
    CFacadeOnDeviceThread subscriber(states);
    SDDI::IDeviceMGR::getInstance()->registerNotificationCB(&subscriber);
    settle();
    EXPECT_TRUE(subscriber.answered);
    EXPECT_EQ(subscriber.found, nullptr);
    EXPECT_NE(takeTrace().find("refused on the thread SDD"), std::string::npos);
    // The subscriber lives on the stack, so it must be unregistered and the message handled before
    // the test returns.
    SDDI::IDeviceMGR::getInstance()->unregisterNotificationCB(&subscriber);
    settle();
}

}  // namespace
}  // namespace devicetest

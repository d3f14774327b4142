// Published parameter sets on the storage subsystem's real storage handler and EEPROM: imported from the hand-written XML form, stored, and found again after a restart.
#include "ParamMsgFixture.h"

#include "support/CThreadRunner.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CPersistenceMGR.h"
#include "PLA/CSimulatedIicDevice.h"
#include "PLA/CStorageHandler.h"
#include "PLA/CZIPFileHandler.h"
#include "support/CPersistenceStandIn.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace paramstest {
namespace {

namespace fs = std::filesystem;

using PARI::CParameterRef;

// The persistence manager's operations on the storage handler of the running
// test; the manager's slot cannot be emptied, so one instance serves the
// program and follows the handler across restarts.
class CHandlerPersistence : public testsupport::CPersistenceStandIn {
public:
    // The instance is made and registered on the first call and never deleted; later calls return
    // the same one. A static local gives exactly one registration, however many tests call this.
    static CHandlerPersistence& install()
    {
        static CHandlerPersistence* const persistence = [] {
            auto* made = new CHandlerPersistence();
            PLAI::IPersistenceMGR::setInstance(made);
            return made;
        }();
        return *persistence;
    }

    void deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback) override
    {
        handler->deleteObject(className, objectId, callback);
    }
    bool getObjIdsOfClass(const std::string& className, PLAI::IStorageHandler::ObjectIds& ids) override
    {
        return handler->getObjIdsOfClass(className, ids);
    }
    // Unlike the forwarding methods, this one doesn't dereference the handler, so it answers null
    // between two runs.
    PLAI::IStorageHandler* getStorageHandler() override { return handler; }
    bool isPersistentClass(const std::string& className) override { return handler->isPersistentClass(className); }
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        return handler->loadObject(object, className);
    }
    bool loadObject(SERI::IComplexType* object) override { return handler->loadObject(object); }
    void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                      PLAI::IReceiveDataCB* callback) override
    {
        handler->selectObject(className, objectId, factory, callback);
    }
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback) override
    {
        handler->storeObject(object, callback);
    }
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) override
    {
        return handler->storeSharedObject(std::move(object));
    }

    // Set by `start` and emptied by `stop`. The forwarding methods use it unchecked, so they may
    // be called only between the two.
    PLAI::IStorageHandler* handler{nullptr};

private:
    CHandlerPersistence() = default;
};

// One machine: a program folder with its data directory, the EEPROM chip,
// the storage handler on its thread and an owner thread for the published
// set. `start` and `stop` are one run of the program.
class ParamSetStorageTest : public ::testing::Test {
protected:
    // Begins with the import prefix that `start` gives the storage handler; the two have to be
    // changed together.
    static constexpr const char* kCatalog = "SimulatorVelmoraQ71_V38.01.40_1.xml";

    void SetUp() override
    {
        OMClock::useReal();
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        // Installed before the storage and messaging parts are set up, so that their trace lines
        // and assertions are recorded.
        TCSI::setTraceController(&m_trace);
        // The process id keeps test programs running at the same time out of each other's folder;
        // a folder left by an earlier process with the same id is removed next.
        m_root = fs::temp_directory_path() / ("vxk_paramsets_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "bin" / "AppData");
        m_previous = fs::current_path();
        m_store = std::make_unique<os::CSettingsStore>((m_root / "registry").string());
        PLA::CFlashFileArchive::registerArchiveKind();
        FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        m_persistence = &CHandlerPersistence::install();
        // Installing a manager asks for the system manager, which this test does not have.
        m_trace.takeAssertions();
        MSGI::resetMessageDelivery();
        MSGI::startMessageDelivery();
        // The value table belongs to the program, not to the test, so values from earlier tests
        // are released before a set is published.
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    void TearDown() override
    {
        // Also ends a run that a failed ASSERT left open; after a test's own `stop` it does
        // nothing.
        stop();
        MSGI::resetMessageDelivery();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        OXF::end();
        // Leaves the test folder before it is removed.
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
        const auto assertions = m_trace.takeAssertions();
        // The message is built only when the check fails, so `front` isn't called on an empty
        // list.
        EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                        << assertions.front().second;
        // The controller is a member of this fixture, so it must be withdrawn before the fixture
        // is destroyed.
        TCSI::setTraceController(nullptr);
        m_services.reset();
    }

    void writeDataFile(const std::string& name, const std::string& text) const
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next step reads it.
        std::ofstream(m_root / "bin" / "AppData" / name, std::ios::binary) << text;
    }
    bool hasDataFile(const std::string& name) const { return fs::exists(m_root / "bin" / "AppData" / name); }

    // Builds one run from the bottom up: file access, chip, EEPROM device, storage thread and
    // handler, then the owner thread. The folder and `m_store` come from `SetUp` and stay, so a
    // second call finds what the first run left.
    void start()
    {
        auto* files = new FSAWin32::CFileAccessFactory((m_root / "bin" / "SimulatorVelmoraQ71").string());
        FSAI::IAbstractFactory::setInstance(files);
        m_chip = std::make_unique<PLA::CSimulatedIicDevice>((m_root / "bin" / "AppData" / "EEPROM").string(), *m_store,
                                                            "Software\\Velmora\\Vxk\\ParamSets\\EEPROM");
        // The device refers to `*m_chip`, so the chip must outlive it; `stop` destroys them in
        // that order.
        FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice(*m_chip));
        m_storageThread = std::make_unique<OMThread>("PLA", 20, PLA::CPersistenceMGR::kStackSize, 100);
        m_zipFiles = std::make_unique<PLA::CZIPFileHandler>();
        PLA::CStorageHandler::setImportPrefix("SimulatorVelmoraQ71_V38.01.40");
        m_handler = std::make_unique<PLA::CStorageHandler>(m_storageThread.get());
        m_handler->setSyncDeadline(5000);
        ASSERT_TRUE(m_handler->startBehavior());
        m_persistence->handler = m_handler.get();
        m_ownerThread = std::make_unique<OMThread>("OWN", 13, 0, 100);
        m_owner = std::make_unique<testsupport::CThreadRunner>(m_ownerThread.get());
    }

    // Takes the run down in roughly the reverse order of `start`: the set first, on its own
    // thread, then the handler, then the thread the handler was given.
    void stop()
    {
        // `m_owner` is made last in `start` and reset here, which makes it the mark of a running
        // program and lets `stop` be called twice.
        if (m_owner == nullptr) {
            return;
        }
        m_owner->runAndWait([this] { m_published.reset(); });
        m_owner.reset();
        m_ownerThread.reset();
        // Drops the EEPROM values held in memory, so that the next run has to get them from the
        // device or its files.
        PARI::CParameterEEPromArchive::destroyInstance();
        // Emptied before the handler is destroyed, so the lasting persistence instance never keeps
        // a pointer to a dead handler.
        m_persistence->handler = nullptr;
        m_handler.reset();
        m_zipFiles.reset();
        PLA::CZIPFileHandler::releaseContainer("");
        m_storageThread.reset();
        FSAI::IEepromDevice::destroyInstance();
        m_chip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        fs::current_path(m_previous);
    }

    // Makes, loads and publishes the set "TST" on the owner's thread.
    bool publish()
    {
        bool loaded = false;
        // The set starts without parameters, so whatever it holds afterwards came from storage or
        // from the imported file.
        m_owner->runAndWait([&] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("TST");
            loaded = m_published->loadAndPublish();
        });
        return loaded;
    }

    // Sends a request and waits until the owner has handled it.
    void request(std::int32_t id, std::int32_t value)
    {
        m_requester.sendMsgPARChangeParameter(id, value);
        // The owner thread works through its queue in order, so when this empty task has run, the
        // request before it has been handled.
        m_owner->runAndWait([] {});
    }
    void save()
    {
        PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender sender;
        sender.sendMsgPARSaveParameterSettings();
        m_owner->runAndWait([] {});
    }
    // Reads USER without falling through, since otherwise an unsaved parameter 1 would show its
    // default of 800. A missing parameter or layer gives -1, which is below both minimums in the
    // file.
    std::int32_t userOf(std::int32_t id)
    {
        const CParameterRef parameter = m_published->getParameter(id);
        const PARI::CVariant* user = parameter.isNull() ? nullptr : parameter->getValue(PARI::kLayerUser, false);
        return user != nullptr ? user->getLong() : -1;
    }

    CLockedTraceRecorder m_trace;
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    fs::path m_root;
    fs::path m_previous;
    // Made once per test and not reset by `stop`, so the chip of the second run gets the same
    // settings as the first.
    std::unique_ptr<os::CSettingsStore> m_store;
    CHandlerPersistence* m_persistence{nullptr};
    std::unique_ptr<PLA::CSimulatedIicDevice> m_chip;
    std::unique_ptr<OMThread> m_storageThread;
    std::unique_ptr<PLA::CZIPFileHandler> m_zipFiles;
    std::unique_ptr<PLA::CStorageHandler> m_handler;
    std::unique_ptr<OMThread> m_ownerThread;
    std::unique_ptr<testsupport::CThreadRunner> m_owner;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_published;
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_requester;
};

// The set "TST" as the data directory ships sets: the XML file dialect with
// every layer. 1 is SEW_MAX_SPEED (attributes 11), 375 is resident in the
// EEPROM (65).
constexpr const char* kSetFile =
    "<root>\n"
    "  <TST ID=\"1\" VERSION=\"0\">\n"
    "    <ParameterSet ID=\"0\" VERSION=\"0\">\n"
    "      <Content>\n"
    "        <Element v=\"Parameter\"><ID>1</ID><Min>100</Min><Max>1000</Max><Def>800</Def></Element>\n"
    "        <Element v=\"Parameter\"><ID>375</ID><Min>0</Min><Max>50</Max><Def>10</Def></Element>\n"
    "      </Content>\n"
    "    </ParameterSet>\n"
    "  </TST>\n"
    "</root>\n";

// Ties the set to its files: the import name TST, the object id 1 and the extension give TST1.xml,
// and the imported set is then kept in ParameterSets.oba.
constexpr const char* kCatalogEntry =
    "<Element v=\"CClassClass\"><ClsId>40</ClsId><Name>TST</Name><ArchiveName>ParameterSets.oba</ArchiveName>"
    "<ImportFileName>TST</ImportFileName><ImportFileExt>.xml</ImportFileExt><nextObjIds><e>2</e></nextObjIds>"
    "<StoreCompressed>1</StoreCompressed></Element>\n";

// Follows two values through two runs. 1200 is cut to the maximum of 1000 and 33 fits within
// 0..50; after the save both are in USER, and the second run finds them again.
TEST_F(ParamSetStorageTest, shippedSet_isImported_changed_saved_andFoundAgainAfterARestart)
{
    writeDataFile(kCatalog, std::string("<root>\n<CLASS_CATALOG ID=\"1\" VERSION=\"0\">\n<CLASS_CATALOG>\n") +
                                kCatalogEntry + "</CLASS_CATALOG>\n</CLASS_CATALOG>\n</root>\n");
    // Both files have to be in place before the set is published, as nothing else supplies its
    // parameters.
    writeDataFile("TST1.xml", kSetFile);
    start();
    ASSERT_TRUE(publish());
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 800);
    EXPECT_TRUE(hasDataFile("ParameterSets.oba"));

    request(1, 1200);
    request(375, 33);
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 1000);
    save();
    EXPECT_EQ(userOf(1), 1000);
    EXPECT_EQ(userOf(375), 33);
    // Parameter 375 is resident in the EEPROM, so saving it also leaves the archive's backup file
    // in the data directory.
    EXPECT_TRUE(hasDataFile(PARI::CParameterEEPromArchive::kBackupFileName));
    stop();

    start();
    ASSERT_TRUE(publish());
    // TST1.xml is still there with its default of 800, so a USER value of 1000 shows that the
    // stored set was loaded and not the import file.
    EXPECT_EQ(userOf(1), 1000);
    EXPECT_EQ(userOf(375), 33);
    EXPECT_EQ(PARI::getParameter(375)->getValue()->getLong(), 33);
    EXPECT_EQ(PARI::getParameter(1)->getMax()->getLong(), 1000);
}

// A stuck storage thread must not hold up the owner for good: the save gives up, reports it, and
// the set stays usable until a later save succeeds.
TEST_F(ParamSetStorageTest, saveWhileTheStorageIsStuck_givesUpAfterTheDeadline_andTheNextSaveStores)
{
    writeDataFile(kCatalog, std::string("<root>\n<CLASS_CATALOG ID=\"1\" VERSION=\"0\">\n<CLASS_CATALOG>\n") +
                                kCatalogEntry + "</CLASS_CATALOG>\n</CLASS_CATALOG>\n</root>\n");
    writeDataFile("TST1.xml", kSetFile);
    start();
    ASSERT_TRUE(publish());

    {
        // The storage thread is stuck until the gate opens.
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        testsupport::CThreadRunner storage(m_storageThread.get());
        // Posted without waiting, because the task ends only when this test opens the gate. The
        // lambda has its own copy of the shared future.
        ASSERT_TRUE(storage.post([opened] { opened.wait(); }));
        // Shortened so that the blocked save fails quickly; 50 is also the number in the expected
        // line.
        m_handler->setSyncDeadline(50);
        // Lines from starting and importing are dropped, so the counts below belong to this save.
        m_trace.clearLines();
        request(1, 900);
        save();
        EXPECT_EQ(m_trace.countLines(TCSI::Channel::PLA, TCSI::kError,
                                     "CStorageHandler: a request of evPALStoreObject was not taken up within 50 ms"),
                  1U);
        EXPECT_EQ(m_trace.countErrors("CPublicParamSetPacker: parameter set TST could not be stored"), 1U);
        // The owner goes on.
        request(1, 700);
        EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 700);

        // The gate is opened and the longer deadline restored before the next save, which would
        // otherwise have just 50 ms while the storage thread gets going again.
        gate.set_value();
        m_handler->setSyncDeadline(5000);
        save();
    }
    EXPECT_EQ(userOf(1), 700);
    stop();

    start();
    ASSERT_TRUE(publish());
    // Read in a new run, so 700 must have reached the storage and wasn't merely left in memory.
    EXPECT_EQ(userOf(1), 700);
}

}  // namespace
}  // namespace paramstest

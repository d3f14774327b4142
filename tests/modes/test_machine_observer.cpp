// The machine observer: the counter record in the EEPROM, its change requests and the idle minutes.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "FSAI/IEepromDevice.h"
#include "MAC/CMachineObserver.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "support/CTempFolder.h"
#include "os/CSettingsStore.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The main drive as the observer sees it: registrations in, window
// notifications and drive states out.
class CDriveStandIn : public UMSI::CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowReceiver,
                      public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender,
                      public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender {
public:
    void onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_registrations.push_back(message.getWindowName() + (message.getAdd() ? " add" : " remove"));
        m_client = message.getClient();
    }
    void pass(bool inWindow)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        sendMsgUMSPositionWindowReached("MAC_Stitchcounter", inWindow, 1, 0, m_client);
    }
    std::vector<std::string> takeRegistrations()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::string> taken;
        taken.swap(m_registrations);
        return taken;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_registrations;
    const void* m_client{nullptr};
};

// An EEPROM that keeps only the counter record, and counts its writes.
class CCounterEeprom final : public FSAI::IEepromDevice {
public:
    bool readFixedData(std::int32_t /*index*/, std::int32_t& /*value*/) override { return false; }
    bool readParamData(std::string& /*bytes*/) override { return false; }
    bool readServiceData(std::uint32_t /*offset*/, std::string& /*bytes*/, std::uint32_t /*length*/) override
    {
        return false;
    }
    bool readCounters(CounterRecord& record) override
    {
        record = stored;
        return true;
    }
    bool writeFixedData(std::int32_t /*index*/, std::int32_t /*value*/) override { return false; }
    bool writeParamData(const std::string& /*bytes*/) override { return false; }
    bool writeServiceData(std::uint32_t /*offset*/, const std::string& /*bytes*/) override { return false; }
    bool writeCounters(const CounterRecord& record, bool /*verify*/) override
    {
        stored = record;
        ++writes;
        return true;
    }
    CounterRecord stored{};
    int writes{0};
};

class MachineObserver : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        FSAI::IEepromDevice::setInstance(&eeprom());
        m_thread = makeOwnerThread("MAC", 25);
    }
    void TearDown() override
    {
        if (m_observer != nullptr) {
            deinitialize();
        }
        FSAI::IEepromDevice::setInstance(nullptr);
        MessageThreadsFixture::TearDown();
    }
    // The device registered for the test.
    virtual FSAI::IEepromDevice& eeprom() { return m_eeprom; }
    void startObserver()
    {
        m_observer = makeOn<MAC::CMachineObserver>(m_thread, m_thread);
        runOn(m_thread, [&] {
            m_observer->readConfiguration();
            m_observer->initialize(SYMI::CTokenRef());
        });
    }
    void deinitialize()
    {
        m_observer->deinitialize(SYMI::CTokenRef());
        runOn(m_thread, [] {});
        destroyOn(m_thread, m_observer);
    }
    void request(std::int32_t id, std::int32_t value)
    {
        m_requests.sendMsgPARChangeParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        runOn(m_thread, [] {});
    }

    CCounterEeprom m_eeprom;
    OMThread* m_thread{nullptr};
    std::unique_ptr<MAC::CMachineObserver> m_observer;
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_requests;
};

TEST_F(MachineObserver, CountersSurviveARestartThroughTheEepromRecord)
{
    startObserver();
    request(475, 1000);
    request(476, 1000);
    request(477, 1000);
    EXPECT_EQ(m_eeprom.stored[4], 1000U);
    EXPECT_EQ(m_observer->getWeightedStitches(), 2000);
    deinitialize();

    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 1000);
    EXPECT_EQ(m_observer->getWeightedStitches(), 2000);
}

TEST_F(MachineObserver, NegativeValuesOfTheRecordAreReadAsZero)
{
    m_eeprom.stored = {0, 0, 0, 0, 10, static_cast<std::uint32_t>(-5), 0, 0, 0};
    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 10);
    EXPECT_EQ(m_observer->getWeightedStitches(), 10);
}

// A counter the record cannot hold (negative, 2^28 or more) is refused with
// an Error line: nothing stored, the counter keeps its value, and a valid
// change afterwards still works.
TEST_F(MachineObserver, ACounterChangeOutsideTheRecordsRangeIsRefused)
{
    m_eeprom.stored = {0, 0, 0, 0, 10, 0, 0, 0, 0};
    startObserver();
    const struct {
        std::int32_t id;
        std::int32_t value;
        const char* line;
    } cases[] = {
        {475, -5, "MAC/Error/Default> Change of VXK_STITCHES_TOTAL_SEWING to -5 refused: outside 0 .. 268435455"},
        {475, 1 << 28, "Change of VXK_STITCHES_TOTAL_SEWING to 268435456 refused"},
        {476, 2147483647, "Change of VXK_STITCHES_TOTAL_EMBROIDERY to 2147483647 refused"},
        {468, -1, "Change of VXK_TIME_POWER_ON to -1 refused"},
        {473, -2147483647 - 1, "Change of VXK_TIME_ZRG to -2147483648 refused"},
    };
    const int before = m_eeprom.writes;
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        request(c.id, c.value);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
    }
    EXPECT_EQ(m_eeprom.writes, before);
    EXPECT_EQ(m_observer->getSewingStitches(), 10);
    EXPECT_EQ(m_eeprom.stored[4], 10U);

    request(475, (1 << 28) - 1);
    EXPECT_EQ(m_eeprom.stored[4], static_cast<std::uint32_t>((1 << 28) - 1));
}

TEST_F(MachineObserver, MaintenanceDoneResetsBothReferences_otherValuesChangeNothing)
{
    m_eeprom.stored = {0, 0, 0, 0, 5000, 0, 0, 0, 0};
    startObserver();
    const int before = m_eeprom.writes;
    request(252, 7);
    EXPECT_EQ(m_eeprom.writes, before);
    request(252, 0);
    EXPECT_EQ(m_eeprom.stored[7], 5000U);
    EXPECT_EQ(m_eeprom.stored[8], 5000U);
}

// The reminder counters' broadcasts, as "<id>=<value>".
class CReminderCounters : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getLong()));
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

TEST_F(MachineObserver, ResetOfAReminderCounter_isAnsweredWithItsBroadcast)
{
    OMThread* const listener = makeOwnerThread("Listener", 14);
    std::unique_ptr<CReminderCounters> counters = makeOn<CReminderCounters>(listener);
    runOn(listener, [&] {
        counters->setListening(252, true);
        counters->setListening(254, true);
    });
    startObserver();
    request(254, 0);
    settle();
    EXPECT_EQ(counters->take(), (std::vector<std::string>{"254=0"}));
    // Maintenance done resets the lubrication too.
    request(252, 0);
    settle();
    EXPECT_EQ(counters->take(), (std::vector<std::string>{"252=0", "254=0"}));
    request(254, 3);
    settle();
    EXPECT_TRUE(counters->take().empty());
    destroyOn(listener, counters);
}

TEST_F(MachineObserver, IdleMinutesAreStoredEverySeventhMinute_sequence)
{
    startObserver();
    CStateRecorder recorder;
    recorder.watch(*m_observer);
    runOn(m_thread, [&] { m_observer->setRunMode(0); });
    for (int minute = 1; minute <= 6; ++minute) {
        advance(MAC::CMachineObserver::kMinuteMs);
        runOn(m_thread, [] {});
    }
    EXPECT_EQ(m_eeprom.writes, 0);
    recorder.take();
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    EXPECT_EQ(m_eeprom.writes, 1);
    EXPECT_EQ(m_eeprom.stored[0], 7U);
    advance(MAC::CMachineObserver::kStoreMs);
    runOn(m_thread, [] {});
    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"Timeout stopped@60000", "Transition stopped->storeCounters", "Exit stopped",
                                        "Enter storeCounters", "Timeout storeCounters@50",
                                        "Transition storeCounters->stopped", "Exit storeCounters", "Enter stopped"}));
}

// The observer registers the stitch window while it works; each entry into
// it is a stitch of the current kind of work, and the drive's state moves it
// between stopped and running (a State other than 0 and 1 is an Error line).
TEST_F(MachineObserver, StitchWindowPassesAreCounted_andTheDriveStateRunsTheMotorStates_sequence)
{
    OMThread* driveThread = makeOwnerThread("UMS", 13);
    auto drive = makeOn<CDriveStandIn>(driveThread);
    startObserver();
    runOn(driveThread, [] {});
    EXPECT_EQ(drive->takeRegistrations(), (std::vector<std::string>{"MAC_Stitchcounter add"}));
    CStateRecorder recorder;
    recorder.watch(*m_observer);

    // One notification at a time: more waiting than receivers are dropped.
    const auto pass = [&](bool inWindow) {
        drive->pass(inWindow);
        runOn(m_thread, [] {});
    };
    for (const bool inWindow : {true, false, true}) {
        pass(inWindow);
    }
    EXPECT_EQ(m_observer->getTotalStitches(), 0) << "no kind of work yet";
    runOn(m_thread, [&] { m_observer->setRunMode(0); });
    for (const bool inWindow : {true, false, true, true}) {
        pass(inWindow);
    }
    EXPECT_EQ(m_observer->getSewingStitches(), 3);
    EXPECT_EQ(m_observer->getTotalStitches(), 3);

    testing::internal::CaptureStdout();
    drive->sendMsgUMSDriveState(1);
    runOn(m_thread, [] {});
    drive->sendMsgUMSDriveState(7);
    runOn(m_thread, [] {});
    drive->sendMsgUMSDriveState(0);
    runOn(m_thread, [] {});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MAC/Error/Default> CMachineObserver: drive state 7 ignored"), std::string::npos) << output;
    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"Transition stopped->running", "Exit stopped", "Enter running",
                                        "Transition running->stopped", "Exit running", "Enter stopped"}));
    // The window is given back at the end of the work, and once more by the
    // receiver's destruction, which gives back every window it had.
    deinitialize();
    runOn(driveThread, [] {});
    EXPECT_EQ(drive->takeRegistrations(),
              (std::vector<std::string>{"MAC_Stitchcounter remove", "MAC_Stitchcounter remove"}));
    destroyOn(driveThread, drive);
}

// The motor started again during the short store after a stop: the observer follows it into running, so the next
// stop is seen and publishes the stitches counted (from running); before, the start was lost, the observer went back
// to stopped and the stop published nothing.
TEST_F(MachineObserver, AMotorStartAndStopDuringTheStore_areFollowed_andTheStopPublishesTheCount_sequence)
{
    OMThread* driveThread = makeOwnerThread("UMS", 13);
    auto drive = makeOn<CDriveStandIn>(driveThread);
    startObserver();
    runOn(driveThread, [] {});
    runOn(m_thread, [&] { m_observer->setRunMode(1); });
    // A minute on: the next stop stores the counters.
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    const auto driveState = [&](std::int32_t state) {
        drive->sendMsgUMSDriveState(state);
        runOn(m_thread, [] {});
    };
    driveState(1);
    driveState(0);
    CStateRecorder recorder;
    recorder.watch(*m_observer);
    ASSERT_EQ(m_observer->getTotalStitches(), 0);

    // Started again at once, within the store's time, and stitching.
    driveState(1);
    advance(MAC::CMachineObserver::kStoreMs);
    runOn(m_thread, [] {});
    for (const bool inWindow : {true, false, true}) {
        drive->pass(inWindow);
        runOn(m_thread, [] {});
    }
    driveState(0);
    runOn(driveThread, [] {});
    EXPECT_EQ(m_observer->getTotalStitches(), 2);
    EXPECT_EQ(
        recorder.take(),
        (std::vector<std::string>{"Timeout storeCounters@50", "Transition storeCounters->running", "Exit storeCounters",
                                  "Enter running", "Transition running->stopped", "Exit running", "Enter stopped"}));
    destroyOn(driveThread, drive);
}

// The end of the work stores what was counted since the last store (the
// orderly end of the program): the seam survives the restart. An end with
// nothing new writes nothing.
TEST_F(MachineObserver, StitchesSinceTheLastStore_areStoredAtTheEndOfTheWork_andSurviveARestart)
{
    OMThread* driveThread = makeOwnerThread("UMS", 13);
    auto drive = makeOn<CDriveStandIn>(driveThread);
    m_eeprom.stored = {0, 0, 0, 0, 40, 0, 0, 0, 0};
    startObserver();
    runOn(driveThread, [] {});
    runOn(m_thread, [&] { m_observer->setRunMode(0); });
    for (int stitch = 0; stitch < 3; ++stitch) {
        drive->pass(true);
        runOn(m_thread, [] {});
    }
    ASSERT_EQ(m_observer->getSewingStitches(), 43);
    EXPECT_EQ(m_eeprom.writes, 0) << "a short seam is not stored while the machine works";
    deinitialize();
    EXPECT_EQ(m_eeprom.writes, 1);
    EXPECT_EQ(m_eeprom.stored[4], 43U);

    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 43);
    EXPECT_EQ(m_observer->getTotalStitches(), 43);
    deinitialize();
    EXPECT_EQ(m_eeprom.writes, 1) << "nothing new: nothing written";
    destroyOn(driveThread, drive);
}

// The simulated chip on a disk that may have no room for a new image.
class CChipOnAFullDisk final : public PLA::CSimulatedIicDevice {
public:
    using CSimulatedIicDevice::CSimulatedIicDevice;
    bool full{false};

protected:
    bool replaceFile(const std::vector<std::uint8_t>& image) override
    {
        if (full) {
            errno = ENOSPC;
            return false;
        }
        return CSimulatedIicDevice::replaceFile(image);
    }
};

// The observer on the EEPROM device and its simulated chip, with the chip's
// file and the settings store in a folder of the test's own.
class MachineObserverOnTheChip : public MachineObserver {
protected:
    MachineObserverOnTheChip()
    {
        std::filesystem::create_directory(m_folder.file("config"));
        m_store = std::make_unique<os::CSettingsStore>(m_folder.file("config/registry"));
        m_chip = std::make_unique<CChipOnAFullDisk>(m_folder.file("EEPROM"), *m_store,
                                                    "Software\\Velmora\\Vxk\\observer_tests\\EEPROM");
        m_device = std::make_unique<PLA::CEepromDevice>(*m_chip);
    }
    FSAI::IEepromDevice& eeprom() override { return *m_device; }
    void SetUp() override
    {
        MachineObserver::SetUp();
        // A new EEPROM: formatted at its first use.
        FSAI::IEepromDevice::CounterRecord record{};
        ASSERT_TRUE(m_device->readCounters(record));
        ASSERT_TRUE(std::filesystem::exists(m_folder.file("EEPROM")));
    }
    void TearDown() override
    {
        MachineObserver::TearDown();
        m_device.reset();
        m_chip.reset();
        m_store.reset();
    }
    // A full disk: neither the chip's file nor the settings store can be
    // written (their names are taken); `giveSpaceBack` undoes it.
    void fillDisk()
    {
        std::filesystem::rename(m_folder.file("EEPROM"), m_folder.file("EEPROM.kept"));
        std::filesystem::create_directory(m_folder.file("EEPROM"));
        std::filesystem::rename(m_folder.file("config"), m_folder.file("config.kept"));
        std::ofstream(m_folder.file("config")) << "taken";
    }
    void giveSpaceBack()
    {
        std::filesystem::remove(m_folder.file("EEPROM"));
        std::filesystem::rename(m_folder.file("EEPROM.kept"), m_folder.file("EEPROM"));
        std::filesystem::remove(m_folder.file("config"));
        std::filesystem::rename(m_folder.file("config.kept"), m_folder.file("config"));
    }

    // The store's time-out, and the pauses between the retries of a store
    // that fails, which wait for the clock too.
    void storeTime()
    {
        for (std::uint32_t ms = 0; ms < 4 * MAC::CMachineObserver::kStoreMs; ms += 10) {
            advance(10);
            runOn(m_thread, [] {});
        }
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
    std::unique_ptr<CChipOnAFullDisk> m_chip;
    std::unique_ptr<PLA::CEepromDevice> m_device;
};

}  // namespace

// A counter change that cannot be stored (a full disk) stays unsaved: every
// minute stores it again, and once the disk has room it survives a restart.
TEST_F(MachineObserverOnTheChip, CounterChangeOnAFullDisk_isStoredAgainEveryMinute_sequence)
{
    startObserver();
    CStateRecorder recorder;
    recorder.watch(*m_observer);
    fillDisk();
    testing::internal::CaptureStderr();
    request(475, 1000);
    EXPECT_EQ(m_observer->getSewingStitches(), 1000);
    const std::vector<std::string> storedAgain{
        "Timeout stopped@60000",    "Transition stopped->storeCounters", "Exit stopped",       "Enter storeCounters",
        "Timeout storeCounters@50", "Transition storeCounters->stopped", "Exit storeCounters", "Enter stopped"};
    recorder.take();
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    storeTime();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(recorder.take(), storedAgain) << errors;

    giveSpaceBack();
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    storeTime();
    EXPECT_EQ(recorder.take(), storedAgain);
    // Stored: the next minutes are idle ones again.
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"Timeout stopped@60000", "Transition stopped->stopped",
                                                         "Exit stopped", "Enter stopped"}));

    deinitialize();
    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 1000);
}

// A disk without room for a new image of the chip: the counter change is
// written over the chip's file in place, so it takes and survives a restart
// on the file alone (the settings store's mirror is emptied).
TEST_F(MachineObserverOnTheChip, CounterChangeOnADiskWithoutRoom_isWrittenInPlace_andSurvivesARestart)
{
    startObserver();
    m_chip->full = true;
    testing::internal::CaptureStdout();
    request(475, 1000);
    request(477, 30);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("could not"), std::string::npos) << output;
    deinitialize();
    m_chip->full = false;
    for (const std::string& name : m_store->valueNames(m_chip->getMirrorKey())) {
        m_store->deleteValue(m_chip->getMirrorKey(), name);
    }
    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 1000);
    EXPECT_EQ(m_observer->getTotalStitches(), 1030);
}

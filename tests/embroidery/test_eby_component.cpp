// The embroidery component's own objects: the stitch index in the EEPROM, its save at a power-down, and the thread tension requested on entering embroidery.
#include "EmmDesignFixture.h"

#include "EBY/CEbyControl.h"
#include "EBY/CEbyMachineObserver.h"
#include "EBY/CEbyWriteToEeprom.h"
#include "EBY/CEmbroideryMGR.h"
#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/CMsgEBYWriteStitchIndexToEeprom.h"
#include "EBYI/IEbyDesign.h"
#include "EBYI/IEbyHoop.h"
#include "EBYI/IModuleCmdMgr.h"
#include "FSAI/IEepromDevice.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PDOI/IPowerDownObserver.h"
#include "SYMI/CTokenRef.h"
#include "THM/CThreadMGR.h"
#include "oxf/OMThread.h"
#include "support/PowerDownManagerStandIn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using emmtest::SLayer;
using Lines = std::vector<std::string>;

constexpr std::uint8_t S = EBYI::CEBYStitches::kStitch;
constexpr std::uint8_t EOD = EBYI::CEBYStitches::kEndOfDesign;
constexpr std::int32_t kStitchIndexId = 557;

// The fixed data of an EEPROM; a chip with `m_readBackOffset` answers
// another value than it was given.
class CFixedDataEeprom final : public FSAI::IEepromDevice {
public:
    bool readFixedData(std::int32_t index, std::int32_t& value) override
    {
        const auto found = m_words.find(index);
        if (found == m_words.end()) {
            return false;
        }
        value = found->second + m_readBackOffset;
        return true;
    }
    bool readParamData(std::string& /*bytes*/) override { return false; }
    bool readServiceData(std::uint32_t /*offset*/, std::string& /*bytes*/, std::uint32_t /*length*/) override
    {
        return false;
    }
    bool readCounters(CounterRecord& /*record*/) override { return false; }
    bool writeFixedData(std::int32_t index, std::int32_t value) override
    {
        m_words[index] = value;
        ++m_writes;
        m_writingThread = OMThread::getCurrentThread();
        return true;
    }
    bool writeParamData(const std::string& /*bytes*/) override { return false; }
    bool writeServiceData(std::uint32_t /*offset*/, const std::string& /*bytes*/) override { return false; }
    bool writeCounters(const CounterRecord& /*record*/, bool /*verify*/) override { return false; }

    std::map<std::int32_t, std::int32_t> m_words;
    std::int32_t m_readBackOffset{0};
    int m_writes{0};
    // The framework thread of the last write.
    OMThread* m_writingThread{nullptr};
};

// Notes the registrations it is given.
class CRegistrations final : public PDOI::IPowerDownObserver {
public:
    void registerPowerDownCB(PDOI::IPowerDownCB* /*callback*/) override { add("register"); }
    void unregisterPowerDownCB(PDOI::IPowerDownCB* /*callback*/) override { add("unregister"); }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_lines);
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    std::mutex m_mutex;
    Lines m_lines;
};

// The owner of `VXK_THREAD_TENSION`: notes every request it is sent.
class CTensionOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CTensionOwner() { setServing(EBY::CEbyControl::kVxkThreadTensionId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::ostringstream line;
        line << "request " << message.getParameter()->getId() << " " << message.getParameter()->getValue()->getDouble();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line.str());
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_lines);
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// The design data with three stitches, installed as the process-wide
// design, and the component's objects on the thread "EBY".
class EbyComponent : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        FSAI::IEepromDevice::setInstance(m_eeprom.get());
        testsupport::powerDownManager().m_observer = &m_registrations;
        EBYI::IEbyDesign::setInstance(m_design.get());
        m_writer = makeOn<EBY::CEbyWriteToEeprom>(m_thread);
        m_observer = makeOn<EBY::CEbyMachineObserver>(m_thread, *m_writer);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_observer);
        destroyOn(m_thread, m_writer);
        EBYI::IEbyDesign::setInstance(nullptr);
        testsupport::powerDownManager().m_observer = nullptr;
        // Its destruction empties the device slot.
        m_eeprom.reset();
        EmmDesignFixture::TearDown();
    }

    void loadDesign(std::int32_t currentIndex)
    {
        sendStitchData(emmtest::makeStitches({{S, 10, 0}, {S, 20, 0}, {S, 30, 0}, {EOD, 30, 0}}, {SLayer{}}));
        broadcastLong(kStitchIndexId, currentIndex);
    }
    void announceMode(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_sender, [&] {
            MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode,
                                                                                                         subMode);
        });
    }
    void stopped(std::int32_t reason)
    {
        runOn(m_sender, [&] {
            EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender().sendMsgEBYStitchingStopped(reason);
        });
    }
    void writeRequested()
    {
        // The stitch loop sends it by class name: no sender class exists.
        class CAnySender : public MSGI::IMsgSender {
        public:
            CAnySender() : IMsgSender(&EBYI::CMsgEBYWriteStitchIndexToEeprom::getClassChannel()) {}
        };
        runOn(m_sender, [&] {
            CAnySender sender;
            sender.send(new EBYI::CMsgEBYWriteStitchIndexToEeprom);
        });
    }
    void stitchingStarted()
    {
        // The stitch loop sends it by class name: no sender class exists.
        class CAnySender : public MSGI::IMsgSender {
        public:
            CAnySender() : IMsgSender(&EBYI::CMsgEBYStitchingStarted::getClassChannel()) {}
        };
        runOn(m_sender, [&] {
            CAnySender sender;
            sender.send(new EBYI::CMsgEBYStitchingStarted);
        });
    }
    void runningIsAllowed(bool allowed)
    {
        runOn(m_sender, [&] {
            EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender().sendMsgEBYRunningIsAllowed(allowed);
        });
    }
    // The word the index is kept in; "none" when it was never written.
    std::string storedIndex()
    {
        // The writer's thread has made every write asked for.
        m_writer->waitUntilWritten();
        const auto found = m_eeprom->m_words.find(EBY::CEbyWriteToEeprom::kStitchIndexWord);
        return found == m_eeprom->m_words.end() ? "none" : std::to_string(found->second);
    }

    std::unique_ptr<CFixedDataEeprom> m_eeprom = std::make_unique<CFixedDataEeprom>();
    CRegistrations m_registrations;
    std::unique_ptr<EBY::CEbyWriteToEeprom> m_writer;
    std::unique_ptr<EBY::CEbyMachineObserver> m_observer;
};

TEST_F(EbyComponent, stitchingStopped_writesTheIndexOrMinusOne_onlyInTheStitchingModes)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        std::int32_t reason;
        std::string stored;
    };
    const SCase cases[] = {
        {1, 0, 1, "-1"},   {1, 0, 3, "2"},    {2, 152, 3, "2"},    {2, 153, 1, "-1"},
        {0, 0, 3, "none"}, {1, 5, 3, "none"}, {2, 100, 1, "none"},
    };
    loadDesign(2);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runMode) + "::" + std::to_string(c.subMode) + " reason " +
                     std::to_string(c.reason));
        m_eeprom->m_words.clear();
        announceMode(c.runMode, c.subMode);
        stopped(c.reason);
        EXPECT_EQ(storedIndex(), c.stored);
    }
}

// The stitch loop asks for the index while it stitches: the current index,
// never -1, and only in the stitching modes; a design stitched to its end
// before leaves -1 in place until the next request.
TEST_F(EbyComponent, aWriteRequest_keepsTheCurrentIndex_onlyInTheStitchingModes)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        std::int32_t index;
        std::string stored;
    };
    const SCase cases[] = {{1, 0, 2, "2"}, {2, 153, 1, "1"}, {0, 0, 2, "none"}, {1, 5, 2, "none"}};
    loadDesign(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runMode) + "::" + std::to_string(c.subMode));
        m_eeprom->m_words.clear();
        announceMode(c.runMode, c.subMode);
        broadcastLong(kStitchIndexId, c.index);
        writeRequested();
        EXPECT_EQ(storedIndex(), c.stored);
    }
}

TEST_F(EbyComponent, stitchingStopped_withoutADesignOrWithAnEmptyOne_writesNothing)
{
    announceMode(1, 0);
    stopped(3);
    EXPECT_EQ(storedIndex(), "none");
    EBYI::IEbyDesign::setInstance(nullptr);
    loadDesign(2);
    stopped(3);
    EXPECT_EQ(storedIndex(), "none");
}

TEST_F(EbyComponent, aChipReadingBackAnotherValue_givesTheErrorLineOnce_andKeepsTheWrittenValue)
{
    loadDesign(2);
    announceMode(1, 0);
    m_eeprom->m_readBackOffset = 1;
    beginTrace();
    stopped(3);
    const std::string trace = takeTrace();
    EXPECT_EQ(m_eeprom->m_writes, 1);
    EXPECT_EQ(storedIndex(), "2");
    const std::string line = "Writing Index to EEprom failed";
    const std::size_t first = trace.find(line);
    ASSERT_NE(first, std::string::npos) << trace;
    EXPECT_EQ(trace.find(line, first + 1), std::string::npos) << trace;
    EXPECT_NE(trace.find("EBY/Error"), std::string::npos) << trace;
}

TEST_F(EbyComponent, withoutAnEepromDevice_nothingIsWritten)
{
    m_eeprom.reset();
    loadDesign(2);
    announceMode(1, 0);
    stopped(3);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyComponent, powerDownCallback_isRegisteredWhileRunningIsAllowed_once)
{
    EXPECT_EQ(m_observer->getPriority(), 5U);
    runningIsAllowed(true);
    runningIsAllowed(true);
    runningIsAllowed(false);
    runningIsAllowed(false);
    runningIsAllowed(true);
    EXPECT_EQ(m_registrations.take(), (Lines{"register", "unregister", "register"}));
    // A registration still in place is taken back when the observer goes.
    destroyOn(m_thread, m_observer);
    EXPECT_EQ(m_registrations.take(), (Lines{"unregister"}));
}

TEST_F(EbyComponent, powerDown_whileStitching_writesTheIndex_orMinusOneAfterTheEndOfTheDesign)
{
    loadDesign(2);
    // Stops in Sewing write nothing but are the last stop delivered.
    announceMode(0, 0);
    stopped(3);
    announceMode(1, 0);
    m_observer->onPowerDown();
    EXPECT_EQ(storedIndex(), "2");

    announceMode(0, 0);
    stopped(1);
    announceMode(2, 153);
    m_observer->onPowerDown();
    EXPECT_EQ(storedIndex(), "-1");

    m_eeprom->m_words.clear();
    announceMode(0, 0);
    m_observer->onPowerDown();
    EXPECT_EQ(storedIndex(), "none");
}

// An orderly end while the loop stitches keeps the stitch reached, after the screens took the design back; so does one
// whose loop, finding the design gone, announced its stop before the end came (a stop then keeps nothing). A run that
// a stop ended, none begun or one outside the stitching modes leaves the word as it was.
TEST_F(EbyComponent, anOrderlyEnd_keepsTheStitchAnUnfinishedRunReached_evenWithTheDesignTakenBack)
{
    struct SCase {
        const char* what;
        std::int32_t runMode;
        std::int32_t subMode;
        bool started;
        std::int32_t stopReason;      // -1: no stop
        std::int32_t lateStopReason;  // the loop's stop once the design is gone; -1: none
        std::string stored;
    };
    const SCase cases[] = {
        {"a run under way", 1, 0, true, -1, -1, "27"},
        {"a run of the service's stitch-out", 2, 153, true, -1, -1, "27"},
        {"a run stopped by the pedal", 1, 0, true, 3, -1, "2"},
        {"a design stitched to its end", 1, 0, true, 1, -1, "-1"},
        {"no run", 1, 0, false, -1, -1, "none"},
        {"a run stopped as the design went", 1, 0, true, -1, 3, "27"},
        {"a service run stopped as the design went", 2, 152, true, -1, 3, "27"},
        {"a run in another mode", 0, 0, true, -1, -1, "none"},
        {"a run in another mode stopped as the design went", 0, 0, true, -1, 3, "none"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_eeprom->m_words.clear();
        announceMode(c.runMode, c.subMode);
        loadDesign(2);
        if (c.started) {
            stitchingStarted();
        }
        if (c.stopReason >= 0) {
            stopped(c.stopReason);
        }
        runOn(m_thread, [] {});
        m_writer->waitUntilWritten();
        // The loop went on, then the screens took the design back as they ended.
        broadcastLong(kStitchIndexId, 27);
        sendStitchData(nullptr);
        if (c.lateStopReason >= 0) {
            stopped(c.lateStopReason);
            runOn(m_thread, [] {});
            EXPECT_EQ(storedIndex(), "none");
        }
        runOn(m_thread, [&] { m_writer->saveOnTermination(); });
        EXPECT_EQ(storedIndex(), c.stored);
    }
}

// A stop's write that the saver's thread has not made when the orderly end comes is made by the end, before it
// returns: the saver's thread ends with the component and drops what waits for it.
TEST_F(EbyComponent, anOrderlyEnd_makesTheWriteOfAStopThatTheSaverHasNotMadeYet)
{
    announceMode(1, 0);
    loadDesign(1);
    stitchingStarted();
    writeRequested();
    ASSERT_EQ(storedIndex(), "1");
    // The saver's thread is held before it takes the stop's request.
    OMThread* saverThread = m_eeprom->m_writingThread;
    ASSERT_NE(saverThread, nullptr);
    OMOSEventFlag& release = makeFlag();
    postTo(saverThread, [&release] { release.wait(); });
    broadcastLong(kStitchIndexId, 2);
    stopped(3);
    runOn(m_thread, [&] { m_writer->saveOnTermination(); });
    // Read without waiting for the saver: the word as the end left it.
    EXPECT_EQ(m_eeprom->m_words[EBY::CEbyWriteToEeprom::kStitchIndexWord], 2);
    release.signal();
    // Nothing older lands after it.
    EXPECT_EQ(storedIndex(), "2");
}

class EbyControlTension : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        m_ownerThread = makeOwnerThread("PAR", 15);
        m_owner = makeOn<CTensionOwner>(m_ownerThread);
        m_control = makeOn<EBY::CEbyControl>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_control);
        destroyOn(m_ownerThread, m_owner);
        EmmDesignFixture::TearDown();
    }
    void announceMode(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_sender, [&] {
            MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode,
                                                                                                         subMode);
        });
    }
    Lines enter(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_thread, [&] { m_control->onEnterRunMode(runMode, subMode); });
        return m_owner->take();
    }

    OMThread* m_ownerThread{nullptr};
    std::unique_ptr<CTensionOwner> m_owner;
    std::unique_ptr<EBY::CEbyControl> m_control;
};

TEST_F(EbyControlTension, enteringStitchingModes_requestsTheSumOfTensionAndOffsets)
{
    broadcastFloat(EBY::CEbyControl::kThreadTensionId, 4.0F);
    broadcastFloat(EBY::CEbyControl::kThreadTensionOffsetId, 0.5F);
    broadcastFloat(EBY::CEbyControl::kSrcThreadTensionOffsetId, 0.25F);
    struct SCase {
        std::int32_t announcedRunMode;
        std::int32_t runMode;
        std::int32_t subMode;
        Lines requests;
    };
    const SCase cases[] = {
        {0, 1, 0, {"request 300 4.75"}},   {0, 1, 3, {}},   {1, 1, 0, {}}, {0, 2, 152, {"request 300 4.75"}},
        {2, 2, 153, {"request 300 4.75"}}, {0, 2, 100, {}}, {0, 0, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.announcedRunMode) + " -> " + std::to_string(c.runMode) +
                     "::" + std::to_string(c.subMode));
        announceMode(c.announcedRunMode, 0);
        EXPECT_EQ(enter(c.runMode, c.subMode), c.requests);
    }
}

TEST_F(EbyControlTension, withoutTheThreadTension_nothingIsRequested_evenWithOffsets)
{
    broadcastFloat(EBY::CEbyControl::kThreadTensionOffsetId, 0.5F);
    broadcastFloat(EBY::CEbyControl::kSrcThreadTensionOffsetId, 0.25F);
    announceMode(0, 0);
    EXPECT_EQ(enter(1, 0), Lines{});
    broadcastFloat(EBY::CEbyControl::kThreadTensionId, 4.0F);
    EXPECT_EQ(enter(1, 0), Lines{"request 300 4.75"});
}

// A design data object that notes the steps it is given.
class CStepDesign final : public EBYI::IEbyDesign {
public:
    explicit CStepDesign(Lines& steps) : m_steps(steps) {}
    ~CStepDesign() override { m_steps.push_back("design deleted"); }
    void initialize(SYMI::CTokenRef /*token*/) override { m_steps.push_back("design initialize"); }
    void prepareTermination(SYMI::CTokenRef /*token*/) override { m_steps.push_back("design prepareTermination"); }
    bool doReadConfiguration() override
    {
        m_steps.push_back("design read");
        return m_readResult;
    }
    bool doResolveRelations() override
    {
        m_steps.push_back("design resolve");
        return m_resolveResult;
    }
    IDriveSpeedItem* getBufferItem(std::uint32_t /*index*/) override { return nullptr; }
    IDriveSpeedItem* getFirstBufferItem() override { return nullptr; }
    std::int32_t getCurrentLayerIndex() override { return 0; }
    std::int32_t getRemainingLayerTime() override { return 0; }
    std::int32_t getStitchCount() override { return 0; }
    std::int32_t getCurrentStitchIndex() override { return 0; }
    std::int32_t getStitchX(std::int32_t /*index*/) override { return 0; }
    std::int32_t getStitchY(std::int32_t /*index*/) override { return 0; }
    std::int32_t getRemainingDesignTime() override { return 0; }

    bool m_readResult{true};
    bool m_resolveResult{true};

private:
    Lines& m_steps;
};

// A module generation that makes a design and no hoop, and notes its steps.
class CStepGeneration final : public EBYI::IModuleCmdMgr {
public:
    explicit CStepGeneration(Lines& steps) : m_steps(steps) {}
    EBYI::IEbyDesign* createEbyDesign(OMThread* thread) override
    {
        m_steps.push_back(std::string("createEbyDesign") + (thread != nullptr ? " on a thread" : ""));
        m_design = new CStepDesign(m_steps);
        return m_design;
    }
    EBYI::IEbyHoop* createEbyHoop() override
    {
        m_steps.push_back("createEbyHoop");
        return nullptr;
    }
    void init() override { m_steps.push_back("init"); }
    void prepareTermination() override { m_steps.push_back("generation prepareTermination"); }
    bool doReadConfiguration() override
    {
        m_steps.push_back("generation read");
        return m_readResult;
    }
    bool doResolveRelations() override
    {
        m_steps.push_back("generation resolve");
        return true;
    }

    CStepDesign* m_design{nullptr};
    bool m_readResult{true};

private:
    Lines& m_steps;
};

// The manager's steps with a generation that makes a design, on the
// manager's own thread, as the system manager calls them.
class EbyManager : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        m_generation = new CStepGeneration(m_steps);
        EBYI::IModuleCmdMgr::setInstance(m_generation);
        m_manager = std::make_unique<EBY::CEmbroideryMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_manager.get());
        m_managerThread = m_manager->getThread();
    }
    void TearDown() override
    {
        if (m_manager->getControl() != nullptr) {
            runOn(m_managerThread, [&] { m_manager->doTerminate(); });
        }
        THM::CThreadMGR::getInstance()->unregisterOwner(m_manager.get());
        runOn(m_managerThread, [] {});
        m_manager.reset();
        EBYI::IModuleCmdMgr::destroyInstance();
        EmmDesignFixture::TearDown();
    }
    Lines takeSteps()
    {
        Lines taken;
        taken.swap(m_steps);
        return taken;
    }

    Lines m_steps;
    CStepGeneration* m_generation{nullptr};
    std::unique_ptr<EBY::CEmbroideryMGR> m_manager;
    OMThread* m_managerThread{nullptr};
};

TEST_F(EbyManager, theGenerationsDesignIsInstalled_givenTheSteps_andDeletedAtTheEnd)
{
    EBYI::IEbyDesign* previous = EBYI::IEbyDesign::setInstance(nullptr);
    runOn(m_managerThread, [&] { m_manager->doCreateSubSystem(); });
    EXPECT_EQ(takeSteps(), (Lines{"init", "createEbyDesign on a thread", "createEbyHoop"}));
    EXPECT_EQ(EBYI::IEbyDesign::getInstance(), m_generation->m_design);
    EXPECT_EQ(EBYI::IEbyHoop::getInstance(), nullptr);
    EXPECT_NE(m_manager->getControl(), nullptr);
    EXPECT_NE(m_manager->getEepromWriter(), nullptr);
    EXPECT_NE(m_manager->getMachineObserver(), nullptr);

    bool result = false;
    runOn(m_managerThread, [&] { result = m_manager->doResolveRelations(); });
    EXPECT_TRUE(result);
    EXPECT_EQ(takeSteps(), (Lines{"design resolve", "generation resolve"}));
    // Whether or not storage holds a set "EBY" (it depends on the tests before), the step goes on.
    runOn(m_managerThread, [&] { result = m_manager->doReadConfiguration(); });
    EXPECT_TRUE(result);
    EXPECT_EQ(takeSteps(), (Lines{"generation read", "design read"}));
    runOn(m_managerThread, [&] { m_manager->doInitialize(SYMI::CTokenRef()); });
    runOn(m_managerThread, [&] { m_manager->prepareTermination(SYMI::CTokenRef()); });
    EXPECT_EQ(takeSteps(), (Lines{"design initialize", "design prepareTermination", "generation prepareTermination"}));
    runOn(m_managerThread, [&] { m_manager->doTerminate(); });
    EXPECT_EQ(takeSteps(), (Lines{"design deleted"}));
    EXPECT_EQ(EBYI::IEbyDesign::getInstance(), nullptr);
    EXPECT_EQ(m_manager->getControl(), nullptr);
    EBYI::IEbyDesign::setInstance(previous);
}

TEST_F(EbyManager, aFailedRead_isAnErrorLineAndTheStepGoesOn_aFailedResolveFailsTheStep)
{
    runOn(m_managerThread, [&] { m_manager->doCreateSubSystem(); });
    m_generation->m_readResult = false;
    bool result = true;
    beginTrace();
    runOn(m_managerThread, [&] { result = m_manager->doReadConfiguration(); });
    std::string trace = takeTrace();
    // A data directory without the module's configuration: the machine starts without embroidery.
    EXPECT_TRUE(result);
    EXPECT_NE(trace.find("EBY/Error/Default> pModuleCmdMgr-> or pEbyDesign->doReadConfiguration() failed"),
              std::string::npos)
        << trace;
    takeSteps();
    m_generation->m_design->m_resolveResult = false;
    beginTrace();
    runOn(m_managerThread, [&] { result = m_manager->doResolveRelations(); });
    trace = takeTrace();
    EXPECT_FALSE(result);
    // The generation is not asked once the design failed.
    EXPECT_EQ(takeSteps(), (Lines{"design resolve"}));
    EXPECT_NE(trace.find("EBY/FatalError/Default> pModuleCmdMgr-> or pEbyDesign->doResolveRelations() failed"),
              std::string::npos)
        << trace;
}

}  // namespace

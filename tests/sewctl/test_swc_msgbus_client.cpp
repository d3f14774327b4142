// The sewing controller's message-bus client: its handlers against a recording controller and processor, the
// recalculation requests, the hot snapshot and the notification clock on the manual clock.
#include "SWC/CSWCHelper.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/CSwcStitchSnapShot.h"
#include "SWC/ControllerParts.h"
#include "SWCI/CMsgSWCLoadAndInsertCombination.h"
#include "SWCI/CMsgSWCLoadCombinationAndReplacePattern.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CVariant.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CLineLog.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr std::int32_t kSewLengthControlMode = 82;
constexpr std::int32_t kSewLmsIsActive = 122;

// What the operations asked, from any thread.
using CCalls = testsupport::CLineLog;

// The processor fake ignores the reader it is given, so one that reads nothing is enough to carry
// a request through the bus.
class CNullReader : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    // Declaring this overload would hide the others of the base class; the using line above keeps
    // them visible. The writer below does the same.
    bool read(SERI::IComplexType& /*object*/) override { return false; }
};

class CNullWriter : public SDDI::CDeviceCatalogWriter {
public:
    using SDDI::CDeviceCatalogWriter::write;
    bool write(SERI::IComplexType& /*object*/) override { return false; }
};

// Answers a load as told and records the calls the client's requests reach.
class CLoadProcessor : public USP::CUniversalSewingProcessor {
public:
    // The log is shared with the controller fake, so one list shows the order of calls across both
    // objects.
    explicit CLoadProcessor(CCalls& calls) : m_calls(calls) {}
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& /*reader*/, std::int32_t index) override
    {
        m_calls.add("processor.load " + std::to_string(index));
        return loadAnswer;
    }
    bool loadNewCombinationFrom(SDDI::CDeviceCatalogReader& /*reader*/) override
    {
        m_calls.add("processor.new");
        return loadAnswer;
    }
    bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& /*reader*/, std::int32_t index) override
    {
        m_calls.add("processor.insert " + std::to_string(index));
        return loadAnswer;
    }
    bool removePatternFromCombination(std::int32_t index) override
    {
        m_calls.add("processor.remove " + std::to_string(index));
        return loadAnswer;
    }
    void saveCombination(SDDI::CDeviceCatalogWriter& /*writer*/) override { m_calls.add("processor.save"); }
    // Only the layer and the pattern flag are recorded, the flag as 0 or 1: "processor.clear 1 1"
    // is layer 1 for the actual pattern only. The third argument does not appear in the lines.
    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t /*x*/) override
    {
        m_calls.add("processor.clear " + std::to_string(layer) + " " + std::to_string(actualPatternOnly));
    }
    void resetToFactory(std::int32_t type) override { m_calls.add("processor.factory " + std::to_string(type)); }
    bool patternHasCounters(std::int32_t /*pattern*/) override { return hasCounters; }
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        // Answers from the preset values whatever the address, with a new parameter each time. An
        // id without a preset gives a null reference, which the caller has to expect.
        const auto found = values.find(paramId);
        if (found == values.end()) {
            return {};
        }
        return PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(found->second)));
    }
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* /*position*/,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool /*forced*/,
                             std::int32_t layer) override
    {
        // Records the write and reports success but does not change `values`, so a later read
        // still returns the preset. The parameter must carry a value, as it is followed without a
        // check.
        m_calls.add("processor.set " + std::to_string(parameter->getId()) + "=" +
                    std::to_string(parameter->getValue()->getLong()) + " layer " + std::to_string(layer));
        return true;
    }

    // One answer for load, insert, replace and remove alike; a test flips it to play a refusal.
    bool loadAnswer{true};
    bool hasCounters{false};
    std::map<std::int32_t, std::int32_t> values;

private:
    CCalls& m_calls;
};

class CClientController : public swctest::CSwcControllerStub {
public:
    explicit CClientController(CCalls& calls) : m_calls(calls) {}
    bool isMachineRunning() override { return running; }
    void disableStart() override { m_calls.add("disableStart"); }
    void enableStart() override { m_calls.add("enableStart"); }
    void stopParameterPublishing() override { m_calls.add("stopPublishing"); }
    void restartParameterPublishing() override { m_calls.add("restartPublishing"); }
    void setNewCombinationLoaded(bool loaded) override
    {
        m_calls.add("newCombinationLoaded " + std::to_string(loaded));
    }
    void updateStitchSnapshot(std::int32_t index, double scale) override
    {
        // std::to_string prints a double with six decimals, hence "1.000000" in the expected
        // lines.
        m_calls.add("snapshot " + std::to_string(index) + " " + std::to_string(scale));
        // The request is logged in any case, but "snapshot sent" follows only if a real snapshot
        // is attached and had something to send. Tests tell asking from sending by this second
        // line.
        if (snapshot != nullptr && snapshot->sendSnapShotIfChanged(index, scale)) {
            m_calls.add("snapshot sent");
        }
    }
    SWC::CSwcStitchSnapShot* getSwcStitchSnapShot() override { return snapshot; }
    bool isSnapShotEnabled() override { return true; }
    void notifyMaxDifferenceCoords(std::int32_t flags) override
    {
        m_calls.add("maxDifference " + std::to_string(flags));
    }
    void updateCurrentStitch(std::int32_t index, bool toDistributor) override
    {
        m_calls.add("currentStitch " + std::to_string(index) + " " + std::to_string(toDistributor));
    }
    void restartCombination(std::int32_t kind) override { m_calls.add("restartCombination " + std::to_string(kind)); }
    bool areCallbacksRegistered() override { return callbacksRegistered; }
    void registerCallbacks() override { m_calls.add("registerCallbacks"); }
    void unregisterCallbacks() override { m_calls.add("unregisterCallbacks"); }
    bool isLmsActive() override { return lmsActive; }
    const SWC::CSwcConfiguration* getConfiguration() override { return configuration; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }

    bool running{false};
    bool lmsActive{false};
    // True by default, so a handler that registers callbacks only when they are missing leaves no
    // lines unless a test sets this to false.
    bool callbacksRegistered{true};
    const SWC::CSwcConfiguration* configuration{nullptr};
    USPI::IUniversalSewingProcessor* processor{nullptr};
    // None: the client cannot tell whether a refresh has work and polls.
    SWC::CSwcStitchSnapShot* snapshot{nullptr};

private:
    CCalls& m_calls;
};

// The client, a real stitch manager and operations registry on the thread
// "SWC", the controller and processor recording.
class SwcMsgBusClientTest : public testsupport::MessageThreadsFixture {
protected:
    SwcMsgBusClientTest() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        m_controller.processor = &m_processor;
        // The processor is reachable in two ways, through the controller and through this global
        // helper, and both must lead to the same fake.
        SWC::CSWCHelper::setProcessor(&m_processor);
        m_stitchManager = makeOn<SWC::CStitchManager>(m_thread, m_thread);
        m_stitchManager->setItsISewingController(&m_controller);
        m_operations = std::make_unique<SWC::CSwcOperations>(&m_controller);
        m_client = makeOn<SWC::CSwcMsgBusClient>(m_thread, &m_controller, m_thread);
        // The client gets its partners before its behavior starts, so no handler can run without
        // them.
        m_client->setRelations(m_operations.get(), m_stitchManager.get(), &m_controller);
        runOn(m_thread, [&] {
            // An ASSERT inside the lambda leaves only the lambda; SetUp itself goes on after a
            // failure.
            ASSERT_TRUE(m_stitchManager->startBehavior());
            ASSERT_TRUE(m_client->startBehavior());
        });
        // Starting the client already restarts publishing, so the log is emptied here and each
        // test begins with no lines.
        m_calls.take();
        m_trace.clearLines();
    }
    void TearDown() override
    {
        runOn(m_thread, [&] {
            // A test may have disconnected the client itself, so this is asked first, on the
            // client's own thread.
            if (m_client->isConnected()) {
                m_client->disconnect();
            }
        });
        // The client goes first because it was given pointers to the stitch manager and the
        // operations, which are destroyed after it.
        destroyOn(m_thread, m_client);
        destroyOn(m_thread, m_stitchManager);
        m_operations.reset();
        // The helper's pointer is global while the processor is a member of this fixture, so it
        // has to be cleared before the fixture ends.
        SWC::CSWCHelper::setProcessor(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    void run(const std::function<void()>& work) { runOn(m_thread, work); }

    // The shipped configuration with some keys set to other values.
    static std::unique_ptr<SWC::CSwcConfiguration> configuration(const std::map<std::string, std::string>& keys)
    {
        std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
        for (const auto& [key, value] : keys) {
            // The pattern takes the opening tag, the text and the "<" of the closing tag, and
            // writes the same frame around the new value: <K>0</K> becomes <K>1</K>. A key that is
            // not in the file changes nothing and gives no error. In the replacement text "$" has
            // a special meaning, so values must not contain it.
            text = std::regex_replace(text, std::regex("<" + key + ">[^<]*<"), "<" + key + ">" + value + "<");
        }
        auto made = std::make_unique<SWC::CSwcConfiguration>();
        // The reader works on the string's own buffer, so `text` must stay alive and unchanged
        // until streaming has ended.
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*made);
        return made;
    }

    std::size_t warnings(const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::SWC, TCSI::kWarning, part);
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWC};
    // Declared before the processor and the controller, which both keep a reference to it; members
    // are built in this order and destroyed in reverse.
    CCalls m_calls;
    CLoadProcessor m_processor{m_calls};
    CClientController m_controller{m_calls};
    OMThread* m_thread{nullptr};
    std::unique_ptr<SWC::CStitchManager> m_stitchManager;
    std::unique_ptr<SWC::CSwcOperations> m_operations;
    std::unique_ptr<SWC::CSwcMsgBusClient> m_client;
    SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender m_loadSender;
    SWCI::CMsgSWCLoadAndInsertCombination::CMsgSWCLoadAndInsertCombinationSender m_insertSender;
    SWCI::CMsgSWCLoadCombinationAndReplacePattern::CMsgSWCLoadCombinationAndReplacePatternSender m_replaceSender;
    SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationSender m_removeSender;
    SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationSender m_saveSender;
    SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender m_resetSender;
    PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender m_factorySender;
};

TEST_F(SwcMsgBusClientTest, load_whileRunningIsRefusedWithItsWarning_standingItLoadsAndEnablesTheStart)
{
    // The refusal comes before anything is touched: publishing is not stopped and the start is not
    // disabled, so only the warning shows that the message arrived.
    m_controller.running = true;
    m_loadSender.sendMsgSWCLoadNewCombination(SDDI::CDeviceCatalogReaderRef(new CNullReader()));
    settle();
    EXPECT_EQ(m_calls.take(), Lines{}) << "the loaded combination stays";
    EXPECT_EQ(warnings(" << LoadNewCombination >>  NOT allowed in running mode --> ignored!!!"), 1U);

    m_controller.running = false;
    m_loadSender.sendMsgSWCLoadNewCombination(SDDI::CDeviceCatalogReaderRef(new CNullReader()));
    settle();
    // Publishing is stopped before the processor changes the combination and restarted after the
    // controller has been told of it. The start is enabled last.
    EXPECT_EQ(m_calls.take(),
              (Lines{"stopPublishing", "processor.new", "newCombinationLoaded 1", "restartPublishing", "enableStart"}));
    EXPECT_TRUE(m_client->isNotificationEnabled());
}

TEST_F(SwcMsgBusClientTest, load_thatTheProcessorRefusesLeavesTheStartAsItWasButNotificationOn)
{
    m_processor.loadAnswer = false;
    m_loadSender.sendMsgSWCLoadNewCombination(SDDI::CDeviceCatalogReaderRef(new CNullReader()));
    settle();
    // Publishing must be restarted on failure too, or nothing would be published afterwards. What
    // is missing compared with a successful load is the loaded mark and the enabled start.
    EXPECT_EQ(m_calls.take(), (Lines{"stopPublishing", "processor.new", "restartPublishing"}));
    EXPECT_TRUE(m_client->isNotificationEnabled());
    // Begins as false so that the true below can only come from the call.
    bool forced = false;
    run([&] { forced = m_client->forceNotification(); });
    EXPECT_TRUE(forced);
}

TEST_F(SwcMsgBusClientTest, insertReplaceAndRemove_markTheCombinationLoadedOnlyWhenTheProcessorDidIt)
{
    struct SCase {
        const char* name;
        std::function<void()> send;
        const char* call;
    };
    const SDDI::CDeviceCatalogReaderRef reader(new CNullReader());
    const SCase cases[] = {
        {"insert", [&] { m_insertSender.sendMsgSWCLoadAndInsertCombination(reader, 2); }, "processor.insert 2"},
        {"replace", [&] { m_replaceSender.sendMsgSWCLoadCombinationAndReplacePattern(reader, 1); }, "processor.load 1"},
        {"remove", [&] { m_removeSender.sendMsgSWCRemovePatternFromCombination(3); }, "processor.remove 3"},
    };
    for (const SCase& c : cases) {
        // Each request runs with both answers, so the restoring steps are checked on the failure
        // path as well.
        for (const bool done : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (done ? " done" : " failed"));
            m_processor.loadAnswer = done;
            c.send();
            settle();
            // Unlike a new combination, these requests disable the start first and enable it again
            // whatever the outcome. A failed insert gives disableStart, stopPublishing,
            // processor.insert 2, restartPublishing, enableStart; success adds the loaded mark
            // after the processor call.
            Lines expected{"disableStart", "stopPublishing", c.call};
            if (done) {
                expected.push_back("newCombinationLoaded 1");
            }
            expected.insert(expected.end(), {"restartPublishing", "enableStart"});
            EXPECT_EQ(m_calls.take(), expected);
            EXPECT_TRUE(m_client->isNotificationEnabled());
        }
    }
}

TEST_F(SwcMsgBusClientTest, save_isCarriedOutWhileTheMachineRuns)
{
    // Running is the condition that blocks a load. Saving goes ahead with the start disabled
    // around it, and publishing is not stopped.
    m_controller.running = true;
    m_saveSender.sendMsgSWCSaveCombination(SDDI::CDeviceCatalogWriterRef(new CNullWriter()));
    settle();
    EXPECT_EQ(m_calls.take(), (Lines{"disableStart", "processor.save", "enableStart"}));
    EXPECT_EQ(warnings("NOT allowed"), 0U);
}

TEST_F(SwcMsgBusClientTest, recalculation_requestsBeforeTheEventCollapseIntoOneWithTheirFlagsOred)
{
    // All three calls are made in one turn of the client's thread, so the event cannot be handled
    // between them. The flags join to 0 | 1 | 0 = 1, and one calculation follows.
    run([&] {
        m_client->requestMaxDifferenceCoordsRecalculation(0);
        m_client->requestMaxDifferenceCoordsRecalculation(1);
        m_client->requestMaxDifferenceCoordsRecalculation(0);
    });
    EXPECT_EQ(m_calls.take(), (Lines{"maxDifference 1"}));
    // The collected flags are cleared when the event is handled, so the next request starts from
    // zero.
    EXPECT_EQ(m_client->getMaxDifferenceCoordsFlags(), 0);
    // The state that was active comes back.
    run([&] { m_client->disableSnapshot(); });
    // Handled in the running state as well. The result is 2 and not 3, so the 1 of the earlier
    // request was not carried over.
    run([&] { m_client->requestMaxDifferenceCoordsRecalculation(2); });
    EXPECT_EQ(m_calls.take(), (Lines{"maxDifference 2"}));
    run([&] { m_client->enterAbsoluteCoordsActive(); });
    advance(0);
    EXPECT_EQ(m_calls.take(), Lines{}) << "the hot snapshot is off in the shipped configuration";
}

TEST_F(SwcMsgBusClientTest, hotSnapshot_perStitchOnlyWhenSwitchedOnAndNotBlockedByAnActiveLms)
{
    struct SCase {
        bool hot;
        bool blockedDuringLms;
        bool lmsActive;
        Lines expected;
    };
    // A snapshot goes out when it is hot and not both blocked and under an active LMS. Of the rows
    // with the hot snapshot switched on, only the one with both flags set stays empty; an active
    // LMS without the block, or the block without an active LMS, changes nothing.
    const std::vector<SCase> cases = {
        {false, false, false, {}},
        {true, false, false, {"snapshot -1 1.000000"}},
        {true, false, true, {"snapshot -1 1.000000"}},
        {true, true, true, {}},
        {true, true, false, {"snapshot -1 1.000000"}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.hot) + std::to_string(item.blockedDuringLms) + std::to_string(item.lmsActive));
        const auto made =
            configuration({{"HotSnapShotNotificationBlockedDuringLmsActive", item.blockedDuringLms ? "1" : "0"}});
        // The controller keeps a plain pointer to an object owned by this turn of the loop, so it
        // is set before the client connects and reset to null before that object dies.
        m_controller.configuration = made.get();
        m_controller.lmsActive = item.lmsActive;
        run([&] {
            // The standing and running periods are the same in each row; only the third argument
            // varies and switches the hot snapshot.
            m_client->connect(333, 100, item.hot);
            // The per-stitch snapshot is asked for in the running state, so each row moves there
            // first.
            m_client->disableSnapshot();
        });
        run([&] { m_client->enterAbsoluteCoordsActive(); });
        EXPECT_EQ(m_calls.take(), item.expected);
        // Puts the state back and disconnects, so the next row can connect with its own settings.
        run([&] {
            m_client->enableSnapshot();
            m_client->disconnect();
        });
        m_controller.configuration = nullptr;
    }
}

TEST_F(SwcMsgBusClientTest, forceNotification_whileSwitchedOffAnswersFalseAndDoesNothing)
{
    bool forced = true;
    run([&] {
        m_client->disableNotification();
        // `forced` starts as true, so the false expected below has to come from this call. The
        // only line recorded is the one from switching notification off.
        forced = m_client->forceNotification();
    });
    EXPECT_FALSE(forced);
    EXPECT_EQ(m_calls.take(), (Lines{"stopPublishing"}));

    run([&] {
        m_client->enableNotification();
        forced = m_client->forceNotification();
    });
    EXPECT_TRUE(forced);
    // The first line belongs to switching notification on and the second to the forced call, which
    // asks for the snapshot at once without waiting for the period.
    EXPECT_EQ(m_calls.take(), (Lines{"restartPublishing", "snapshot -1 1.000000"}));
    // While the machine runs the forced notification leaves the snapshot alone.
    run([&] { m_client->disableSnapshot(); });
    run([&] { forced = m_client->forceNotification(); });
    // The answer is true although nothing was sent: it tells that notification is switched on, not
    // that a snapshot went out.
    EXPECT_TRUE(forced);
    EXPECT_EQ(m_calls.take(), Lines{});
}

TEST_F(SwcMsgBusClientTest, resetStitchSettings_levelOneResetsOneThenTwoAndRestoresTheModeReadBefore)
{
    m_processor.hasCounters = true;
    // The reset has to read this mode before it clears the layers, because what it writes
    // afterwards depends on it.
    m_processor.values[kSewLengthControlMode] = 3;
    m_processor.values[kSewLmsIsActive] = 1;
    m_resetSender.sendMsgSWCResetStitchSettings(1, 1);
    settle();
    // Mode 3 is a repeat mode: it goes back to its recording mode 2 after a restart at the current pattern,
    // written once, by the operations registry, whatever length control is active.
    const Lines calls = m_calls.take();
    // Level 1 clears layer 1 and then layer 2. The combination is restarted before the mode is
    // written, here 2 in place of the 3 that was read, and the current stitch is updated last,
    // when all values are in place.
    const Lines expected = {"processor.clear 1 1", "processor.clear 2 1", "restartCombination 1",
                            "processor.set 82=2 layer 2", "currentStitch -1 0"};
    EXPECT_EQ(calls, expected);

    m_processor.hasCounters = false;
    m_resetSender.sendMsgSWCResetStitchSettings(2, 0);
    settle();
    // Level 2 clears its own layer alone. Without counters there is no restart, and no mode is
    // written although the fake still answers 3.
    EXPECT_EQ(m_calls.take(), (Lines{"processor.clear 2 0", "currentStitch -1 0"}));

    m_controller.running = true;
    // The same request as the first one, now with the machine running: no layer is touched, and
    // unlike a refused load it leaves no warning.
    m_resetSender.sendMsgSWCResetStitchSettings(1, 1);
    settle();
    EXPECT_EQ(m_calls.take(), Lines{});
    EXPECT_EQ(warnings("NOT allowed"), 0U) << "refused silently";
}

TEST_F(SwcMsgBusClientTest, factoryReset_registersTheCallbacksOnlyForItsDuration)
{
    m_controller.callbacksRegistered = false;
    m_factorySender.sendMsgPARResetParameterToFactory(12);
    settle();
    // The callbacks are in place before the processor resets and are removed only after the
    // current stitch has been updated, so the controller can hear the changes of the reset.
    EXPECT_EQ(m_calls.take(),
              (Lines{"registerCallbacks", "processor.factory 12", "currentStitch -1 0", "unregisterCallbacks"}));
    m_controller.callbacksRegistered = true;
    m_factorySender.sendMsgPARResetParameterToFactory(8);
    settle();
    // Callbacks that were registered beforehand are left alone; removing them here would cut off a
    // controller that was listening.
    EXPECT_EQ(m_calls.take(), (Lines{"processor.factory 8", "currentStitch -1 0"}));
}

// The notification clock without a snapshot to ask: 333 ms while standing,
// 100 ms while running; a time-out that fires while notification is off is
// not taken and leaves the state without a time-out until the state is
// entered again.
TEST_F(SwcMsgBusClientTest, sequence_periodsOfBothStatesAndAStaleTimeoutOnTheManualClock)
{
    // The fixture's client stays quiet: its time-outs are not taken any more.
    run([&] { m_client->disableNotification(); });
    // Lets the time-out already armed by the fixture's client run out while it is switched off.
    // Without this its snapshot requests would mix into the log, which both clients share through
    // the controller.
    advance(340);
    m_calls.take();

    auto client = makeOn<SWC::CSwcMsgBusClient>(m_thread, &m_controller, m_thread);
    CStateRecorder recorder;
    // Attached before the start, since the first two states are entered during startBehavior.
    recorder.watch(client->getMachine());
    run([&] { ASSERT_TRUE(client->startBehavior()); });
    EXPECT_EQ(recorder.take(), (Lines{"Enter Listening", "Enter SnapshotEnabled"}));
    EXPECT_EQ(m_calls.take(), (Lines{"restartPublishing"}));

    // Time-outs fire on the framework's 10 ms tick.
    advance(330);
    // 330 ms is still short of the 333 ms period, and the next tick at 340 ms is the first one
    // past it.
    EXPECT_EQ(recorder.take(), Lines{});
    advance(10);
    // The period repeats through a transition of the state to itself: leaving and entering it
    // again is what arms the next time-out.
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotEnabled@333", "Transition SnapshotEnabled->SnapshotEnabled",
                                      "Exit SnapshotEnabled", "Enter SnapshotEnabled"}));
    EXPECT_EQ(m_calls.take(), (Lines{"snapshot -1 1.000000"}));

    // The machine started.
    run([&] { client->disableSnapshot(); });
    EXPECT_EQ(recorder.take(), (Lines{"Transition SnapshotEnabled->SnapshotDisabled", "Exit SnapshotEnabled",
                                      "Enter SnapshotDisabled"}));
    // 100 ms falls exactly on a tick, so there is no rounding as with the 333 ms period.
    advance(100);
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotDisabled@100", "Transition SnapshotDisabled->SnapshotDisabled",
                                      "Exit SnapshotDisabled", "Enter SnapshotDisabled"}));
    EXPECT_EQ(m_calls.take(), Lines{}) << "no snapshot while the machine runs";

    // A time-out while notification is off is not taken, and none is armed afterwards.
    run([&] { client->disableNotification(); });
    advance(100);
    // The dropped time-out causes no transition, so the state is not entered again and nothing
    // arms the next one.
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotDisabled@100", "Drop OMTimeout#65534"}));
    run([&] { client->enableNotification(); });
    // Five running periods would fit into this span. None comes, so switching notification on does
    // not restart the clock by itself.
    advance(500);
    EXPECT_EQ(recorder.take(), Lines{});
    m_calls.take();

    // The machine stopped: the slow period again.
    run([&] { client->enableSnapshot(); });
    EXPECT_EQ(recorder.take(), (Lines{"Transition SnapshotDisabled->SnapshotEnabled", "Exit SnapshotDisabled",
                                      "Enter SnapshotEnabled"}));
    advance(340);
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotEnabled@333", "Transition SnapshotEnabled->SnapshotEnabled",
                                      "Exit SnapshotEnabled", "Enter SnapshotEnabled"}));
    EXPECT_EQ(m_calls.take(), (Lines{"snapshot -1 1.000000"}));
    // Destroyed on its own thread while the recorder and the controller it uses still exist.
    destroyOn(m_thread, client);
}

// With the snapshot to ask, the standing machine's period arms a time-out
// only while the snapshot has something to send: idle, nothing wakes; new
// work goes out at the end of the period that ran on unseen, as a running
// period would have sent it, and several changes in one period cost one send.
TEST_F(SwcMsgBusClientTest, standing_thePeriodWakesOnlyForASnapshotWithWorkAndSendsWhereThePeriodWouldHave)
{
    run([&] { m_client->disableNotification(); });
    advance(340);
    m_calls.take();

    SWC::CSwcStitchSnapShot snapshot(&m_controller);
    // From here on the client can ask whether there is work, which changes how it arms the
    // standing period. It is set before the second client is made, so its first period already
    // follows that rule.
    m_controller.snapshot = &snapshot;
    auto client = makeOn<SWC::CSwcMsgBusClient>(m_thread, &m_controller, m_thread);
    // The snapshot reports new work through this call. It holds a reference to the local client,
    // so nothing may invalidate the snapshot once the client is destroyed.
    snapshot.setWorkNotice([&] { client->stitchSnapshotPending(); });
    CStateRecorder recorder;
    recorder.watch(client->getMachine());
    run([&] { ASSERT_TRUE(client->startBehavior()); });
    EXPECT_EQ(recorder.take(), (Lines{"Enter Listening", "Enter SnapshotEnabled"}));
    m_calls.take();

    // Nothing to send: three periods pass without a time-out.
    advance(1020);
    EXPECT_EQ(recorder.take(), Lines{});
    EXPECT_EQ(m_calls.take(), Lines{});

    // Two changes 100 ms into the fourth period (at 1,120 ms): one send, at
    // its end (4 x 340 ms, a period of 333 ms lasting 34 ticks).
    advance(100);
    // Both changes come in one turn, 100 ms into a period that ends at 1,360 ms. That leaves 240
    // ms, and this remainder is what gets armed, as "Timeout SnapshotEnabled@240" shows, not a new
    // period of 333 ms.
    run([&] {
        snapshot.invalidateSnapShot();
        snapshot.requestSnapShot();
    });
    advance(230);
    EXPECT_EQ(recorder.take(), Lines{});
    advance(10);
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotEnabled@240", "Transition SnapshotEnabled->SnapshotEnabled",
                                      "Exit SnapshotEnabled", "Enter SnapshotEnabled"}));
    EXPECT_EQ(m_calls.take(), (Lines{"snapshot -1 1.000000", "snapshot sent"}));
    // Sending uses up the work, which is why the next three periods pass without a wake-up.
    EXPECT_FALSE(snapshot.hasWork());

    // Sent: idle again.
    advance(1020);
    EXPECT_EQ(recorder.take(), Lines{});
    EXPECT_EQ(m_calls.take(), Lines{});

    // A change while the machine runs waits for its stop, and goes out one
    // period after it.
    run([&] { client->disableSnapshot(); });
    advance(100);
    // One turn for all three calls, so no time-out can be handled between them. The work noted
    // while notification is off is kept when it is switched on again.
    run([&] {
        client->disableNotification();
        snapshot.invalidateSnapShot();
        client->enableNotification();
    });
    advance(100);
    // The lines of the running phase are thrown away here; what matters is that the work is still
    // there when the machine stops.
    m_calls.take();
    recorder.take();
    run([&] { client->enableSnapshot(); });
    // Entered with work: a whole period is armed.
    EXPECT_EQ(recorder.take(), (Lines{"Transition SnapshotDisabled->SnapshotEnabled", "Exit SnapshotDisabled",
                                      "Enter SnapshotEnabled"}));
    // The time-out counts from the entry into the standing state, so the change waits the full 333
    // ms, seen at the 340 ms tick, although it was made long before the stop.
    advance(330);
    EXPECT_EQ(recorder.take(), Lines{});
    EXPECT_EQ(m_calls.take(), Lines{});
    advance(10);
    EXPECT_EQ(recorder.take(), (Lines{"Timeout SnapshotEnabled@333", "Transition SnapshotEnabled->SnapshotEnabled",
                                      "Exit SnapshotEnabled", "Enter SnapshotEnabled"}));
    EXPECT_EQ(m_calls.take(), (Lines{"snapshot -1 1.000000", "snapshot sent"}));
    // Sent: the period after it arms nothing.
    advance(1020);
    EXPECT_EQ(recorder.take(), Lines{});

    destroyOn(m_thread, client);
    // The snapshot is local to this test while the controller lives on into TearDown, so the
    // pointer must not stay behind.
    m_controller.snapshot = nullptr;
}

}  // namespace

// Virtual functions on a key-code handler: key combinations, priority and exclusion, callback stacks, key clicks and state observers.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "VFM/CKeyCodeHandler.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/IAudioFeedback.h"
#include "VFM/IStateObserver.h"
#include "VFM/IVirtualFunctionCB.h"
#include "VFM/VFMEvents.h"
#include "VFMI/CMsgVFMVirtualFunction.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using VFM::CKeyCodeHandler;
using VFM::CKeyCodeMapEntry;

class CCallback : public VFM::IVirtualFunctionCB {
public:
    CCallback(std::string name, Strings& log) : m_name(std::move(name)), m_log(log) {}
    void onVirtualFunction() override { m_log.push_back(m_name); }

private:
    std::string m_name;
    Strings& m_log;
};

class CClicks : public VFM::IAudioFeedback {
public:
    void playKeyFeedback(bool pressed) override { played.push_back(pressed); }
    std::vector<bool> played;
};

class CObserver : public VFM::IStateObserver {
public:
    void onStateEnter(std::int32_t function) override { seen.push_back("enter " + std::to_string(function)); }
    void onStateExit(std::int32_t function) override { seen.push_back("exit " + std::to_string(function)); }
    Strings seen;
};

class CKeySender : public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender {};

// Functions of the tests (number: keys, on press, priority, excluded functions).
VFM::CKeyCodeMap::Entries makeEntries()
{
    VFM::CKeyCodeMap::Entries entries;
    auto add = [&entries](std::uint16_t function, std::vector<std::uint16_t> keys, bool onPress = true,
                          std::uint16_t priority = 0, std::vector<std::uint16_t> excluded = {}) {
        entries.push_back(
            std::make_unique<CKeyCodeMapEntry>(function, std::move(keys), onPress, priority, std::move(excluded)));
    };
    add(50, {701, 702});
    add(51, {703});
    add(52, {704}, false);
    add(53, {705});
    add(54, {705}, false);
    // Priority and exclusion: 60/61, 62/63 and 64/65 share a key each.
    add(60, {710}, true, 1);
    add(61, {710}, true, 2, {60});
    add(62, {711}, true, 1);
    add(63, {711}, true, 1, {62});
    add(64, {712}, true, 1, {65});
    add(65, {712}, true, 1);
    add(28, {720});
    add(70, {721});
    return entries;
}

class VirtualFunctionTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(makeEntries()), nullptr);
        m_thread = makeOwnerThread("VFMUSER", 15);
        m_handler = makeHandler();
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_handler);
        for (std::int32_t key : {701, 702, 703, 704, 705, 710, 711, 712, 720, 721}) {
            key_(key, false);
        }
        VFM::CKeyCodeMap::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    std::unique_ptr<CKeyCodeHandler> makeHandler()
    {
        auto handler = makeOn<CKeyCodeHandler>(m_thread, m_thread);
        runOn(m_thread, [&] { EXPECT_TRUE(handler->startBehavior()); });
        return handler;
    }
    void key_(std::int32_t code, bool pressed)
    {
        m_sender.sendMsgKICKeyStateChanged(code, pressed);
        settle();
    }
    void registerCB(std::int32_t function, CCallback& callback)
    {
        runOn(m_thread, [&] { m_handler->registerVirtualFunctionCB(function, &callback); });
    }
    void unregisterCB(CCallback& callback)
    {
        runOn(m_thread, [&] { m_handler->unregisterVirtualFunctionCB(&callback); });
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<CKeyCodeHandler> m_handler;
    CKeySender m_sender;
    Strings m_log;
};

TEST_F(VirtualFunctionTest, keyFunctions_fireAsTheirEntriesSay)
{
    CCallback combination("50", m_log);
    CCallback onPress("51", m_log);
    CCallback onRelease("52", m_log);
    registerCB(50, combination);
    registerCB(51, onPress);
    registerCB(52, onRelease);

    struct SStep {
        std::int32_t key;
        bool pressed;
        Strings told;
    };
    const std::vector<SStep> steps = {
        {701, true, {}},       // first key of the pair: nothing
        {702, true, {"50"}},   // second key: fires
        {701, false, {}},      // releasing either: nothing
        {701, true, {"50"}},   // both held again
        {702, true, {"50"}},   // a further press while both are held fires again
        {702, false, {}},      //
        {703, true, {"51"}},   // one key, on press
        {703, false, {}},      //
        {704, true, {}},       // one key, on release
        {704, false, {"52"}},  //
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        m_log.clear();
        key_(steps[i].key, steps[i].pressed);
        EXPECT_EQ(m_log, steps[i].told);
    }
    unregisterCB(combination);
    unregisterCB(onPress);
    unregisterCB(onRelease);
}

TEST_F(VirtualFunctionTest, sharedKey_priorityAndExclusionChooseWhoIsTold)
{
    struct SCase {
        const char* name;
        std::int32_t first;
        std::int32_t second;
        std::int32_t key;
        Strings told;
    };
    const std::vector<SCase> cases = {
        {"the higher priority wins", 60, 61, 710, {"61"}},
        {"equal priority: the first keeps its place", 62, 63, 711, {"62"}},
        {"only the first lists the second: both are told", 64, 65, 712, {"64", "65"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCallback first(std::to_string(c.first), m_log);
        CCallback second(std::to_string(c.second), m_log);
        registerCB(c.first, first);
        registerCB(c.second, second);
        m_log.clear();
        key_(c.key, true);
        EXPECT_EQ(m_log, c.told);
        key_(c.key, false);
        unregisterCB(second);
        unregisterCB(first);
    }
}

TEST_F(VirtualFunctionTest, callbackStack_onlyTheLastIsToldAndAnyCanLeave)
{
    CCallback first("first", m_log);
    CCallback second("second", m_log);
    registerCB(51, first);
    registerCB(51, second);
    auto pressAndRelease = [this] {
        m_log.clear();
        key_(703, true);
        key_(703, false);
        return m_log;
    };
    EXPECT_EQ(pressAndRelease(), (Strings{"second"}));
    // Not the last on the stack, and still really removed.
    unregisterCB(first);
    EXPECT_EQ(pressAndRelease(), (Strings{"second"}));
    unregisterCB(second);
    EXPECT_EQ(pressAndRelease(), Strings{});
    // The index stays: registering again reattaches to the same function.
    registerCB(999, first);
    EXPECT_EQ(pressAndRelease(), (Strings{"first"}));
    unregisterCB(first);
}

TEST_F(VirtualFunctionTest, functionWithoutEntry_leavesTheCallbackUnregistered)
{
    CCallback callback("x", m_log);
    registerCB(77, callback);
    EXPECT_EQ(callback.getIndex(), 0u);
    unregisterCB(callback);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(VirtualFunctionTest, virtualFunctionMessage_actsAsThePressOfTheFunctionsOneKey)
{
    CCallback onPress("51", m_log);
    CCallback combination("50", m_log);
    registerCB(51, onPress);
    registerCB(50, combination);
    VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionSender sender;
    sender.sendMsgVFMVirtualFunction(51);
    sender.sendMsgVFMVirtualFunction(50);  // two keys: nothing
    sender.sendMsgVFMVirtualFunction(77);  // no entry: nothing
    settle();
    EXPECT_EQ(m_log, (Strings{"51"}));
    unregisterCB(onPress);
    unregisterCB(combination);
}

TEST_F(VirtualFunctionTest, isFunctionActive_readsTheKeyStatesOfTheKeyInput)
{
    EXPECT_FALSE(CKeyCodeHandler::isFunctionActive(50));
    EXPECT_TRUE(CKeyCodeHandler::isFunctionActive(52));  // on release, key up
    EXPECT_FALSE(CKeyCodeHandler::isFunctionActive(77));
    key_(701, true);
    EXPECT_FALSE(CKeyCodeHandler::isFunctionActive(50));
    key_(702, true);
    EXPECT_TRUE(CKeyCodeHandler::isFunctionActive(50));
    key_(704, true);
    EXPECT_FALSE(CKeyCodeHandler::isFunctionActive(52));
}

TEST_F(VirtualFunctionTest, keyAlreadyHeld_isReplayedOnlyForTheStartUpKeyFunctions)
{
    key_(720, true);
    key_(721, true);
    CCallback calibration("28", m_log);
    CCallback other("70", m_log);
    registerCB(28, calibration);
    registerCB(70, other);
    settle();
    EXPECT_EQ(m_log, (Strings{"28"}));
    unregisterCB(calibration);
    unregisterCB(other);
}

TEST_F(VirtualFunctionTest, stateObserver_isToldEnterAndExitStrictlyAlternately)
{
    CObserver observer;
    runOn(m_thread, [&] { EXPECT_TRUE(m_handler->registerStateObserver(53, 54, &observer)); });
    key_(705, false);  // exit before any enter: nothing
    key_(705, true);
    key_(705, true);
    key_(705, false);
    key_(705, false);
    EXPECT_EQ(observer.seen, (Strings{"enter 53", "exit 54"}));

    CObserver stranger;
    runOn(m_thread, [&] {
        EXPECT_FALSE(m_handler->unregisterStateObserver(&stranger));
        EXPECT_TRUE(m_handler->unregisterStateObserver(&observer));
    });
    key_(705, true);
    EXPECT_EQ(observer.seen.size(), 2u);
    // Registered again, it is told again.
    runOn(m_thread, [&] { m_handler->registerStateObserver(53, 54, &observer); });
    key_(705, false);
    key_(705, true);
    EXPECT_EQ(observer.seen, (Strings{"enter 53", "exit 54", "enter 53"}));
}

class AudioFeedbackTest : public VirtualFunctionTest {};

TEST_F(AudioFeedbackTest, functionsFiring20msApartGiveOneClickAnd60msApartTwo)
{
    for (std::uint32_t gap : {20u, 60u}) {
        SCOPED_TRACE(gap);
        CClicks clicks;
        auto player = makeHandler();
        runOn(m_thread, [&] { player->setAudioFeedback(&clicks); });
        CCallback callback("51", m_log);
        registerCB(51, callback);

        key_(703, true);
        key_(703, false);
        advance(gap);
        key_(703, true);
        key_(703, false);
        advance(100);

        EXPECT_EQ(clicks.played.size(), gap == 20 ? 1u : 2u);
        unregisterCB(callback);
        runOn(m_thread, [&] { player->clearAudioFeedback(); });
        destroyOn(m_thread, player);
    }
}

TEST_F(AudioFeedbackTest, clickMachine_playsThenPausesFor50ms_andEndsOnTerminate)
{
    CClicks clicks;
    auto player = makeOn<CKeyCodeHandler>(m_thread, m_thread);
    CStateRecorder recorder;
    recorder.watch(*player);
    runOn(m_thread, [&] {
        player->startBehavior();
        player->setAudioFeedback(&clicks);
    });
    EXPECT_EQ(recorder.take(), (Strings{"Enter HandlingKeyCode", "Enter audioIdle"}));
    CCallback callback("52", m_log);
    registerCB(52, callback);

    key_(704, true);
    key_(704, false);  // fires on release: a click with pressed false
    advance(60);
    EXPECT_EQ(recorder.take(), (Strings{"Transition audioIdle->audioSound", "Exit audioIdle", "Enter audioSound",
                                        "Timeout audioSound@50", "Transition audioSound->audioIdle", "Exit audioSound",
                                        "Enter audioIdle"}));
    EXPECT_EQ(clicks.played, (std::vector<bool>{false}));

    // Without the audio-feedback handler the function still fires, silently.
    runOn(m_thread, [&] { player->clearAudioFeedback(); });
    m_log.clear();
    key_(704, true);
    key_(704, false);
    advance(60);
    EXPECT_EQ(m_log, (Strings{"52"}));
    EXPECT_TRUE(recorder.take().empty());

    runOn(m_thread, [&] { player->gen(new VFM::VFMevTerminate()); });
    EXPECT_EQ(recorder.take(),
              (Strings{"Transition HandlingKeyCode->final", "Exit audioIdle", "Exit HandlingKeyCode", "Enter final"}));
    unregisterCB(callback);
    destroyOn(m_thread, player);
}

TEST_F(AudioFeedbackTest, destroyedAudioHandler_isNeverPostedTo)
{
    CClicks clicks;
    auto player = makeHandler();
    runOn(m_thread, [&] { player->setAudioFeedback(&clicks); });
    destroyOn(m_thread, player);
    CCallback callback("51", m_log);
    registerCB(51, callback);
    key_(703, true);
    advance(60);
    EXPECT_EQ(m_log, (Strings{"51"}));
    EXPECT_TRUE(clicks.played.empty());
    unregisterCB(callback);
}

TEST_F(AudioFeedbackTest, startOnTheMainThread_isRefused)
{
    std::unique_ptr<CKeyCodeHandler> handler;
    runOn(m_thread, [&] {
        handler = std::make_unique<CKeyCodeHandler>(nullptr);
        EXPECT_FALSE(handler->startBehavior());
    });
    const auto refused = assertions();
    EXPECT_EQ(refused, (std::vector<testsupport::CTestTraceController::SAssertion>{{"CKeyCodeHandler", 1}}));
    clearAssertions();
    destroyOn(m_thread, handler);
}

}  // namespace

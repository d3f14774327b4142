// The reactive user-interface base on framework threads: its chart through the state recorder, tokens and confirmations.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICI/IUIReactive.h"
#include "UICI/IUIReactiveAndMsgHandler.h"

#include "MSB/CMsgBusMGR.h"
#include "MSBI/CMsgSrcResponse.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "THM/CThreadMGR.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace uictltest {
namespace {

using Lines = std::vector<std::string>;
using UICI::CUIConfirmationToken;

// The counters are atomic because steps complete on the framework thread while the test thread
// reads them.
class CWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

// Keeps its steps' tokens until told to let go, and counts its thing calls.
class CScreen : public UICI::IUIReactive {
public:
    explicit CScreen(OMThread* thread) : IUIReactive(thread) {}
    // Stops dispatching while this class's overrides still exist, so that no event reaches a
    // half-destroyed screen.
    ~CScreen() override { stopDispatching(); }
    // Keeping the token holds the chart in initializing, so a test can look at that state for as
    // long as it needs to.
    void initializeStep(CUIConfirmationToken* token) override { held = token; }
    // Unlike the initialize step this one completes at once, so a deinitialize runs through to
    // uninitialized without help.
    void deinitializeStep(CUIConfirmationToken* token) override { token->release(); }
    void startThings() override { ++starts; }
    void terminateThings() override { ++terminations; }
    // Ends the initialize step. The tests call it on the screen's own thread, where the step
    // stored the token.
    void letGo() { CUIConfirmationToken::releaseConfirmationTokenHolder(held); }
    const char* getReactiveName() const override { return "CScreen"; }

    CUIConfirmationToken* held{nullptr};
    int starts{0};
    int terminations{0};
};

class UictlReactive : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("UI");
    }
    void TearDown() override
    {
        // Tests that make no screen leave this null, as the bus tests do with their own screen
        // type.
        if (m_screen != nullptr) {
            destroyOn(m_thread, m_screen);
        }
        MessageThreadsFixture::TearDown();
    }
    void make()
    {
        m_screen = makeOn<CScreen>(m_thread, m_thread);
        // The recorder has to be in place before the thread is attached, because attaching starts
        // the chart and enters its first states.
        m_states.watch(*m_screen);
        m_states.take();
        runOn(m_thread, [&] { EXPECT_TRUE(m_screen->attachThread(m_thread)); });
        settle();
    }
    // A root token for a fresh system token; the caller's reference goes with the call.
    CUIConfirmationToken* token() { return new CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter)); }
    void initialize()
    {
        CUIConfirmationToken* root = token();
        // The reference that goes with the call. There is no settle here, so a test can post
        // several requests before looking at the result.
        root->addRef();
        m_screen->initialize(root);
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<CScreen> m_screen;
    CStateRecorder m_states;
    CWaiter m_waiter;
};

// The caller's token must stay open as long as the step's own token is held, and complete once the
// chart has reached ready.
TEST_F(UictlReactive, initialize_isReadyWhenItsStepLetsGo_thenTheCallersTokenCompletes)
{
    make();
    EXPECT_EQ(m_states.take(), (Lines{"Enter UIReactive", "Enter uninitialized"}));
    initialize();
    settle();
    EXPECT_EQ(m_waiter.done, 0);
    EXPECT_EQ(m_screen->phase(), UICI::IUIReactive::kPhaseInitializing);
    runOn(m_thread, [&] { m_screen->letGo(); });
    settle();
    EXPECT_EQ(m_waiter.done, 1);
    EXPECT_EQ(m_screen->phase(), UICI::IUIReactive::kPhaseNone);
    // Ready is entered together with its inner state initialized, so one transition gives two
    // Enter lines.
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition uninitialized->initializing", "Exit uninitialized", "Enter initializing",
                     "Transition initializing->ready", "Exit initializing", "Enter ready", "Enter initialized"}));
}

TEST_F(UictlReactive, secondStart_isDiscarded_andTerminateWhileReadyToo_untilDeinitialized)
{
    make();
    initialize();
    settle();
    runOn(m_thread, [&] { m_screen->letGo(); });
    settle();
    m_states.take();
    m_screen->start();
    m_screen->start();
    // Terminate is not accepted while the screen is ready; it is dropped, as the second start is,
    // and leaves the things running.
    m_screen->terminate();
    settle();
    EXPECT_EQ(m_screen->starts, 1);
    EXPECT_EQ(m_screen->terminations, 0);
    EXPECT_EQ(m_states.take(), (Lines{"Transition initialized->started", "Exit initialized", "Enter started",
                                      "Drop evUICIStart#24803", "Drop evUICITerminate#24804"}));
    CUIConfirmationToken* down = token();
    down->addRef();
    m_screen->deinitialize(down);
    settle();
    // One completion for the initialize and one for the deinitialize; the dropped events carried
    // no token.
    EXPECT_EQ(m_waiter.done, 2);
    // The same request is accepted now that the screen is uninitialized. It ends the things once
    // and leaves the whole chart, hence the final "Exit UIReactive".
    m_screen->terminate();
    settle();
    EXPECT_EQ(m_screen->terminations, 1);
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition ready->uninitializing", "Exit started", "Exit ready", "Enter uninitializing",
                     "Transition uninitializing->uninitialized", "Exit uninitializing", "Enter uninitialized",
                     "Exit uninitialized", "Exit UIReactive"}));
}

TEST_F(UictlReactive, initializeOutsideUninitialized_isDiscarded_andItsStepCompletesWithoutEffect)
{
    make();
    initialize();
    initialize();
    settle();
    // The first token is still held by its step, so this one completion belongs to the second
    // request, which was dropped while initializing. A dropped request must not leave its caller
    // waiting.
    EXPECT_EQ(m_waiter.done, 1);
    runOn(m_thread, [&] { m_screen->letGo(); });
    settle();
    EXPECT_EQ(m_waiter.done, 2);
    EXPECT_TRUE(m_screen->isIn(m_screen->m_initialized));
}

TEST_F(UictlReactive, terminateBeforeTheBehaviourStarted_endsTheThingsAtOnce)
{
    // A system that fails before the initialize step never attaches the
    // thread: a posted terminate would be dropped and the things would
    // outlive the program's end.
    m_screen = makeOn<CScreen>(m_thread, m_thread);
    runOn(m_thread, [&] { m_screen->terminate(); });
    // Checked before settle: with no chart running, the things must end within the call itself.
    EXPECT_EQ(m_screen->terminations, 1);
    settle();
    // Still 1 after settling, so the call did not also post an event that would end them a second
    // time.
    EXPECT_EQ(m_screen->terminations, 1);
}

// A screen that holds no things must answer true to all three calls, otherwise an empty one would
// block whatever waits for it.
TEST_F(UictlReactive, emptyContainer_passesItsThingCallsOn)
{
    make();
    EXPECT_TRUE(m_screen->isReady());
    EXPECT_TRUE(m_screen->prepare());
    EXPECT_TRUE(m_screen->activate());
}

TEST_F(UictlReactive, confirmations_writeOneUICILineEachAtLevel4_noneAtLevel3)
{
    make();
    // Runs one full initialize and deinitialize at the given level and counts the confirmation
    // lines printed. It ends in uninitialized, so it can be called again on the same screen.
    const auto confirmLines = [&](std::int32_t level) {
        TCSI::CTraceChannelRegistry::setTraceLevel(TCSI::Channel::UICI.getId(), level);
        // The capture covers the settled cycle from start to end, because the lines are written
        // from the window thread.
        testing::internal::CaptureStdout();
        initialize();
        settle();
        runOn(m_thread, [&] { m_screen->letGo(); });
        CUIConfirmationToken* down = token();
        down->addRef();
        m_screen->deinitialize(down);
        settle();
        const std::string text = testing::internal::GetCapturedStdout();
        std::size_t count = 0;
        // Each search starts one character past the last hit, so that every line is counted once.
        for (std::size_t at = text.find("IUIReactive::onUIConfirmDone"); at != std::string::npos;
             at = text.find("IUIReactive::onUIConfirmDone", at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(confirmLines(3), 0u);
    // Two lines for one cycle: one for the confirmed initialisation, one for the confirmed
    // deinitialisation.
    EXPECT_EQ(confirmLines(4), 2u);
    // Trace levels are global and would otherwise carry over into later tests.
    TCSI::CTraceChannelRegistry::resetTraceLevels();
}

// A bus-handling screen that notes the responses it is given, and keeps its
// initialisation's token until told to let go.
class CBusScreen : public UICI::IUIReactiveAndMsgHandler {
public:
    explicit CBusScreen(OMThread* thread) : IUIReactiveAndMsgHandler(thread)
    {
        // Sets which message id the screen takes from the bus. It does not subscribe by itself:
        // the screen is still off the bus while initializing.
        setAcceptedId(MSBI::CMsgSrcResponse::kId, true);
    }
    ~CBusScreen() override { stopDispatching(); }
    void initializeStep(CUIConfirmationToken* token) override { held = token; }
    void deinitializeStep(CUIConfirmationToken* token) override { token->release(); }
    void onMsgSrcResponse(const MSBI::CMsgSrcResponse& message) override { responses.push_back(message.getResponse()); }
    void letGo() { CUIConfirmationToken::releaseConfirmationTokenHolder(held); }
    const char* getName() const override { return "BusScreen"; }
    const char* getReactiveName() const override { return "CBusScreen"; }

    CUIConfirmationToken* held{nullptr};
    // Filled on the screen's thread, so the test reads it there as well.
    std::vector<std::int32_t> responses;
};

// Adds a real message bus and a second screen type; the base fixture's own screen stays unmade.
class UictlReactiveBus : public UictlReactive {
protected:
    void SetUp() override
    {
        UictlReactive::SetUp();
        // The bus is registered and installed as the global instance before its start-up runs on
        // its own thread, and all of that comes before the screen that will look for it.
        m_bus = std::make_unique<MSB::CMsgBusMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_bus.get());
        MSBI::IMsgBusMGR::setInstance(m_bus.get());
        runOn(m_bus->getThread(), [this] {
            m_bus->doCreateSubSystem();
            m_bus->doInitialize(SYMI::CTokenRef());
        });
        // Installing a manager without a system manager is reported; not what these tests look at.
        clearAssertions();
        m_busScreen = makeOn<CBusScreen>(m_thread, m_thread);
        m_states.watch(*m_busScreen);
        runOn(m_thread, [&] { EXPECT_TRUE(m_busScreen->attachThread(m_thread)); });
        m_states.take();
    }
    void TearDown() override
    {
        // The screen goes first, while the bus it may still be subscribed to exists.
        destroyOn(m_thread, m_busScreen);
        runOn(m_bus->getThread(), [this] { m_bus->doTerminate(); });
        // The global pointer is cleared before the bus is deleted, so it never points to a
        // destroyed object.
        MSBI::IMsgBusMGR::clearInstance();
        m_bus.reset();
        UictlReactive::TearDown();
    }
    void publish(std::int32_t response)
    {
        // The message is handed over without a reference of the test's own, so it must not be
        // touched after send.
        m_bus->getMsgBus()->send(new MSBI::CMsgSrcResponse(response));
        settle();
    }

    std::unique_ptr<MSB::CMsgBusMGR> m_bus;
    std::unique_ptr<CBusScreen> m_busScreen;
};

TEST_F(UictlReactiveBus, subscribesWhenInitialisationIsConfirmed_leavesWhenDeinitialisationIs)
{
    // Activating succeeds but does not subscribe; that waits for the confirmed initialisation.
    EXPECT_TRUE(m_busScreen->activate());
    CUIConfirmationToken* up = token();
    up->addRef();
    m_busScreen->initialize(up);
    settle();
    // While initializing it is not on the bus; a message handed to it anyway is dropped.
    EXPECT_FALSE(m_busScreen->isSubscribed());
    const MSBI::CMsgSrcResponse* early = new MSBI::CMsgSrcResponse(1);
    // Dispatch is called directly, past the bus, so the test holds a reference for the length of
    // the call.
    early->addRef();
    m_busScreen->dispatch(*early);
    early->release();
    settle();
    runOn(m_thread, [&] { m_busScreen->letGo(); });
    settle();
    EXPECT_TRUE(m_busScreen->isSubscribed());
    publish(2);
    CUIConfirmationToken* down = token();
    down->addRef();
    m_busScreen->deinitialize(down);
    settle();
    EXPECT_FALSE(m_busScreen->isSubscribed());
    publish(3);
    // Only 2 arrives: 1 came before the screen was ready, and 3 was published after it had left
    // the bus.
    runOn(m_thread, [&] { EXPECT_EQ(m_busScreen->responses, (std::vector<std::int32_t>{2})); });
    // There is one Drop line, for message 1. Message 3 leaves none, so it never reached the screen
    // at all, which a chart that merely ignored it would not show.
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition uninitialized->initializing", "Exit uninitialized", "Enter initializing",
                     "Drop evUICIDispatchMsg#24807", "Transition initializing->ready", "Exit initializing",
                     "Enter ready", "Enter initialized", "Transition ready->uninitializing", "Exit initialized",
                     "Exit ready", "Enter uninitializing", "Transition uninitializing->uninitialized",
                     "Exit uninitializing", "Enter uninitialized"}));
}

}  // namespace
}  // namespace uictltest

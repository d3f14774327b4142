// The main application switching sub-applications through run modes, on a framework thread.
#include "support/MessageThreadsFixture.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IUIMainApp.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace uictltest {
namespace {

using Lines = std::vector<std::string>;
using UICI::CUIConfirmationToken;

// What the sub-applications did, in order (window thread only).
Lines g_calls;

// Counts completed and failed steps. The counters are atomic because a step completes on whichever
// thread gives up the last token reference: the framework thread in most tests here, the test
// thread where a test keeps a reference itself.
class CWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

// Logs each hook call under its own name and holds no token past the call, so a step ends as soon
// as its hook has run and the order of the log is the order of the switch.
class CSubApp : public UICI::IUISubApp {
public:
    CSubApp(OMThread* thread, std::string name) : IUISubApp(thread), m_name(std::move(name)) {}
    // Dispatching stops in the most derived destructor, while the overrides and m_name still
    // exist; a hook that ran after this body would no longer reach this class.
    ~CSubApp() override { stopDispatching(); }
    void initializeStep(CUIConfirmationToken* token) override
    {
        g_calls.push_back(m_name + " initialize");
        // Giving the token back is what completes the step. A hook that kept it would hold up the
        // whole mode change and the counts the tests compare.
        token->release();
    }
    void deinitializeStep(CUIConfirmationToken* token) override
    {
        g_calls.push_back(m_name + " deinitialize");
        token->release();
    }
    void onLeave() override { g_calls.push_back(m_name + " onLeave"); }
    void onEnter() override { g_calls.push_back(m_name + " onEnter"); }
    void onSuspend() override { g_calls.push_back(m_name + " onSuspend"); }
    void onResume() override { g_calls.push_back(m_name + " onResume"); }
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override
    {
        g_calls.push_back(m_name + " runs " + std::to_string(runMode) + " " + std::to_string(subMode));
    }
    const char* getName() const override { return m_name.c_str(); }

private:
    std::string m_name;
};

// Owns its four sub-applications as members, so they are built after the base and destroyed before
// it, all on the thread the main application is made on.
class CMainApp : public UICI::IUIMainApp {
public:
    explicit CMainApp(OMThread* thread)
        : IUIMainApp(thread),
          m_sewing(thread, "Sewing"),
          m_embroidery(thread, "Embroidery"),
          m_service(thread, "Service"),
          m_setup(thread, "Setup")
    {
    }
    ~CMainApp() override { stopDispatching(); }
    void initializeStep(CUIConfirmationToken* token) override { token->release(); }
    // The sub mode is ignored, so (0, 0) and (0, 5) give the same object and count as no switch. A
    // run mode outside 0 to 3 gives null, which the main application takes as having no
    // sub-application.
    UICI::IUISubApp* objectByKind(std::int32_t runMode, std::int32_t /*subMode*/) override
    {
        switch (runMode) {
        case 0:
            return &m_sewing;
        case 1:
            return &m_embroidery;
        case 2:
            return &m_service;
        case 3:
            return &m_setup;
        default:
            return nullptr;
        }
    }
    void showInitialUserSetup() override { g_calls.push_back("initial user setup"); }
    // The chain stops at the first failure, so a false result can leave the later sub-applications
    // unattached.
    bool attachAll(OMThread* thread)
    {
        return attachThread(thread) && m_sewing.attachThread(thread) && m_embroidery.attachThread(thread) &&
               m_service.attachThread(thread) && m_setup.attachThread(thread);
    }

    CSubApp m_sewing;
    CSubApp m_embroidery;
    CSubApp m_service;
    CSubApp m_setup;
};

// Brings the main application up to its ready state before each test, which already completes one
// step: m_waiter.done starts at 1.
class UictlMainApp : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        g_calls.clear();
        // The first-start check is static and outlives a main application; without the reset a
        // test would inherit the result of the one before.
        UICI::IUIMainApp::resetFirstStartCheck();
        m_thread = makeOwnerThread("UI");
        // The first argument is the thread to construct on, the second the constructor's own
        // parameter.
        m_app = makeOn<CMainApp>(m_thread, m_thread);
        runOn(m_thread, [&] { EXPECT_TRUE(m_app->attachAll(m_thread)); });
        m_app->initialize(token());
        settle();
        // Stops the test here if the application is not ready, since run-mode requests outside
        // that state switch nothing.
        ASSERT_TRUE(m_app->isIn(m_app->m_ready));
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_app);
        // The value table is a singleton; a language left in it would decide the first-start check
        // of the next test.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    // Each token comes with one reference, which passes to the call that takes it, so a token must
    // not be used for two calls. A caller that wants to delay completion adds its own reference.
    CUIConfirmationToken* token()
    {
        auto* made = new CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        made->addRef();
        return made;
    }
    // One run-mode change as the system drives it: prepare, enter, start.
    void enter(std::int32_t runMode, std::int32_t subMode = 0)
    {
        // Prepare and enter take a token each, so every call of this helper adds 2 to
        // m_waiter.done; start takes none.
        m_app->prepareModeChange(token());
        m_app->enterRunMode(runMode, subMode, token());
        m_app->start();
        settle();
    }
    Lines take()
    {
        Lines lines;
        // The log is written on the window thread, so it is swapped out there; the swap also
        // empties it for the next stretch of the test.
        runOn(m_thread, [&] { lines.swap(g_calls); });
        return lines;
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<CMainApp> m_app;
    CWaiter m_waiter;
};

// Setup only parks the sub-application it covers: Sewing gets onLeave instead of a deinitialize
// step and onEnter instead of a second initialize step.
TEST_F(UictlMainApp, sewingSetupSewing_neverDeinitializesSewing)
{
    enter(0);
    enter(3, 2);
    enter(0);
    EXPECT_EQ(take(), (Lines{"Sewing initialize", "Sewing runs 0 0", "Sewing onLeave", "Setup initialize",
                             "Setup runs 3 2", "Setup deinitialize", "Sewing onEnter", "Sewing runs 0 0"}));
    // The way back to Sewing empties the parking place again.
    EXPECT_EQ(m_app->parkedSubApp(), nullptr);
    // One step from SetUp plus two for each of three mode changes makes 7.
    EXPECT_EQ(m_waiter.done, 1 + 3 * 2);
}

// Leaving Setup for a third sub-application means the parked one is not returned to, so Setup and
// Sewing are both taken down before Embroidery starts.
TEST_F(UictlMainApp, sewingSetupEmbroidery_deinitializesBothUnderOneToken)
{
    enter(0);
    enter(3);
    take();
    // A baseline, since SetUp and the two mode changes have completed steps already.
    const int before = m_waiter.done;
    CUIConfirmationToken* step = token();
    // The extra reference keeps the token open after the switch has dropped its own, which shows
    // that all three steps hang on this one token.
    step->addRef();
    m_app->enterRunMode(1, 4, step);
    settle();
    // No "Embroidery runs" line appears, because start() is not called here.
    EXPECT_EQ(take(), (Lines{"Setup deinitialize", "Sewing deinitialize", "Embroidery initialize"}));
    EXPECT_EQ(m_waiter.done, before);
    step->release();
    // The release on the test thread completes the token within the call, so no settle is needed.
    EXPECT_EQ(m_waiter.done, before + 1);
    EXPECT_EQ(m_app->currentSubApp(), &m_app->m_embroidery);
    // The sub mode is stored when the mode is entered, not when it is started.
    EXPECT_EQ(m_app->m_embroidery.subMode(), 4);
}

// objectByKind returns the current object again, so there is no leave, enter or initialize step,
// just the notice with the new modes.
TEST_F(UictlMainApp, sameSubApp_onlyTakesTheNewModes)
{
    enter(0);
    take();
    enter(0, 5);
    EXPECT_EQ(take(), (Lines{"Sewing runs 0 5"}));
}

// Run mode 5 maps to null: Sewing is still taken down in order, and nothing is initialized or
// started after it.
TEST_F(UictlMainApp, unknownRunMode_leavesNoCurrentSubApp)
{
    enter(0);
    enter(5);
    EXPECT_EQ(take(), (Lines{"Sewing initialize", "Sewing runs 0 0", "Sewing deinitialize"}));
    EXPECT_EQ(m_app->currentSubApp(), nullptr);
}

TEST_F(UictlMainApp, enterRunModeOutsideReady_completesWithoutASwitch)
{
    CUIConfirmationToken* down = token();
    m_app->deinitialize(down);
    settle();
    const int before = m_waiter.done;
    // The request is dropped, yet its token must still complete, or whoever waits for the mode
    // change would wait for ever.
    m_app->enterRunMode(0, 0, token());
    settle();
    EXPECT_EQ(m_waiter.done, before + 1);
    EXPECT_EQ(m_app->currentSubApp(), nullptr);
    EXPECT_TRUE(take().empty());
}

TEST_F(UictlMainApp, undefinedLanguage_opensTheInitialUserSetupOnce_theServiceScreenKeepsTheCheckPending)
{
    // The value has to be known before the first mode is entered, as the check takes place during
    // a mode change.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(UICI::IUIMainApp::kLanguageParameterId, new PARI::CVariant("Undefined"))));
    settle();
    enter(2);
    // Service neither opens the setup nor uses up the check, so the next sub-application still
    // gets it.
    EXPECT_FALSE(UICI::IUIMainApp::firstStartChecked());
    enter(1);
    enter(0);
    // The setup opens between onSuspend and onResume of Embroidery, before its run modes are
    // passed on. The later change to Sewing shows no second one.
    EXPECT_EQ(take(), (Lines{"Service initialize", "Service runs 2 0", "Service deinitialize", "Embroidery initialize",
                             "Embroidery onSuspend", "initial user setup", "Embroidery onResume", "Embroidery runs 1 0",
                             "Embroidery deinitialize", "Sewing initialize", "Sewing runs 0 0"}));
    EXPECT_TRUE(UICI::IUIMainApp::firstStartChecked());
}

// With no language value there is nothing to decide on, so entering Sewing leaves the check open;
// "English" then ends it at the next change without opening the setup.
TEST_F(UictlMainApp, languageWithoutAValue_keepsTheCheckPending_anotherLanguageEndsItQuietly)
{
    enter(0);
    EXPECT_FALSE(UICI::IUIMainApp::firstStartChecked());
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(UICI::IUIMainApp::kLanguageParameterId, new PARI::CVariant("English"))));
    settle();
    enter(1);
    EXPECT_TRUE(UICI::IUIMainApp::firstStartChecked());
    const Lines lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "initial user setup"), 0);
}

TEST_F(UictlMainApp, subAppsParameterSets_listenOnTheirThread)
{
    UICI::CUIParamAdapter* counter = nullptr;
    UICI::CUIGenericParamAdapter* minutes = nullptr;
    runOn(m_thread, [&] {
        counter = m_app->m_sewing.parameters().adapter(475);
        // The references keep both adapters alive between the two visits to the window thread.
        counter->retain();
        minutes = m_app->m_sewing.genericParameters().adapter(471, "%d min");
        minutes->retain();
    });
    // Sent from the test thread; the adapters take the changes on their own thread, hence the
    // settle before the texts are read.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(475, new PARI::CVariant(std::int32_t{12}))));
    sender.sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(471, new PARI::CVariant(std::int32_t{95}))));
    settle();
    runOn(m_thread, [&] {
        EXPECT_STREQ(counter->textProvider()->text(), "12");
        EXPECT_STREQ(minutes->textProvider()->text(), "95 min");
        counter->release();
        minutes->release();
        // The last release takes an adapter out of its set, so both sets end up empty.
        EXPECT_EQ(m_app->m_sewing.parameters().adapterCount(), 0u);
        EXPECT_EQ(m_app->m_sewing.genericParameters().adapterCount(), 0u);
    });
}

TEST_F(UictlMainApp, secondMainApp_asserts)
{
    // The second object lives just for this call. Its construction reports the assertion, and
    // neither that nor its destruction may displace the first instance.
    runOn(m_thread, [&] { CMainApp second(m_thread); });
    const auto seen = assertions();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), testsupport::CTestTraceController::SAssertion{"IUIMainApp", 69}), 1);
    clearAssertions();
    EXPECT_EQ(UICI::IUIMainApp::instance(), m_app.get());
}

}  // namespace
}  // namespace uictltest

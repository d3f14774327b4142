// The main application: its build, the screen area of each mode pair, the order of the sub-applications' states across Setup, the display contrast and the start of the machine.
#include "UiAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIM43/application/CUIM43MGR.h"
#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "EXMI/CMsgEXMThrowException.h"
#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemInitialized.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UUII/IUUIMGR.h"

#include <mutex>
#include <optional>
#include <vector>

namespace uiapptest {
namespace {

using Lines = std::vector<std::string>;

class UiAppMainApp : public UiAppFixture {
protected:
    UICI::IUISubApp* area(const char* name)
    {
        const std::string wanted(name);
        if (wanted == "sewing") {
            return m_app->sewing();
        }
        if (wanted == "regulator") {
            return m_app->stitchRegulator();
        }
        if (wanted == "embroidery") {
            return m_app->embroidery();
        }
        if (wanted == "service") {
            return m_app->service();
        }
        if (wanted == "setup") {
            return m_app->setup();
        }
        // The "none" of the tables ends here. A row such as run mode 7 therefore compares the
        // application's answer with null, meaning no area at all.
        return nullptr;
    }
    // A run mode that makes the named area current.
    static std::int32_t runModeOf(const std::string& name)
    {
        if (name == "regulator") {
            return 6;
        }
        if (name == "embroidery") {
            return 1;
        }
        // A name not listed here gives 0, which is sewing. A row with "service" as its current
        // area would thus enter sewing and stop at the ASSERT in the loop below.
        return name == "setup" ? 5 : 0;
    }
};

TEST_F(UiAppMainApp, build_setsTheMachinesScreenSize_makesTheFiveAreasAndTheResources)
{
    int width = 0;
    int height = 0;
    UUII::getSharedScreenSize(width, height);
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 272);
    EXPECT_EQ(m_app->subApps().thingCount(), 5u);
    for (const char* name : {"sewing", "regulator", "setup", "service", "embroidery"}) {
        EXPECT_NE(area(name), nullptr) << name;
    }
    EXPECT_NE(m_app->sewing()->window(), nullptr);
    EXPECT_NE(m_app->stitchRegulator()->window(), nullptr);
    EXPECT_NE(m_app->embroidery()->window(), nullptr);
    EXPECT_NE(m_app->setup()->window(), nullptr);
    EXPECT_NE(m_app->service()->window(), nullptr);
    ASSERT_NE(m_app->resources(), nullptr);
    // The resources object itself is registered as the stream factory, so the bitmaps are looked
    // up in the same place by both ways.
    EXPECT_EQ(UIF::bitmapStreamFactory(), static_cast<UIF::IUIFBitmapStreamFactory*>(m_app->resources()));
    // The build runs once.
    runOn(m_thread, [&] { EXPECT_FALSE(m_app->isReady()); });
    // Asking isReady again answers false and adds no second set of areas.
    EXPECT_EQ(m_app->subApps().thingCount(), 5u);
}

struct SKind {
    // The area that is current can decide the answer: run mode 2 with sub mode 2 keeps embroidery
    // when embroidery is current, but gives service when setup is.
    const char* current;
    std::int32_t runMode;
    // An overriding sub mode wins over the run mode: run mode 3 gives setup with sub mode 1, yet
    // sewing with 107.
    std::int32_t subMode;
    const char* chosen;
};

// The run mode chooses, a few sub modes override; service sub modes above
// Idle keep a sewing or embroidery screen.
constexpr SKind kKinds[] = {
    {"embroidery", 2, 2, "embroidery"}, {"embroidery", 2, 1, "service"},  {"sewing", 2, 5, "regulator"},
    {"sewing", 2, 3, "sewing"},         {"setup", 2, 2, "service"},       {"sewing", 0, 5, "regulator"},
    {"sewing", 0, 6, "regulator"},      {"embroidery", 3, 107, "sewing"}, {"sewing", 2, 153, "embroidery"},
    {"sewing", 0, 152, "embroidery"},   {"sewing", 1, 0, "embroidery"},   {"sewing", 4, 0, "service"},
    {"sewing", 5, 0, "setup"},          {"sewing", 3, 1, "setup"},        {"sewing", 6, 0, "regulator"},
    {"sewing", 7, 0, "none"},           {"sewing", 9, 0, "none"},         {"sewing", -1, 0, "none"},
    {"sewing", 8, 107, "sewing"},
};

TEST_F(UiAppMainApp, objectByKind_choosesByRunModeThenSubMode)
{
    for (const SKind& one : kKinds) {
        SCOPED_TRACE(std::string(one.current) + " " + std::to_string(one.runMode) + " " + std::to_string(one.subMode));
        // The current area as a switch leaves it.
        enter(runModeOf(one.current));
        // Without the right starting area the row would test another case, so the test stops here
        // instead of comparing a meaningless choice.
        ASSERT_EQ(m_app->currentSubApp(), area(one.current));
        UICI::IUISubApp* chosen = nullptr;
        runOn(m_thread, [&] { chosen = m_app->objectByKind(one.runMode, one.subMode); });
        EXPECT_EQ(chosen, area(one.chosen));
    }
}

// An empty optional stands for a default or value the parameter does not have, and in the last
// field for "no percentage can be given".
struct SContrast {
    std::optional<std::int32_t> defaultValue;
    std::optional<std::int32_t> value;
    std::optional<int> percent;
};

// The percentage is value * 100 / default, cut to a whole number: 10 of 30 gives 33. A default of
// 0 cannot be divided by and gives 100. Without a value the default itself is effective, again
// 100; without a default there is no result, even with a value of 25.
constexpr SContrast kContrasts[] = {
    {50, 25, 50},
    {50, 50, 100},
    {35, 70, 200},
    {30, 10, 33},
    {0, 25, 100},
    {50, std::nullopt, 100},
    {std::nullopt, 25, std::nullopt},
};

TEST_F(UiAppMainApp, contrastPercent_isTheEffectiveValueInPercentOfTheDefault)
{
    for (const SContrast& one : kContrasts) {
        PARI::CVariant* defaultValue = one.defaultValue ? new PARI::CVariant(*one.defaultValue) : nullptr;
        PARI::CParameterRef parameter(new PARI::CParameter(UIM43::CUIMainApp::kDisplayContrastId, defaultValue));
        // A row without a value must leave the parameter untouched, so that the default is what
        // counts.
        if (one.value.has_value()) {
            parameter->setValue(new PARI::CVariant(*one.value));
        }
        EXPECT_EQ(UIM43::CUIMainApp::contrastPercent(*parameter), one.percent)
            << one.defaultValue.value_or(-1) << " " << one.value.value_or(-1);
    }
}

TEST_F(UiAppMainApp, contrastWithoutAnEffectiveValue_changesNothing)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    // This parameter has neither a default nor a value, so there is nothing to calculate a
    // percentage from.
    sender.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(UIM43::CUIMainApp::kDisplayContrastId)));
    settle();
    EXPECT_EQ(m_screen.getContrast(), 100);
    // The count shows that not even a redraw with the unchanged contrast was asked for.
    EXPECT_EQ(m_screen.getInvalidCount(), 0);
}

// Counts the initial-mode requests (on its own thread).
class CInitialModeListener : public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver {
public:
    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/) override { ++requests; }
    // Atomic because the listener's thread counts while the test's thread reads.
    std::atomic<int> requests{0};
};

TEST_F(UiAppMainApp, systemInitialized_withoutAWelcomeText_requestsTheInitialModeAtOnce)
{
    OMThread* machine = makeOwnerThread("Machine", 10);
    std::unique_ptr<CInitialModeListener> listener = makeOn<CInitialModeListener>(machine);
    MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedSender sender;
    sender.sendMsgMACSystemInitialized("Welcome");
    settle();
    // The counter runs on over both messages: 0 here and 1 after the second one, so the request
    // belongs to the second message alone.
    EXPECT_EQ(listener->requests, 0);
    sender.sendMsgMACSystemInitialized("");
    settle();
    EXPECT_EQ(listener->requests, 1);
    // The listener is destroyed on the thread it was made on and receives on, so no message can be
    // in its handler meanwhile.
    destroyOn(machine, listener);
}

// The sub-applications' states through the switches: entering Setup never
// de-initialises the area under it; leaving Setup for another area
// de-initialises both under the step's one token.
class UiAppSubAppSequence : public UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        // Regulator and service are not watched, so their states do not show up in the expected
        // lists.
        m_states.watch(*m_app->sewing(), "Sewing");
        m_states.watch(*m_app->setup(), "Setup");
        m_states.watch(*m_app->embroidery(), "Embroidery");
        m_states.ignoreDrops();
        // Discards what was recorded during the set-up; each test starts with an empty list.
        m_states.take();
    }
    // Only the states a sub-application settles in.
    Lines settled()
    {
        // Keeps "Sewing: Enter ready" and leaves out exits and transitions. Since take() empties
        // the recorder, a bare call of settled() also serves to forget the steps so far.
        Lines kept;
        for (const std::string& line : m_states.take()) {
            if (line.find(": Enter ") != std::string::npos) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    CStateRecorder m_states;
};

TEST_F(UiAppSubAppSequence, sewingSetupSewing_suspendsAndResumesSewing_withoutDeinitialisingIt)
{
    enter(0);
    enter(3, 1);
    enter(0);
    EXPECT_EQ(settled(), (Lines{"Sewing: Enter initializing", "Sewing: Enter ready", "Sewing: Enter initialized",
                                "Sewing: Enter started", "Setup: Enter initializing", "Setup: Enter ready",
                                "Setup: Enter initialized", "Setup: Enter started", "Setup: Enter uninitializing",
                                "Setup: Enter uninitialized"}));
    // Sewing stays inside its started state all the while, which is why the list above has no
    // second "Sewing: Enter started" after Setup ends.
    EXPECT_TRUE(m_app->sewing()->isIn(m_app->sewing()->m_started));
    // The controller's value model tells the sewing screens the setup is over.
    EXPECT_EQ(m_app->sewing()->controllerValueModel()->value(), 0.0f);
    EXPECT_EQ(m_waiter.failed, 0);
}

TEST_F(UiAppSubAppSequence, sewingSetupEmbroidery_deinitialisesSetupAndSewingUnderTheOneToken)
{
    enter(0);
    enter(3, 1);
    settled();
    // 1 while Setup lies over sewing; it goes back to 0 when sewing is resumed.
    EXPECT_EQ(m_app->sewing()->controllerValueModel()->value(), 1.0f);
    // The earlier switches have been confirmed too, so only the difference from here on counts.
    const int before = m_waiter.done;
    UICI::CUIConfirmationToken* step = token();
    // The test's own reference keeps the token open after the application has given back its
    // share. Without it the step would be confirmed during settle() and the test could not tell
    // who was last.
    step->addRef();
    m_app->enterRunMode(1, 0, step);
    settle();
    // Sewing's step ends after its controller confirmed its own de-initialise step.
    EXPECT_EQ(settled(),
              (Lines{"Setup: Enter uninitializing", "Sewing: Enter uninitializing", "Embroidery: Enter initializing",
                     "Setup: Enter uninitialized", "Embroidery: Enter ready", "Embroidery: Enter initialized",
                     "Sewing: Enter uninitialized"}));
    // The step waits for the caller's reference only.
    EXPECT_EQ(m_waiter.done, before);
    // The last release confirms the step directly in this call; the next line checks the count
    // without settling first.
    step->release();
    EXPECT_EQ(m_waiter.done, before + 1);
}

TEST_F(UiAppSubAppSequence, setupThenItsCalibrationThenSewing_stillResumesSewing)
{
    enter(0);
    enter(3, 1);
    // Run mode 5 belongs to Setup as well, so the area stays and the parked sewing must outlast
    // the change from 3 to 5.
    enter(5, 0);
    settled();
    enter(0);
    EXPECT_EQ(settled(), (Lines{"Setup: Enter uninitializing", "Setup: Enter uninitialized"}));
    EXPECT_EQ(m_app->sewing()->controllerValueModel()->value(), 0.0f);
    // Once resumed, sewing is the current area and no longer the parked one.
    EXPECT_EQ(m_app->parkedSubApp(), nullptr);
    EXPECT_TRUE(m_app->sewing()->window()->isOpen());
}

TEST_F(UiAppSubAppSequence, setupThenARunModeWithoutArea_endsTheParkedSewingToo)
{
    enter(0);
    enter(3, 1);
    settled();
    // Run mode 8 with sub mode 0 has no area. There is nothing to resume sewing for, so it is
    // ended along with Setup.
    enter(8, 0);
    EXPECT_EQ(settled(), (Lines{"Setup: Enter uninitializing", "Sewing: Enter uninitializing",
                                "Setup: Enter uninitialized", "Sewing: Enter uninitialized"}));
    EXPECT_EQ(m_app->currentSubApp(), nullptr);
    EXPECT_EQ(m_app->parkedSubApp(), nullptr);
    EXPECT_FALSE(m_app->sewing()->window()->isOpen());
}

// The manager's fatal-error hook, heard by another thread.
class CExceptionListener : public EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionReceiver {
public:
    void onMsgEXMThrowException(const EXMI::CMsgEXMThrowException& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One line per message in the form "id severity text", for example "-1 2 Error! Please
        // restart machine."
        seen.push_back(std::to_string(message.getId()) + " " + std::to_string(message.getSeverity()) + " " +
                       message.getInfo());
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Moving out leaves the member empty for the next round, and the lock is held until the
        // returned vector has been built, so no message can slip in between.
        return std::move(seen);
    }

private:
    std::mutex m_mutex;
    Lines seen;
};

TEST_F(UiAppMainApp, fatalError_announcesTheRestartToTheUser)
{
    OMThread* listening = makeOwnerThread("Listener", 10);
    // The listener has to exist before the hook is called, or the announcement would find no
    // receiver.
    std::unique_ptr<CExceptionListener> listener = makeOn<CExceptionListener>(listening);
    UIM43::CUIM43MGR manager;
    EXPECT_EQ(manager.getDefaultPriority(), 30u);
    EXPECT_STREQ(manager.getName(), "UIC");
    EXPECT_TRUE(manager.runsInWinThread());
    manager.onFatalError();
    // The message crosses to the listener's thread, so it must have arrived before the list is
    // read.
    settle();
    EXPECT_EQ(listener->take(), (Lines{"-1 2 Error! Please restart machine."}));
    destroyOn(listening, listener);
}

}  // namespace
}  // namespace uiapptest

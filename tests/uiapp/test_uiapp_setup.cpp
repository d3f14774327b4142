// The setup area and the touch calibration: the calibration's dialogue with a touch control the test plays, what run mode UICalibration asks of it, the setup area's tables and the service area's production test.
#include "UiAppFixture.h"

#include "support/CStateRecorder.h"

#include "UICSrc/CUICSrcModelState.h"
#include "UICStp/CUIActionStpDeletePersonalSewingProgram.h"
#include "UICStp/CUICStpWinSetup.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UIF/CUIFValueModel.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/service/CUIWinPTPAM.h"
#include "UIM43/service/CUIWinService.h"
#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/shared/UIM43Events.h"

#include "MACI/CMsgMACEnterInitialMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PDCI/ITouchCalibrationCB.h"
#include "PDCI/ITouchCalibrationService.h"
#include "PDCI/ITouchControlMGR.h"
#include "TCSI/COutsideDoor.h"
#include "kit/PegMessageWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace uiapptest;
using Lines = std::vector<std::string>;
using UIM43::CUIActionCalibrateTouch;

// The touch control as the test plays it: notes every call of the
// calibration and answers only when the test says so.
class CTestTouchControl : public PDCI::ITouchControlMGR, public PDCI::ITouchCalibrationService {
public:
    // One object plays both roles: the manager hands itself out as the calibration service.
    PDCI::ITouchCalibrationService* touchCalibrationService() override { return this; }
    SYMI::ISubSystemMGR* subSystem() override { return nullptr; }

    void endCalibration() override { note("end"); }
    void beginCalibration(PDCI::ITouchCalibrationCB* callback) override
    {
        // Starting with a null callback is how the calibration withdraws, so it is noted under a
        // name of its own.
        note(callback != nullptr ? "begin" : "cancel");
        // Locked only after note(), which takes the same mutex; the other way round the thread
        // would block itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = callback;
    }
    void setCalibrationPoint(std::int32_t x, std::int32_t y) override
    {
        note("point " + std::to_string(x) + "," + std::to_string(y));
    }

    void answerPoint(bool ok)
    {
        // The pointer is fetched under the lock but called after it is free again. The calibration
        // may ask for the next point from inside this call, and that request needs the mutex for
        // its note. With no callback the answer goes nowhere.
        if (PDCI::ITouchCalibrationCB* const to = callback()) {
            to->onCalibrationPoint(ok);
        }
    }
    void answerResult(bool ok)
    {
        if (PDCI::ITouchCalibrationCB* const to = callback()) {
            to->onCalibrationResult(ok);
        }
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Hands out the calls since the last take and leaves the list empty, so each expectation
        // covers just its own step.
        return std::move(m_calls);
    }

private:
    void note(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }
    PDCI::ITouchCalibrationCB* callback()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_callback;
    }

    std::mutex m_mutex;
    PDCI::ITouchCalibrationCB* m_callback{nullptr};
    Lines m_calls;
};

// The machine's side: serves parameter 273, the save and the initial mode.
class CMachineLog : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                    public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                    public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeReceiver {
public:
    // The log writes "273=" as fixed text, which is right only as long as this stays the one
    // parameter it serves.
    CMachineLog() { setServing(CUIActionCalibrateTouch::kCalibrationDoneId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // A message without a value is logged as "false", the same as one that carries false.
        const PARI::CVariant* value = message.getParameter()->getValue();
        note("273=" + std::string(value != nullptr && value->getBool() ? "true" : "false"));
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { note("save"); }
    void onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/) override { note("initial mode"); }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_lines);
    }

private:
    void note(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }

    std::mutex m_mutex;
    Lines m_lines;
};

// The application with a touch control installed before its areas look
// for one; the setup area's calibration is watched.
class UiTouchCalibration : public UiAppFixture {
protected:
    void SetUp() override
    {
        PDCI::ITouchControlMGR::setInstance(&m_touch);
        UiAppFixture::SetUp();
        // The areas' things are activated with the message bus, which the
        // fixture has not: the calibration looks for its touch control here.
        runOn(m_thread, [&] { calibration()->activate(); });
        m_machine = makeOn<CMachineLog>(makeOwnerThread("Machine", 10));
        // Watched without a name, so its lines read "Enter idle" with no prefix in front.
        m_states.watch(*calibration());
        m_states.ignoreDrops();
        m_states.take();
    }
    void TearDown() override
    {
        // The application goes first: an ending calibration still calls the touch control to
        // withdraw its callback, so the control must remain installed until then.
        UiAppFixture::TearDown();
        PDCI::ITouchControlMGR::removeInstance(&m_touch);
    }

    CUIActionCalibrateTouch* calibration() const { return m_app->setup()->touchCalibration(); }
    // A button of the setup window runs it.
    void runByButton()
    {
        runOn(m_thread, [&] { calibration()->run(0.0f); });
        settleAndPump();
    }
    void settleAndPump()
    {
        settle();
        pump();
    }
    void answerPoint(bool ok)
    {
        m_touch.answerPoint(ok);
        settleAndPump();
    }
    void answerResult(bool ok)
    {
        m_touch.answerResult(ok);
        settleAndPump();
    }
    void acceptThreePoints()
    {
        // Each answer is settled before the next one, because a point is accepted in its own state
        // and the machine must have moved on to the following cross.
        answerPoint(true);
        answerPoint(true);
        answerPoint(true);
    }
    // Closes the failure box with its OK button.
    void confirmFailure()
    {
        runOn(m_thread, [&] {
            // A failed ASSERT leaves only this block, not the test, but it does keep the next line
            // from using a null box.
            ASSERT_NE(calibration()->failureBox(), nullptr);
            calibration()->failureBox()->close(PegMessageWindow::kResultOk);
        });
        settleAndPump();
    }
    Lines machine()
    {
        // The messages are handled on the machine's thread, so they must have arrived before the
        // log is read; this also makes an empty log meaningful.
        settle();
        return m_machine->take();
    }
    // Takes the calibration requests' pool down to the reserve that outside
    // input leaves to the program, so the next request is refused.
    using Requests = std::vector<std::unique_ptr<UIM43::evUICPerformAction>>;
    static Requests holdRequestsDownToTheReserve()
    {
        Requests held;
        MMU::CUntypedMemPool& pool = UIM43::evUICPerformAction::getClassPool();
        // Takes one request at a time until the free count equals the reserve: with a reserve of 2
        // and 5 free, it holds 3.
        while (TCSI::COutsideDoor::reserveOf(pool) < pool.getFreeCount()) {
            held.push_back(std::make_unique<UIM43::evUICPerformAction>());
        }
        // The requests go back to the pool when the returned vector is cleared or destroyed, so
        // the caller must keep it for as long as refusals are wanted.
        return held;
    }

    CTestTouchControl m_touch;
    std::unique_ptr<CMachineLog> m_machine;
    CStateRecorder m_states;
};

TEST_F(UiTouchCalibration, threePointsThenAFailedResult_showTheFailureBox_andEndInIdle)
{
    runByButton();
    ASSERT_NE(calibration()->calibrationWindow(), nullptr);
    acceptThreePoints();
    answerResult(false);
    EXPECT_EQ(
        m_states.take(),
        (Lines{"Transition idle->point1", "Exit idle", "Enter calibrate", "Enter point1", "Transition point1->point2",
               "Exit point1", "Enter point2", "Transition point2->point3", "Exit point2", "Enter point3",
               "Transition point3->waitForConfirmation", "Exit point3", "Exit calibrate", "Enter waitForConfirmation",
               "Transition waitForConfirmation->idle", "Exit waitForConfirmation", "Enter idle"}));
    // The last pixels of the 480 by 272 screen are 479 and 271. The crosses lie 40 pixels from an
    // edge or halfway: 479 - 40 = 439, 271 / 2 = 135, 479 / 2 = 239 and 271 - 40 = 231.
    EXPECT_EQ(m_touch.take(), (Lines{"begin", "point 40,40", "point 439,135", "point 239,231", "end"}));
    EXPECT_EQ(calibration()->calibrationWindow(), nullptr);
    // The machine is back in idle while the box is still open; closing the box is a step of its
    // own.
    ASSERT_NE(calibration()->failureBox(), nullptr);
    EXPECT_EQ(calibration()->failureBox()->getTitle(), "Touch Calibration");
    EXPECT_EQ(calibration()->failureBox()->getText(), "Calibration failed!");
    EXPECT_TRUE(expectScreen("setup/calibration_failed.png"));
    confirmFailure();
    // Started by a button: the machine hears nothing.
    EXPECT_EQ(machine(), Lines{});
    // A new calibration starts at the first point again.
    runByButton();
    EXPECT_EQ(m_touch.take(), (Lines{"begin", "point 40,40"}));
    EXPECT_TRUE(calibration()->isIn(calibration()->m_point1));
}

TEST_F(UiTouchCalibration, aFailedSecondPoint_keepsTheCrossThere_andAsksForItAgain)
{
    runByButton();
    answerPoint(true);
    // Forgets the start and the first point, so that the lists below hold only the answer to the
    // failed one.
    m_touch.take();
    m_states.take();
    answerPoint(false);
    // The failure leaves and re-enters calibrate as a whole, yet lands in point2 again and not in
    // point1. The points accepted before are kept.
    EXPECT_EQ(m_states.take(), (Lines{"Transition calibrate->calibrate", "Exit point2", "Exit calibrate",
                                      "Enter calibrate", "Enter point2"}));
    // Only the point is asked for once more; a second "begin" would restart the touch control's
    // side as well.
    EXPECT_EQ(m_touch.take(), Lines{"point 439,135"});
    EXPECT_EQ(calibration()->calibrationWindow()->crossX(), 439);
    EXPECT_EQ(calibration()->calibrationWindow()->crossY(), 135);
    EXPECT_TRUE(expectScreen("setup/calibration_point2.png"));
    // A second request while calibrating changes nothing.
    runByButton();
    // No new "begin" and no new point: the running calibration goes on where it was.
    EXPECT_EQ(m_touch.take(), Lines{});
    EXPECT_TRUE(calibration()->isIn(calibration()->m_point2));
}

TEST_F(UiTouchCalibration, startedByAButton_neverWritesTheParameter_norAsksForTheInitialMode)
{
    runByButton();
    acceptThreePoints();
    answerResult(true);
    // The box is for failures; a success ends without one.
    EXPECT_EQ(calibration()->failureBox(), nullptr);
    EXPECT_TRUE(calibration()->isIn(calibration()->m_idle));
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(UiTouchCalibration, runModeUICalibration_showsTheFirstCross_andASuccessIsRecordedBeforeTheInitialMode)
{
    enter(5, 0);
    // The setup window stays closed in this run mode, so the picture holds the calibration's cross
    // and not the setup pages.
    EXPECT_FALSE(m_app->setup()->window()->isOpen());
    EXPECT_EQ(m_touch.take(), (Lines{"begin", "point 40,40"}));
    EXPECT_TRUE(expectScreen("setup/calibration_point1.png"));
    acceptThreePoints();
    // Three accepted points are not a success yet; nothing is recorded until the result arrives.
    EXPECT_EQ(machine(), Lines{});
    answerResult(true);
    // The order counts: the parameter is changed before it is saved, and the machine is asked to
    // move on only after both.
    EXPECT_EQ(machine(), (Lines{"273=true", "save", "initial mode"}));
    // The mark is gone after the report, so a later calibration by button is not taken for one by
    // run mode.
    EXPECT_FALSE(calibration()->isStartedByRunMode());
}

TEST_F(UiTouchCalibration, runModeUICalibration_failing_asksForTheInitialModeOnceTheBoxIsClosed_andWritesNothing)
{
    enter(5, 0);
    acceptThreePoints();
    answerResult(false);
    // While the box is open the request is held back, so the user can read the failure before the
    // screen changes.
    EXPECT_EQ(machine(), Lines{});
    confirmFailure();
    // Neither "273=" nor "save" appears, so a failed calibration is not recorded as done.
    EXPECT_EQ(machine(), Lines{"initial mode"});
}

TEST_F(UiTouchCalibration, runModeUICalibration_whoseRequestIsRefused_asksForTheInitialModeAtOnce)
{
    // The door refuses the run mode's request.
    const Requests held = holdRequestsDownToTheReserve();
    enter(5, 0);
    // No "begin": the request did not reach the calibration at all.
    EXPECT_EQ(m_touch.take(), Lines{});
    EXPECT_TRUE(calibration()->isIn(calibration()->m_idle));
    // No calibration is running that could report later, so the request for the initial mode has
    // to come right away.
    EXPECT_EQ(machine(), (Lines{"initial mode"}));
    EXPECT_FALSE(calibration()->isStartedByRunMode());
}

TEST_F(UiTouchCalibration, aRefusedRequestWhileCalibrating_leavesTheReportToTheCalibration)
{
    runByButton();
    Requests held = holdRequestsDownToTheReserve();
    // The run mode asks while the button's calibration is already under way, and its own request
    // is refused.
    enter(5, 0);
    // The pool is filled again before the answers, so that only the run mode's request meets the
    // shortage.
    held.clear();
    // Unlike the refusal in idle, nothing is sent at once, because the running calibration will
    // report.
    EXPECT_EQ(machine(), Lines{});
    acceptThreePoints();
    answerResult(true);
    // Although a button started it, the calibration now reports as one of the run mode, with
    // parameter, save and initial mode.
    EXPECT_EQ(machine(), (Lines{"273=true", "save", "initial mode"}));
}

TEST_F(UiTouchCalibration, resultsAndPointsOutsideTheirStates_areDropped)
{
    answerPoint(true);
    answerResult(true);
    // Both answers came before any calibration had begun; it must stay idle, and neither the touch
    // control nor the machine may hear of them.
    EXPECT_TRUE(calibration()->isIn(calibration()->m_idle));
    EXPECT_EQ(m_touch.take(), Lines{});
    EXPECT_EQ(machine(), Lines{});
}

TEST_F(UiTouchCalibration, releasingTheLastReference_endsTheMachine_andLeavesTheTouchControl)
{
    CUIActionCalibrateTouch* own = nullptr;
    runOn(m_thread, [&] {
        own = new CUIActionCalibrateTouch;
        // Activation makes the action look up the touch control and attachThread gives its state
        // machine a thread; both are needed before run can start anything.
        own->activate();
        ASSERT_TRUE(own->attachThread(m_thread));
        // Named, because the recorder is also watching the calibration of the setup area.
        m_states.watch(*own, "own");
        // This is the reference given back below. The action is released in the middle of a
        // calibration, not from idle.
        own->retain();
        own->run(0.0f);
    });
    settleAndPump();
    m_touch.take();
    m_states.take();
    runOn(m_thread, [&] { own->release(); });
    settleAndPump();
    const Lines lines = m_states.take();
    ASSERT_FALSE(lines.empty());
    // Leaving the outermost state shows that the state machine itself has ended and did not merely
    // return to idle.
    EXPECT_EQ(lines.back(), "own: Exit initialized");
    // The callback is withdrawn, so the touch control keeps no pointer to the deleted action.
    EXPECT_EQ(m_touch.take(), Lines{"cancel"});
    EXPECT_EQ(assertions().size(), 0u);
}

// Without a touch control nothing calibrates; run mode UICalibration ends at once.
class UiTouchCalibrationAbsent : public UiAppFixture {
protected:
    void SetUp() override
    {
        // No touch control is installed before this, so the activation in the test finds none.
        UiAppFixture::SetUp();
        m_machine = makeOn<CMachineLog>(makeOwnerThread("Machine", 10));
    }

    std::unique_ptr<CMachineLog> m_machine;
};

TEST_F(UiTouchCalibrationAbsent, runDoesNothing_andRunModeUICalibrationAsksForTheInitialModeAtOnce)
{
    CUIActionCalibrateTouch* const calibration = m_app->setup()->touchCalibration();
    runOn(m_thread, [&] { calibration->activate(); });
    enter(5, 0);
    settle();
    // With nothing to calibrate, the run mode is answered as after a refused request: only the
    // initial mode is asked for.
    EXPECT_EQ(m_machine->take(), (Lines{"initial mode"}));
    runOn(m_thread, [&] { calibration->run(0.0f); });
    settle();
    pump();
    EXPECT_EQ(calibration->calibrationWindow(), nullptr);
    EXPECT_TRUE(calibration->isIn(calibration->m_idle));
    // Started by a button: the machine hears nothing.
    EXPECT_EQ(m_machine->take(), Lines{});
}

// The setup area's models as the run mode moves.
class UiSetupAreaTables : public UiAppFixture {
protected:
    UIM43::CUISubAppSetup& setup() const { return *m_app->setup(); }
};

TEST_F(UiSetupAreaTables, setupVariant_followsTheUpdateAndHomeSubModes_andOthersKeepIt)
{
    struct SStep {
        std::int32_t subMode;
        float variant;
    };
    // The steps build on each other, so their order matters. 183 sets the variant to 2 and 5 keeps
    // it, which shows only because 2 is not the starting value of the rows that reset it; 1 and 0
    // bring it back to 0.
    const SStep steps[] = {{183, 2.0f}, {5, 2.0f}, {1, 0.0f}, {22, 1.0f}, {118, 1.0f}, {0, 0.0f}};
    enter(3, 1);
    for (const SStep& step : steps) {
        // Some sub modes take another area: the setup area is told directly.
        runOn(m_thread, [&] { setup().onRunModeChanged(3, step.subMode); });
        EXPECT_EQ(setup().modelSetupVariant()->value(), step.variant) << "sub mode " << step.subMode;
        EXPECT_EQ(setup().modelSubMode()->value(), static_cast<float>(step.subMode));
        EXPECT_EQ(setup().modelPreviousRunMode()->runMode(), 3);
    }
}

TEST_F(UiSetupAreaTables, resetToFactorySubMode_withoutEmbroidery_acquiresOnlyTheSewingDevices)
{
    // Every request reaches a catalog's machine: a catalog that was asked
    // for nothing records nothing.
    CStateRecorder requests;
    requests.watch(*setup().catalogCombinations(), "MyCombination");
    requests.watch(*setup().catalogPersonal(), "Personal");
    requests.watch(*setup().catalogMyDesign(), "MyDesign");
    requests.watch(*setup().catalogEbyPcCard(), "EBY_PC_CARD");
    enter(3, 1);
    // Entering Setup may ask the catalogs for something too; only the requests of sub mode 118 are
    // to be counted.
    requests.take();
    enter(3, 118);
    settle();
    std::set<std::string> asked;
    for (const std::string& line : requests.take()) {
        // Cuts a line at its colon, so "Personal: ..." becomes "Personal"; the set folds the many
        // lines of one catalog into a single name.
        asked.insert(line.substr(0, line.find(':')));
    }
    // The names missing here, MyDesign and EBY_PC_CARD, are the point of the test: those two
    // catalogs were not asked.
    EXPECT_EQ(asked, (std::set<std::string>{"MyCombination", "Personal"}));
}

TEST_F(UiSetupAreaTables, personalEntries_withBothSourcesEmpty_countZero_andTheModelIsDisabled)
{
    enter(3, 1);
    runOn(m_thread, [&] {
        UICStp::CUICStpWinSetup::CModelNrOfPersonalSewingEntries* model =
            setup().window()->getModelNrOfPersonalSewingEntries();
        ASSERT_NE(model, nullptr);
        // Asking again must give the same model and not a new one for each call.
        EXPECT_EQ(model, setup().window()->getModelNrOfPersonalSewingEntries());
        model->setAuxiliaryState(nullptr);
        EXPECT_EQ(model->value(), 0.0f);
        EXPECT_FALSE(model->isEnabled());
    });
}

TEST_F(UiSetupAreaTables, deletion_runsOnlyForTheSewingScopes_andAlwaysReportsScope12)
{
    CStateRecorder requests;
    requests.watch(*setup().catalogCombinations(), "combinations");
    requests.watch(*setup().catalogPersonal(), "personal");
    UICStp::CUIActionStpDeletePersonalSewingProgram& deletion = *setup().actionDeletePersonal();
    // In this list the scopes that delete contain the bit 8: 8 itself and 12 = 8 + 4. The others,
    // 4 and 16, do not, and leave both catalogs alone.
    for (const std::uint32_t scope : {4u, 16u, 12u, 8u}) {
        runOn(m_thread, [&] {
            deletion.setAppScope(scope);
            // The answer stays 12 whatever was set, so it cannot be used to read back the scope
            // that decides about the deletion.
            EXPECT_EQ(deletion.getAppScope(), 12u);
            deletion.run(0.0f);
        });
        settle();
        // Taken in each round, so the requests of one scope are not counted for the next.
        const Lines lines = requests.take();
        if (scope == 4u || scope == 16u) {
            EXPECT_TRUE(lines.empty()) << "scope " << scope;
        } else {
            EXPECT_FALSE(lines.empty()) << "scope " << scope;
        }
    }
}

class UiServiceProductionTest : public UiAppFixture {};

TEST_F(UiServiceProductionTest, productionTestIdle_setsIdlePAM_showsNoWindow_andServiceComesBackWithoutDeinitialising)
{
    UIM43::CUISubAppService& service = *m_app->service();
    CStateRecorder states;
    states.watch(service, "Service");
    states.ignoreDrops();
    enter(2, 1);
    EXPECT_TRUE(service.window()->isOpen());
    states.take();
    // The sub-mode model goes to "IdlePAM" at once, never showing the idle of other run modes.
    class CShown : public UIF::CUIFModelCB {
    public:
        explicit CShown(UIF::CUIFValueModel& model) : m_model(model) {}
        // Notes the value at every change, so a short detour through another value would be seen
        // as well as the final one.
        void modelChanged() override { values.push_back(m_model.value()); }
        std::vector<float> values;

    private:
        UIF::CUIFValueModel& m_model;
    } shown(*service.modelSubMode());
    runOn(m_thread, [&] { service.modelSubMode()->addObserver(&shown); });
    enter(4, 0);
    // The observer is a local object and must be taken off before it goes out of scope, or the
    // model would be left with a dangling pointer.
    runOn(m_thread, [&] { service.modelSubMode()->removeObserver(&shown); });
    // Exactly one entry: a stop at another value on the way to 2 would add a second.
    EXPECT_EQ(shown.values, std::vector<float>{2.0f});
    EXPECT_FALSE(service.window()->isOpen());
    // The production test's own window stays closed too; in its idle sub mode the area shows
    // nothing.
    EXPECT_FALSE(service.productionTestWindow()->isOpen());
    EXPECT_EQ(service.modelSubMode()->value(), 2.0f);
    enter(2, 1);
    EXPECT_TRUE(service.window()->isOpen());
    EXPECT_EQ(service.modelSubMode()->value(), 1.0f);
    for (const std::string& line : states.take()) {
        // Run modes 2 and 4 share the service area, so moving between them must leave no trace of
        // a de-initialise step, whether as a state or as a transition.
        EXPECT_EQ(line.find("Deinit"), std::string::npos) << line;
    }
}

}  // namespace

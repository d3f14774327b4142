// The reference-point calibration of the setup screens: its life from the calibration sub mode through hoop detection and the move to the hoop centre back to waiting, the violated-condition detour, and where it does nothing.
#include "UiParamsFixture.h"

#include "UICStp/CUICStpModelCalibrateReferencePoint.h"

#include "UICI/CUIThingContainer.h"

#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "support/CStateRecorder.h"

namespace uiparamstest {
namespace {

using UICStp::CUICStpModelCalibrateReferencePoint;
using Texts = std::vector<std::string>;

constexpr std::int32_t kRunModeSewing = 0;
constexpr std::int32_t kRunModeSetup = 3;
constexpr std::int32_t kSubModeIdle = 1;
constexpr std::int32_t kSubModeCalibrate = 148;
constexpr std::int32_t kSubModeOther = 149;
constexpr std::int32_t kPresserFootItem = 1;

// Writes down the embroidery module's requests: "detect", "move to 2". They
// arrive on a thread of their own, so they are kept apart from the states.
// The module awaits them by channel: they have no typed receivers.
class CHoopRequests {
public:
    Texts take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    class CDetect : public MSGI::IMsgReceiver {
    public:
        explicit CDetect(CHoopRequests& owner)
            : IMsgReceiver(&EBYI::CMsgEBYDetectHoop::getClassChannel()), m_owner(owner)
        {
        }
        void receive(const MSGI::IMessage& /*message*/) override { m_owner.note("detect"); }

    private:
        CHoopRequests& m_owner;
    };
    class CMove : public MSGI::IMsgReceiver {
    public:
        explicit CMove(CHoopRequests& owner)
            : IMsgReceiver(&EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel()), m_owner(owner)
        {
        }
        void receive(const MSGI::IMessage& message) override
        {
            const auto& move = static_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition&>(message);
            m_owner.note("move to " + std::to_string(move.getPositionId()));
        }

    private:
        CHoopRequests& m_owner;
    };

    void note(std::string text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(text));
    }
    std::mutex m_mutex;
    Texts m_requests;
    CDetect m_detect{*this};
    CMove m_move{*this};
};

// Notes the value at every notice.
class CStepObserver : public UIF::CUIFModelCB {
public:
    CStepObserver(CStateRecorder& states, UIF::CUIFValueModel& model) : m_states(states), m_model(model) {}
    void modelChanged() override { m_states.note("value " + std::to_string(static_cast<int>(m_model.value()))); }

private:
    CStateRecorder& m_states;
    UIF::CUIFValueModel& m_model;
};

class CalibrateReferencePoint : public UiParamsFixture {
protected:
    void SetUp() override
    {
        UiParamsFixture::SetUp();
        m_hoop = makeOn<CHoopRequests>(makeOwnerThread("Eby", 10));
    }
    void TearDown() override
    {
        if (m_model != nullptr) {
            ui([&] {
                m_model->removeObserver(m_observer.get());
                m_things.terminate();
            });
        }
        m_hoop.reset();
        UiParamsFixture::TearDown();
    }

    // The screen area's steps: build, initialise, start in the current run mode.
    void makeModel(std::function<std::int32_t()> areaRunMode = {})
    {
        ui([&] {
            m_model = new CUICStpModelCalibrateReferencePoint(m_ui, areaRunMode);
            m_states.watch(*m_model);
            m_states.take();  // the fixture's own machines before the watch
            m_observer = std::make_unique<CStepObserver>(m_states, *m_model);
            m_model->addObserver(m_observer.get());
            m_things.add(m_model);
            EXPECT_TRUE(m_things.isReady());
            EXPECT_TRUE(m_things.attachThread(m_ui));
            m_things.initialize(nullptr);
            m_things.start();
        });
    }
    void announce(std::int32_t runMode, std::int32_t subMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
    }
    void hoopStatus(std::uint16_t hoopType, std::int32_t movingStatus)
    {
        EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(hoopType, movingStatus, 0, 0);
        settle();
    }
    void violated()
    {
        CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender().sendMsgCCVConditionItemViolated(
            kPresserFootItem);
        settle();
    }
    void cancelled()
    {
        CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender()
            .sendMsgCCVConditionItemUserCancelled(kPresserFootItem);
        settle();
    }
    float value()
    {
        float shown = -1.0f;
        ui([&] { shown = m_model->value(); });
        return shown;
    }

    CStateRecorder m_states;
    std::unique_ptr<CHoopRequests> m_hoop;
    UICI::CUIThingContainer m_things;
    CUICStpModelCalibrateReferencePoint* m_model{nullptr};
    std::unique_ptr<CStepObserver> m_observer;
};

TEST_F(CalibrateReferencePoint, inSetup_detectsTheHoop_movesToItsCentre_andLeavesWithAnotherSubMode)
{
    announce(kRunModeSetup, kSubModeIdle);
    makeModel();
    EXPECT_EQ(m_states.take(), (Texts{"Enter WaitOnMode", "value 0"}));
    EXPECT_EQ(m_model->ownRunMode(), kRunModeSetup);

    // Outside the calibration the hoop is not listened to.
    hoopStatus(5, 1);
    EXPECT_TRUE(m_states.take().empty());

    announce(kRunModeSetup, kSubModeCalibrate);
    EXPECT_EQ(m_states.take(),
              (Texts{"Transition WaitOnMode->InMode", "Exit WaitOnMode", "Enter InMode", "Enter DetectHoop"}));
    EXPECT_EQ(m_hoop->take(), (Texts{"detect"}));

    // Only a hoop that stands still counts.
    hoopStatus(5, 0);
    EXPECT_TRUE(m_states.take().empty());
    EXPECT_TRUE(m_hoop->take().empty());

    hoopStatus(5, 1);
    EXPECT_EQ(m_states.take(), (Texts{"Transition DetectHoop->MoveToHoopCentre", "Exit DetectHoop",
                                      "Enter MoveToHoopCentre", "value 1"}));
    EXPECT_EQ(m_hoop->take(), (Texts{"move to 2"}));
    EXPECT_EQ(value(), 1.0f);

    announce(kRunModeSetup, kSubModeOther);
    EXPECT_EQ(m_states.take(),
              (Texts{"Transition InMode->ExitMode", "Exit MoveToHoopCentre", "Exit InMode", "Enter ExitMode", "value 2",
                     "Transition ExitMode->WaitOnMode", "Exit ExitMode", "Enter WaitOnMode", "value 0"}));
    EXPECT_EQ(value(), 0.0f);

    // Left: the hoop is no longer listened to.
    hoopStatus(5, 1);
    EXPECT_TRUE(m_states.take().empty());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(CalibrateReferencePoint, startedBeforeItsRunModeIsAnnounced_takesItsAreasRunMode)
{
    // The area starts while the machine enters setup; the machine announces
    // setup only after every subsystem entered it.
    announce(kRunModeSewing, kSubModeIdle);
    makeModel([] { return kRunModeSetup; });
    EXPECT_EQ(m_model->ownRunMode(), kRunModeSetup);
    m_states.take();

    announce(kRunModeSetup, kSubModeIdle);
    announce(kRunModeSetup, kSubModeCalibrate);
    EXPECT_EQ(m_states.take(),
              (Texts{"Transition WaitOnMode->InMode", "Exit WaitOnMode", "Enter InMode", "Enter DetectHoop"}));
    EXPECT_EQ(m_hoop->take(), (Texts{"detect"}));
    ui([&] {
        m_model->removeObserver(m_observer.get());
        m_things.terminate();
    });
    m_model = nullptr;
    EXPECT_TRUE(assertions().empty());
}

TEST_F(CalibrateReferencePoint, aViolatedCondition_parksUntilTheNextHoopStatus_aCancelAsksForThePreviousMode)
{
    announce(kRunModeSetup, kSubModeIdle);
    makeModel();
    announce(kRunModeSetup, kSubModeCalibrate);
    m_states.take();

    violated();
    EXPECT_EQ(m_states.take(),
              (Texts{"Transition DetectHoop->ConditionViolated", "Exit DetectHoop", "Enter ConditionViolated"}));
    // No hoop: it is asked for again.
    hoopStatus(1, 1);
    EXPECT_EQ(m_states.take(),
              (Texts{"Transition ConditionViolated->DetectHoop", "Exit ConditionViolated", "Enter DetectHoop"}));
    violated();
    hoopStatus(2, 1);
    EXPECT_EQ(m_states.take(), (Texts{"Transition DetectHoop->ConditionViolated", "Exit DetectHoop",
                                      "Enter ConditionViolated", "Transition ConditionViolated->MoveToHoopCentre",
                                      "Exit ConditionViolated", "Enter MoveToHoopCentre", "value 1"}));
    // The first detection, the second after the hoop was missing, and the move.
    EXPECT_EQ(m_hoop->take(), (Texts{"detect", "detect", "move to 2"}));

    cancelled();
    EXPECT_EQ(m_modes->take(), (Texts{"previous mode"}));
}

TEST_F(CalibrateReferencePoint, aSecondEnterWhileCalibrating_isDropped)
{
    announce(kRunModeSetup, kSubModeIdle);
    makeModel();
    announce(kRunModeSetup, kSubModeCalibrate);
    m_states.take();

    announce(kRunModeSetup, kSubModeCalibrate);
    EXPECT_EQ(m_states.take(), (Texts{"Drop evUICStpEnterMode#15802"}));
}

TEST_F(CalibrateReferencePoint, inSewingOrInAnotherRunModeThanItsOwn_nothingHappens)
{
    announce(kRunModeSewing, kSubModeIdle);
    makeModel();
    m_states.take();
    announce(kRunModeSewing, kSubModeCalibrate);
    EXPECT_TRUE(m_states.take().empty());

    // Started in Sewing, it does not follow the setup screen either.
    announce(kRunModeSetup, kSubModeCalibrate);
    EXPECT_TRUE(m_states.take().empty());
    EXPECT_EQ(value(), 0.0f);
}

}  // namespace
}  // namespace uiparamstest

// The screen's side of the embroidery module's reference-point calibration: asks for the hoop, moves it to its centre and shows the step as its value.
#pragma once

#include "UICStp/CUICStpModelCalibrateReferencePointStates.h"

#include "UICUtil/CThingReference.h"

#include "UICI/IUIBehavior.h"
#include "UIF/CUIFValueModel.h"

#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "oxf/OMReactive.h"

#include <cstddef>
#include <functional>
#include <cstdint>
#include <new>

class OMEvent;

namespace UICStp {

// The setup and the service screen areas own one each, made on the area's
// thread (the machine runs there, the receivers listen there) and
// registered as their thing. It acts only while the machine is in the run
// mode its area was started in, and only in Service or Setup: the sub mode
// "CalibrateEbyReferencePoint" starts the calibration, any other sub mode
// ends it. The hoop and condition receivers are attached only while the
// calibration runs. Value: 0 waiting or detecting the hoop, 1 hoop moved to
// the centre, 2 leaving. The last release deletes it.
class CUICStpModelCalibrateReferencePoint
    : public OMReactive,
      public UICI::IUIBehavior,
      public UIF::CUIFValueModel,
      public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
      public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver,
      public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver,
      public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedReceiver,
      public EBYI::CMsgEBYDetectHoop::CMsgEBYDetectHoopSender,
      public EBYI::CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender,
      public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender {
public:
    static constexpr std::int32_t kCalibrationSubMode = 148;
    // The hoop centre of `CMsgEBYMoveHoopToDefinedPosition`.
    static constexpr std::int32_t kHoopCentrePosition = 2;
    // Below this hoop type no hoop is mounted.
    static constexpr std::uint16_t kFirstHoopType = 2;
    // The "none" run mode, before `start`.
    static constexpr std::int32_t kNoRunMode = 10;
    static constexpr float kStepDetecting = 0.0f;
    static constexpr float kStepCentred = 1.0f;
    static constexpr float kStepLeaving = 2.0f;

    // Null: the framework's main thread.
    // `areaRunMode`, when given, tells the run mode of the owning area,
    // which the calibration takes as its own at its start.
    explicit CUICStpModelCalibrateReferencePoint(OMThread* thread = nullptr,
                                                 std::function<std::int32_t()> areaRunMode = {});
    ~CUICStpModelCalibrateReferencePoint() override;

    // Both the framework and the toolkit's small objects have allocators:
    // this object comes from the heap and goes as a reactive object.
    static void* operator new(std::size_t size);
    void operator delete(CUICStpModelCalibrateReferencePoint* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    // The life cycle: the build step detaches the calibration's receivers
    // and takes the area's reference; `initialize` starts the machine;
    // `start` takes the current run mode as its own.
    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void start() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;

    // The value model: the step; setting it does nothing.
    float value() override { return m_step; }
    float maximum() override { return kStepLeaving; }
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }

    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    void onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message) override;
    void onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message) override;

    const char* getReactiveName() const override { return "CUICStpModelCalibrateReferencePoint"; }
    const char* getClassName() const override { return "CUICStpModelCalibrateReferencePoint"; }
    std::int32_t ownRunMode() const { return m_ownRunMode; }

    // The states' actions.
    void showStep(float step);
    void listenToCalibration(bool listen);
    void detectHoop();
    void moveToHoopCentre();

    CUICStpModelCalibrateReferencePoint_WaitOnMode m_waitOnMode;
    CUICStpModelCalibrateReferencePoint_InMode m_inMode;
    CUICStpModelCalibrateReferencePoint_DetectHoop m_detectHoop;
    CUICStpModelCalibrateReferencePoint_ConditionViolated m_conditionViolated;
    CUICStpModelCalibrateReferencePoint_MoveToHoopCentre m_moveToHoopCentre;
    CUICStpModelCalibrateReferencePoint_ExitMode m_exitMode;

private:
    // The current mode is the owning area's run mode, which is not the "none" mode.
    bool isInOwnRunMode(std::int32_t& runMode, std::int32_t& subMode) const;
    // Scripts and hosts can send every message that raises an event: the
    // events pass the door, which keeps a reserve of each pool.
    template <typename Event> void raise();

    std::function<std::int32_t()> m_areaRunMode;
    std::int32_t m_ownRunMode{kNoRunMode};
    float m_step{kStepDetecting};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICStp

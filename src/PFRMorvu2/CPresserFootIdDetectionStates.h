// The states of the presser-foot detection: the optical code while the foot is up, the foot down, and the length-sensor and stitch-regulator feet.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>

namespace PFRMorvu2 {

class CPresserFootIdDetection;

enum EPresserFootIdDetectionOperation : OMEventId {
    toEnterZRG_CPresserFootIdDetection_Event = OMFirstTriggeredOperationId,
    toEnterLMS_CPresserFootIdDetection_Event,
    toEnterLMSDetection_CPresserFootIdDetection_Event,
    toLeaveZRG_CPresserFootIdDetection_Event,
    toLeaveIsLMS_CPresserFootIdDetection_Event,
    toLeaveLMS_CPresserFootIdDetection_Event,
    toLeaveLMSDetection_CPresserFootIdDetection_Event,
    toPresserfootDown_CPresserFootIdDetection_Event,
    toPresserfootUp_CPresserFootIdDetection_Event,
    toStartMainDrive_CPresserFootIdDetection_Event,
    toStopMainDrive_CPresserFootIdDetection_Event,
    toTimer_CPresserFootIdDetection_Event,
};
static_assert(toTimer_CPresserFootIdDetection_Event == 31011);

using CPresserFootIdDetection_State = OMOwnedState<CPresserFootIdDetection>;

// The foot is up and no special foot is active.
class CPresserFootIdDetection_state_Detection : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_Detection(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Entry sets both select lines to 0; the next timer starts the code.
class CPresserFootIdDetection_state_Init : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_Init(CPresserFootIdDetection& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// One select phase of the optical code: its entry reads the signal (`phase`
// 0 to 3), the timer goes on to the next phase.
class CPresserFootIdDetection_state_get : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_get(CPresserFootIdDetection& owner, OMState& parent, const char* name,
                                      std::int32_t phase);
    void setNext(OMState& next) { m_next = &next; }
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    std::int32_t m_phase;
    OMState* m_next{nullptr};
};

class CPresserFootIdDetection_state_PresserfootDown : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_PresserfootDown(CPresserFootIdDetection& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CPresserFootIdDetection_state_DriveStopped : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_DriveStopped(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// While the drive runs the special feet are not entered.
class CPresserFootIdDetection_state_DriveRunning : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_DriveRunning(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The length measurement is active.
class CPresserFootIdDetection_state_LMS : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_LMS(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CPresserFootIdDetection_state_startLMS : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_startLMS(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The selected pattern recommends the length-sensor foot.
class CPresserFootIdDetection_state_runLMS : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_runLMS(CPresserFootIdDetection& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Watches the raw signal for the movement the length-sensor foot makes.
class CPresserFootIdDetection_state_polling : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_polling(CPresserFootIdDetection& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The length-sensor foot is recognised; 369 is served here.
class CPresserFootIdDetection_state_isLMS : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_isLMS(CPresserFootIdDetection& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// The stitch-regulator foot.
class CPresserFootIdDetection_state_ZRG : public CPresserFootIdDetection_State {
public:
    CPresserFootIdDetection_state_ZRG(CPresserFootIdDetection& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace PFRMorvu2

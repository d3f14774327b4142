// The states of the Corvel hoop-type detection: idle, and running through the scan windows of the detection positions.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace EMMCmdCorvel {

class CGetHoopTypeCorvel;

enum EGetHoopTypeCorvelEvent : OMEventId {
    toPositionReached_CGetHoopTypeCorvel_Event = OMFirstTriggeredOperationId,
    toStart_CGetHoopTypeCorvel_Event,
    toTimeout_CGetHoopTypeCorvel_Event,
};

using CGetHoopTypeCorvel_State = OMOwnedState<CGetHoopTypeCorvel>;

class CGetHoopTypeCorvel_state_idle : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_state_idle(CGetHoopTypeCorvel& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Every sub-state ends on the move time-out.
class CGetHoopTypeCorvel_state_running : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_state_running(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// A state that moves the module and waits for the target: its move time-out
// runs from `enter` to `exit`; the target reached leads to `m_next`.
class CGetHoopTypeCorvel_MoveState : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_MoveState(CGetHoopTypeCorvel& owner, OMState& parent, const char* name);
    void exit() override;
    bool handle(const OMEvent& event) override;
    void setNext(OMState& next) { m_next = &next; }

protected:
    void startMoveTimeout();

private:
    OMTimeoutHandle m_timeout{0};
    OMState* m_next{nullptr};
};

class CGetHoopTypeCorvel_state_moveDetect : public CGetHoopTypeCorvel_MoveState {
public:
    CGetHoopTypeCorvel_state_moveDetect(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
};

class CGetHoopTypeCorvel_state_moveToPos : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_state_moveToPos(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
};

class CGetHoopTypeCorvel_state_move : public CGetHoopTypeCorvel_MoveState {
public:
    CGetHoopTypeCorvel_state_move(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
};

// Samples the input at once (null transition): the next step of the window, or the next position.
class CGetHoopTypeCorvel_state_wait : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_state_wait(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The next position's window, or back to the origin (null transition).
class CGetHoopTypeCorvel_state_next : public CGetHoopTypeCorvel_State {
public:
    CGetHoopTypeCorvel_state_next(CGetHoopTypeCorvel& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Arriving at the origin publishes the result and ends the run.
class CGetHoopTypeCorvel_state_moveStartPosition : public CGetHoopTypeCorvel_MoveState {
public:
    CGetHoopTypeCorvel_state_moveStartPosition(CGetHoopTypeCorvel& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace EMMCmdCorvel

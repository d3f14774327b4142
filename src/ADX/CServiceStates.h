// The states of the data-exchange service, the whole machine in one place.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace ADX {

class CService;

// ROOT
//   Constructed (initial)
//   Running
//     Online: AcceptCommand (initial), FetchCommand, ProcessCommand, SendReply, TimeOutError,
//             CreateNotificationCommand, SendNotification, CheckResponse, ResponseTimeout
//     Offline, InvalidCommand, EarlyCommand, CommandTimeout, CommandExecutionError
// States keep only their owner (and their own time-out).

using CService_State = OMOwnedState<CService>;

// A state whose whole part is its entry action (which posts the event that
// leads on): the states that differ only in that call.
class CService_ActionState : public CService_State {
public:
    // A plain function of the service (see the subsystem runner's step states).
    using Action = void (*)(CService&);

    void enter() override;

protected:
    CService_ActionState(CService& owner, OMState& parent, const char* name, Action action);

private:
    Action m_action;
};

// Made, waiting for the manager's start.
class CService_Constructed final : public CService_State {
public:
    CService_Constructed(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CService_Running final : public CService_State {
public:
    CService_Running(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Talking to the host.
class CService_Online final : public CService_State {
public:
    CService_Online(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Idle: the client is armed, or a notification waits.
class CService_AcceptCommand final : public CService_ActionState {
public:
    CService_AcceptCommand(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Reads the announced message and makes its command.
class CService_FetchCommand final : public CService_ActionState {
public:
    CService_FetchCommand(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The command runs; it has `CService::kCommandTimeoutMs` to complete.
class CService_ProcessCommand final : public CService_State {
public:
    CService_ProcessCommand(CService& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Sends the command's reply, then back to AcceptCommand.
class CService_SendReply final : public CService_ActionState {
public:
    CService_SendReply(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The command ran out of time: its unread arguments are skipped, no reply.
class CService_TimeOutError final : public CService_ActionState {
public:
    CService_TimeOutError(CService& owner, OMState& parent);
};

// Takes the next notification.
class CService_CreateNotificationCommand final : public CService_ActionState {
public:
    CService_CreateNotificationCommand(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The notification is out; the host has `CService::kResponseTimeoutMs` to acknowledge it.
class CService_SendNotification final : public CService_State {
public:
    CService_SendNotification(CService& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Reads what the host sent after the notification.
class CService_CheckResponse final : public CService_ActionState {
public:
    CService_CheckResponse(CService& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CService_ResponseTimeout final : public CService_ActionState {
public:
    CService_ResponseTimeout(CService& owner, OMState& parent);
};

// The host failed a notification: nothing is fetched for `CService::kOfflineTimeoutMs`.
class CService_Offline final : public CService_State {
public:
    CService_Offline(CService& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// The message was no command to take now: dropped without a reply.
class CService_InvalidCommand final : public CService_ActionState {
public:
    CService_InvalidCommand(CService& owner, OMState& parent);
};

// A message came while a command or notification was under way: read and dropped.
class CService_EarlyCommand final : public CService_ActionState {
public:
    CService_EarlyCommand(CService& owner, OMState& parent);
};

class CService_CommandTimeout final : public CService_ActionState {
public:
    CService_CommandTimeout(CService& owner, OMState& parent);
};

// A command failed (or completed after it was abandoned): its reply goes out.
class CService_CommandExecutionError final : public CService_ActionState {
public:
    CService_CommandExecutionError(CService& owner, OMState& parent);
};

}  // namespace ADX

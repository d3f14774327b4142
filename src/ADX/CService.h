// The host data exchange's service: one command or one notification at a time on channel 4, with replies, acknowledgements and time-outs.
#pragma once

#include "ADX/CServiceStates.h"
#include "ADX/IAdxDoneCallback.h"
#include "ADX/IDataReceivedCB.h"
#include "PARI/CRwParamSet.h"
#include "PARI/IParamObserver.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace SPDI {
class ISerialProtokollMGR;
}

namespace SYMI {
class ISubSystemMGR;
}

namespace ADX {

class CADXParamHandler;
class CCmdBase;
class CCommandFactory;
class CCommandProxy;
class CProxyCommand;

// Idle in AcceptCommand; a command is fetched, executed and answered; a
// notification (queued ones first, then the parameters collected since the
// last "ParameterData") is sent and awaits the host's "Status". Runs on the
// manager's thread; the callbacks only update the shared queue and set
// under the service lock and post.
class CService : public OMReactive, public IDataReceivedCB, public IAdxDoneCallback, public PARI::IParamObserver {
public:
    static constexpr std::uint32_t kCommandTimeoutMs = 10000;
    static constexpr std::uint32_t kResponseTimeoutMs = 1000;
    static constexpr std::uint32_t kOfflineTimeoutMs = 2000;

    // On `thread`, which is the calling thread (the parameter handler binds
    // to it). Opens channel 4 on `protocol`; `manager` answers the run mode.
    // The behaviour starts at once, in Constructed.
    CService(OMThread* thread, SPDI::ISerialProtokollMGR* protocol, SYMI::ISubSystemMGR* manager);
    ~CService() override;

    // IDataReceivedCB, IAdxDoneCallback, PARI::IParamObserver
    bool dataReceived() override;
    void commandDone(std::uint64_t serial, bool success) override;
    void onChangeRequest(const PARI::CParameterRef& parameter) override;
    void onParameterChanged(const PARI::CParameterRef& parameter) override;

    void setRunMode(std::int32_t runMode, std::int32_t subMode);
    std::int32_t currentRunMode();
    std::int32_t currentSubMode();
    bool isEmbroideryRunningAllowed() const { return m_embroideryRunningAllowed; }
    void queueMachineState(std::int32_t state);

    CCommandFactory& getCommandFactory();
    CADXParamHandler& getParamHandler() { return *m_paramHandler; }
    CCmdBase* getCurrentCommand() const { return m_currentCommand.get(); }
    // A completion reported by a command that is no longer the current one
    // (given up at a time-out, its report still queued when the next came).
    bool isStaleDone(const OMEvent& event) const;

    const char* getReactiveName() const override { return "CService"; }

    // Actions of the states.
    void acceptCommand();
    void fetchCommand();
    void processCommand();
    void sendReply();
    void timeOutError();
    void createNotificationCommand();
    void sendNotification();
    void checkResponse();
    void earlyCommand();
    void commandExecutionError();
    // An announcement came while no state fetches.
    void dropAnnouncement();
    // Queues an event of the service's own.
    void post(OMEvent* event);

private:
    friend class CService_ROOT;

    // Posts `evADXCommandReceived` for queued work unless one is on its way.
    void noticeWork();
    // Whether notifications or parameters wait; under the service lock.
    bool hasWorkLocked() const;
    void releaseCurrentCommand();

    bool m_embroideryRunningAllowed{false};
    std::int32_t m_runMode{0};
    std::mutex m_lock;
    std::deque<std::unique_ptr<CProxyCommand>> m_notifications;
    PARI::CRwParamSet m_pendingParameters;
    // A work notice from the callbacks is queued and not yet taken.
    std::atomic<bool> m_workNoticed{false};
    std::unique_ptr<CADXParamHandler> m_paramHandler;
    std::unique_ptr<CCommandProxy> m_proxy;
    // Shared, so that a request still out when the next command is fetched
    // can keep the command it answers alive.
    std::shared_ptr<CCmdBase> m_currentCommand;
    // Counts the commands given a done callback; the current one's serial.
    std::uint64_t m_lastSerial{0};
    std::uint64_t m_currentSerial{0};
    std::unique_ptr<CProxyCommand> m_currentNotification;
    SYMI::ISubSystemMGR* m_manager{nullptr};
    std::int32_t m_subMode{0};

public:
    // The states (read by the states through their owner).
    CService_Constructed m_constructed;
    CService_Running m_running;
    CService_Online m_online;
    CService_AcceptCommand m_acceptCommand;
    CService_FetchCommand m_fetchCommand;
    CService_ProcessCommand m_processCommand;
    CService_SendReply m_sendReply;
    CService_TimeOutError m_timeOutError;
    CService_CreateNotificationCommand m_createNotificationCommand;
    CService_SendNotification m_sendNotification;
    CService_CheckResponse m_checkResponse;
    CService_ResponseTimeout m_responseTimeout;
    CService_Offline m_offline;
    CService_InvalidCommand m_invalidCommand;
    CService_EarlyCommand m_earlyCommand;
    CService_CommandTimeout m_commandTimeout;
    CService_CommandExecutionError m_commandExecutionError;
};

}  // namespace ADX

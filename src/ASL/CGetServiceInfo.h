// Reads the foot's identity for service: bootloader, application and hardware versions, chassis and serial numbers, production date.
#pragma once

#include "ASL/CGetServiceInfoStates.h"
#include "ASL/CZrgJob.h"
#include "MSGI/CMsgTimer.h"

class OMThread;

namespace ASL {

class CGetChassisNumber;
class CGetProductionDate;
class CGetSerialNumber;
class CGetVersion;

// Requests go 'B', 'E', 'H', a pause of 50 ms, then chassis number, serial
// number and production date; the commands store what they read. The client
// hears `commandDone` or `commandFailed`; nothing is cleared on a failure.
// Made on the thread it binds to (the timer's receiver binds there).
class CGetServiceInfo final : public CZrgJob, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kPauseMs = 50;

    CGetServiceInfo(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CGetServiceInfo() override;

    void setCommands(CGetVersion* getVersion, CGetChassisNumber* chassisNumber, CGetSerialNumber* serialNumber,
                     CGetProductionDate* productionDate);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

private:
    friend class CGetServiceInfo_working;
    friend class CGetServiceInfo_versionsIdle;
    friend class CGetServiceInfo_sendingCommandFailed;
    friend class CGetServiceInfo_gettingVersions;
    friend class CGetServiceInfo_pause;
    friend class CGetServiceInfo_waiting;

    void afterAnswer(CGetServiceInfo_waiting::EOnDone next);
    void requestVersion(char kind);
    void requestHardwareVersion();
    void requestChassisNumber();
    void requestSerialNumber();
    void requestProductionDate();
    void reportDone();
    void reportFailure();

    CGetVersion* m_getVersion{nullptr};
    CGetChassisNumber* m_chassisNumber{nullptr};
    CGetSerialNumber* m_serialNumber{nullptr};
    CGetProductionDate* m_productionDate{nullptr};

    CGetServiceInfo_working m_working;
    CGetServiceInfo_versionsIdle m_versionsIdle;
    OMState m_idle;
    CGetServiceInfo_sendingCommandFailed m_sendingCommandFailed;
    CGetServiceInfo_gettingVersions m_gettingVersions;
    CGetServiceInfo_waiting m_gettingApplicationVersion;
    CGetServiceInfo_waiting m_gettingHardwareVersion;
    CJunctionState m_versionsDone;
    CJunctionState m_versionsFailed1;
    CJunctionState m_versionsFailed2;
    CJunctionState m_versionsFailed3;
    CJunctionState m_versionsFailed4;
    CGetServiceInfo_gettingNumbers m_gettingNumbers;
    CGetServiceInfo_pause m_pause;
    CGetServiceInfo_waiting m_gettingSerialNumber;
    CGetServiceInfo_waiting m_gettingChassisNumber;
    CGetServiceInfo_waiting m_gettingProductionDate;
    CJunctionState m_numbersDone;
    CJunctionState m_numbersFailed1;
    CJunctionState m_numbersFailed2;
    CJunctionState m_numbersFailed3;
    CJunctionState m_numbersFailed4;
    CJunctionState m_numbersFailed5;
    CJunctionState m_numbersFailed6;
    CTerminationPreparedState m_terminationPrepared;
};

}  // namespace ASL

/*
 * Runs a chain of foot requests as a state machine, one request at a time. `execute` sends the
 * first one; after that each answer arrives as an event, the active state chooses the next state,
 * and `afterAnswer` or a state's own code sends the next request. Versions come first, then a
 * timed pause, then the numbers and the date. A timeout or refusal ends in `reportFailure`, the
 * last answer in `reportDone`, and both call `finish`.
 */
#include "ASL/CGetServiceInfo.h"

#include "ASL/ASLEvents.h"
#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetVersion.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoGetServiceInfo(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

}  // namespace

// The header declares parents before their children, so each state is given a parent that is
// already constructed. Targets are set in the body because they may refer to states constructed
// later.
CGetServiceInfo::CGetServiceInfo(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : CZrgJob(thread, reader, writer, "CGetServiceInfo"),
      m_working(*this, getRootState()),
      m_versionsIdle(*this, m_working),
      m_idle(m_versionsIdle, "idle"),
      m_sendingCommandFailed(*this, m_versionsIdle),
      m_gettingVersions(*this, m_working),
      m_gettingApplicationVersion(*this, m_gettingVersions, "gettingApplicationVersion",
                                  CGetServiceInfo_waiting::EOnDone::HardwareVersion),
      m_gettingHardwareVersion(*this, m_gettingVersions, "gettingHardwareVersion",
                               CGetServiceInfo_waiting::EOnDone::Nothing),
      m_versionsDone(m_gettingVersions, "V_DONEHelperState"),
      m_versionsFailed1(m_gettingVersions, "V_FAILEDHelperState"),
      m_versionsFailed2(m_gettingVersions, "gettingVersions_V_FAILEDHelperState"),
      m_versionsFailed3(m_gettingVersions, "gettingVersions_gettingVersions_V_FAILEDHelperState"),
      m_versionsFailed4(m_gettingVersions, "gettingVersions_gettingVersions_gettingVersions_V_FAILEDHelperState"),
      m_gettingNumbers(*this, m_working),
      m_pause(*this, m_gettingNumbers),
      m_gettingSerialNumber(*this, m_gettingNumbers, "gettingSerialNumber",
                            CGetServiceInfo_waiting::EOnDone::SerialNumber),
      m_gettingChassisNumber(*this, m_gettingNumbers, "gettingChassisNumber",
                             CGetServiceInfo_waiting::EOnDone::ProductionDate),
      m_gettingProductionDate(*this, m_gettingNumbers, "gettingProductionDate",
                              CGetServiceInfo_waiting::EOnDone::ReportDone),
      m_numbersDone(m_gettingNumbers, "N_DONEHelperState"),
      m_numbersFailed1(m_gettingNumbers, "N_FAILEDHelperState"),
      m_numbersFailed2(m_gettingNumbers, "gettingNumbers_N_FAILEDHelperState"),
      m_numbersFailed3(m_gettingNumbers, "gettingNumbers_gettingNumbers_N_FAILEDHelperState"),
      m_numbersFailed4(m_gettingNumbers, "gettingNumbers_gettingNumbers_gettingNumbers_N_FAILEDHelperState"),
      m_numbersFailed5(m_gettingNumbers,
                       "gettingNumbers_gettingNumbers_gettingNumbers_gettingNumbers_N_FAILEDHelperState"),
      m_numbersFailed6(
          m_gettingNumbers,
          "gettingNumbers_gettingNumbers_gettingNumbers_gettingNumbers_gettingNumbers_N_FAILEDHelperState"),
      m_terminationPrepared(getRootState())
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_versionsIdle);
    m_versionsIdle.setDefault(m_idle);
    m_gettingVersions.setDefault(m_gettingApplicationVersion);
    m_gettingNumbers.setDefault(m_pause);

    // The order is answered, timed out, refused: here a timeout goes to `m_versionsFailed2` and a
    // refusal to `m_versionsFailed1`.
    m_gettingApplicationVersion.setTargets(m_gettingHardwareVersion, m_versionsFailed2, m_versionsFailed1);
    m_gettingHardwareVersion.setTargets(m_versionsDone, m_versionsFailed4, m_versionsFailed3);
    m_versionsDone.setTarget(m_gettingNumbers);
    for (CJunctionState* failed : {&m_versionsFailed1, &m_versionsFailed2, &m_versionsFailed3, &m_versionsFailed4}) {
        failed->setTarget(m_sendingCommandFailed);
    }
    // State names and requests are offset in this group: the end of the pause requests the chassis
    // number while moving to `gettingSerialNumber`, and that answer requests the serial number
    // while moving to `gettingChassisNumber`. Reordering the states therefore means changing their
    // `EOnDone` values too.
    m_gettingSerialNumber.setTargets(m_gettingChassisNumber, m_numbersFailed2, m_numbersFailed1);
    m_gettingChassisNumber.setTargets(m_gettingProductionDate, m_numbersFailed4, m_numbersFailed3);
    m_gettingProductionDate.setTargets(m_numbersDone, m_numbersFailed6, m_numbersFailed5);
    // Success leads back to `idle` inside `versionsIdle`, the state that takes the answer to the
    // first request, so the job can be executed again.
    m_numbersDone.setTarget(m_idle);
    for (CJunctionState* failed : {&m_numbersFailed1, &m_numbersFailed2, &m_numbersFailed3, &m_numbersFailed4,
                                   &m_numbersFailed5, &m_numbersFailed6}) {
        failed->setTarget(m_sendingCommandFailed);
    }
}

CGetServiceInfo::~CGetServiceInfo()
{
    // Both calls belong in the body, where the state members still exist; they are destroyed after
    // it.
    stopDispatching();
    stopTimer();
}

void CGetServiceInfo::setCommands(CGetVersion* getVersion, CGetChassisNumber* chassisNumber,
                                  CGetSerialNumber* serialNumber, CGetProductionDate* productionDate)
{
    // The job does not own the commands. They must be set before `execute`, since the request
    // methods dereference them.
    m_getVersion = getVersion;
    m_chassisNumber = chassisNumber;
    m_serialNumber = serialNumber;
    m_productionDate = productionDate;
}

void CGetServiceInfo::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    start(client, executor);
    infoGetServiceInfo("gettingBootloaderVersion");
    // No transition is made here: `versionsIdle` takes the answer to 'B' and then enters
    // `gettingVersions`.
    requestVersion('B');
}

void CGetServiceInfo::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // Of the states in CGetServiceInfoStates.cpp only `pause` reacts to this event, so a tick
    // handled after the pause has no effect there.
    CZrgJob::post(new evASLTimeElapsed());
}

void CGetServiceInfo::afterAnswer(CGetServiceInfo_waiting::EOnDone next)
{
    switch (next) {
    case CGetServiceInfo_waiting::EOnDone::HardwareVersion:
        requestHardwareVersion();
        break;
    case CGetServiceInfo_waiting::EOnDone::SerialNumber:
        requestSerialNumber();
        break;
    case CGetServiceInfo_waiting::EOnDone::ProductionDate:
        requestProductionDate();
        break;
    case CGetServiceInfo_waiting::EOnDone::ReportDone:
        reportDone();
        break;
    // Used after the hardware version: the next request has to wait until the pause ends.
    case CGetServiceInfo_waiting::EOnDone::Nothing:
        break;
    }
}

void CGetServiceInfo::requestVersion(char kind)
{
    // The kind is static and read when the command runs, so it is set before the request, and one
    // version request must be answered before the next is made.
    CGetVersion::setVersionKind(kind);
    request(*m_getVersion);
}

void CGetServiceInfo::requestHardwareVersion()
{
    infoGetServiceInfo("gettingHardwareVersion");
    requestVersion('H');
}

void CGetServiceInfo::requestChassisNumber()
{
    infoGetServiceInfo("gettingChassisNumber");
    request(*m_chassisNumber);
}

void CGetServiceInfo::requestSerialNumber()
{
    infoGetServiceInfo("gettingSerialNumber");
    request(*m_serialNumber);
}

void CGetServiceInfo::requestProductionDate()
{
    infoGetServiceInfo("gettingProductionDate");
    request(*m_productionDate);
}

void CGetServiceInfo::reportDone()
{
    infoGetServiceInfo("sendCommandDone");
    // A job without a client still reaches `finish`.
    if (jobClient() != nullptr) {
        jobClient()->commandDone();
    }
    finish();
}

// Serves timeouts and refusals alike; `commandFailed` does not tell the client which request
// failed.
void CGetServiceInfo::reportFailure()
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                "ZRG-Command execution command CGetServiceInfo failed.");
    if (jobClient() != nullptr) {
        jobClient()->commandFailed();
    }
    finish();
}

}  // namespace ASL

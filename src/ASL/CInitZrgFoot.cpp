#include "ASL/CInitZrgFoot.h"

#include "ASL/ASLEvents.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetVersion.h"
#include "ASL/CStartApplication.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IUpdateDecision.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoInitZrgFoot(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

}  // namespace

CInitZrgFoot::CInitZrgFoot(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : CZrgJob(thread, reader, writer, "CInitZrgFoot"),
      m_working(*this, getRootState()),
      m_initZrgFootIdle(*this, m_working),
      m_idle(m_initZrgFootIdle, "idle"),
      m_sendingCommandFailed(*this, m_initZrgFootIdle),
      m_initRunning(*this, m_working),
      m_gettingBootloaderVersion(*this, m_initRunning),
      m_gettingHardwareVersion(*this, m_initRunning),
      m_gettingMode(*this, m_initRunning),
      m_startingApplication(*this, m_initRunning),
      m_gettingResolutionX(*this, m_initRunning, "gettingResolutionX", true),
      m_gettingResolutionY(*this, m_initRunning, "gettingResolutionY", false),
      m_terminationPrepared(getRootState())
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_initZrgFootIdle);
    m_initZrgFootIdle.setDefault(m_idle);
    m_initRunning.setDefault(m_gettingBootloaderVersion);
}

CInitZrgFoot::~CInitZrgFoot()
{
    stopDispatching();
}

void CInitZrgFoot::setCommands(CGetMode* getMode, CStartApplication* startApplication, CGetVersion* getVersion,
                               CGetResolutionX* resolutionX, CGetResolutionY* resolutionY)
{
    m_getMode = getMode;
    m_startApplication = startApplication;
    m_getVersion = getVersion;
    m_resolutionX = resolutionX;
    m_resolutionY = resolutionY;
}

void CInitZrgFoot::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    m_resolutionFailed = false;
    m_secondFlag = false;
    start(client, executor);
    infoInitZrgFoot("gettingApplicationVersion");
    requestVersion('E');
}

void CInitZrgFoot::modeIs(char mode)
{
    post(new evASLModeIs(mode));
}

void CInitZrgFoot::resolutionIs(float resolution)
{
    post(new evASLResolutionIs(resolution));
}

void CInitZrgFoot::requestVersion(char kind)
{
    CGetVersion::setVersionKind(kind);
    request(*m_getVersion);
}

void CInitZrgFoot::requestMode()
{
    request(*m_getMode);
}

void CInitZrgFoot::requestStartApplication()
{
    request(*m_startApplication);
}

void CInitZrgFoot::requestResolutionX()
{
    m_resolutionX->clearMeasurement();
    request(*m_resolutionX);
}

void CInitZrgFoot::requestResolutionY()
{
    m_resolutionY->clearMeasurement();
    request(*m_resolutionY);
}

bool CInitZrgFoot::isUpdateNecessary() const
{
    return m_updateDecision != nullptr && m_updateDecision->isUpdateNecessary();
}

void CInitZrgFoot::clearVersions()
{
    if (m_versions != nullptr) {
        m_versions->clear();
    }
}

void CInitZrgFoot::reportApplicationStarted()
{
    infoInitZrgFoot("applicationStarted");
    if (jobClient() != nullptr) {
        jobClient()->applicationStarted();
    }
    finish();
}

void CInitZrgFoot::reportDownloadIsNecessary()
{
    infoInitZrgFoot("downloadIsNecessary");
    if (jobClient() != nullptr) {
        jobClient()->downloadIsNecessary();
    }
    finish();
}

void CInitZrgFoot::reportFailure()
{
    infoInitZrgFoot("ZRG-Command execution command CInitZrgFoot failed.");
    if (jobClient() != nullptr) {
        jobClient()->commandFailed();
    }
    finish();
    infoInitZrgFoot("CInitZrgFoot: sendingCommandFailed");
}

}  // namespace ASL

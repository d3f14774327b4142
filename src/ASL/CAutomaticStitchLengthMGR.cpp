#include "ASL/CAutomaticStitchLengthMGR.h"

#include "ASL/CASLParameterHandler.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CMode.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/CZrgVersions.h"
#include "PLAI/IPersistenceMGR.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {
SYMI::CSubSystemSlot<CAutomaticStitchLengthMGR> g_slot{"CAutomaticStitchLengthMGR", 43, 44};

// Starts a behaviour of the initialise step; one that does not start fails the step.
void startOrFail(OMReactive& reactive, const SYMI::CTokenRef& token)
{
    if (!reactive.startBehavior()) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault,
                    std::string(reactive.getReactiveName()) + ": startBehavior failed");
        token.fail();
    }
}

}  // namespace

CAutomaticStitchLengthMGR::CAutomaticStitchLengthMGR() = default;

CAutomaticStitchLengthMGR::~CAutomaticStitchLengthMGR() = default;

void CAutomaticStitchLengthMGR::setInstance(CAutomaticStitchLengthMGR* manager)
{
    g_slot.set(manager);
}

CAutomaticStitchLengthMGR* CAutomaticStitchLengthMGR::getInstance()
{
    return g_slot.get();
}

void CAutomaticStitchLengthMGR::doCreateSubSystem()
{
    OMThread* thread = getThread();
    m_configuration = std::make_unique<CAslConfigurations>();
    m_parameters = std::make_unique<CASLParameterHandler>();
    m_versions = std::make_unique<CZrgVersions>();
    m_mode = std::make_unique<CMode>(thread);
    m_mode->setParameterHandler(m_parameters.get());
    m_reader = std::make_unique<CZRGReader>(thread);
    m_reader->setConfiguration(m_configuration.get());
    m_writer = std::make_unique<CZRGWriter>(thread);
    m_uartCallback = std::make_unique<CUartDeviceCB>(*m_reader, *m_writer);
    m_jobRunner = std::make_unique<CCommandRunner>(thread);
    m_commandRunner = std::make_unique<CCommandRunner>(thread);
}

bool CAutomaticStitchLengthMGR::doReadConfiguration()
{
    m_configuration->load(PLAI::IPersistenceMGR::getInstance());
    return true;
}

void CAutomaticStitchLengthMGR::doInitialize(SYMI::CTokenRef token)
{
    m_mode->start(token);
    startOrFail(*m_reader, token);
    startOrFail(*m_writer, token);
    startOrFail(*m_jobRunner, token);
    startOrFail(*m_commandRunner, token);
}

void CAutomaticStitchLengthMGR::doEnterRunMode(std::int32_t /*runMode*/, std::int32_t subMode, SYMI::CTokenRef token)
{
    switch (subMode) {
    case kSubModeSensorTest:
        m_mode->testZrgSensor(std::move(token));
        break;
    case kSubModeZrgSewing:
    case kSubModeFreeHand:
        m_mode->enterStitchRegulatorMode(std::move(token));
        break;
    default:
        break;
    }
}

void CAutomaticStitchLengthMGR::prepareModeChange(SYMI::CTokenRef token)
{
    m_mode->prepareModeChange(std::move(token));
}

void CAutomaticStitchLengthMGR::prepareTermination(SYMI::CTokenRef token)
{
    m_jobRunner->prepareTermination(token);
    m_commandRunner->prepareTermination(token);
    m_reader->prepareTermination(token);
    m_writer->prepareTermination(token);
    m_mode->prepareTermination(std::move(token));
}

void CAutomaticStitchLengthMGR::doTerminate()
{
    // Receivers and reactive objects bound to this thread: they go here, not
    // with the manager at the program's end.
    m_mode.reset();
    m_commandRunner.reset();
    m_jobRunner.reset();
    m_uartCallback.reset();
    m_writer.reset();
    m_reader.reset();
    m_versions.reset();
    m_parameters.reset();
    m_configuration.reset();
}

}  // namespace ASL

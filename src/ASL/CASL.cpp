/*
 * Coordinates the stitch regulator foot reached over a UART, from detecting it through sewing,
 * sensor test and download. The constructor builds the state tree and the objects that talk to the
 * foot, doResolveRelations() supplies the UART, and doInitialize() starts the helpers before the
 * state machine itself. Requests, command results, timer ticks and host messages mostly become
 * events in this object's own queue, while small action methods queue jobs, switch the timer or
 * send messages. Flags such as m_uartClaimed, m_systemModeLocked and m_modeChangePending link
 * calls that belong together, so change them only along with the action they record.
 */
#include "ASL/CASL.h"

#include "ASL/ASLEvents.h"
#include "ASL/CASLParameterHandler.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetSensorData.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetServiceInfo.h"
#include "ASL/CGetVersion.h"
#include "ASL/CInitZrgFoot.h"
#include "ASL/CMode.h"
#include "ASL/CPositionNotification.h"
#include "ASL/CSewWithZrg.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "ASL/CGetLed.h"
#include "ASL/CGetXYData.h"
#include "ASL/CSetLed.h"
#include "ASL/CTestZrgSensor.h"
#include "ASL/CUpdateTable.h"
#include "ASL/CCommand.h"
#include "ASL/CDownload.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/CZrgVersions.h"
#include "ASL/ZrgLinkBringUp.h"
#include "IOPI/IUartDevice.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace ASL {

namespace {

void infoASL(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

// Takes a std::string, unlike infoASL(), so callers can append values such as the number of an
// unknown command.
void errorASL(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, text);
}

// Starts a behaviour of the initialise step; one that does not start fails the step.
template <typename Reactive> void startOrFail(Reactive& reactive, const SYMI::CTokenRef& token)
{
    if (!reactive.startBehavior()) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault,
                    std::string(reactive.getReactiveName()) + ": startBehavior failed");
        token.fail();
    }
}

}  // namespace

// The thread must be neither null nor the main thread; the first check in the body enforces this.
// C++ initialises members in the order the class declares them, not in the order listed here, so a
// parent state belongs before its children in the class.
CASL::CASL(CMode& mode, OMThread* thread)
    : TCSI::CObservableReactive(thread, "CASL"),
      m_mode(mode),
      m_waitStart(*this, getRootState()),
      m_working(*this, getRootState()),
      m_checkAvailability(*this, m_working),
      m_applicationIsNotStarted(*this, m_checkAvailability),
      m_applicationIsStarted(m_checkAvailability, "applicationIsStarted", "applicationIsStarted", OMStateKind::Or),
      m_applicationIsStartedIdle(*this, m_applicationIsStarted),
      m_checkingAvailability(*this, m_applicationIsStarted),
      m_zrgSewingRequested(*this, m_applicationIsStarted),
      m_startSensorTest(m_applicationIsStarted, "DO_START_SENSOR_TESTHelperState"),
      m_startSewing(m_applicationIsStarted, "DO_START_ZRGSEWINGHelperState"),
      m_startRequestedSewing(m_applicationIsStarted, "applicationIsStarted_DO_START_ZRGSEWINGHelperState"),
      m_checkModeOther(m_applicationIsStarted, "DO_CHECK_AVAILABILITYHelperState"),
      m_checkFailed(m_applicationIsStarted, "applicationIsStarted_DO_CHECK_AVAILABILITYHelperState"),
      m_checkTimeout(m_applicationIsStarted,
                     "applicationIsStarted_applicationIsStarted_DO_CHECK_AVAILABILITYHelperState"),
      m_requestedModeOther(m_applicationIsStarted,
                           "applicationIsStarted_applicationIsStarted_applicationIsStarted_"
                           "DO_CHECK_AVAILABILITYHelperState"),
      m_requestedFailed(m_applicationIsStarted,
                        "applicationIsStarted_applicationIsStarted_applicationIsStarted_"
                        "applicationIsStarted_DO_CHECK_AVAILABILITYHelperState"),
      m_requestedTimeout(m_applicationIsStarted,
                         "applicationIsStarted_applicationIsStarted_applicationIsStarted_applicationIsStarted_"
                         "applicationIsStarted_DO_CHECK_AVAILABILITYHelperState"),
      m_initializing(*this, m_working),
      m_gettingInfo(m_initializing, "gettingInfo", "gettingInfo"),
      m_sewingWithZrg(*this, m_working),
      m_running(*this, m_sewingWithZrg),
      m_stopping(m_sewingWithZrg, "stopping", nullptr),
      m_testingZRGSensor(*this, m_working),
      m_testingZRGSensorRunning(*this, m_testingZRGSensor),
      m_testingZRGSensorStopping(m_testingZRGSensor, "testingZRGSensor_stopping", nullptr),
      m_updatMode(*this, m_working),
      m_state188(*this, m_updatMode),
      m_state187(*this, m_updatMode),
      m_updateInit(*this, m_updatMode),
      m_updateIdle(*this, m_updatMode),
      m_downloadingUpdate(*this, m_updatMode),
      m_checkAction(*this, m_checkAvailability),
      m_startMode(*this, m_working, "startMode", true),
      m_startMode2(*this, m_working, "startMode2", false),
      m_terminationPrepared(*this, getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CASL", 1);
    // A default names the child entered along with its parent. Entering m_working without a more
    // specific target therefore leads through m_checkAvailability to m_applicationIsNotStarted.
    getRootState().setDefault(m_waitStart);
    m_working.setDefault(m_checkAvailability);
    m_checkAvailability.setDefault(m_applicationIsNotStarted);
    m_applicationIsStarted.setDefault(m_applicationIsStartedIdle);
    m_initializing.setDefault(m_gettingInfo);
    m_sewingWithZrg.setDefault(m_running);
    m_testingZRGSensor.setDefault(m_testingZRGSensorRunning);
    m_updatMode.setDefault(m_state188);
    // The helper states are junctions that sit inside m_applicationIsStarted but lead out of it.
    // Each needs its target set here, because the constructor call names only its parent and its
    // name.
    m_startSensorTest.setTarget(m_testingZRGSensor);
    m_startSewing.setTarget(m_sewingWithZrg);
    m_startRequestedSewing.setTarget(m_sewingWithZrg);
    // Six different outcomes of a check share one destination: each junction leads to
    // m_initializing, which starts in m_gettingInfo.
    for (CJunctionState* junction : {&m_checkModeOther, &m_checkFailed, &m_checkTimeout, &m_requestedModeOther,
                                     &m_requestedFailed, &m_requestedTimeout}) {
        junction->setTarget(m_initializing);
    }

    // The object graph: every object below is owned and bound to this thread.
    m_jobRunner = std::make_unique<CCommandRunner>(thread);
    // Second runner beside m_jobRunner: jobs such as m_initZrgFoot and m_download get this one for
    // the commands they issue, while the jobs themselves are queued on m_jobRunner by queueJob().
    m_commandRunner = std::make_unique<CCommandRunner>(thread);
    m_configuration = std::make_unique<CAslConfigurations>();
    m_parameters = std::make_unique<CASLParameterHandler>();
    m_parameters->setMainStateMachine(this);
    m_mode.setParameterHandler(m_parameters.get());
    m_versions = std::make_unique<CZrgVersions>();
    m_reader = std::make_unique<CZRGReader>(thread);
    m_reader->setConfiguration(m_configuration.get());
    m_reader->setLineClient(this);
    m_writer = std::make_unique<CZRGWriter>(thread);
    m_uartCallback = std::make_unique<CUartDeviceCB>(*m_reader, *m_writer);
    // The command objects below bind to *m_reader and *m_writer when they are constructed, so both
    // must exist by now; dereferencing an empty unique_ptr is undefined behaviour. The get() calls
    // pass non-owning pointers, and ownership stays with this object.
    m_getMode = std::make_unique<CGetMode>(*m_reader, *m_writer);
    m_startApplication = std::make_unique<CStartApplication>(*m_reader, *m_writer);
    // One CZrgVersions object is shared by the commands that query the foot, the sensor test and
    // the update table. sendRange() reads the sensor resolution from it too.
    m_getVersion = std::make_unique<CGetVersion>(*m_reader, *m_writer, *m_versions);
    m_resolutionX = std::make_unique<CGetResolutionX>(*m_reader, *m_writer, *m_versions);
    m_resolutionY = std::make_unique<CGetResolutionY>(*m_reader, *m_writer, *m_versions);
    m_configuration->setResolutionCommands(m_resolutionX.get(), m_resolutionY.get());
    m_serialNumber = std::make_unique<CGetSerialNumber>(*m_reader, *m_writer, *m_versions);
    m_productionDate = std::make_unique<CGetProductionDate>(*m_reader, *m_writer, *m_versions);
    m_chassisNumber = std::make_unique<CGetChassisNumber>(*m_reader, *m_writer, *m_versions);
    m_stopMeasurement = std::make_unique<CStopMeasurement>(thread, *m_reader, *m_writer);
    m_startMeasurement = std::make_unique<CStartMeasurement>(*m_reader, *m_writer);
    m_sensorData = std::make_unique<CGetSensorData>(*m_reader, *m_writer);
    m_sensorData->setStitchLengthLimits(m_configuration.get());
    m_sensorData->setVersions(m_versions.get());
    m_configuration->setSensorDataUser(m_sensorData.get());
    m_parameters->setSensorData(m_sensorData.get());
    m_positions[0] = std::make_unique<CPositionNotification>(*m_sensorData, 0, "ASL_NeedlePositionUp");
    m_positions[1] = std::make_unique<CPositionNotification>(*m_sensorData, 1, "ASL_NeedlePositionUpFabric");
    m_positions[2] = std::make_unique<CPositionNotification>(*m_sensorData, 2, "ASL_NeedlePositionDown");
    m_initZrgFoot = std::make_unique<CInitZrgFoot>(thread, *m_reader, *m_writer);
    m_initZrgFoot->setCommandRunner(m_commandRunner.get());
    m_initZrgFoot->setConfiguration(m_configuration.get());
    m_initZrgFoot->setVersions(m_versions.get());
    m_initZrgFoot->setCommands(m_getMode.get(), m_startApplication.get(), m_getVersion.get(), m_resolutionX.get(),
                               m_resolutionY.get());
    m_serviceInfo = std::make_unique<CGetServiceInfo>(thread, *m_reader, *m_writer);
    m_serviceInfo->setCommandRunner(m_commandRunner.get());
    m_serviceInfo->setCommands(m_getVersion.get(), m_chassisNumber.get(), m_serialNumber.get(), m_productionDate.get());
    m_sewWithZrg = std::make_unique<CSewWithZrg>(thread, *m_reader, *m_writer);
    m_sewWithZrg->setCommandRunner(m_commandRunner.get());
    m_sewWithZrg->setGetSensorData(m_sensorData.get());
    m_sewWithZrg->setStartMeasurement(m_startMeasurement.get());
    m_sewWithZrg->setStopMeasurement(m_stopMeasurement.get());
    m_sewWithZrg->setConfiguration(m_configuration.get());
    m_parameters->setRegulatedSewing(m_sewWithZrg.get());
    m_getLed = std::make_unique<CGetLed>(*m_reader, *m_writer);
    m_setLed = std::make_unique<CSetLed>(*m_reader, *m_writer);
    m_getXYData = std::make_unique<CGetXYData>(*m_reader, *m_writer);
    m_testZrgSensor = std::make_unique<CTestZrgSensor>(thread, *m_reader, *m_writer);
    m_testZrgSensor->setCommandRunner(m_commandRunner.get());
    m_testZrgSensor->setGetXYData(m_getXYData.get());
    m_testZrgSensor->setSetLed(m_setLed.get());
    m_testZrgSensor->setConfigurations(m_configuration.get());
    m_testZrgSensor->setGetLed(m_getLed.get());
    m_testZrgSensor->setVersions(m_versions.get());
    // The same table serves two users: m_initZrgFoot gets it for the update decision and
    // m_download for the download itself, so both work from the data loaded in
    // doReadConfiguration().
    m_updateTable = std::make_unique<CUpdateTable>(*m_versions);
    m_initZrgFoot->setUpdateDecision(m_updateTable.get());
    m_command = std::make_unique<CCommand>(*m_reader, *m_writer);
    m_fillBuffer = std::make_unique<CFillBuffer>(*m_reader, *m_writer);
    m_getPageSize = std::make_unique<CGetPageSize>(*m_reader, *m_writer);
    m_pageWrite = std::make_unique<CPageWrite>(*m_reader, *m_writer);
    m_readMemory = std::make_unique<CReadProgrammMemory>(*m_reader, *m_writer);
    m_setAddress = std::make_unique<CSetAddress>(*m_reader, *m_writer);
    m_startBootloader = std::make_unique<CStartBootloaderMode>(*m_reader, *m_writer);
    m_download = std::make_unique<CDownload>(thread, *m_reader, *m_writer);
    m_download->setCommandRunner(m_commandRunner.get());
    m_download->setUpdateTable(m_updateTable.get());
    // m_getMode, m_getVersion and m_startApplication are the same objects that m_initZrgFoot uses,
    // not copies. State kept in one of them is visible to both jobs.
    m_download->setCommands(m_command.get(), m_fillBuffer.get(), m_getMode.get(), m_getPageSize.get(),
                            m_getVersion.get(), m_pageWrite.get(), m_readMemory.get(), m_setAddress.get(),
                            m_startApplication.get(), m_startBootloader.get());
}

CASL::~CASL()
{
    // Incoming messages, event dispatching and the timer are shut off first, so that no handler
    // runs on an object that is being taken apart.
    withdrawObservable();
    stopDispatching();
    stopTimer();
    // The point must not call into the link after it is gone.
    if (m_uart != nullptr) {
        m_uart->registerCB(nullptr);
        m_uart->close();
    }
    // m_mode is a reference to an object that this class does not own, and it was given a raw
    // pointer to m_parameters. The pointer is cleared here because m_parameters is destroyed right
    // after this body.
    m_mode.setParameterHandler(nullptr);
}

// Queues an event and checks that gen() accepted it. The id tells which caller failed: the numbers
// 1 to 20 are each used at one place in this code, so a new caller needs a number of its own.
void CASL::post(OMEvent* event, int assertionId)
{
    VXK_CHECK(gen(event), "CASL", assertionId);
}

// One-shot test whether the given state is the one marked in m_defaultEntry. States are compared
// by address, and a match clears the mark, so a second call for the same state returns false until
// the mark is set again. A mismatch leaves the mark for the state it was meant for.
bool CASL::takeDefaultEntry(const OMState& state)
{
    if (m_defaultEntry != &state) {
        return false;
    }
    m_defaultEntry = nullptr;
    return true;
}

bool CASL::doResolveRelations()
{
    // The position notifications need nothing resolved: their windows are named at registration.
    const bool reader = m_reader->attachUart();
    // Both results are taken before they are tested, so a reader that fails to attach does not
    // keep the writer from trying.
    const bool writer = m_writer->attachUart();
    if (!reader || !writer || m_reader->getUart() == nullptr) {
        // Without the point the foot stays unavailable; the machine runs on.
        errorASL("ZRG: UART point uartZrg not found, the stitch regulator stays unavailable");
        return true;
    }
    // Set only on success. The methods that use the link later test m_uart for null instead of
    // relying on the result of this step.
    m_uart = m_reader->getUart();
    return true;
}

// Variant for a UART supplied by the caller, who also learns from the result whether both ends
// attached. The && means that the writer is tried only after the reader has attached.
bool CASL::doResolveRelations(IOPI::IUartDevice& uart)
{
    const bool attached = m_reader->attachUart(uart) && m_writer->attachUart(uart);
    m_uart = &uart;
    return attached;
}

bool CASL::doReadConfiguration()
{
    // A configuration that cannot be read is an Error line of its own; the defaults stay.
    m_configuration->load(PLAI::IPersistenceMGR::getInstance());
    m_updateTable->load(PLAI::IPersistenceMGR::getInstance());
    return true;
}

// Brings up the runners, the link ends and the jobs before this state machine, which may queue
// work for them as soon as it runs. A failure marks the token but does not stop the sequence, so
// one pass logs each behaviour that did not start.
void CASL::doInitialize(SYMI::CTokenRef token)
{
    startOrFail(*m_jobRunner, token);
    startOrFail(*m_commandRunner, token);
    startOrFail(*m_reader, token);
    startOrFail(*m_writer, token);
    startOrFail(*m_stopMeasurement, token);
    startOrFail(*m_initZrgFoot, token);
    startOrFail(*m_sewWithZrg, token);
    startOrFail(*m_download, token);
    startOrFail(*m_testZrgSensor, token);
    startOrFail(*m_serviceInfo, token);
    if (!startBehavior()) {
        infoASL("CASL: startBehavior failed");
        token.fail();
    }
}

// Only posts the request and then lets go of the token, so the calibration step does not wait for
// the state machine to process the event.
void CASL::doCalibrate(SYMI::CTokenRef token)
{
    requestCalibration();
    token.reset();
}

void CASL::doStart()
{
    if (m_regulatedSewingFlag) {
        m_parameters->publishShotMode();
    }
    m_testZrgSensor->setPublishResults(true);
    post(new evASLDoStart(), 2);
    // Remembers that this start happened in service mode or regulated sewing mode;
    // prepareModeChange() clears the mark again.
    if (m_serviceFlag || m_regulatedSewingFlag) {
        m_startedInRegulatorMode = true;
    }
}

void CASL::prepareModeChange(SYMI::CTokenRef token)
{
    if (m_regulatedSewingFlag) {
        unregisterWindows();
    }
    // The event takes a copy of the token before the next line moves it away. Swapping the two
    // lines would put a moved-from token into the event.
    post(new evASLDoPrepareModeChange(token), 3);
    m_parameters->leaveMode(std::move(token));
    m_testZrgSensor->setPublishResults(false);
    m_startedInRegulatorMode = false;
}

void CASL::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareTerminate(std::move(token)), 4);
}

// The atomic exchange lets only the first caller through: two calls in a row post one
// evASLDoCalibrate. stopRegulator() resets the flag, after which a new request posts again.
void CASL::requestCalibration()
{
    if (!m_calibrationRequested.exchange(true)) {
        post(new evASLDoCalibrate(), 5);
    }
}

// Counterpart of requestCalibration(): without a pending calibration request it does nothing, so
// repeated calls are harmless. Timer and link are shut down directly in the calling context,
// before the state machine sees evASLDoStop.
void CASL::stopRegulator()
{
    if (!m_calibrationRequested.exchange(false)) {
        return;
    }
    stopTimer();
    if (m_uart != nullptr) {
        // The callback is removed before the device is closed, so that closing cannot call back
        // into the reader or writer.
        m_uart->registerCB(nullptr);
        closeUart();
    }
    post(new evASLDoStop(), 6);
}

void CASL::stopPollTimer()
{
    stopTimer();
}

// The position windows are registered in the caller's context, before the state machine handles
// the event. prepareModeChange() and terminateCollaborators() are the places that unregister them.
void CASL::enterStitchRegulatorMode(SYMI::CTokenRef token)
{
    registerWindows();
    post(new evASLDoEnterStitchRegulatorMode(std::move(token)), 7);
}

void CASL::testZrgSensor(SYMI::CTokenRef token)
{
    post(new evASLTestZrgSensor(std::move(token)), 8);
}

void CASL::startZrgTest()
{
    post(new evASLStartZRGTest(), 9);
}

void CASL::applicationStarted()
{
    post(new evASLApplicationStarted(), 10);
}

void CASL::commandDone()
{
    post(new evASLCommandDone(), 11);
}

void CASL::commandFailed()
{
    post(new evASLCommandFailed(), 12);
}

void CASL::commandTimeout()
{
    post(new evASLCommandTimeout(), 13);
}

void CASL::downloadIsNecessary()
{
    post(new evASLDownloadIsNecessary(), 14);
}

void CASL::modeIs(char mode)
{
    post(new evASLModeIs(mode), 15);
}

void CASL::footLineChanged()
{
    // What the poll timer tells, now: the states that poll ask the foot (or
    // find the line empty) at once.
    post(new evASLTimeElapsed(), 20);
}

// Reaching this callback trips the check. The page size command is handed to m_download and is not
// queued as a job by this object, so no such answer is expected here.
void CASL::pageSizeIs(std::uint8_t /*size*/)
{
    VXK_CHECK(false, "CASL", 16);
}

void CASL::stitchRegulatorMode()
{
    post(new evASLDoEnterStitchRegulatorMode(SYMI::CTokenRef()), 17);
}

void CASL::testZrgSensorMode()
{
    post(new evASLTestZrgSensor(SYMI::CTokenRef()), 18);
}

// Commands 0 to 3 store the sequence number, which sendSewResult() later returns as the request
// id. An unknown command leaves the stored number alone, so a stray message cannot redirect the
// result of a running request.
void CASL::onMsgASLSew(const ASLI::CMsgASLSew& message)
{
    // A host can inject the request at will: what it asks passes the door.
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Sew request");
    const std::int32_t command = message.getCommand();
    switch (command) {
    case 0:
        m_sewRequestId = message.getSequenceNumber();
        door.tryPost(*this, door.tryCreate<evASLStopSewing>());
        break;
    case 1:
    case 2:
        m_sewRequestId = message.getSequenceNumber();
        // Maps the command to the event argument: command 1 gives 0 and command 2 gives 1.
        door.tryPost(*this, door.tryCreate<evASLStartSewing>(command - 1));
        break;
    case 3:
        m_sewRequestId = message.getSequenceNumber();
        // Goes straight to the sewing job instead of through the event queue, so this request does
        // not depend on the current state of this object.
        m_sewWithZrg->stopSewingNeedleUp();
        break;
    default:
        errorASL("ZRG: CMsgASLSew with unknown Command " + std::to_string(command) + " ignored");
        break;
    }
}

void CASL::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    post(new evASLTimeElapsed(), 19);
}

void CASL::bringUpUart()
{
    if (m_uart == nullptr) {
        errorASL("ZRG: no UART point, the foot cannot be reached");
        return;
    }
    bringUpLink(*m_reader, *m_writer, *m_uartCallback);
}

// Asks the foot for its mode, but only while this object holds the UART. If the claim is refused,
// nothing is queued and the next poll tries again.
void CASL::pollFootMode()
{
    if (m_uart == nullptr) {
        return;
    }
    // The flag is tested first, so a UART that is already held is not claimed a second time;
    // unlockUart() would release it only once.
    if (!m_uartClaimed && !m_uart->claim()) {
        return;
    }
    m_uartClaimed = true;
    queueJob(*m_getMode);
}

bool CASL::isFootAbsent() const
{
    return m_reader->isFootAbsent();
}

// Releases the UART only if pollFootMode() claimed it, which keeps claims and releases paired and
// makes a second call a no-op.
void CASL::unlockUart()
{
    if (m_uart != nullptr && m_uartClaimed) {
        m_uart->release();
        m_uartClaimed = false;
    }
}

// The claim is given back before the device is closed. Since unlockUart() also clears
// m_uartClaimed, a later poll has to claim afresh.
void CASL::closeUart()
{
    unlockUart();
    if (m_uart != nullptr) {
        m_uart->close();
    }
}

// Stopping first makes the new period replace the old one, so a change of polling rate does not
// leave two timers running.
void CASL::startPollTimer(std::uint32_t ms)
{
    stopTimer();
    startTimerPeriodic(ms);
}

// Entry point for work on m_jobRunner, with this object passed along as the client. Because jobs
// issue their own commands on m_commandRunner, a job can occupy this runner and still get its
// commands carried out.
void CASL::queueJob(CZrgCommand& job)
{
    m_jobRunner->addToCmdList(&job, this);
}

void CASL::queueInitialisation()
{
    queueJob(*m_initZrgFoot);
}

void CASL::queueServiceInfo()
{
    queueJob(*m_serviceInfo);
}

// Publishes the state of the foot on the first call whatever it is, and afterwards only on a
// change. For example, the calls false, false, true publish false once and then true once.
void CASL::setFootAvailable(bool available)
{
    if (!m_availabilityPublished) {
        publishFootInstalled(available);
        if (available) {
            sendRange();
            infoASL(" ZrgFootIsAvailable ");
        } else {
            infoASL(" ZrgFootIsNotAvailable ");
        }
        m_footAvailable = available;
        m_availabilityPublished = true;
    }
    if (available) {
        if (!m_footAvailable) {
            m_footAvailable = true;
            publishFootInstalled(true);
            infoASL(" ZrgFootIsAvailable ");
        }
        // The range is sent on each call that reports the foot as available, even without a
        // change, so a resolution read in the meantime reaches the receivers.
        sendRange();
        return;
    }
    if (m_footAvailable) {
        m_footAvailable = false;
        publishFootInstalled(false);
        infoASL(" ZrgFootIsNotAvailable ");
    }
    // Reached on each call that reports the foot as missing, changed or not: an update is allowed
    // again once the foot has been away.
    m_updateAllowed = true;
}

void CASL::publishFootInstalled(bool installed)
{
    const PARI::CVariantRef value(new PARI::CVariant(installed));
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(kFootInstalledId, value.get())));
}

void CASL::sendRange()
{
    float resolution = m_versions->getSensorResolutionY();
    // A resolution of exactly zero counts as not known, and the default takes its place so that
    // receivers do not get a step width of zero.
    if (resolution == 0.0F) {
        resolution = kDefaultStitchLengthResolution;
    }
    sendMsgASLRange(m_configuration->getStitchLengthMin(), m_configuration->getStitchLengthMax(), resolution);
}

// The box id is not kept here, unlike in the two update messages, so onMsgUICMessageBoxResult()
// does not wait for an answer to this box.
void CASL::showCheckFootMessage()
{
    sendMsgUICMessageBoxShow(1, m_configuration->getMsgCheckZrgFoot());
    errorASL("Display Message CheckFoot");
}

void CASL::sendSewResult()
{
    sendMsgASLSewResult(1, static_cast<std::int32_t>(m_sewRequestId));
}

void CASL::startSewing(std::int32_t enableSwitchOff)
{
    infoASL("ASL: StartSewing");
    if (enableSwitchOff != 0) {
        infoASL("enableZrgSwitchOff ");
    }
    m_sensorData->setSwitchOffEnabled(enableSwitchOff != 0);
}

// m_systemModeLocked ensures that the lock message goes out once, even if sewing is started again
// before finishSewing() has released it.
void CASL::startRegulatedSewing()
{
    queueJob(*m_sewWithZrg);
    if (!m_systemModeLocked) {
        sendMsgMACLockSystemMode(true);
        m_systemModeLocked = true;
    }
}

void CASL::stopSewingWithZrg()
{
    infoASL("Speed-control-device released: StopSewingWithZRG");
    m_sewWithZrg->stopSewing();
}

// The parameter handler enters test mode before the job is queued, so it is prepared when the
// first results arrive.
void CASL::startSensorTest(const SYMI::CTokenRef& token)
{
    m_parameters->enterTestMode(token);
    queueJob(*m_testZrgSensor);
}

void CASL::stopTestZrgSensor(const SYMI::CTokenRef& token)
{
    infoASL("stopTestZrgSensor");
    m_testZrgSensor->doStopTestZrgSensor(token);
}

// Reports the result under the stored request id and then releases the system mode lock if it is
// held. Without a lock only the result is sent.
void CASL::finishSewing()
{
    sendSewResult();
    if (m_systemModeLocked) {
        sendMsgMACLockSystemMode(false);
        m_systemModeLocked = false;
    }
}

// Passes the token to the jobs first, then to writer and reader, and to the two runners last, so
// users are told before the things they use. Clearing m_regulatedSewingFlag at the end of the
// block keeps a second call from repeating it.
void CASL::terminateCollaborators(const SYMI::CTokenRef& token)
{
    if (m_regulatedSewingFlag) {
        m_stopMeasurement->prepareTermination(token);
        m_serviceInfo->prepareTermination(token);
        m_sewWithZrg->prepareTermination(token);
        m_testZrgSensor->prepareTermination(token);
        m_download->prepareTermination(token);
        m_initZrgFoot->prepareTermination(token);
        m_writer->prepareTermination(token);
        m_reader->prepareTermination(token);
        m_commandRunner->prepareTermination(token);
        m_jobRunner->prepareTermination(token);
        unregisterWindows();
        m_parameters->leaveMode(token);
        m_regulatedSewingFlag = false;
    }
    // Runs in either mode, since polling and the UART claim do not depend on regulated sewing.
    stopTimer();
    closeUart();
}

void CASL::registerWindows()
{
    for (auto& position : m_positions) {
        position->registerWindow();
    }
}

void CASL::unregisterWindows()
{
    for (auto& position : m_positions) {
        position->unregisterWindow();
    }
}

void CASL::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    // Hosts can inject the message: what it asks passes the door.
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Update mode: system mode");
    // The announcement of the update sub mode starts the download; any other
    // one (also the return after an update) is the mode change the update mode waits for.
    if (m_modeChangePending && message.getSubMode() == kSubModeUpdate) {
        m_modeChangePending = false;
        m_retryUpdateRequest = false;
        // m_updateModeRequested separates an update sub mode that this object asked for from one
        // it did not: only the former takes the lock and starts the download.
        if (m_updateModeRequested) {
            if (!m_systemModeLocked) {
                sendMsgMACLockSystemMode(true);
                m_systemModeLocked = true;
            }
            door.tryPost(*this, door.tryCreate<evASLdoStartDownload>());
        }
        return;
    }
    if (m_retryUpdateRequest) {
        // The mode change that refused the request is over: ask once more.
        m_retryUpdateRequest = false;
        sendMsgMACChangeSystemMode(m_runMode, kSubModeUpdate);
        return;
    }
    // m_modeChangePending stays set, so the announcement of the update sub mode is still
    // recognised when it arrives.
    if (m_modeChangePending && m_updateModeRequested) {
        // The end of a mode change that was going on when the update sub mode was asked for.
        return;
    }
    // Reached for changes unrelated to an open update request. After returnFromUpdateMode() this
    // is the announcement that ends the wait, because m_updateModeRequested is already false by
    // then.
    m_modeChangePending = false;
    door.tryPost(*this, door.tryCreate<evASLSystemModeChanged>());
}

// Allows one retry per update request. The first refusal only sets m_retryUpdateRequest, and the
// next mode announcement sends the request again; a second refusal gives up and posts
// evASLDownloadFailed. Refusals without an open update request are ignored.
void CASL::onMsgMACRequestedSystemModeNotSet(const MACI::CMsgMACRequestedSystemModeNotSet& /*message*/)
{
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Update mode: mode refused");
    if (m_modeChangePending && m_updateModeRequested) {
        if (!m_updateRequestRetried) {
            // Refused while the run-mode change that made the regulator ask
            // was still going on: asked again once that change is announced.
            m_updateRequestRetried = true;
            m_retryUpdateRequest = true;
            infoASL("update mode requested again after the running mode change");
            return;
        }
        m_modeChangePending = false;
        infoASL("onMsgMACRequestedSystemModeNotSet");
        m_updateModeRequested = false;
        door.tryPost(*this, door.tryCreate<evASLDownloadFailed>());
    }
}

void CASL::onMsgUICMessageBoxResult(const UICI::CMsgUICMessageBoxResult& message)
{
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Update mode: box result");
    // An id of 0 means that no box is awaited. Both update messages write the same m_messageBoxId,
    // so only the answer to the latest of them counts.
    if (m_messageBoxId == 0 || message.getBoxId() != static_cast<std::int32_t>(m_messageBoxId)) {
        return;
    }
    // Result 0 ends the update as failed and result 1 starts the download, which also serves as
    // another attempt after the failure message. Other results are ignored.
    if (message.getResult() == 0) {
        door.tryPost(*this, door.tryCreate<evASLDownloadFailed>());
    } else if (message.getResult() == 1) {
        door.tryPost(*this, door.tryCreate<evASLdoStartDownload>());
    }
}

// Has an effect only in service mode or regulated sewing. Resetting both retry flags gives each
// new request its own single retry.
void CASL::requestUpdateMode()
{
    if (m_serviceFlag || m_regulatedSewingFlag) {
        sendMsgMACChangeSystemMode(m_runMode, kSubModeUpdate);
        m_updateModeRequested = true;
        m_modeChangePending = true;
        m_updateRequestRetried = false;
        m_retryUpdateRequest = false;
    }
}

// Marks a mode change as pending while no update is requested any more. With this combination a
// refusal is ignored, and the next announcement other than the update sub mode is passed on as
// evASLSystemModeChanged.
void CASL::returnFromUpdateMode()
{
    m_modeChangePending = true;
    sendMsgMACUnlockAndChangeToPreviousSystemMode();
    m_updateModeRequested = false;
}

void CASL::queueDownload()
{
    queueJob(*m_download);
}

// Keeps the id of the box so that onMsgUICMessageBoxResult() can match the answer;
// showUpdateFailedMessage() does the same and replaces it.
void CASL::showRemoveFootMessage()
{
    m_messageBoxId = sendMsgUICMessageBoxShow(1, m_configuration->getMsgRemoveFoot());
    errorASL("Display Message MsgRemoveFoot");
}

void CASL::showUpdateFailedMessage()
{
    m_messageBoxId = sendMsgUICMessageBoxShow(3, m_configuration->getMsgZrgFootUpdateFailed());
    errorASL("Display Message ZRG Update failed");
}

}  // namespace ASL

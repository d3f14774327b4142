/*
 * Ties the parts of one sewing controller together: it creates and links them, connects them to
 * the universal sewing processor and passes each call on to the part in charge. The constructor
 * makes the parts, initialize starts and wires them, readConfiguration loads settings, and
 * prepareMode registers the callbacks and readies key functions, worker and axis ranges for one
 * mode. Machine start and stop arrive at the notify methods, which switch snapshots, editing and
 * the restricted needle range. m_combinationMode and m_zrgMode steer choices in many of these
 * paths, and parameter changes leave through the queue or directly as messages.
 */
#include "SWC/CSewingController.h"

#include "SWC/CSwcLMSUpdater.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CControlInputCB.h"
#include "SWC/CSWCHelper.h"
#include "SWC/CSewingControllerCB.h"
#include "SWC/CStateOutputCB.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcConditionItemStateChangedSender.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcMsgParameterChangedQueue.h"
#include "SWC/CSwcVirtualFunctionSteps.h"
#include "SWC/CSwcErrorHandler.h"
#include "SWC/ControllerParts.h"

#include "BTI/CRangeVector.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPoint.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/EParamLayer.h"
#include "PARI/CParameter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SWCI/ISewingControllerMGR.h"
#include "USPI/IUniversalSewingProcessor.h"
#include "USPI/IUniversalSewingProcessorMGR.h"

#include "TCSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <string>
#include <vector>

namespace SWC {

namespace {

constexpr const char* kCSewingControllerSource = "CSewingController";

// A coordinate this close to an allowed needle-bar range counts as inside it.
constexpr double kNeedleBarRangeTolerance = 0.1;
// Restricted ranges whose limits differ by no more are the same.
constexpr double kRangeEquality = 0.001;
// The allowed range opens the restricted range only when it is wider than the pattern by more.
constexpr double kOverallWidthMargin = 0.1;

// The break kinds of a command.
constexpr std::int32_t kBreakStopPosition = 0;
constexpr std::int32_t kBreakPreselected = 1;
constexpr std::int32_t kBreakTop = 2;
constexpr std::int32_t kBreakBottom = 3;

// One space and 68 stars. logBanner prints this text as the upper and lower edge of its frame.
const std::string kStars = " " + std::string(68, '*');

using EStep = CSwcVirtualFunctionSteps::EStep;

void traceInfoSewingController(const std::string& text)
{
    // The level test saves the trace call, not the building of the text, which the caller has
    // already done. Where the text itself costs something, test the level at the call, as
    // notifyMaxDifferenceCoords does.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// An assertion when `part` is null (construction goes on).
void checkCreated(const void* part, std::int32_t line)
{
    // The number passed as the line is a fixed mark and not a real source line. It tells a reader
    // of the assertion which check failed: 11 stands for any part handed to addPart, while 12, 13,
    // 14 and 30 to 33 each belong to one call.
    if (part == nullptr) {
        ::assertionFailed(kCSewingControllerSource, line);
    }
}

}  // namespace

// Construction: the order of the steps is the controller's contract with
// its parts (each may ask the controller for those made before it).
CSewingController::CSewingController(const std::string& name, CStitchManager* stitchManager,
                                     SWCI::ISewingControllerMGR* manager, OMThread* thread, CSwcPartFactory* factory)
    : m_name(name), m_thread(thread), m_factory(factory)
{
    // A caller's factory is used but not owned. Without one the controller makes its own and keeps
    // it in m_ownFactory, so m_factory is valid for all the create calls that follow.
    if (m_factory == nullptr) {
        m_ownFactory = std::make_unique<CSwcPartFactory>();
        m_factory = m_ownFactory.get();
    }
    m_publicSet = std::make_unique<PARI::CPublicParamSetPacker>(m_name);
    m_configuration = std::make_unique<CSwcConfiguration>(m_thread);
    m_errorHandler = std::make_unique<CSwcErrorHandler>();
    // The axes are shared by every controller; the last one to go takes them.
    CSwcAxisServer::hold();
    // The component's one length-measurement updater, made and destroyed by the first controller.
    m_ownsLmsUpdater = CSwcLMSUpdater::createInstance(m_thread);
    m_starter = addPart(m_factory->createCombinationStarter(this, m_thread));
    // The processor is taken before the worker and the main drive are made, so that they can
    // already ask the controller for it. Without a processor manager m_processor stays null and
    // construction goes on, which is why later methods test it.
    takeProcessor();

    m_dualLayerWorker = addPart(m_factory->createSewingWorker(m_configuration.get(), this, m_thread));
    // Both pointers name the same object: one with its concrete type, one for the calls made
    // through the general worker. addPart stored it once, so it is deleted once. The main drive is
    // held in two pointers in the same way.
    m_worker = m_dualLayerWorker;
    // The configuration object carries no name of its own.
    logBanner(" * Strategy \"SewingWorkerDualLayerCoords\"  loaded by ");

    m_mainDriveComposition = addPart(m_factory->createMainDrive(this));
    m_mainDrive = m_mainDriveComposition;
    logBanner(" * Strategy \"MainDriveComposition\"          loaded by PreInitialization");
    // Must come after m_mainDrive is set: with a null main drive only the flag would change and
    // nothing would be registered with the drive.
    registerImmediatelyBeforeStart();

    // The configuration has not been loaded at this point, so the queue starts with the default
    // period. readConfiguration sets the period again once the stored values are there.
    m_queue = std::make_unique<CSwcMsgParameterChangedQueue>(
        m_configuration->getNotificationTimeOutMsgParameterChangedQueue());
    m_conditionSender = std::make_unique<CSwcConditionItemStateChangedSender>();

    m_needlePositionObserver = addPart(m_factory->createNeedlePositionObserver(this));
    m_lmsSensorCB = addPart(m_factory->createLmsSensorCB(this, m_thread));
    m_stateOutputCB = addPart(new CStateOutputCB());
    m_controlInputCB = addPart(new CControlInputCB());

    // The stitch manager and the controller manager belong to the caller. They do not go into
    // m_parts, so the destructor leaves them alone.
    m_stitchManager = stitchManager;
    checkCreated(m_stitchManager, 12);
    m_manager = manager;
    checkCreated(m_manager, 13);

    m_keys.reset(m_factory->createKeyCodeHandler(m_thread));
    checkCreated(m_keys.get(), 14);
    // The key functions work on the key-code handler by reference and can't exist without it. If
    // the factory gives none, m_steps stays null, wire reports failure, and the methods that
    // switch key functions return early.
    if (m_keys != nullptr) {
        m_steps = std::make_unique<CSwcVirtualFunctionSteps>(*m_keys);
    }

    m_functionChains = addPart(m_factory->createFunctionChainController(this));
    m_operations = addPart(m_factory->createOperations(this));
    m_client = addPart(m_factory->createMsgBusClient(this, m_thread));
    m_snapshot = addPart(m_factory->createStitchSnapShot(this));
    // The snapshot reports new work through this callback, and the client then collects it. The
    // callback holds the bare controller pointer, so the destructor has to clear it before it
    // deletes the client.
    if (m_snapshot != nullptr) {
        m_snapshot->setWorkNotice([this] {
            if (m_client != nullptr) {
                m_client->stitchSnapshotPending();
            }
        });
    }
}

// Takes the controller apart in the order its parts depend on each other: first every registration
// with the processor is withdrawn, then the parts are deleted, then the shared axes are given
// back, and the key-code handler and the helpers they used go last.
CSewingController::~CSewingController()
{
    // The processor outlives the controller: it must call nothing of it afterwards.
    if (m_processor != nullptr) {
        // The two flags record what was really handed to the processor. A controller that was
        // never prepared for sewing has registered neither observers nor the error handler, and so
        // has nothing of that kind to withdraw.
        if (m_callbacksRegistered) {
            m_processor->unregisterControlInputObserver(m_controlInputObserver);
            m_processor->unregisterStateOutputObserver(m_stateOutputObserver);
        }
        if (m_errorHandlerRegistered) {
            m_processor->registerErrorHandler(nullptr);
        }
        m_processor->unregisterUserCB(m_processorCallback.get());
        // The helper's processor pointer is shared by all users of CSWCHelper. It is cleared only
        // if it still points to this controller's processor, so that one set by somebody else in
        // the meantime stays.
        if (CSWCHelper::getProcessor() == m_processor) {
            CSWCHelper::setProcessor(nullptr);
        }
    }
    m_publicSet.reset();
    m_configuration.reset();
    // The client goes before the snapshot that tells it of new work.
    if (m_snapshot != nullptr) {
        m_snapshot->setWorkNotice({});
    }
    // Parts go in the order in which addPart received them. Moving an addPart call in the
    // constructor therefore also moves that part's deletion here, for example that of the client
    // relative to the snapshot.
    for (ASwcObject* part : m_parts) {
        delete part;
    }
    m_parts.clear();
    // Gives back the hold taken in the constructor. It follows the deletion of the parts, so the
    // axes still exist while the worker and the others are being destroyed.
    CSwcAxisServer::release();
    // Unregistered while the key-code handler still exists; the handlers go
    // after it, so it never holds a callback that is gone.
    if (m_steps != nullptr && CSwcVirtualFunctionSteps::isActive(EStep::FunctionChainSecuring)) {
        m_steps->activate(EStep::FunctionChainSecuring, false, m_zrgMode);
    }
    m_keys.reset();
    if (m_ownsLmsUpdater) {
        CSwcLMSUpdater::destroyInstance();
    }
    m_steps.reset();
    m_conditionSender.reset();
    m_processorCallback.reset();
    m_queue.reset();
    m_errorHandler.reset();
}

// Takes ownership of a new part and returns the same pointer, so creating, checking and storing
// fit in one statement. A null part raises the assertion and is not stored; the member that
// receives the result is then null as well, while m_parts holds only real objects.
template <typename Part> Part* CSewingController::addPart(Part* part)
{
    checkCreated(part, 11);
    if (part != nullptr) {
        m_parts.push_back(part);
    }
    return part;
}

// Finds the processor and makes it known in two places: in m_processor for this class and in
// CSWCHelper for code that asks the helper. The callback object is owned here and registered last,
// when both pointers are in place, in case the processor calls back at once.
void CSewingController::takeProcessor()
{
    USPI::IUniversalSewingProcessorMGR* processorManager = m_factory->getProcessorManager();
    if (processorManager == nullptr) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    "USPI::IUniversalSewingProcessorMGR* pUSPMgr = USPI::IUniversalSewingProcessorMGR::getInstance();  "
                    "failed...");
        ::assertionFailed(kCSewingControllerSource, 6);
        return;
    }
    m_processor = processorManager->getUniversalSewingProcessor();
    CSWCHelper::setProcessor(m_processor);
    m_processorCallback = std::make_unique<CSewingControllerCB>(this);
    m_processor->registerUserCB(m_processorCallback.get());
}

void CSewingController::logBanner(const std::string& text) const
{
    traceInfoSewingController(kStars);
    traceInfoSewingController(" *");
    traceInfoSewingController(text);
    traceInfoSewingController(" *");
    traceInfoSewingController(kStars);
}

// Life cycle

bool CSewingController::initialize()
{
    // Each start call stands to the left of &&, so it runs even when an earlier one has failed. If
    // the starter returns false and the rest succeed, all parts are started and wired, and the
    // result is still false. Writing ok && start() instead would skip every part after the first
    // failure.
    bool ok = m_starter->startBehavior();
    ok = m_worker->startWorker() && ok;
    ok = m_mainDrive->startBehavior() && ok;
    ok = m_lmsSensorCB->startBehavior() && ok;
    ok = m_functionChains->startChains() && ok;
    ok = m_client->startBehavior() && ok;
    return wire() && ok;
}

bool CSewingController::wire()
{
    // The operations object is the registry that the callbacks and the function chains work on, so
    // it is handed out before anything can be triggered. The two observer pointers are set here
    // too; registerCallbacks finds them null, and registers no observers, if it runs before this.
    m_functionChains->setOperations(m_operations);
    m_lmsSensorCB->setOperations(m_operations);
    m_stateOutputCB->setOperations(m_operations);
    m_controlInputCB->setOperations(m_operations);
    m_controlInputObserver = m_controlInputCB;
    m_stateOutputObserver = m_stateOutputCB;
    // Without key functions wiring stops here with false. The client then gets no relations and no
    // test pins are looked up.
    if (m_steps == nullptr) {
        return false;
    }
    m_steps->createHandlers(*m_operations);
    // The machine may not start until enableStart is called, and that call takes effect only when
    // the combination is not empty.
    disableStart();
    const bool securingActive = m_steps->activate(EStep::FunctionChainSecuring, true, m_zrgMode);
    m_client->setRelations(m_operations, m_stitchManager, this);
    // The pin names are read from the configuration as it stands at this call. readConfiguration
    // does not look the pins up again.
    m_testPin1 = findTestPin(m_configuration->getTestPin1());
    m_testPin2 = findTestPin(m_configuration->getTestPin2());
    return securingActive;
}

IOPI::IDigitalOutput* CSewingController::findTestPin(const std::string& name) const
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    // No name configured: no pin, and no warning about an empty name.
    if (name.empty() || points == nullptr) {
        return nullptr;
    }
    // existsIOPoint is asked first, so an unregistered name ends in the warning below and
    // getIOPoint is not called for it.
    IOPI::IIOPoint* point = points->existsIOPoint(name) ? points->getIOPoint(name) : nullptr;
    if (point == nullptr) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    "Unregistred IO-Point '" + name + "' requested!");
        return nullptr;
    }
    IOPI::IDigitalOutput* output = IOPI::toDigitalOutput(point);
    // The order matters: the point is opened only once it is known to be a digital output and
    // available. A point of another kind is therefore left unopened, and the caller gets null,
    // which setTestPin1 and setTestPin2 accept.
    if (output == nullptr || !point->isAvailable() || !point->open()) {
        return nullptr;
    }
    return output;
}

bool CSewingController::readConfiguration()
{
    // A missing configuration or parameter set is reported and the start
    // goes on with the defaults, as the data directory may lack them.
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(m_configuration.get())) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("Failed to load the ") + CSwcConfiguration::kClassName + "; its defaults stay");
    }
    if (!m_publicSet->loadAndPublish()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    "Failed to load the parameter set \"" + m_name + "\"; it stays empty");
    }
    // Only the operations and the worker decide the result. Both are read in every case, since the
    // call comes before && ok; a failed load of the configuration or the parameter set above has
    // been traced and does not count.
    bool ok = m_operations->readConfiguration();
    ok = m_worker->readConfiguration() && ok;
    // Replaces the default period the queue was built with by the loaded one, or sets the same
    // default again if loading failed.
    m_queue->setPeriod(m_configuration->getNotificationTimeOutMsgParameterChangedQueue());
    if (m_processor != nullptr) {
        // The processor's command supply keeps this many stitches to step back over.
        m_processor->setCommandSourceContext(m_configuration->getBackSteppingHistorySize());
    }
    return ok;
}

bool CSewingController::prepareSewingMode()
{
    return prepareMode(EMode::Regular);
}

bool CSewingController::prepareZRGSewingMode()
{
    return prepareMode(EMode::Regulator);
}

bool CSewingController::prepareZRGFreeHandSewingMode()
{
    return prepareMode(EMode::RegulatorFreeHand);
}

// The common path into all three sewing modes. Callbacks come first, then editing and the stop
// controller, the key functions, the securing-stitch data and the worker, and at the end the axis
// ranges. The result is the worker's answer alone; without a worker it is true.
bool CSewingController::prepareMode(EMode mode)
{
    registerCallbacks();
    if (mode != EMode::Regular) {
        m_stitchManager->toSwcQuitEditing();
        // The regulator modes sew no combinations, so the processor's parameter is set to false in
        // the temporary layer, and the message goes out only if the processor accepted the value.
        // m_combinationMode itself is not changed here.
        if (m_combinationMode && m_processor != nullptr) {
            const PARI::CParameterRef single = CSWCHelper::makeBoolParameter(Param::SEW_MODE_IS_COMBINATION, false);
            if (m_processor->setControlLinkValue(single, nullptr, true, true, false, PARI::kLayerTemp)) {
                sendMsgPARChangeParameter(Param::SEW_MODE_IS_COMBINATION, false);
            }
        }
    }
    // Only Regulator gets the ZRG stop controller. RegulatorFreeHand shares the regular one,
    // although it counts as a ZRG mode for the key functions and the securing-stitch data.
    if (mode == EMode::Regulator && m_mainDrive != nullptr) {
        m_mainDrive->setSwcZRGStopController();
    } else if (m_mainDrive != nullptr) {
        m_mainDrive->setSwcRegularStopController();
    }
    activateModeFunctions(mode);
    doFirstPreparation();
    if (m_processor != nullptr) {
        if (mode == EMode::Regular) {
            m_processor->loadSecuringStitchData();
        } else {
            m_processor->loadSecondSecuringStitchData();
        }
    }
    bool ok = true;
    if (m_worker != nullptr) {
        switch (mode) {
        case EMode::Regular:
            ok = m_worker->doPrepareSewingMode();
            break;
        case EMode::Regulator:
            ok = m_worker->doPrepareZRGSewingMode();
            break;
        case EMode::RegulatorFreeHand:
            ok = m_worker->doPrepareZRGFreeHandSewingMode();
            break;
        }
    }
    // Comes after the worker's preparation, because the ranges are read from the worker. They are
    // applied even if that preparation returned false.
    applyAxisRanges();
    return ok;
}

void CSewingController::activateModeFunctions(EMode mode)
{
    if (m_steps == nullptr) {
        return;
    }
    // Set before the first activate call, because each of those calls passes it on. Later calls
    // such as activateVirtualFunction and shutdown use the value left by the last prepared mode.
    m_zrgMode = mode != EMode::Regular;
    const bool regular = mode == EMode::Regular;
    m_steps->activate(EStep::PatternTemporaryBreakAtEnd, hasProcessorValue(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END),
                      m_zrgMode);
    // By mode: Regular turns on all four functions below; RegulatorFreeHand turns on the back kick
    // and the immediate securing stitches; Regulator turns on the back kick alone. What a mode
    // doesn't want is switched off explicitly, so nothing is carried over from the mode before.
    m_steps->activate(EStep::FunctionChainSecuring, regular, m_zrgMode);
    m_steps->activate(EStep::FunctionChainTemporaryBreakAtEnd, regular, m_zrgMode);
    m_steps->activate(EStep::FunctionChainFootControllerBackKick, true, m_zrgMode);
    m_steps->activate(EStep::ActionTemporaryImmediatelyInsertSecuringStitches, mode != EMode::Regulator, m_zrgMode);
}

// Runs its work once, at the first mode preparation after the flag was set, and returns at once
// afterwards. Work that must be repeated at every mode change belongs in prepareMode.
void CSewingController::doFirstPreparation()
{
    if (!m_firstPreparationPending) {
        return;
    }
    m_firstPreparationPending = false;
    if (m_processor != nullptr) {
        m_processor->registerErrorHandler(m_errorHandler.get());
        // Tells the destructor that the processor holds a pointer to m_errorHandler, which must be
        // withdrawn before the handler is destroyed.
        m_errorHandlerRegistered = true;
        // The fade-and-break wish of the configuration has no receiver in the processor yet.
    }
    // Brings the stitch manager in line with the mode the controller is already in. Later changes
    // of mode go through enterCombinationMode and leaveCombinationMode.
    if (m_combinationMode) {
        m_stitchManager->enterCombinationMode();
    } else {
        m_stitchManager->leaveCombinationMode();
    }
}

void CSewingController::applyAxisRanges()
{
    // The default pressure is sent only if the processor already has a value for this parameter.
    // The cast by way of int32 drops any fraction, so 2.7 would go out as 2.0.
    if (m_processor != nullptr && hasProcessorValue(Param::SEW_PRESSER_FOOT_PRESSURE)) {
        const auto pressure =
            static_cast<float>(static_cast<std::int32_t>(m_configuration->getPresserFootPressureDefault()));
        const PARI::CParameterRef parameter(new PARI::CParameter(
            static_cast<std::uint16_t>(Param::SEW_PRESSER_FOOT_PRESSURE), new PARI::CVariant(pressure)));
        m_processor->setControlLinkValue(parameter, nullptr, true, true, false, PARI::kLayerTemp);
    }
    if (m_worker == nullptr) {
        return;
    }
    SSwcAxisRange needle;
    // Each range is applied only if the worker reports that axis; otherwise the limits set earlier
    // stay. The needle axis and the Y axis also pass on their smallest and largest steps and their
    // resolution, the fabric feed in X only its range.
    if (m_worker->getNeedleAxisRange(needle)) {
        CSWCHelper::setMachineRangeX(needle.minMm, needle.maxMm);
        CSWCHelper::setMinStepX(needle.minStepMin, needle.minStepMax);
        CSWCHelper::setMaxStepX(needle.maxStepMin, needle.maxStepMax);
        CSWCHelper::setResolutionOfAxis(needle.minMm, needle.maxMm, needle.minSteps, needle.maxSteps,
                                        Param::SEW_X_AXIS_RESOLUTION);
    }
    SSwcAxisRange feed;
    if (m_worker->getFabricFeedXAxisRange(feed)) {
        CSWCHelper::setMachineRangeFFX(feed.minMm, feed.maxMm);
    }
    SSwcAxisRange y;
    if (m_worker->getYAxisRange(y)) {
        CSWCHelper::setMachineRangeY(y.minMm, y.maxMm);
        CSWCHelper::setMinStepY(y.minStepMin, y.minStepMax);
        CSWCHelper::setMaxStepY(y.maxStepMin, y.maxStepMax);
        CSWCHelper::setResolutionOfAxis(y.minMm, y.maxMm, y.minSteps, y.maxSteps, Param::SEW_Y_AXIS_RESOLUTION);
        if (m_processor != nullptr) {
            // One parameter carries the value and both limits. With a Y range of -6 to 6 mm the
            // value is 6 and the limits are -6 and 6. The value and the range are handed to the
            // processor by separate calls, and the queue then tells the listeners.
            const PARI::CParameterRef measure(new PARI::CParameter(
                static_cast<std::uint16_t>(Param::SEW_SCALE_MEASURE_Y), new PARI::CVariant(y.maxMm),
                new PARI::CVariant(y.minMm), new PARI::CVariant(y.maxMm)));
            m_processor->setControlLinkValue(measure, nullptr, true, true, false, PARI::kLayerTemp);
            m_processor->setControlLinkRange(measure, nullptr, true, true, false);
            queueParameterChanged(measure);
        }
    }
}

bool CSewingController::leaveSewingMode()
{
    unregisterCallbacks();
    return true;
}

bool CSewingController::leaveZRGFreeHandSewingMode()
{
    return true;
}

void CSewingController::shutdown()
{
    if (m_steps != nullptr) {
        // Each function is switched off before its handlers are deleted, so no active function is
        // left without its handler. FunctionChainSecuring is not in this list; the destructor
        // switches it off.
        m_steps->activate(EStep::ReverseSewingStartStop, false, m_zrgMode);
        m_steps->deleteHandlers(EStep::ReverseSewingStartStop);
        m_steps->activate(EStep::SegmentChange, false, m_zrgMode);
        m_steps->deleteHandlers(EStep::SegmentChange);
        m_steps->activate(EStep::PatternTemporaryBreakAtEnd, false, m_zrgMode);
        m_steps->deleteHandlers(EStep::PatternTemporaryBreakAtEnd);
        m_steps->activate(EStep::FunctionChainTemporaryBreakAtEnd, false, m_zrgMode);
        m_steps->deleteHandlers(EStep::FunctionChainTemporaryBreakAtEnd);
        m_steps->activate(EStep::ActionTemporaryImmediatelyInsertSecuringStitches, false, m_zrgMode);
        m_steps->deleteHandlers(EStep::ActionTemporaryImmediatelyInsertSecuringStitches);
    }
    if (m_worker != nullptr && m_mainDrive != nullptr) {
        m_mainDrive->doRevokeAllRestrictions();
    }
    revokeConditions();
    // A program ended in a sewing mode never left it: the client goes disconnected.
    if (m_client != nullptr && m_client->isConnected()) {
        m_client->disconnect();
    }
}

// Registers the worker's callbacks first, then both observers with the processor. The observers
// are registered as a pair or not at all, and they exist only after wire has run. A missing one
// raises its own assertion and the mode preparation goes on.
void CSewingController::registerCallbacks()
{
    if (m_worker != nullptr) {
        m_worker->doRegisterCB();
    }
    checkCreated(m_controlInputObserver, 30);
    checkCreated(m_stateOutputObserver, 31);
    if (m_processor != nullptr && m_controlInputObserver != nullptr && m_stateOutputObserver != nullptr) {
        m_processor->registerControlInputObserver(m_controlInputObserver);
        m_processor->registerStateOutputObserver(m_stateOutputObserver);
    }
    m_callbacksRegistered = true;
}

void CSewingController::unregisterCallbacks()
{
    if (m_worker != nullptr) {
        m_worker->doUnregisterCB();
    }
    checkCreated(m_controlInputObserver, 32);
    checkCreated(m_stateOutputObserver, 33);
    if (m_processor != nullptr && m_controlInputObserver != nullptr && m_stateOutputObserver != nullptr) {
        m_processor->unregisterControlInputObserver(m_controlInputObserver);
        m_processor->unregisterStateOutputObserver(m_stateOutputObserver);
    }
    m_callbacksRegistered = false;
}

// Silent mode, worker and axes

void CSewingController::enterSilentMode()
{
    if (m_worker != nullptr) {
        m_worker->doEnterSilentMode();
    }
}

void CSewingController::exitSilentMode()
{
    if (m_worker != nullptr) {
        m_worker->doExitSilentMode();
    }
}

void CSewingController::prepareWorkerForMode()
{
    if (m_worker != nullptr) {
        m_worker->prepareWorkerForMode();
    }
}

void CSewingController::completeWorkerModeChange()
{
    // Needs a worker: the pointer is used directly here and in the other forwards without a null
    // test.
    m_worker->completeWorkerModeChange();
}

bool CSewingController::resetSewingWorker(bool clearTieUpRequest)
{
    return m_worker->resetSewingWorker(clearTieUpRequest);
}

void CSewingController::disableAxisOutput()
{
    m_worker->doSwitchAxisOutputOff();
}

void CSewingController::enableAxisOutput()
{
    m_worker->doSwitchAxisOutputOn();
}

void CSewingController::updateCurrentStitch(std::int32_t index, bool toDistributor)
{
    m_worker->doUpdateCurrentStitch(index, toDistributor);
}

void CSewingController::updatePresserFootPressure(float value)
{
    m_worker->doUpdatePresserFootPressure(value);
}

void CSewingController::updateThreadTension()
{
    m_worker->doUpdateThreadTension();
}

void CSewingController::updateUpperFeedY(float value)
{
    if (m_worker != nullptr) {
        m_worker->doUpdateUpperFeedY(value);
    }
}

void CSewingController::forceProcessTrigger()
{
    if (m_worker != nullptr) {
        m_worker->doForceProcessTrigger();
    }
}

bool CSewingController::hasFabricFeedX()
{
    return m_worker != nullptr && m_worker->hasFabricFeedX();
}

bool CSewingController::hasNeedleBarClutch()
{
    return m_worker != nullptr && m_worker->hasNeedleBarClutch();
}

bool CSewingController::setZRGInsertSecuringStitchesIsActive(bool active)
{
    return m_worker != nullptr && m_worker->setZRGInsertSecuringStitchesIsActive(active);
}

bool CSewingController::setMyWaitForLMS(bool wait)
{
    return m_worker != nullptr && m_worker->setMyWaitForLMS(wait);
}

bool CSewingController::setNeedleBarClutchState(bool state)
{
    return m_worker != nullptr && m_worker->setNeedleBarClutchState(state);
}

void CSewingController::valueFromLMSReceived()
{
    if (m_worker != nullptr) {
        m_worker->valueFromLMSReceived();
    }
}

bool CSewingController::isCommandSourceReady()
{
    return m_worker->isCommandSourceReady();
}

bool CSewingController::isCommandGetterActive()
{
    return m_worker != nullptr && m_worker->isCommandGetterActive();
}

bool CSewingController::isTieUpStitchesRequested()
{
    return m_worker->isTieUpStitchesRequested();
}

std::int32_t CSewingController::relayDistributorRequest1()
{
    // The worker answers first. Its value is shown to the function chains before it goes back to
    // the caller, so both see the same number.
    const std::int32_t value = m_worker->relayDistributorRequest1();
    if (m_functionChains != nullptr) {
        m_functionChains->relayDistributorRequest1(value);
    }
    return value;
}

std::int32_t CSewingController::relayDistributorRequest2()
{
    return m_worker->relayDistributorRequest2();
}

std::int32_t CSewingController::relayDistributorRequest3()
{
    return m_worker->relayDistributorRequest3();
}

void CSewingController::applyOrientationParameter()
{
    m_worker->applyOrientationParameter();
}

void CSewingController::requestDistributorRefresh()
{
    m_worker->requestDistributorRefresh();
}

std::int32_t CSewingController::getTransformationState(std::int32_t kind)
{
    return m_worker->getTransformationState(kind);
}

std::int32_t CSewingController::getWorkerStatus()
{
    // Zero stands for "no worker" here, so a caller can't tell it from a worker that reports zero.
    return m_worker == nullptr ? 0 : m_worker->getWorkerStatus();
}

void CSewingController::setSecuringStitchMode(const PARI::CParameterRef& parameter)
{
    m_worker->setSecuringStitchMode(parameter);
}

void CSewingController::selectPatternForAxes(std::int32_t value)
{
    m_worker->selectPatternForAxes(value);
}

void CSewingController::insertSecuringStitchesOnThreadCutterStarted()
{
    m_worker->insertSecuringStitchesOnThreadCutterStarted();
}

void CSewingController::applyTieUpStitchesSetting()
{
    m_worker->applyTieUpStitchesSetting();
}

void CSewingController::refreshElementTree()
{
    if (m_worker != nullptr) {
        m_worker->refreshElementTree();
    }
}

void CSewingController::insertTieUpStitches(bool value)
{
    m_worker->insertTieUpStitches(value);
}

void CSewingController::setThreadTensionStrategy(std::int32_t value)
{
    m_worker->setThreadTensionStrategy(value);
    // The empty reference makes the worker take up the new strategy without asking for a new
    // calculation of the coordinate differences.
    changeThreadTension(PARI::CParameterRef());
}

void CSewingController::setDirectionalSewingThreadTensionStrategy(std::int32_t value)
{
    m_worker->setDirectionalSewingThreadTensionStrategy(value);
    changeThreadTension(PARI::CParameterRef());
}

void CSewingController::setTransformationActive(bool active)
{
    // A combination that is itself transformed keeps the transformation on. A call with false, as
    // initCombination makes, therefore still passes true to the worker as long as the processor
    // reports a transformed combination.
    m_worker->setTransformationActive(active || isCombinationTransformed());
}

std::int32_t CSewingController::switchToSavedCommandSource()
{
    const std::int32_t result = m_worker->switchToSavedCommandSource();
    // The stitch known so far belongs to the source just left, so the worker is given -1 instead
    // of an index. The result of the switch was saved above and is not affected.
    updateCurrentStitch(-1, false);
    return result;
}

void CSewingController::selectCommandSource(std::int32_t value)
{
    m_worker->selectCommandSource(value);
}

void CSewingController::changeThreadTension(const PARI::CParameterRef& parameter)
{
    // Only a real parameter asks for the recalculation. The two strategy setters pass an empty
    // reference and skip it.
    if (!parameter.isNull()) {
        requestMaxDifferenceCoordsRecalculation(0);
    }
    m_worker->changeThreadTension(parameter);
}

// Queues the "active" flag as false and then lets the worker cancel. insertSecuringStitches reads
// this flag to tell a first request from a second one, so each path that ends the insertion has to
// go through here. The parameter may be empty; it goes to the worker as a changeable reference.
void CSewingController::cancelInsertSecuringStitches(PARI::CParameterRef& parameter)
{
    queueParameterChanged(CSWCHelper::makeBoolParameter(Param::VXK_INSERT_SECURING_STITCHES_IS_ACTIVE, false));
    m_worker->cancelInsertSecuringStitches(parameter);
}

bool CSewingController::initCombination(std::int32_t patternIndex)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSewingController::initCombination()");
    // Nothing is touched while the machine runs, and that still counts as success: the caller gets
    // true and no reset has taken place.
    if (isMachineRunning()) {
        return true;
    }
    bool result = false;
    if (m_worker != nullptr) {
        // Running function chains are ended before the segment is restarted, so they don't go on
        // working on the old position. After that, pending securing stitches are cancelled, the
        // actuations restarted, and transformation and restricted range set again for the new
        // start.
        cancelFunctionChains();
        m_worker->handleRestartSegment(patternIndex);
        PARI::CParameterRef cancelled;
        cancelInsertSecuringStitches(cancelled);
        m_worker->doRestartActuations();
        setTransformationActive(false);
        updateRestrictedRangeX(false);
        result = true;
    }
    // Independent of the reset above: the export takes place when the parameter is set and true,
    // also without a worker, and does not change the result.
    const PARI::CParameterRef generate = processorParameter(Param::SEW_GENERATE_EXP_DEDICATED);
    if (PARI::isParameterValueSet(generate) && generate->getValue()->getBool()) {
        m_stitchManager->saveCombinationAsExp(true);
    }
    return result;
}

// Main drive

void CSewingController::confirmReadyForStart(std::int32_t value)
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doConfirmReadyForStart(value);
    }
}

void CSewingController::setConditionsForZRGMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetConditionsForZRGMode();
    }
}

void CSewingController::setConditionsForFreeHandSewingMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetConditionsForFreeHandSewingMode();
    }
}

void CSewingController::setConditionsForServiceBalanceAdjustmentMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetConditionsForServiceBalanceAdjustmentMode();
    }
}

void CSewingController::setConditionsForSewingMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetConditionsForSewingMode();
    }
}

void CSewingController::setConditionsForThreadlessStitchingMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetConditionsForThreadlessStitchingMode();
    }
}

void CSewingController::revokeConditions()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRevokeConditions();
    }
}

void CSewingController::revokeConditionsForThreadlessStitchingMode()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRevokeConditionsForThreadlessSitchingMode();
    }
}

void CSewingController::registerMainDriveForZRG()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRegisterMainDriveForZRG();
    }
}

void CSewingController::registerMainDriveForZRGFreeHandSewing()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRegisterMainDriveForZRGFreeHandSewing();
    }
}

void CSewingController::registerMainDriveForRegularSewing()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRegisterMainDriveForRegularSewing();
    }
}

void CSewingController::unregisterMainDrive()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doUnregisterMainDrive();
    }
}

void CSewingController::releaseNeedleToggle()
{
    m_mainDrive->doReleaseNeedleToggle();
}

void CSewingController::setSpeedRestriction(std::int32_t value)
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doSetSpeedRestriction(value);
    }
}

void CSewingController::revokeSpeedRestriction()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRevokeSpeedRestriction();
    }
}

void CSewingController::disableStart()
{
    if (m_mainDrive != nullptr) {
        m_mainDrive->doDisableStart();
    }
}

// The start is released only if a processor exists and its combination is not empty. In any other
// case the call does nothing, so a lock set earlier by disableStart stays.
void CSewingController::enableStart()
{
    if (m_mainDrive != nullptr && m_processor != nullptr && !m_processor->isCombinationEmpty()) {
        m_mainDrive->doEnableStart();
    }
}

// The flag is set even when no main drive exists, so it records the wish and not a completed
// registration.
void CSewingController::registerImmediatelyBeforeStart()
{
    m_immediatelyBeforeStartRegistered = true;
    if (m_mainDrive != nullptr) {
        m_mainDrive->doRegisterImmediatelyBeforeStart();
    }
}

void CSewingController::unregisterImmediatelyBeforeStart()
{
    m_immediatelyBeforeStartRegistered = false;
    if (m_mainDrive != nullptr) {
        m_mainDrive->doUnregisterImmediatelyBeforeStart();
    }
}

bool CSewingController::isMachineRunning()
{
    return m_mainDrive != nullptr && m_mainDrive->isMachineRunning();
}

void CSewingController::resetFadeAndBreak()
{
    m_mainDrive->resetFadeAndBreak();
}

// Turns the break and fading marks of one command into release calls on the main drive. With
// fadingOnly set, the break kind is ignored and only the start of a fading is passed on; a command
// without fading then does nothing.
void CSewingController::handleBreakCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fadingOnly)
{
    // The command is released when the caller's reference goes.
    if (command.isNull() || m_mainDrive == nullptr) {
        return;
    }
    if (!fadingOnly) {
        switch (command->getBreakAtEnd()) {
        case kBreakStopPosition:
            m_mainDrive->doReleaseStopPositionReached();
            break;
        case kBreakPreselected:
            m_mainDrive->doReleaseBreakAtPreselected();
            break;
        case kBreakTop:
            m_mainDrive->doReleaseBreakAtTop();
            break;
        case kBreakBottom:
            m_mainDrive->doReleaseBreakAtBottom();
            break;
        // A kind outside 0 to 3 means no break, so a fading still in progress is cancelled. If the
        // same command also fades, the start below comes after this cancel and the fading is on in
        // the end.
        default:
            m_mainDrive->doReleaseCancelFading();
            break;
        }
        // Told for every break kind and not only for kBreakStopPosition, since the function chains
        // follow each command that comes this way without fadingOnly.
        if (m_functionChains != nullptr) {
            m_functionChains->notifyStopPositionReached();
        }
    }
    // Example: kind 2 without fading gives a break at top, the notice to the chains and then a
    // cancelled fading. Kind 2 with fading gives the same first two steps, but a started fading.
    if (command->getIsFading()) {
        m_mainDrive->doReleaseStartFading();
    } else if (!fadingOnly) {
        m_mainDrive->doReleaseCancelFading();
    }
}

// Start and stop

void CSewingController::notifyImmediatelyBeforeStart(std::int32_t value)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSewingController::notifyImmediatelyBeforeStart()");
    // Notifications are held back until the command list has been rebuilt and the stitch manager
    // has started, so the client does not report the states in between. The call at the end lifts
    // this again; a new early return must do so as well.
    m_client->disableNotification();
    // Set by setCoordinatesSuitable when unsuitable coordinates turned up while the machine was
    // running. The refresh was put off then and is made up for here, before the next run begins.
    if (m_snapShotRefreshPending) {
        refreshStitchSnapShot();
        m_snapShotRefreshPending = false;
    }
    // The worker rebuilds the list in the usual case, and also for a new combination that is being
    // edited in combination mode. Only a newly loaded combination outside editing is rebuilt by
    // the processor at its actual position. The flag is cleared below, so the next start takes the
    // usual way again.
    if (!m_newCombinationLoaded || (m_combinationMode && m_stitchManager->isEditing())) {
        m_worker->rebuildCommandList();
    } else if (m_processor != nullptr) {
        m_processor->rebuildCommandListAtActualPosition();
    }
    m_newCombinationLoaded = false;
    m_stitchManager->startSewing(value);
    m_client->enableNotification();
}

void CSewingController::immediatelyBeforeStartFailed(std::int32_t /*value*/)
{
    // A failed start is handled as a stop: the process flag is cleared, snapshots are allowed
    // again and, in combination mode, editing resumes.
    notifyMachineStopped();
}

bool CSewingController::notifyMachineStarted()
{
    if (m_processor != nullptr) {
        m_processor->setGlobalProcessFlag(true);
    }
    m_client->disableSnapshot();
    // While the machine runs the restricted range follows the allowed needle-bar range only.
    if (CSWCHelper::isScalingRestrictionIgnored()) {
        // Called for its effect on the range. With false as argument updateRestrictedRangeX
        // returns false, so this method returns false on both paths.
        return updateRestrictedRangeX(false);
    }
    return false;
}

// The counterpart of notifyMachineStarted: it clears the process flag, releases the stop position,
// tells the function chains and allows snapshots again. Editing resumes only in combination mode.
// The result is true only if the restricted range took the opened form, which needs a family
// presser foot.
bool CSewingController::notifyMachineStopped()
{
    if (m_processor != nullptr) {
        m_processor->setGlobalProcessFlag(false);
    }
    if (m_mainDrive != nullptr) {
        m_mainDrive->doReleaseStopPositionReached();
    }
    m_functionChains->notifyMachineStopped();
    m_client->enableSnapshot();
    if (m_combinationMode) {
        m_stitchManager->enterEditing();
    }
    if (CSWCHelper::isScalingRestrictionIgnored()) {
        return updateRestrictedRangeX(true);
    }
    return false;
}

// Parameters

void CSewingController::queueParameterChanged(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kCSewingControllerSource, 40);
    }
    m_queue->queueParameterChanged(parameter);
}

void CSewingController::holdUntilPublished(std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice)
{
    m_queue->holdUntilPublished(id, std::move(notice));
}

void CSewingController::stopParameterPublishing()
{
    m_queue->stopParameterPublishing();
}

void CSewingController::restartParameterPublishing()
{
    m_queue->restartParameterPublishing();
}

void CSewingController::publishParameter(std::int32_t paramId)
{
    // Reads the value from the general parameter table and not from the processor. If the table
    // has no such parameter, nothing is sent.
    const PARI::CParameterRef current = PARI::getParameter(paramId);
    if (!current.isNull()) {
        sendMsgPARParameterChanged(current);
    }
}

void CSewingController::publishParameterNow(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return;
    }
    // Goes out at once, past m_queue. It can therefore overtake an older change of the same
    // parameter that still waits in the queue.
    sendMsgPARParameterChanged(parameter);
    traceInfoSewingController("Parameters published with   1   elements");
}

void CSewingController::requestParameterChange(const PARI::IParameterSet& parameters)
{
    sendMsgPARChangeParameter(parameters);
}

void CSewingController::requestParameterChange(const PARI::CParameterRef& parameter)
{
    if (!parameter.isNull()) {
        sendMsgPARChangeParameter(parameter);
    }
}

void CSewingController::publishTieUpStitchesDefault()
{
    if (m_processor != nullptr) {
        // Sends a fixed true and does not read the current setting. The processor is only tested
        // for being there.
        sendMsgPARParameterChanged(CSWCHelper::makeBoolParameter(Param::SEW_TIE_UP_STITCHES, true));
    }
}

bool CSewingController::publishThreadTension()
{
    if (m_processor == nullptr) {
        return false;
    }
    const PARI::CParameterRef tension = processorParameter(Param::SEW_THREAD_TENSION);
    if (tension.isNull()) {
        return false;
    }
    // A new parameter object is queued and not the processor's own, so what waits in the queue is
    // separate from the object the processor goes on using.
    queueParameterChanged(PARI::CParameterRef(new PARI::CParameter(*tension)));
    return true;
}

// Notification and snapshot

void CSewingController::disableNotification()
{
    m_client->disableNotification();
}

void CSewingController::enableNotification()
{
    m_client->enableNotification();
}

void CSewingController::forceNotification()
{
    m_client->forceNotification(0);
}

void CSewingController::connectNotification(std::int32_t value, bool connect)
{
    // The value matters only when disconnecting: one last notification is forced with it while the
    // connection still stands, and only then is the client disconnected. When connecting, the
    // time-outs come from the configuration.
    if (connect) {
        m_client->connect(m_configuration->getNotificationTimeOutSnapShotEnabled(),
                          m_configuration->getNotificationTimeOutSnapShotDisabled(),
                          m_configuration->getHotSnapShotNotificationEnabled());
    } else {
        m_client->forceNotification(value);
        m_client->disconnect();
    }
}

bool CSewingController::isConnected()
{
    return m_client->isConnected();
}

void CSewingController::enterAbsoluteCoordsActive()
{
    m_client->enterAbsoluteCoordsActive();
}

bool CSewingController::requestMaxDifferenceCoordsRecalculation(std::int32_t flags)
{
    m_client->requestMaxDifferenceCoordsRecalculation(flags);
    return true;
}

SWCI::CSewCombinationStitches* CSewingController::getStitchSnapshot(std::int32_t /*kind*/)
{
    // A picture of the whole combination of the caller's own, which it holds
    // by reference: the snapshot's picture stays as the screens last got it.
    USPI::IUniversalSewingProcessor* processor = getItsIUniversalSewingProcessor();
    if (processor == nullptr) {
        return nullptr;
    }
    auto* stitches = new SWCI::CSewCombinationStitches();
    processor->getVisualStitchSnapshot(*stitches);
    return stitches;
}

void CSewingController::activationSucceeded()
{
    // Asks for a new snapshot. The method also serves as the general call for this:
    // leaveCombinationMode and applyRestrictedRangeWidth use it after changes that alter the
    // picture.
    m_snapshot->requestSnapShot();
}

void CSewingController::selectElement(std::int32_t index)
{
    m_snapshot->requestSnapShotOfPattern(index);
}

void CSewingController::selectPattern(std::int32_t index, bool inserted)
{
    m_snapshot->requestSnapShotAt(index, inserted ? 1 : 0);
}

void CSewingController::activationFailed()
{
    m_snapshot->invalidateSnapShot();
}

void CSewingController::updateStitchSnapshot(std::int32_t index, double scale)
{
    m_snapshot->sendSnapShotIfChanged(index, scale);
}

void CSewingController::refreshStitchSnapShot()
{
    // Without a processor there is no current pattern, and -1 takes the place of its index. The
    // old snapshot is released before the new one is asked for.
    const std::int32_t pattern = CSWCHelper::getProcessor() == nullptr ? -1 : CSWCHelper::getCurrentPatternIndex();
    m_snapshot->releaseSnapShot(pattern, -1, -1);
    m_snapshot->sendSnapShotIfChanged(-1, 1.0);
}

// Stitch manager and combination starter

void CSewingController::startEditing()
{
    if (m_stitchManager != nullptr) {
        m_stitchManager->enterEditing();
    }
}

void CSewingController::quitEditing()
{
    if (m_stitchManager != nullptr) {
        m_stitchManager->toSwcQuitEditing();
    }
}

void CSewingController::changeParameter(const PARI::CParameterRef& parameter)
{
    m_stitchManager->changeParameter(parameter);
}

void CSewingController::restartCombination(std::int32_t kind)
{
    m_starter->restartCombination(kind);
}

void CSewingController::findLengthControlPatterns()
{
    m_starter->findLengthControlPatterns();
}

bool CSewingController::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return m_processor->rewind(pattern, segment, action, 0);
}

bool CSewingController::rewindThroughStitchManager(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return m_stitchManager->rewind(pattern, segment, action);
}

// Processor

bool CSewingController::restartAtActualPosition()
{
    return m_processor->restartAtActualPosition();
}

bool CSewingController::getCombinationName(std::string& name)
{
    return m_processor->getCombinationName(name);
}

void CSewingController::getActualPatternName(std::string& name)
{
    m_processor->getActualPatternName(name);
}

void CSewingController::getActualSegmentName(std::string& name)
{
    m_processor->getActualSegmentName(name);
}

bool CSewingController::hasSidewayMotionOrRotation(bool actualPatternOnly)
{
    return m_processor->hasSidewayMotionOrRotation(actualPatternOnly);
}

bool CSewingController::isTripleStitch(bool actualPatternOnly)
{
    return m_processor->isTripleStitch(actualPatternOnly);
}

bool CSewingController::rebuildCommandListAtActualPosition()
{
    return m_processor->rebuildCommandListAtActualPosition();
}

void CSewingController::deselectCombination()
{
    m_processor->deselectCombination(1);
}

void CSewingController::setCommandSourcePosition(std::int32_t index)
{
    // The second argument is true in the normal case and false between the loading of a new
    // combination and the next start, when notifyImmediatelyBeforeStart clears the flag.
    m_processor->setCommandSourcePosition(index, !m_newCombinationLoaded);
}

void CSewingController::overrideSecuringStitchDataForFunctionChainA()
{
    m_processor->overrideSecuringStitchDataForFunctionChain(0);
}

void CSewingController::overrideSecuringStitchDataForFunctionChainB()
{
    m_processor->overrideSecuringStitchDataForFunctionChain(1);
}

void CSewingController::restoreSecuringStitches()
{
    // Attaches the single-mode handling even when there is no processor; only the loading of the
    // second securing-stitch data depends on one.
    attachInsertSecuringStitchesInSingleMode();
    if (m_processor != nullptr) {
        m_processor->loadSecondSecuringStitchData();
    }
}

void CSewingController::prepareForNewCombination()
{
    restartAtActualPosition();
    PARI::CParameterRef cancelled;
    cancelInsertSecuringStitches(cancelled);
    m_snapshot->invalidateSnapShot();
}

bool CSewingController::isCombinationTransformed()
{
    // Asks the processor known to CSWCHelper and not m_processor, so the answer follows that
    // shared pointer and is false once it has been cleared.
    USPI::IUniversalSewingProcessor* processor = CSWCHelper::getProcessor();
    return processor != nullptr && processor->isCombinationTransformed();
}

void CSewingController::overrideSecuringStitchesForImmediatelyBeforeThreadCutter()
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                "CSewingController::overrideSecuringStitchesForImmediatelyBeforeThreadCutter()  no handler available");
    ::assertionFailed(kCSewingControllerSource, 50);
}

// Operations registry and function chains

bool CSewingController::registerGenericInOperations(PARI::IParameterSet& parameters)
{
    return m_operations->registerGenericInOperations(parameters);
}

bool CSewingController::unregisterGenericInOperations(PARI::IParameterSet& parameters)
{
    return m_operations->unregisterGenericInOperations(parameters);
}

void CSewingController::attachFunctionChainSecuring()
{
    m_operations->attachFunctionChainSecuring();
}

void CSewingController::attachInsertSecuringStitchesInSingleMode()
{
    m_operations->attachSingleModeSecuring();
}

bool CSewingController::detachInsertSecuringStitchesInSingleMode()
{
    return m_operations->detachSingleModeSecuring();
}

void CSewingController::enableZRGInsertSecuringStitches(bool enable)
{
    m_operations->observeZrgSecuringStitches(enable);
}

void CSewingController::enableTieUpStitches(bool enable)
{
    m_operations->observeTieUpStitches(enable);
}

void CSewingController::applyParameter(const PARI::CParameterRef& parameter)
{
    m_controllerParameters.insertShared(parameter);
}

bool CSewingController::overrideSecuringStitchData(const PARI::IParameterSet& parameters)
{
    // False means that nothing was overridden, either for want of a processor or because the set
    // was empty. Otherwise the processor gets a local copy, and the caller's set stays as it was.
    if (m_processor == nullptr || parameters.isEmpty()) {
        return false;
    }
    PARI::CReadParamSet copy(parameters);
    m_processor->overrideSecuringStitchDataForFunctionChain(copy);
    return true;
}

bool CSewingController::cancelFunctionChains()
{
    return m_functionChains->cancelFunctionChains();
}

CSwcFunctionChainFootControllerBackKick* CSewingController::getFunctionChainFootControllerBackKick()
{
    return m_functionChains->getFunctionChainFootControllerBackKick();
}

CSwcFunctionChainSecuring* CSewingController::getFunctionChainSecuring()
{
    return m_functionChains->getFunctionChainSecuring();
}

// Configuration values and other queries

bool CSewingController::getDragAndDropRegularSize(std::int32_t& micrometres)
{
    if (m_configuration == nullptr) {
        return false;
    }
    // Converts millimetres to micrometres and cuts off the rest: 2.5 becomes 2500, and 1.2345
    // becomes 1234. The output is left untouched when the method returns false.
    micrometres = static_cast<std::int32_t>(m_configuration->getDragAndDropRegularSize() * 1000.0F);
    return true;
}

bool CSewingController::getElongationProcessDelayTime(std::int32_t& milliseconds)
{
    if (m_configuration == nullptr) {
        return false;
    }
    milliseconds = m_configuration->getElongationProcessDelayTimeInMs();
    return true;
}

void CSewingController::setLmsSensorValue(float value)
{
    if (m_lmsSensorCB != nullptr) {
        // The value is reduced to nine tenths before it is converted, so 10 mm reaches the sensor
        // as the counts for 9 mm.
        m_lmsSensorCB->setValue(m_lmsSensorCB->millimetresToCounts(value * 0.9F));
    }
}

bool CSewingController::isInSewingMode()
{
    return m_manager != nullptr && m_manager->isInSewingMode();
}

bool CSewingController::isLmsActive()
{
    return hasProcessorValue(Param::SEW_LMS_IS_ACTIVE);
}

bool CSewingController::isTaperingActive()
{
    return hasProcessorValue(Param::SEW_TAPERING_IS_ACTIVE);
}

bool CSewingController::isUpperFeedActivated()
{
    const PARI::CParameterRef activated = processorParameter(Param::VXK_UPPER_FEED_IS_ACTIVATED);
    return PARI::isParameterValueSet(activated) && activated->getValue()->getBool();
}

bool CSewingController::isLengthControlModeActive()
{
    const PARI::CParameterRef mode = processorParameter(Param::SEW_LENGTH_CONTROL_MODE);
    if (!PARI::isParameterValueSet(mode)) {
        return false;
    }
    return LengthControl::isRecording(mode->getValue()->getLong());
}

void CSewingController::setTestPin1(bool value)
{
    if (m_testPin1 != nullptr) {
        m_testPin1->write(value ? 1U : 0U);
    }
}

void CSewingController::setTestPin2(bool value)
{
    if (m_testPin2 != nullptr) {
        m_testPin2->write(value ? 1U : 0U);
    }
}

PARI::CParameterRef CSewingController::processorParameter(std::int32_t paramId) const
{
    // Without a processor the result is an empty reference, which isParameterValueSet turns down.
    // Callers can therefore test the parameter alone and need no check of m_processor.
    return m_processor == nullptr ? PARI::CParameterRef() : m_processor->getControlLinkParameter(paramId, -1, -1, -1);
}

bool CSewingController::hasProcessorValue(std::int32_t paramId) const
{
    // Tells whether a value is present, not whether it is true: a parameter holding false also
    // counts. Where the content matters, read it too, as isUpperFeedActivated does.
    return PARI::isParameterValueSet(processorParameter(paramId));
}

// Ranges, coordinates and machine functions

void CSewingController::setSuitableSewingCoordinates(bool suitable)
{
    m_conditionSender->setItemState(suitable);
}

void CSewingController::setCoordinatesSuitable(bool suitable)
{
    // At rest the state is sent at once. While the machine runs no state is sent, and unsuitable
    // coordinates are only noted for the next start. The last call during the run counts: a
    // suitable one after an unsuitable one clears the note.
    if (!isMachineRunning()) {
        setSuitableSewingCoordinates(suitable);
    } else {
        m_snapShotRefreshPending = !suitable;
    }
}

void CSewingController::checkMaxDifferenceCoords(double value)
{
    // Outside combination mode the value is ignored. Exactly 0.1 or -0.1 does not trigger, while
    // -0.2 does.
    if (m_combinationMode && (value > 0.1 || value < -0.1)) {
        notifyMaxDifferenceCoords(1);
    }
}

void CSewingController::enterCombinationMode()
{
    m_combinationMode = true;
    // The worker's answer is kept from before the mode change. The tie-up stitches are put back
    // only at the end, after the processor, the worker and the starter have moved to the new mode;
    // asked for earlier, they would go into the old one.
    const bool tieUp = resetSewingWorker(false);
    if (m_processor != nullptr) {
        m_processor->enterCombinationMode();
    }
    m_worker->setCombinationMode(true);
    m_starter->restartAt(CSWCHelper::getProcessor() == nullptr ? -1 : CSWCHelper::getCurrentPatternIndex(), -1, -1);
    if (tieUp) {
        insertTieUpStitches(false);
    }
}

void CSewingController::leaveCombinationMode()
{
    // A multi-pattern move makes sense only in a combination, so it is ended first. The flag is
    // changed on a copy and handed in through the temporary layer, so the processor's own object
    // is not altered behind its back.
    const PARI::CParameterRef multiMove = processorParameter(Param::SEW_MULTI_PATTERN_MOVE);
    if (PARI::isParameterValueSet(multiMove)) {
        const PARI::CParameterRef off(new PARI::CParameter(*multiMove));
        off->setBool(false);
        m_processor->setControlLinkValue(off, nullptr, true, true, false, PARI::kLayerTemp);
    }
    m_combinationMode = false;
    // Placed after the flag has changed, so the requested snapshot already belongs to single mode.
    activationSucceeded();
    const bool tieUp = resetSewingWorker(false);
    if (m_processor != nullptr) {
        m_processor->enterSingleMode();
    }
    m_worker->setCombinationMode(false);
    m_starter->restartAt(CSWCHelper::getProcessor() == nullptr ? -1 : CSWCHelper::getCurrentPatternIndex(), -1, -1);
    if (tieUp) {
        insertTieUpStitches(false);
    }
}

// Maps a parameter id to the key function behind it. Ids without such a function return true, so
// the caller may pass any parameter; false means that m_steps is missing or that switching failed.
bool CSewingController::activateVirtualFunction(std::int32_t paramId, bool activate)
{
    if (m_steps == nullptr) {
        return false;
    }
    switch (paramId) {
    case Param::SEW_SEGMENT_CHANGE:
        return m_steps->activate(EStep::SegmentChange, activate, m_zrgMode);
    case Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END:
        return m_steps->activate(EStep::PatternTemporaryBreakAtEnd, activate, m_zrgMode);
    case Param::SEW_TEMPORARY_REVERSE_Y:
    case Param::SEW_BACK_STEPPING: {
        // A configured button mode takes precedence: setHeadFrameButtonMode then decides which of
        // the two functions is on, and the activate argument plays no part. ok has to start as
        // true, because the callee can only lower it.
        if (const PARI::CParameterRef mode = PARI::getParameter(Param::SEW_HEAD_FRAME_BUTTON_MODE);
            PARI::isParameterValueSet(mode)) {
            bool ok = true;
            setHeadFrameButtonMode(mode->getValue()->getLong(), ok);
            return ok;
        }
        const PARI::CParameterRef model = PARI::getParameter(Param::VXK_MODEL);
        // With neither a button mode nor a model there is nothing to choose by, so no function is
        // switched and the call counts as successful.
        if (!PARI::isParameterValueSet(model)) {
            return true;
        }
        const std::int32_t value = model->getValue()->getLong();
        // Models 2 and 3 use back-stepping and every other model uses reverse sewing. Here
        // activate is followed, and only the chosen function is switched.
        return m_steps->activate(
            value == 2 || value == 3 ? EStep::BackSteppingPressedReleased : EStep::ReverseSewingStartStop, activate,
            m_zrgMode);
    }
    case Param::SEW_TEMPORARY_REVERSE_ITERATION:
        return m_steps->activate(EStep::ReverseSteppingPressedReleased, activate, m_zrgMode);
    default:
        return true;
    }
}

// Makes sure that at most one of back-stepping and reverse sewing is active. Mode 1 with reverse
// allowed gives back-stepping, any other mode with reverse allowed gives reverse sewing, and if
// reverse is not allowed both are off. ok is combined after each call, so both calls run and an
// earlier failure is kept.
void CSewingController::setHeadFrameButtonMode(std::int32_t mode, bool& ok)
{
    if (m_steps == nullptr) {
        ok = false;
        return;
    }
    const PARI::CParameterRef notAllowed =
        m_processor != nullptr
            ? m_processor->getStateOutputParameter(Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED, -1, -1, -1)
            : PARI::CParameterRef();
    // A missing parameter counts as "allowed"; only a value of true blocks the functions.
    const bool reverseNotAllowed = PARI::isParameterValueSet(notAllowed) && notAllowed->getValue()->getBool();
    // Both use the ids 2 and 3: the one switched off goes first.
    if (mode != 1) {
        ok = m_steps->activate(EStep::BackSteppingPressedReleased, false, m_zrgMode) && ok;
        ok = m_steps->activate(EStep::ReverseSewingStartStop, !reverseNotAllowed, m_zrgMode) && ok;
    } else if (reverseNotAllowed) {
        ok = m_steps->activate(EStep::ReverseSewingStartStop, false, m_zrgMode) && ok;
        ok = m_steps->activate(EStep::BackSteppingPressedReleased, false, m_zrgMode) && ok;
    } else {
        ok = m_steps->activate(EStep::ReverseSewingStartStop, false, m_zrgMode) && ok;
        traceInfoSewingController(
            "CSewingController::setHeadFrameButtonMode()  back-stepping on the head-frame buttons");
        ok = m_steps->activate(EStep::BackSteppingPressedReleased, true, m_zrgMode) && ok;
    }
}

// The configured tolerance is widened by the length of one needle step, because a position can't
// be hit more finely than the axis moves.
float CSewingController::getRestrictedRangeXTolerance()
{
    const SSwcAxisExtent x = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getNeedlePositionX());
    const double perStep = CSWCHelper::getMillimetresPerStep(x, 0.1);
    return m_configuration->getRestrictedRangeXTolerance() + static_cast<float>(perStep);
}

float CSewingController::getRestrictedRangeYTolerance()
{
    const SSwcAxisExtent y = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getFabricFeedY());
    const std::int32_t steps = y.maxSteps - y.minSteps;
    // Example: a feed range of -6 to 6 mm over 240 steps gives 12 / 240 = 0.05 mm per step, so a
    // configured tolerance of 0.2 becomes 0.25. Without a usable number of steps 0.1 mm is added,
    // which also avoids a division by zero.
    const double perStep =
        steps > 0 ? (static_cast<double>(y.maxMm) - static_cast<double>(y.minMm)) / static_cast<double>(steps) : 0.1;
    return m_configuration->getRestrictedRangeYTolerance() + static_cast<float>(perStep);
}

// Adds the angles of combination and pattern, each counting as 0 if unset, and tells whether the
// sum lies clear of a full turn by more than the limit. With a limit of 0.01, 90 gives true, while
// 0, 359.995 and 360 give false. The limit must be above 0.
bool CSewingController::isOrientationAngleWithin(double limit)
{
    if (limit <= 0.0) {
        ::assertionFailed(kCSewingControllerSource, 1760);
    }
    double angle = 0.0;
    if (const PARI::CParameterRef combination = processorParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE);
        PARI::isParameterValueSet(combination)) {
        angle = combination->getValue()->getDouble();
    }
    if (const PARI::CParameterRef pattern = processorParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE);
        PARI::isParameterValueSet(pattern)) {
        angle += pattern->getValue()->getDouble();
    }
    // One step for any size: a subtraction loop never ends on a huge or infinite angle.
    if (angle > 360.0) {
        // 725 becomes 5. An infinite sum becomes NaN, for which both comparisons below fail, so
        // the result is false.
        angle = std::fmod(angle, 360.0);
    }
    return limit < angle && angle < 360.0 - limit;
}

bool CSewingController::isStepStitchRatioReached()
{
    const PARI::CParameterRef ratio = PARI::getParameter(Param::SEW_STEP_STITCH_RECOGNITION_SL_SW_RATIO);
    const PARI::CParameterRef scaleX = processorParameter(Param::SEW_SCALE_X);
    const PARI::CParameterRef scaleY = processorParameter(Param::SEW_SCALE_Y);
    if (!PARI::isParameterValueSet(ratio) || !PARI::isParameterValueSet(scaleX) || !PARI::isParameterValueSet(scaleY)) {
        return false;
    }
    const SSwcAxisExtent x = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getNeedlePositionX());
    const SSwcAxisExtent y = CSWCHelper::getAxisExtent(CSwcAxisServer::getInstance().getFabricFeedY());
    // The ratio is kept in percent. With 50 the limit is 0.5; a scale X of 0.5 over a needle range
    // of -4.5 to 4.5 gives a width of 4.5, and a scale Y of 1 with a largest feed of 9 gives a
    // length of 9. 4.5 / 9 is 0.5, so the ratio is reached.
    const double limit = ratio->getValue()->getDouble() / 100.0;
    const double width = scaleX->getValue()->getDouble() * (static_cast<double>(x.maxMm) - x.minMm);
    const double length = scaleY->getValue()->getDouble() * static_cast<double>(y.maxMm);
    // The length test stands first to keep the division from running with zero. A pattern without
    // length therefore does not reach the ratio.
    return length > 0.0 && limit >= width / length;
}

void CSewingController::publishElementPointerIndex(std::int32_t mode)
{
    if (m_processor == nullptr) {
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    m_processor->getActualPosition(pattern, segment, action);
    // With a deselected combination the pattern comes from the sewing state, and segment and
    // action are set to 0. Otherwise the snapshot translates the processor's position into its own
    // indices, and any mode other than 0 is passed on as true.
    if (m_stitchManager != nullptr && m_stitchManager->isDeselected()) {
        std::int32_t sewingSegment = -1;
        std::int32_t sewingAction = -1;
        m_processor->getSewingState(pattern, sewingSegment, sewingAction);
        segment = 0;
        action = 0;
    } else if (m_snapshot != nullptr) {
        m_snapshot->mapActionIndex(pattern, segment, action, mode != 0);
    }
    const PARI::CParameterRef enable = PARI::getParameter(Param::SEW_ELEMENT_POINTER_INDEX_ENABLE);
    // Only an explicit false suppresses the message; if the switch is not set, the position is
    // published.
    if (PARI::isParameterValueSet(enable) && !enable->getValue()->getBool()) {
        return;
    }
    // Receivers read the three numbers by position, so the order pattern, segment, action has to
    // stay.
    const std::vector<std::int32_t> indices{pattern, segment, action};
    queueParameterChanged(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::SEW_ELEMENT_POINTER_INDEX), new PARI::CVariant(indices))));
}

void CSewingController::notifyMaxDifferenceCoords(std::int32_t /*flags*/)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSewingController::notifyMaxDifferenceCoords()");
    // The geometry is read only while the processor's flag is set; otherwise the worker keeps the
    // limits it has.
    if (m_processor == nullptr || !m_processor->isProcessorFlagSet()) {
        return;
    }
    float values[12] = {};
    const bool success = m_processor->getCombinationGeometry(values);
    if (!m_configuration->getUseRealAbsXMaxStroke()) {
        // The stroke in values[0] must not be smaller than the distance between values[1] and
        // values[2]. With 3, -4 and 4 the distance is 8, so the stroke is raised from 3 to 8. The
        // configuration can turn this off and have the real stroke used.
        const float width = std::fabs(values[2] - values[1]);
        if (values[0] < width) {
            values[0] = width;
            if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
                std::string position;
                m_processor->getActualPositionText(position);
                TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                            "Pattern mit kleinerem StichbreitenHub ( " + std::to_string(values[0]) +
                                " )  als Breite ( " + std::to_string(width) + " )  " + position);
            }
        }
    }
    // The values reach the worker only if the processor delivered them and the configuration asks
    // for the speed check. After a failed read the array may hold nothing but its zeros, which
    // must not be taken for limits.
    if (success && m_configuration->getSpeedCheckRequired() && m_worker != nullptr) {
        m_worker->setMaxDifferenceCoords(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                         values[7], values[8], values[9], values[10], values[11], success);
    }
}

// Collects the signs of sideways motion. A hint of true is not taken back, and each further test
// can only raise the result: a rotated combination, a turned orientation, the processor's own
// report, or an X balance other than zero. The result is published and passed to the worker, whose
// answer is returned, or 0 without a worker.
std::int32_t CSewingController::updatePatternHasSidewayMotion(bool hint)
{
    bool sideways = hint;
    if (m_processor != nullptr && m_processor->isCombinationRotated()) {
        sideways = true;
    } else {
        if (isOrientationAngleWithin(0.01)) {
            sideways = true;
        } else if (!isMachineRunning() && m_processor != nullptr) {
            const PARI::CParameterRef motion =
                m_processor->getStateOutputParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, -1, -1, -1);
            if (PARI::isParameterValueSet(motion) && motion->getValue()->getBool()) {
                sideways = true;
            }
        }
        if (const PARI::CParameterRef balance = processorParameter(Param::SEW_BALANCE_X);
            PARI::isParameterValueSet(balance) && balance->getValue()->getDouble() != 0.0) {
            sideways = true;
        }
    }
    queueParameterChanged(CSWCHelper::makeBoolParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, sideways));
    return m_worker != nullptr ? m_worker->updatePatternHasSidewayMotion(sideways) : 0;
}

void CSewingController::checkAllowedNeedleBarRange(double coordinate)
{
    const PARI::CParameterRef allowed = PARI::getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE);
    // Without an allowed range there is nothing to judge by, and the last reported state stays. A
    // range that is set but empty is different: it makes every coordinate unsuitable.
    if (!PARI::isParameterValueSet(allowed)) {
        return;
    }
    BTI::CRangeVector<double> ranges(CSWCHelper::getNumberList(allowed));
    ranges.normalize(1);
    // With an allowed range of -3 to 3 and the tolerance of 0.1, a coordinate of 3.05 is still
    // suitable and 3.2 is not.
    const bool suitable = !ranges.getBoundaries().empty() && ranges.contains(coordinate, kNeedleBarRangeTolerance);
    setCoordinatesSuitable(suitable);
}

// Starts the insertion of securing stitches and marks it as active. The result is true only if an
// insertion was requested; a parameter without a value and a request that cancels a running
// insertion both give false.
bool CSewingController::insertSecuringStitches(const PARI::CParameterRef& parameter, std::int32_t a, std::int32_t b)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    // The on-demand parameter works as a toggle: the first request starts the insertion, and a
    // second one, coming while the flag is still true, cancels it. Requests with another id start
    // an insertion each time.
    if (parameter->getId() == Param::SEW_SECURING_STITCH_MODE_ON_DEMAND) {
        const PARI::CParameterRef active = PARI::getParameter(Param::VXK_INSERT_SECURING_STITCHES_IS_ACTIVE);
        if (PARI::isParameterValueSet(active) && active->getValue()->getBool()) {
            PARI::CParameterRef cancelled(parameter);
            cancelInsertSecuringStitches(cancelled);
            return false;
        }
    }
    const PARI::CParameterRef active =
        CSWCHelper::makeBoolParameter(Param::VXK_INSERT_SECURING_STITCHES_IS_ACTIVE, true);
    queueParameterChanged(active);
    if (m_worker != nullptr) {
        m_worker->insertSecuringStitches(a, active, parameter, b);
    }
    return true;
}

void CSewingController::applyAllowedNeedleBarRange(const PARI::CParameterRef& ranges, bool force)
{
    if (m_processor == nullptr || !PARI::isParameterValueSet(ranges)) {
        return;
    }
    const std::vector<double> list = CSWCHelper::getNumberList(ranges);
    // An empty list allows no position at all, so the coordinates are reported as unsuitable and
    // the range in force stays.
    if (list.empty()) {
        setSuitableSewingCoordinates(false);
        return;
    }
    // Only the outer limits count and gaps between the ranges are passed over: the list -4, -1, 1,
    // 4 gives a width of 8.
    applyRestrictedRangeWidth(list.back() - list.front(), force);
}

// Uses only the width of the given range, because the restricted range is laid evenly around zero:
// 0 to 6 becomes -3 to 3.
void CSewingController::applyRestrictedRangeX(double lower, double upper, bool force)
{
    if (m_processor == nullptr) {
        return;
    }
    applyRestrictedRangeWidth(upper - lower, force);
}

// Sets the restricted range to half the width on either side of zero, so 9 becomes -4.5 to 4.5.
// Unless forced, a range that is already in force is left alone, which spares the snapshot and the
// recalculation that follow every change.
void CSewingController::applyRestrictedRangeWidth(double width, bool force)
{
    const auto lower = static_cast<float>(-width / 2.0);
    const auto upper = static_cast<float>(width / 2.0);
    const PARI::CParameterRef current = processorParameter(Param::SEW_RESTRICTED_RANGE_X);
    // If the processor doesn't know the parameter yet, only a forced call creates the range.
    if (current.isNull()) {
        if (!force) {
            return;
        }
    } else if (!force && current->getMin() != nullptr && current->getMax() != nullptr &&
               std::fabs(current->getMin()->getDouble() - lower) <= kRangeEquality &&
               std::fabs(current->getMax()->getDouble() - upper) <= kRangeEquality) {
        return;
    }
    const PARI::CParameterRef range(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_RESTRICTED_RANGE_X),
                                                         new PARI::CVariant(0.0F), new PARI::CVariant(lower),
                                                         new PARI::CVariant(upper)));
    // Only the limits are handed over. The snapshot and the coordinate differences depend on them
    // and are therefore requested after this call.
    m_processor->setControlLinkRange(range, nullptr, true, true, false);
    activationSucceeded();
    requestMaxDifferenceCoordsRecalculation(0);
}

// Chooses between two ranges. In the plain case the allowed needle-bar range is applied and the
// result is false. The opened form, with the result true, needs three things together: the scaling
// restriction is ignored, the presser foot is a family foot, and the caller allows it, as
// notifyMachineStopped does.
bool CSewingController::updateRestrictedRangeX(bool allow)
{
    const PARI::CParameterRef allowed = PARI::getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE);
    const PARI::CParameterRef foot = PARI::getParameter(Param::VXK_PRESSER_FOOT_NAME);
    const bool family = PARI::isParameterValueSet(foot) && foot->getValue()->isString() &&
                        foot->getValue()->getString().find("FAMILY") != std::string::npos;
    if (!CSWCHelper::isScalingRestrictionIgnored() || !family || !allow) {
        applyAllowedNeedleBarRange(allowed, false);
        return false;
    }
    // Used when the processor has no machine range with both limits.
    double lower = -4.5;
    double upper = 4.5;
    if (const PARI::CParameterRef machine = processorParameter(Param::SEW_MACHINE_RANGE_X);
        !machine.isNull() && machine->getMin() != nullptr && machine->getMax() != nullptr) {
        lower = machine->getMin()->getDouble();
        upper = machine->getMax()->getDouble();
    }
    // An empty list has no limits to open the range to, whatever the pattern's width.
    if (const std::vector<double> list =
            PARI::isParameterValueSet(allowed) ? CSWCHelper::getNumberList(allowed) : std::vector<double>();
        !list.empty()) {
        const double width = list.back() - list.front();
        // The width to compare with is that of the whole combination or of the single pattern,
        // depending on the mode. With an allowed range of -3 to 3, a pattern 5 wide passes, since
        // 6 is more than 5.1, and the allowed limits are taken. A pattern 6 wide does not, and the
        // machine range stays.
        const PARI::CParameterRef overall = PARI::getParameter(m_combinationMode ? Param::SEW_COMBINATION_OVERALL_WIDTH
                                                                                 : Param::SEW_PATTERN_OVERALL_WIDTH);
        if (PARI::isParameterValueSet(overall) && width > overall->getValue()->getDouble() + kOverallWidthMargin) {
            lower = list.front();
            upper = list.back();
        }
    }
    applyRestrictedRangeX(lower, upper, false);
    return true;
}

}  // namespace SWC

/*
 * Serves the sewing-processor interface mostly by forwarding. The constructor builds the
 * composition root and takes three parts from it, which the other methods then reach through raw
 * pointers. Positions, parameters and control links go to the processor front, catalog loading and
 * saving goes to the stitch manager, and next stitches and back-stepping go to the command supply,
 * which may be absent. An address whose indices are all negative takes a different path from one
 * that names an element. The preset and mirror operations forward nothing: they rewrite the
 * caller's command in place and use its kind as their state.
 */
#include "USP/CUniversalSewingProcessor.h"
#include "USPModel/ElementParamIds.h"

#include "USP/CUsp2003Manager.h"
#include "USP/CUspDualLayeredCommand.h"
#include "USP/ProcessorParts.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USP {

namespace {

constexpr const char* kCUniversalSewingProcessorSource = "CUniversalSewingProcessor";

// The kinds the test commands switch between.
constexpr std::int32_t kTestKindA = 20;
constexpr std::int32_t kTestKindB = 21;

// Shared by the three preset operations.
void presetCommand(USPI::RcUspDualLayeredCommandPtr& command)
{
    // A null handle stays null: no command is created for it, and the callers answer 0 all the
    // same.
    if (command.isNull()) {
        return;
    }
    // Each call flips the kind, so the next call on the same command takes the other branch. A
    // command of kind 10 first gets X 3, stroke 6 and feed 2 and becomes kind 20; the second call
    // sets feed 2 and makes it 21; the third sets X 3 and stroke 6 and makes it 20 again.
    switch (command->getCommandType()) {
    case kTestKindA:
        command->setFabricFeedY(2.0);
        command->setCommandType(kTestKindB);
        break;
    case kTestKindB:
        command->setAbsoluteX(3.0);
        command->setAbsoluteXStroke(6.0);
        command->setCommandType(kTestKindA);
        break;
    // A command of another kind may hold arbitrary values, so the X pair and the feed are both set
    // before it joins the alternation at 20.
    default:
        command->setAbsoluteX(3.0);
        command->setAbsoluteXStroke(6.0);
        command->setFabricFeedY(2.0);
        command->setCommandType(kTestKindA);
        break;
    }
}

// Only the sign counts, and all three indices must be negative. (-1, -1, -1) is the whole
// combination, while (2, -1, -1) names pattern 2 and answers false, although two of its indices
// are open.
bool isWholeCombination(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return pattern < 0 && segment < 0 && action < 0;
}

}  // namespace

// The callback holder is handed to the root here, before any user callback is registered;
// registerUserCB fills the holder later. The root has to exist before the body runs, because all
// three part pointers are read from it.
CUniversalSewingProcessor::CUniversalSewingProcessor()
    : myRoot(std::make_unique<CUsp2003Manager>(itsCUniversalSewingProcessorCB))
{
    // This pointer and the stitch manager's are used without a null test throughout, so the root
    // must supply both parts. The command supplier alone may be null, and it is tested before each
    // use.
    myUspProcessor = myRoot->getUspProcessor();
    myStitchManager = myRoot->getUspStitchManager();
    itsIUspCommandSupplier = myRoot->getUspCommandSupplier();
}

// Defaulted here rather than in the header because deleting the root through its unique_ptr needs
// the complete CUsp2003Manager type, which only this file includes.
CUniversalSewingProcessor::~CUniversalSewingProcessor() = default;

USP::CElementTreePacker* CUniversalSewingProcessor::createElementTreePacker()
{
    return myRoot->createElementTreePacker();
}

// Alternates between flipping the feed and flipping the X pair, with the command's kind as memory.
// From a kind 10 command the calls give (X 3, feed 2), (-3, 2), (-3, -2), (3, -2) and then (3, 2)
// again, so after the first call the values repeat every four calls.
std::int32_t CUniversalSewingProcessor::mirrorCommand(USPI::RcUspDualLayeredCommandPtr& command)
{
    if (command.isNull()) {
        return 0;
    }
    switch (command->getCommandType()) {
    case kTestKindA:
        command->setFabricFeedY(-command->getFabricFeedY());
        command->setCommandType(kTestKindB);
        break;
    case kTestKindB:
        command->setAbsoluteX(-command->getAbsoluteX());
        // Reads X back after its sign has changed, so the order of these two lines matters: X 3
        // becomes -3 and the stroke -6. Set first, the stroke would keep the old side.
        command->setAbsoluteXStroke(2.0 * command->getAbsoluteX());
        command->setCommandType(kTestKindA);
        break;
    // Same starting values as presetCommand, but the kind becomes 21 instead of 20, so the next
    // mirror call flips X first and leaves the feed alone.
    default:
        command->setAbsoluteX(3.0);
        command->setAbsoluteXStroke(6.0);
        command->setFabricFeedY(2.0);
        command->setCommandType(kTestKindB);
        break;
    }
    return 0;
}

// Presets A, B and C run the same helper, and the alternation is kept in the command, not in this
// object. Calls can therefore be mixed: A followed by B on one command does the same as A twice.
std::int32_t CUniversalSewingProcessor::presetCommandA(USPI::RcUspDualLayeredCommandPtr& command)
{
    presetCommand(command);
    return 0;
}

std::int32_t CUniversalSewingProcessor::presetCommandB(USPI::RcUspDualLayeredCommandPtr& command)
{
    presetCommand(command);
    return 0;
}

std::int32_t CUniversalSewingProcessor::presetCommandC(USPI::RcUspDualLayeredCommandPtr& command)
{
    presetCommand(command);
    return 0;
}

// With three negative indices the front's own parameter is answered, otherwise the control input
// at that address. Pattern 2 with segment and action at -1 already takes the second path, so
// getControlInputParameterAt must accept partly open addresses.
PARI::CParameterRef CUniversalSewingProcessor::getControlLinkParameter(std::int32_t paramId, std::int32_t pattern,
                                                                       std::int32_t segment, std::int32_t action)
{
    if (isWholeCombination(pattern, segment, action)) {
        return myUspProcessor->getParameter(paramId);
    }
    return myUspProcessor->getControlInputParameterAt(paramId, pattern, segment, action);
}

// Splits on the address as getControlLinkParameter does, but both paths read state outputs: the
// front's property parameter for the whole combination, or the output at the given element.
PARI::CParameterRef CUniversalSewingProcessor::getStateOutputParameter(std::int32_t paramId, std::int32_t pattern,
                                                                       std::int32_t segment, std::int32_t action)
{
    if (isWholeCombination(pattern, segment, action)) {
        return myUspProcessor->getStateOutputPropertyParameter(paramId);
    }
    return myUspProcessor->getStateOutputParameterAt(paramId, pattern, segment, action);
}

// The factory takes two more arguments than this interface offers; they are fixed at 0.0 and
// false, so a caller here cannot choose them.
USPI::RcUspDualLayeredCommandPtr CUniversalSewingProcessor::createUspDualLayeredCommand(
    std::int32_t type, double absoluteX, double absoluteXStroke, double fabricFeedY, double fabricFeedX)
{
    return CUspDualLayeredCommand::create(type, absoluteX, absoluteXStroke, fabricFeedY, fabricFeedX, 0.0, false);
}

// Two different ends must be told apart. Without a supplier the answer is null and a warning is
// traced; with a supplier that has nothing more to give, the caller receives a command of type 10
// with every movement at 0.
USPI::RcUspDualLayeredCommandPtr CUniversalSewingProcessor::getNextUspDualLayeredCommand(
    const USPI::RcUspDualLayeredCommandPtr& lastCommand)
{
    if (itsIUspCommandSupplier == nullptr) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster,
                    "CUniversalSewingProcessor::getNextUspDualLayeredCommand()   itsIUspCommandSupplier = 0");
        return {};
    }
    USPI::RcUspDualLayeredCommandPtr result = itsIUspCommandSupplier->getNextUspDualLayeredCommand(lastCommand);
    if (result.isNull()) {
        // The sewing motion always gets a stitch while the processor is
        // complete: at the end of a combination one that goes nowhere.
        result = createUspDualLayeredCommand(10, 0.0, 0.0, 0.0, 0.0);
    }
    return result;
}

bool CUniversalSewingProcessor::isCombinationEmpty()
{
    return myStitchManager->isCombinationEmpty();
}

bool CUniversalSewingProcessor::getCombinationName(std::string& name)
{
    // The processor front writes "no combination loaded...." without one.
    return myUspProcessor->getCombinationTitle(name);
}

void CUniversalSewingProcessor::getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    // The main iterator's position: -1 for each number before it stands on
    // an element.
    myUspProcessor->getPosition(pattern, segment, action);
}

// The handler goes to the root's error manager and not into the user callback's holder, so
// unregisterUserCB does not touch it. The pointer is passed on without a null test.
void CUniversalSewingProcessor::registerErrorHandler(USPI::IErrorHandler* handler)
{
    myRoot->getErrorManager()->setErrorHandler(handler);
}

void CUniversalSewingProcessor::registerUserCB(USPI::IUniversalSewingProcessorUserCB* callback)
{
    // When this check fails the holder keeps the callback it had, so registering null is no way to
    // remove one; unregisterUserCB does that.
    if (!VXK_CHECK(callback != nullptr, kCUniversalSewingProcessorSource, 311)) {
        return;
    }
    itsCUniversalSewingProcessorCB.setItsIUniversalSewingProcessorUserCB(callback);
}

// The argument is not compared with the registered callback: whichever one the holder has is
// cleared.
void CUniversalSewingProcessor::unregisterUserCB(USPI::IUniversalSewingProcessorUserCB* /*callback*/)
{
    itsCUniversalSewingProcessorCB.setItsIUniversalSewingProcessorUserCB(nullptr);
}

bool CUniversalSewingProcessor::setControlLinkRange(const PARI::CParameterRef& parameter,
                                                    const USPI::CElementAddress* position, bool notifyObservers,
                                                    bool notifyElements, bool forced)
{
    // The null test has to come first, since the second test dereferences the position. A missing
    // position and an address for the whole combination mean the same here and reach the front
    // without indices.
    if (position == nullptr || position->isWholeCombination()) {
        return myUspProcessor->setControlLinkRange(parameter, notifyObservers, notifyElements, forced);
    }
    return myUspProcessor->setControlLinkRangeAt(parameter, position->patternIndex, position->segmentIndex,
                                                 position->actionIndex, notifyObservers, notifyElements, forced);
}

// Chooses its path as setControlLinkRange does and also hands on the layer that the value is meant
// for. The three flags are passed through unchanged on both paths.
bool CUniversalSewingProcessor::setControlLinkValue(const PARI::CParameterRef& parameter,
                                                    const USPI::CElementAddress* position, bool notifyObservers,
                                                    bool notifyElements, bool forced, std::int32_t layer)
{
    if (position == nullptr || position->isWholeCombination()) {
        return myUspProcessor->setControlLinkValue(parameter, notifyObservers, notifyElements, forced, layer);
    }
    return myUspProcessor->setControlLinkValueAt(parameter, position->patternIndex, position->segmentIndex,
                                                 position->actionIndex, notifyObservers, notifyElements, forced, layer);
}

void CUniversalSewingProcessor::noOperation4()
{
}

bool CUniversalSewingProcessor::startTieUpStitches(std::int32_t /*mode*/,
                                                   const USPI::RcUspDualLayeredCommandPtr& command)
{
    // Our own reference keeps the command through the call.
    const USPI::RcUspDualLayeredCommandPtr keep = command;
    return false;
}

bool CUniversalSewingProcessor::insertCommand(const USPI::RcUspDualLayeredCommandPtr& command)
{
    const USPI::RcUspDualLayeredCommandPtr keep = command;
    return false;
}

bool CUniversalSewingProcessor::insertRegularCommand(const USPI::RcUspDualLayeredCommandPtr& command)
{
    const USPI::RcUspDualLayeredCommandPtr keep = command;
    return false;
}

bool CUniversalSewingProcessor::getSectionBounds(std::int32_t& startIndex, std::int32_t& endIndex,
                                                 std::int32_t& lastIndex)
{
    // All three run, whatever the searches answer.
    const bool startFound = myUspProcessor->findSectionStart(startIndex);
    // The searches are stored in variables instead of being joined directly with &&: a start that
    // is not found would otherwise skip this call and leave endIndex without its search.
    const bool endFound = myUspProcessor->findSectionEnd(endIndex);
    myUspProcessor->getLastPatternIndex(lastIndex);
    // The last pattern index has no say in the answer, so false can still come with a lastIndex
    // that was asked for.
    return startFound && endFound;
}

void CUniversalSewingProcessor::prepareLinks(bool privateProcessor)
{
    myUspProcessor->prepareLinks(privateProcessor);
}

// The operations below belong to the command supply, the processor core and
// the stitch manager, which do not walk a combination yet: they answer
// neutrally.

bool CUniversalSewingProcessor::restartAtActualPosition()
{
    return false;
}

bool CUniversalSewingProcessor::finishTieUpStitches(double& /*first*/, double& /*second*/)
{
    return false;
}

bool CUniversalSewingProcessor::rebuildCommandList()
{
    return false;
}

// Only the layer and the flag travel on; the third argument is dropped here, whereas
// clearParameterLayerOfActualPattern passes its own last argument to the stitch manager.
void CUniversalSewingProcessor::clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t /*unused*/)
{
    myStitchManager->clearParameterLayer(layer, actualPatternOnly);
}

void CUniversalSewingProcessor::clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t unused)
{
    myStitchManager->clearParameterLayerOfActualPattern(layer, unused);
}

void CUniversalSewingProcessor::deselectCombination(std::int32_t resetMode)
{
    // The mode is reduced to a yes or no: 0 gives false, while 1, 2 and -1 all give true, so
    // different nonzero modes cannot be told apart further down.
    myStitchManager->deselectCombination(resetMode != 0);
}

bool CUniversalSewingProcessor::checkSewableRange()
{
    return false;
}

// The parameter goes to the stitch manager's connecting-stitch handling alone. Control links are
// written by setControlLinkRange and setControlLinkValue, which go to the processor front.
bool CUniversalSewingProcessor::changeParameter(const PARI::CParameterRef& parameter)
{
    return myStitchManager->applyConnectingStitchParameter(parameter);
}

void CUniversalSewingProcessor::enterCombinationMode()
{
    myStitchManager->switchToCombiMode();
}

void CUniversalSewingProcessor::enterSingleMode()
{
    myStitchManager->switchToSingleMode();
}

bool CUniversalSewingProcessor::distributeParameterSet(PARI::IParameterSet& /*parameters*/)
{
    return false;
}

void CUniversalSewingProcessor::getActualPositionText(std::string& text)
{
    // Starting at -1 gives describePosition defined numbers in every case. Before the iterator
    // stands on an element it receives (-1, -1, -1).
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getActualPosition(pattern, segment, action);
    myUspProcessor->describePosition(text, pattern, segment, action);
}

std::int32_t CUniversalSewingProcessor::getCombinationObjectId()
{
    return myStitchManager->getCombinationObjectId();
}

void CUniversalSewingProcessor::getCombinationCharacteristic(std::int32_t& /*first*/, std::int32_t& /*second*/)
{
}

void CUniversalSewingProcessor::getActualPatternName(std::string& name)
{
    myUspProcessor->getCurrentPatternTitle(name);
}

bool CUniversalSewingProcessor::isValueAllowed(std::int32_t /*value*/)
{
    return false;
}

bool CUniversalSewingProcessor::isValueInRange(std::uint32_t /*value*/)
{
    return false;
}

void CUniversalSewingProcessor::getActualSegmentName(std::string& name)
{
    myUspProcessor->getCurrentSegmentTitle(name);
}

PARI::CParameterRef CUniversalSewingProcessor::getOperandParameter(std::int32_t /*paramId*/)
{
    return {};
}

bool CUniversalSewingProcessor::getCombinationGeometry(float (&/*values*/)[12])
{
    return false;
}

void CUniversalSewingProcessor::getActualPositionValidated(std::int32_t& /*patterns*/, std::int32_t& /*segments*/,
                                                           std::int32_t& /*actions*/)
{
}

bool CUniversalSewingProcessor::getSewingState(std::int32_t& /*pattern*/, std::int32_t& /*segment*/,
                                               std::int32_t& /*action*/)
{
    return false;
}

bool CUniversalSewingProcessor::getPresserFootNameTripleStitch(std::string& /*name*/)
{
    return false;
}

// Looks up a property at a given element, or searches outwards from the current position when all
// three indices are negative. So (-1, -1, -1) does not ask for the combination alone: a value
// found at the current action, segment or pattern wins over the combination's.
PARI::CParameterRef CUniversalSewingProcessor::getElementOf(std::int32_t pattern, std::int32_t segment,
                                                            std::int32_t action, std::int32_t paramId)
{
    // An explicit address is looked up once, with no search outwards; a null answer goes back to
    // the caller as it is.
    if (!isWholeCombination(pattern, segment, action)) {
        return myUspProcessor->getPropertyAt(pattern, segment, action, paramId);
    }
    // The current scope: the element the processor stands at, else the
    // segment, the pattern and the combination it lies in. A pattern keeps
    // what all of its stitches share (its thread tension, its presser-foot
    // pressure), which its actions do not hold again.
    std::int32_t current[3] = {-1, -1, -1};
    myUspProcessor->getPosition(current[0], current[1], current[2]);
    // Goes from the narrowest scope to the widest. At position (2, 1, 4) the lookups are (2, 1,
    // 4), (2, 1, -1) and (2, -1, -1), and the first non-null parameter ends the search.
    for (std::int32_t depth = 3; depth > 0; --depth) {
        // An index of -1 means the position does not reach this depth. At (2, -1, -1) the first
        // two rounds are skipped and only pattern 2 is asked.
        if (current[depth - 1] < 0) {
            continue;
        }
        // Indices below the current depth are replaced by -1, which turns the action's address
        // into that of its segment and then of its pattern.
        PARI::CParameterRef parameter = myUspProcessor->getPropertyAt(current[0], depth > 1 ? current[1] : -1,
                                                                      depth > 2 ? current[2] : -1, paramId);
        if (parameter) {
            return parameter;
        }
    }
    // Reached when no scope had the parameter or when the processor stands nowhere, in which case
    // every round was skipped. This answer may be null too.
    return myUspProcessor->getPropertyAt(-1, -1, -1, paramId);
}

bool CUniversalSewingProcessor::insertCommands(std::int32_t /*type*/, double /*absoluteX*/, double /*fabricFeedY*/,
                                               double /*fabricFeedX*/, std::int32_t /*count*/)
{
    return false;
}

void CUniversalSewingProcessor::getVisualStitchSnapshot(SWCI::CSewCombinationStitches& stitches)
{
    // Needed only because the longer form takes a reference. Neither this flag nor the returned
    // bool is handed on, so a caller that has to know the outcome must use the longer form.
    bool ok = true;
    // The two -1 values leave pattern and segment open, and the allowed range is the front's own
    // parameter, read anew at each call.
    getVisualStitchSnapshot(-1, -1, stitches, myUspProcessor->getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE), ok);
}

bool CUniversalSewingProcessor::getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment,
                                                        SWCI::CSewCombinationStitches& stitches,
                                                        const PARI::CParameterRef& allowedRange, bool& ok)
{
    return myUspProcessor->getVisualStitchSnapshot(pattern, segment, stitches, allowedRange, ok);
}

// Hands on the parameter's id, not its value. Without a supplier the call has no effect and the id
// is not kept for later.
void CUniversalSewingProcessor::setBackSteppingFromParameter(std::int32_t paramId)
{
    if (itsIUspCommandSupplier != nullptr) {
        itsIUspCommandSupplier->setBackStepping(paramId);
    }
}

bool CUniversalSewingProcessor::patternHasCounters(std::int32_t /*pattern*/)
{
    return false;
}

bool CUniversalSewingProcessor::hasSidewayMotionOrRotation(bool /*actualPatternOnly*/)
{
    return false;
}

bool CUniversalSewingProcessor::isTripleStitch(bool /*actualPatternOnly*/)
{
    return false;
}

bool CUniversalSewingProcessor::setSecuringStitchMode(const PARI::CParameterRef& /*parameter*/)
{
    return false;
}

bool CUniversalSewingProcessor::isCommandSourceReady()
{
    return false;
}

void CUniversalSewingProcessor::getPositionDetail(std::int32_t& /*pattern*/, std::int32_t& /*segment*/,
                                                  std::int32_t& /*action*/)
{
}

bool CUniversalSewingProcessor::findSpecialSegment(std::int32_t& /*pattern*/, std::int32_t& /*segment*/,
                                                   std::int32_t& /*action*/)
{
    return false;
}

void CUniversalSewingProcessor::notifyCommandGenerator(std::int32_t /*notification*/)
{
}

bool CUniversalSewingProcessor::isProcessorFlagSet()
{
    return false;
}

bool CUniversalSewingProcessor::isCombinationRotated()
{
    return false;
}

bool CUniversalSewingProcessor::isCombinationTransformed()
{
    return false;
}

bool CUniversalSewingProcessor::loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex)
{
    return myStitchManager->loadAndInsertPattern(reader, patternIndex);
}

bool CUniversalSewingProcessor::loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader,
                                                                 std::int32_t patternIndex)
{
    return myStitchManager->loadCombinationAndReplacePattern(reader, patternIndex);
}

bool CUniversalSewingProcessor::loadNewCombination(USP::CCombination* /*combination*/)
{
    return false;
}

bool CUniversalSewingProcessor::loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader)
{
    return myStitchManager->loadNewCombinationFrom(reader);
}

void CUniversalSewingProcessor::noOperation1()
{
}

void CUniversalSewingProcessor::setCommandSourcePosition(std::int32_t /*index*/, bool /*keep*/)
{
}

// Compiles the free securing stitch, while loadSecondSecuringStitchData compiles the other one.
// The names of the two operations do not show which is which, so check the forwarded call before
// exchanging them.
bool CUniversalSewingProcessor::loadSecuringStitchData()
{
    return myStitchManager->compileFreeSecuringStitch();
}

// The number is not passed on, so its value makes no difference to the stitch manager. The
// overload below does hand its parameter set over.
void CUniversalSewingProcessor::overrideSecuringStitchDataForFunctionChain(std::int32_t /*functionChain*/)
{
    myStitchManager->overrideSecuringStitchDataForFunctionChain();
}

void CUniversalSewingProcessor::overrideSecuringStitchDataForFunctionChain(PARI::IParameterSet& parameters)
{
    myStitchManager->overrideSecuringStitchDataForFunctionChain(parameters);
}

bool CUniversalSewingProcessor::loadSecondSecuringStitchData()
{
    return myStitchManager->compileSecuringStitch();
}

// Reprocesses the supplier's combination; reactivateCombination is the counterpart for the
// selected one. Both go to the stitch manager, but only this one reports a result.
bool CUniversalSewingProcessor::postProcess()
{
    return myStitchManager->reprocessSupplierCombination();
}

bool CUniversalSewingProcessor::process()
{
    return false;
}

bool CUniversalSewingProcessor::rebuildCommandListAtActualPosition()
{
    return false;
}

// Control inputs and state outputs have separate observer lists. An observer must be unregistered
// through the method that names the same list, and one registered in both needs both calls.
void CUniversalSewingProcessor::registerControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myUspProcessor->getControlLinkObservers().registerObserver(CControlLinkObservers::EList::kControlInputs, observer);
}

void CUniversalSewingProcessor::registerStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myUspProcessor->getControlLinkObservers().registerObserver(CControlLinkObservers::EList::kStateOutputs, observer);
}

bool CUniversalSewingProcessor::handleSecuringStitchParameter(std::int32_t /*paramId*/, std::int32_t /*value*/,
                                                              const PARI::CParameterRef& /*parameter*/)
{
    return false;
}

void CUniversalSewingProcessor::noOperation2(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/)
{
}

void CUniversalSewingProcessor::prepareSecuringOnThreadCut()
{
}

void CUniversalSewingProcessor::reactivateCombination()
{
    myStitchManager->reprocessSelectedCombination();
}

bool CUniversalSewingProcessor::removePatternFromCombination(std::int32_t patternIndex)
{
    // The stitch manager's answer is compared with 0, so any nonzero result counts as true and its
    // exact value is lost to the caller.
    return myStitchManager->removePatternFromCombination(patternIndex) != 0;
}

void CUniversalSewingProcessor::reset(std::int32_t /*mode*/)
{
}

void CUniversalSewingProcessor::resetToFactory(std::int32_t type)
{
    myStitchManager->resetSettings(type);
}

bool CUniversalSewingProcessor::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                       std::int32_t flag)
{
    // False without a combination; the new position is published with the
    // element indices.
    return myUspProcessor->rewind(pattern, segment, action, flag);
}

// Takes another route than rewind: the stitch manager is notified with three open indices instead
// of the front being asked to move, and no success or failure comes back.
void CUniversalSewingProcessor::rewindToStart()
{
    myStitchManager->notifyRewind(-1, -1, -1);
}

void CUniversalSewingProcessor::saveCombination(SDDI::CDeviceCatalogWriter& writer)
{
    myStitchManager->saveCombination(writer);
}

void CUniversalSewingProcessor::saveCombinationAsExp(bool useDedicatedName)
{
    myStitchManager->saveCombinationAsExp(useDedicatedName);
}

void CUniversalSewingProcessor::noOperation3()
{
}

void CUniversalSewingProcessor::saveSettings()
{
    myStitchManager->saveSettings();
}

void CUniversalSewingProcessor::setGlobalProcessFlag(bool /*value*/)
{
}

void CUniversalSewingProcessor::setMachineRanges(const double* /*minX*/, const double* /*maxX*/,
                                                 const double* /*minFFX*/, const double* /*maxFFX*/,
                                                 const double* /*minY*/, const double* /*maxY*/)
{
}

// Only the history size is handed on. Without a supplier it is dropped, not remembered, so the
// call has to come while a supplier is present.
void CUniversalSewingProcessor::setCommandSourceContext(std::uint16_t historySize)
{
    if (itsIUspCommandSupplier != nullptr) {
        itsIUspCommandSupplier->setBackSteppingHistorySize(historySize);
    }
}

void CUniversalSewingProcessor::restartProcessor(std::int32_t /*mode*/)
{
}

void CUniversalSewingProcessor::refreshSegment(std::int32_t /*pattern*/, std::int32_t /*segment*/)
{
}

void CUniversalSewingProcessor::setProcessorMark()
{
}

bool CUniversalSewingProcessor::saveParameterLayerTempToUser()
{
    return false;
}

// Must name the same list as registerControlInputObserver; with the other list the observer would
// stay among the control inputs.
void CUniversalSewingProcessor::unregisterControlInputObserver(
    USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myUspProcessor->getControlLinkObservers().unregisterObserver(CControlLinkObservers::EList::kControlInputs,
                                                                 observer);
}

void CUniversalSewingProcessor::unregisterStateOutputObserver(
    USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myUspProcessor->getControlLinkObservers().unregisterObserver(CControlLinkObservers::EList::kStateOutputs, observer);
}

void CUniversalSewingProcessor::setCommandSourceValues(float /*length*/, std::int32_t /*pattern*/,
                                                       std::int32_t /*segment*/)
{
}

bool CUniversalSewingProcessor::switchToSavedCommandSource()
{
    return false;
}

void CUniversalSewingProcessor::selectCommandSource(bool /*keepCurrent*/)
{
}

void CUniversalSewingProcessor::switchToRegularCommandSource(std::int32_t /*mode*/)
{
}

bool CUniversalSewingProcessor::selectStitch(std::int32_t stitchNumber)
{
    return myStitchManager->selectStitch(stitchNumber);
}

}  // namespace USP

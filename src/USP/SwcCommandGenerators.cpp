/*
 * Delivers sewing commands one by one from two kinds of source. CSwcCommandSupplier forwards
 * requests to the strategy in myCurrent; its three strategies share myHistory, so a switch changes
 * how the history is walked, not what it holds. prepareCommandList has to fill that history before
 * regular sewing delivers anything. The list generators play a prepared list instead, adding each
 * stroke to the last needle position, and report the end of the list to the callback.
 */
#include "USP/SwcCommandGenerators.h"
#include "USPModel/ElementParamIds.h"

#include "USP/CCommand.h"
#include "USP/CProcessor.h"
#include "USP/IElementPosition.h"

#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace USP {

namespace {

// The stand-in stitch of a history the processor cannot fill: in the
// centre, 2.5 mm forward.
constexpr double kStandInFeedY = 2.5;

}  // namespace

// ---- ISwcCommandGenerator ----

RcCommandPtr ISwcCommandGenerator::getNextCommand(const RcCommandPtr& /*current*/)
{
    return getNextCommand();
}

void ISwcCommandGenerator::notifyBackSteppingStarted()
{
    if (myCallback != nullptr) {
        myCallback->onBackSteppingStarted();
    }
}

std::int32_t ISwcCommandGenerator::notifyRegularSewingStarted()
{
    return myCallback != nullptr ? myCallback->onRegularSewingStarted() : 0;
}

void ISwcCommandGenerator::resetParameter(std::int32_t parameterId, double value)
{
    if (myCallback != nullptr) {
        myCallback->resetParameter(parameterId, value);
    }
}

void ISwcCommandGenerator::publishParameters(const PARI::IParameterSet& parameters)
{
    if (myCallback != nullptr) {
        myCallback->publishParameters(parameters);
    }
}

// ---- CSwcCommandSupplier ----

CSwcCommandSupplier::CSwcCommandSupplier(IProcessor& processor)
    : myRegularSewing(this, &myHistory, processor),
      myBackSteppingActive(this, &myHistory, processor),
      myBackSteppingRestoring(this, &myHistory),
      myProcessor(processor)
{
    // The strategies have already set the iterator of this history while being built. myCurrent is
    // still null, so startRegularSewing runs in full, but without an owner its notifications go
    // nowhere.
    myHistory.entries.clear();
    myHistory.iterator = myHistory.entries.end();
    startRegularSewing();
}

CSwcCommandSupplier::~CSwcCommandSupplier()
{
    myHistory.entries.clear();
    myHistory.spare.clear();
}

CSwcCommandSupplier::EMode CSwcCommandSupplier::getMode() const
{
    if (myCurrent == &myBackSteppingActive) {
        return eBackSteppingActiveMode;
    }
    return myCurrent == &myBackSteppingRestoring ? eBackSteppingRestoringMode : eRegularSewingMode;
}

void CSwcCommandSupplier::publishMode(EMode mode)
{
    PARI::CRwParamSet parameters;
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::SEW_BACK_STEPPING_MODE), new PARI::CVariant(std::int32_t{mode}))));
    publishParameters(parameters);
}

void CSwcCommandSupplier::startRegularSewing()
{
    if (myCurrent == &myRegularSewing) {
        return;
    }
    // The switch comes before the notifications, so an owner that calls startRegularSewing again
    // from one of them returns at once.
    myCurrent = &myRegularSewing;
    myRegularSewing.resetIterator();
    publishMode(eRegularSewingMode);
    notifyRegularSewingStarted();
    resetParameter(Param::SEW_BACK_STEPPING, 0.0);
}

void CSwcCommandSupplier::startBackSteppingActive()
{
    if (myCurrent == &myBackSteppingActive) {
        return;
    }
    // Each change into back-stepping starts with no step delivered and with firstBackStep due. The
    // iterator is not moved, so back-stepping out of a half-finished restoring goes on from there.
    myHistory.backStepDelivered = false;
    myHistory.firstBackStep = true;
    myCurrent = &myBackSteppingActive;
    publishMode(eBackSteppingActiveMode);
    notifyBackSteppingStarted();
}

void CSwcCommandSupplier::startBackSteppingRestoring()
{
    if (myCurrent == &myBackSteppingRestoring) {
        return;
    }
    if (myCurrent != &myBackSteppingActive) {
        myCurrent = &myRegularSewing;
        publishMode(eRegularSewingMode);
        return;
    }
    // Restoring needs a step to undo. On the newest entry, or with no step delivered, regular
    // sewing takes over directly and only the mode is published.
    if (myCurrent->isIteratorAtNewest() || !myHistory.backStepDelivered) {
        myCurrent->resetIterator();
        myCurrent = &myRegularSewing;
        publishMode(eRegularSewingMode);
        return;
    }
    myCurrent = &myBackSteppingRestoring;
    publishMode(eBackSteppingRestoringMode);
    resetParameter(Param::SEW_BACK_STEPPING, 0.0);
}

void CSwcCommandSupplier::clearHistory()
{
    // Going through removeOldest, instead of clearing the list, keeps the nodes in the spare list
    // for reuse.
    while (!myCurrent->isHistoryEmpty()) {
        myCurrent->removeOldest();
    }
    myHistory.iterator = myHistory.entries.end();
    myHistory.index = 0;
}

void CSwcCommandSupplier::restartAt(std::int32_t patternIndex)
{
    startRegularSewing();
    prepareCommandList(patternIndex, -1, -1);
}

RcCommandPtr CSwcCommandSupplier::getNextCommand(const RcCommandPtr& current)
{
    // The request itself may change myCurrent: at the oldest stitch, back-stepping calls
    // startBackSteppingRestoring and answers null. The comparison tells this null from one that is
    // passed on, such as that of regular sewing with an empty history.
    ISwcCmdSupplierStrategy* const asked = myCurrent;
    RcCommandPtr command = myCurrent->getNextCommand(current);
    if (command.isNull() && asked == &myBackSteppingActive && myCurrent != asked) {
        // The history ran out under back-stepping: the strategy taken over
        // answers this request.
        command = myCurrent->getNextCommand(current);
    }
    return command;
}

RcCommandPtr CSwcCommandSupplier::getNextCommand()
{
    return myCurrent->getNextCommand();
}

bool CSwcCommandSupplier::getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& command,
                                             std::int32_t parameterId, std::int32_t argument)
{
    return myCurrent->getUpdatedCommands(list, useFirst, command, parameterId, argument);
}

void CSwcCommandSupplier::addToSegmentLength(double length, std::int32_t patternIndex, std::int32_t segmentIndex)
{
    myCurrent->addToSegmentLength(length, patternIndex, segmentIndex);
}

void CSwcCommandSupplier::setHistoryCapacity(std::uint32_t capacity)
{
    // A capacity of 0 becomes 1. Shrinking drops the oldest stitches: with five entries and a new
    // capacity of 3, two go.
    myHistory.capacity = std::max<std::uint32_t>(capacity, 1);
    while (myHistory.entries.size() > myHistory.capacity) {
        myCurrent->removeOldest();
    }
}

void CSwcCommandSupplier::prepareCommandList(std::int32_t patternIndex, std::int32_t segmentIndex,
                                             std::int32_t actionIndex)
{
    myHistory.moveCount = 0;
    clearHistory();
    CCommandList list;
    if (myProcessor.getDualLayeredHistoryCommandList(list, static_cast<std::int32_t>(myHistory.capacity), patternIndex,
                                                     segmentIndex, actionIndex)) {
        // addToHistory puts each command in front, so the last one in the list becomes the newest
        // entry.
        for (const RcCommandPtr& command : list) {
            if (command) {
                myCurrent->addToHistory(command);
            }
        }
    } else {
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kMaster,
                    "CSwcCommandSupplier::prepareCommandList() no list available ------> we use dummy stitches.....");
        double lower = -10000.0;
        double upper = 10000.0;
        myProcessor.getAbsoluteLimits(lower, upper);
        const RcCommandPtr standIn =
            CCommand::create(CCommand::eSewDualLayered, 0.0, 0.0, kStandInFeedY, lower, upper, 0.0);
        for (std::uint32_t index = 0; standIn && index < myHistory.capacity; ++index) {
            myCurrent->addToHistory(standIn);
        }
    }
    myCurrent->resetIterator();
}

void CSwcCommandSupplier::prepareCommandListIfEmpty()
{
    if (myCurrent->isHistoryEmpty()) {
        prepareCommandList(-1, -1, -1);
    }
}

void CSwcCommandSupplier::prepareCommandListAtCurrentPosition()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor.getWalkPosition().getPosition(pattern, segment, action);
    prepareCommandList(pattern, segment, action);
}

// ---- The list generators ----

CSwcListCommandGenerator::CSwcListCommandGenerator(IProcessor& processor)
    : myReadPosition(myCommands.begin()), myTrailingPosition(myCommands.end()), myProcessor(processor)
{
}

void CSwcListCommandGenerator::setCommandList(const CCommandList& list)
{
    myCommands = list;
    // Both positions still refer to the former content; deactivate rewinds them onto the new list.
    deactivate();
}

// The read position is the entry to play next, the trailing position the one played last; a
// trailing position at the end means that none has been played.
void CSwcListCommandGenerator::rewind()
{
    myReadPosition = myCommands.begin();
    myTrailingPosition = myCommands.end();
}

RcCommandPtr CSwcListCommandGenerator::makeStitch(double needlePosition, double stroke, const CCommand& source)
{
    double lower = -10000.0;
    double upper = 10000.0;
    myProcessor.getAbsoluteLimits(lower, upper);
    RcCommandPtr stitch = CCommand::create(CCommand::eSewDualLayered, needlePosition, stroke, source.getMyFFY(), lower,
                                           upper, source.getMyFFX());
    return stitch;
}

RcCommandPtr CSwcListCommandGenerator::getNextCommand()
{
    RcCommandPtr answer;
    // finishList also rewinds, so a further call plays the same list again.
    if (myReadPosition == myCommands.end()) {
        answer = finishList();
    } else {
        const RcCommandPtr source = *myReadPosition;
        if (source) {
            // Strokes add up along the list: from needle 0, strokes of 1.0 and -2.0 ask for
            // stitches at 1.0 and -1.0.
            answer = makeStitch(myLastNeedlePosition + source->getMyAbsoluteXStroke(), source->getMyAbsoluteXStroke(),
                                *source);
            if (answer) {
                answer->setMyIsFading(source->getMyIsFading());
                answer->setMyBreakAtEnd(source->getMyBreakAtEnd());
                answer->setMyThreadTension(source->getMyThreadTension());
            }
        }
        ++myReadPosition;
        myTrailingPosition =
            myTrailingPosition == myCommands.end() ? myCommands.begin() : std::next(myTrailingPosition);
    }
    // A return command delivered by finishList counts here too and sets the position after
    // deactivate has run. An empty answer leaves it unchanged.
    if (answer) {
        myLastNeedlePosition = answer->getMyAbsoluteX();
    }
    return answer;
}

bool CSwcListCommandGenerator::getUpdatedCommands(CCommandList& list, bool useFirst, const RcCommandPtr& /*command*/,
                                                  std::int32_t /*parameterId*/, std::int32_t /*argument*/)
{
    // An update before the first stitch counts that stitch as played: the read position moves to
    // the second entry, the trailing one to the first. With an empty list both stay at the end and
    // the next block is skipped.
    if (myTrailingPosition == myCommands.end()) {
        if (myReadPosition != myCommands.end()) {
            ++myReadPosition;
        }
        myTrailingPosition = myCommands.begin();
    }
    if (myTrailingPosition != myCommands.end()) {
        const RcCommandPtr stitch = *myTrailingPosition;
        myProcessor.getDualLayeredCommandUpdate(list, false, RcCommandPtr());
        if (!list.isEmpty() && list.front()) {
            // The processor's update yields the new return command: its second entry if there is
            // one, else the first, placed at the X of the first. The break setting of the former
            // return command is carried over.
            auto second = std::next(list.begin());
            const RcCommandPtr held = (second != list.end() && *second) ? *second : list.front();
            if (myReturnCommand) {
                held->setMyBreakAtEnd(myReturnCommand->getMyBreakAtEnd());
            }
            held->setMyAbsoluteX(list.front()->getMyAbsoluteX());
            setReturnCommand(held);
        }
        if (stitch) {
            // The return command has to be set by now, because makeUpdatedStitch takes needle
            // position and stroke from it.
            const RcCommandPtr updated = makeUpdatedStitch(*stitch);
            list.clear();
            if (updated) {
                list.pushBack(updated);
                list.pushBack(updated);
            }
        }
    }
    if (list.isEmpty()) {
        return false;
    }
    // The needle position follows the command that useFirst selects; a list of one entry offers
    // only the first.
    auto from = list.begin();
    if (!useFirst && std::next(from) != list.end()) {
        ++from;
    }
    if (*from) {
        myLastNeedlePosition = (*from)->getMyAbsoluteX();
    }
    return true;
}

// ---- Add-on stitches ----

void CSwcCommandSupplierAddOnStitches::deactivate()
{
    myLastNeedlePosition = 0.0;
    myReturnCommand.reset();
    myStarted = false;
    rewind();
}

RcCommandPtr CSwcCommandSupplierAddOnStitches::finishList()
{
    // Cloned before the report and before deactivate, which empties myReturnCommand. A return
    // command that the owner sets during the report is therefore lost.
    const RcCommandPtr answer = myReturnCommand ? myReturnCommand.clone() : RcCommandPtr();
    if (myCallback != nullptr) {
        myCallback->onCommandListFinished();
    }
    deactivate();
    return answer;
}

RcCommandPtr CSwcCommandSupplierAddOnStitches::makeUpdatedStitch(const CCommand& stitch)
{
    const double needle = myReturnCommand ? myReturnCommand->getMyAbsoluteX() : 0.0;
    const double stroke = myReturnCommand ? myReturnCommand->getMyAbsoluteXStroke() : 0.0;
    // Only the feeds come from the listed stitch.
    return makeStitch(needle, stroke, stitch);
}

// ---- Tie-up stitches ----

CSwcCommandSupplierTieUpStitches::CSwcCommandSupplierTieUpStitches(IProcessor& processor)
    : CSwcListCommandGenerator(processor)
{
    CSwcCommandSupplierTieUpStitches::deactivate();
}

void CSwcCommandSupplierTieUpStitches::setReturnCommand(const RcCommandPtr& command)
{
    myReturnCommand = command ? command.clone() : RcCommandPtr();
}

void CSwcCommandSupplierTieUpStitches::deactivate()
{
    myStarted = false;
    rewind();
}

RcCommandPtr CSwcCommandSupplierTieUpStitches::finishList()
{
    // The order differs from the add-on stitches: myReturnCommand is read after the report, so one
    // that the owner sets there is delivered. It also stays held for the next list.
    deactivate();
    if (myCallback != nullptr) {
        myCallback->onCommandListFinished();
    }
    return myReturnCommand;
}

RcCommandPtr CSwcCommandSupplierTieUpStitches::makeUpdatedStitch(const CCommand& stitch)
{
    const double needle = myReturnCommand ? myReturnCommand->getMyAbsoluteX() : 0.0;
    const double stroke = myReturnCommand ? myReturnCommand->getMyAbsoluteXStroke() : 0.0;
    // The listed stitch is shifted by the return command: listed at X 1.0, with the return command
    // at 3.0, it is asked for at 4.0. The strokes are added likewise.
    return makeStitch(stitch.getMyAbsoluteX() + needle, stitch.getMyAbsoluteXStroke() + stroke, stitch);
}

}  // namespace USP

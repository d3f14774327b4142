#include "USP/CUsp2003CommandSupplier.h"

#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CProcessor.h"
#include "USP/CSecuringCompiler.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CUsp2003StitchManager.h"
#include "USP/CUspDualLayeredCommand.h"
#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "TCSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/IParameterSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace USP {

namespace {

constexpr const char* kCUsp2003CommandSupplierSource = "CUsp2003CommandSupplier";

constexpr double kMinAbsoluteX = -4.5;
constexpr double kMaxAbsoluteX = 4.5;

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

std::int32_t breakModeOf(std::int32_t mode)
{
    return (mode >= 1 && mode <= 3) ? mode : 0;
}

}  // namespace

CUsp2003CommandSupplier::CUsp2003CommandSupplier(CUniversalSewingProcessorCB& userCallbackHolder,
                                                 CUsp2003StitchManager& stitchManager, CProcessor& processor,
                                                 CElementTreePacker& /*packer*/, IElementTreeEditor& /*editor*/)
    : myUserCallbackHolder(userCallbackHolder), myStitchManager(stitchManager), myProcessor(processor)
{
    myRegularSupplier = std::make_unique<CSwcCommandSupplier>(myProcessor);
    VXK_CHECK(myRegularSupplier != nullptr, kCUsp2003CommandSupplierSource, 1);
    myRegularSupplier->setCoordDistributorCB(this);
    myAddOnStitches = std::make_unique<CSwcCommandSupplierAddOnStitches>(myProcessor);
    VXK_CHECK(myAddOnStitches != nullptr, kCUsp2003CommandSupplierSource, 2);
    myAddOnStitches->setCoordDistributorCB(this);
    myTieUpStitches = std::make_unique<CSwcCommandSupplierTieUpStitches>(myProcessor);
    VXK_CHECK(myTieUpStitches != nullptr, kCUsp2003CommandSupplierSource, 3);
    myTieUpStitches->setCoordDistributorCB(this);
    selectRegularGenerator(false);
    VXK_CHECK(myCurrentGenerator != nullptr, kCUsp2003CommandSupplierSource, 4);
}

CUsp2003CommandSupplier::~CUsp2003CommandSupplier()
{
    myCurrentGenerator = nullptr;
    myRememberedGenerator = nullptr;
}

USPI::IUniversalSewingProcessorUserCB* CUsp2003CommandSupplier::getUserCallback() const
{
    return myUserCallbackHolder.getItsIUniversalSewingProcessorUserCB();
}

// ---- Callback relays ----

std::int32_t CUsp2003CommandSupplier::onCommandListFinished()
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    return user != nullptr ? user->relayDistributorRequest1() : 0;
}

void CUsp2003CommandSupplier::onBackSteppingStarted()
{
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->relayDistributorRequest2();
    }
}

std::int32_t CUsp2003CommandSupplier::onRegularSewingStarted()
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    return user != nullptr ? user->relayDistributorRequest3() : 0;
}

void CUsp2003CommandSupplier::resetParameter(std::int32_t parameterId, double value)
{
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->requestParameterChange(parameterId, value);
    }
}

void CUsp2003CommandSupplier::publishParameters(const PARI::IParameterSet& parameters)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return;
    }
    for (const auto& entry : parameters.getParameters()) {
        if (entry.second) {
            user->publishParameter(entry.second);
        }
    }
}

// ---- Conversions ----

USPI::RcUspDualLayeredCommandPtr CUsp2003CommandSupplier::makeDualLayeredCommand(const RcCommandPtr& command)
{
    if (!command) {
        return {};
    }
    const std::int32_t type =
        command->getType() == CCommand::eMoveDualLayered ? CCommand::eMoveDualLayered : CCommand::eSewDualLayered;
    const double feedX = command->getMyFFX();
    if (feedX < -CUspDualLayeredCommand::kMaxFabricFeed || feedX > CUspDualLayeredCommand::kMaxFabricFeed) {
        TCSI::trace(
            TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster,
            "CUsp2003CommandSupplier::makeDualLayeredCommand()   fabric feed X out of range: " + std::to_string(feedX));
    }
    USPI::RcUspDualLayeredCommandPtr result = CUspDualLayeredCommand::create(
        type, command->getMyAbsoluteX(), command->getMyAbsoluteXStroke(), command->getMyFFY(), feedX,
        command->getMyAngle(), command->getMyIsConcatenationStitch());
    if (!result) {
        return result;
    }
    result->setBreakAtEnd(breakModeOf(command->getMyBreakAtEnd()));
    result->setPaired(command->getMyIsNullStitch());
    result->setHasMoreSplitParts(command->getMyHasMoreSplitParts());
    result->setIsFading(command->getMyIsFading());
    const PARI::CParameterRef force = command->getParameter(Param::SEW_ACTION_FORCE_STITCH_IN_STITCH);
    result->setIsStitchInStitch(command->getMyIsStitchInStitch() || (hasValue(force) && force->getValue()->getBool()));
    result->setThreadTension(command->getMyThreadTension());
    return result;
}

RcCommandPtr CUsp2003CommandSupplier::makeSewCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fetch)
{
    if (!command) {
        return {};
    }
    const std::int32_t type = (fetch && command->getCommandType() == CCommand::eMoveDualLayered)
                                  ? CCommand::eMoveDualLayered
                                  : CCommand::eSewDualLayered;
    RcCommandPtr result =
        CCommand::create(type, command->getAbsoluteX(), command->getAbsoluteXStroke(), command->getFabricFeedY(),
                         kMinAbsoluteX, kMaxAbsoluteX, command->getFabricFeedX());
    if (result && fetch) {
        result->setMyBreakAtEnd(breakModeOf(command->getBreakAtEnd()));
        result->setMyIsFading(command->getIsFading());
    }
    return result;
}

// ---- Supply ----

USPI::RcUspDualLayeredCommandPtr CUsp2003CommandSupplier::getNextUspDualLayeredCommand(
    const USPI::RcUspDualLayeredCommandPtr& lastCommand)
{
    if (!lastCommand) {
        return {};
    }
    if (myCurrentGenerator == nullptr) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster,
                    "CUsp2003CommandSupplier::getNextUspDualLayeredCommand()   no current generator");
        return {};
    }
    if (myCurrentGenerator == myRegularSupplier.get()) {
        myRegularSupplier->prepareCommandListIfEmpty();
    }
    const RcCommandPtr next = myCurrentGenerator->getNextCommand(makeSewCommand(lastCommand, true));
    myAtListEnd = myCurrentGenerator == myRegularSupplier.get() && !next;
    if (!next) {
        return {};
    }
    USPI::RcUspDualLayeredCommandPtr result = makeDualLayeredCommand(next);
    myPreviousCommand = std::move(myLastCommand);
    myLastCommand = result;
    return result;
}

bool CUsp2003CommandSupplier::getUpdatedDualLayeredCommands(USPI::RcUspDualLayeredCommandPtr& previous,
                                                            USPI::RcUspDualLayeredCommandPtr& last,
                                                            std::int32_t position,
                                                            const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                            std::int32_t a, std::int32_t b)
{
    CCommandList commands;
    if (myCurrentGenerator == nullptr) {
        return false;
    }
    if (!myCurrentGenerator->getUpdatedCommands(commands, position != 0, makeSewCommand(lastCommand, true), a, b)) {
        return false;
    }
    auto entry = commands.begin();
    if (entry != commands.end()) {
        VXK_CHECK(*entry, kCUsp2003CommandSupplierSource, 5);
        previous = makeDualLayeredCommand(*entry);
        ++entry;
    } else if (myPreviousCommand) {
        previous = myPreviousCommand->clone();
    }
    if (entry != commands.end()) {
        VXK_CHECK(*entry, kCUsp2003CommandSupplierSource, 6);
        last = makeDualLayeredCommand(*entry);
    } else if (myLastCommand) {
        last = myLastCommand->clone();
    }
    return true;
}

bool CUsp2003CommandSupplier::setStartCommand(const USPI::RcUspDualLayeredCommandPtr& command)
{
    if (myCurrentGenerator == nullptr || !command) {
        return false;
    }
    myCurrentGenerator->setReturnCommand(makeSewCommand(command, false));
    return true;
}

void CUsp2003CommandSupplier::addAccumulatedLength(float length, std::int32_t pattern, std::int32_t segment)
{
    if (myCurrentGenerator != nullptr) {
        myCurrentGenerator->addToSegmentLength(length, pattern, segment);
    }
}

// ---- The regular supply ----

bool CUsp2003CommandSupplier::finishEditingAtCurrentPosition()
{
    if (myAtListEnd) {
        return false;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myProcessor.getMainIterator().getPosition(pattern, segment, action);
    myStitchManager.finishEditing(pattern, segment, action);
    return true;
}

void CUsp2003CommandSupplier::refreshCommandList()
{
    // The history keeps what was sewn; nothing is drawn again.
}

void CUsp2003CommandSupplier::setBackStepping(std::int32_t paramId)
{
    const PARI::CParameterRef parameter = myProcessor.getParameter(paramId);
    if (!hasValue(parameter)) {
        myRegularSupplier->startRegularSewing();
    } else if (parameter->getValue()->getBool()) {
        myRegularSupplier->startBackSteppingActive();
    } else {
        myRegularSupplier->startBackSteppingRestoring();
    }
}

bool CUsp2003CommandSupplier::isCommandListAtEnd()
{
    return myAtListEnd;
}

bool CUsp2003CommandSupplier::hasBackSteppingSteps()
{
    // Steps back are taken while the walk stands off the newest stitch.
    return myRegularSupplier->getMode() != CSwcCommandSupplier::eRegularSewingMode &&
           myRegularSupplier->getHistory().index > 0;
}

void CUsp2003CommandSupplier::restartCommandList(std::int32_t patternIndex, bool prepare)
{
    if (patternIndex < 0) {
        patternIndex = myStitchManager.getRequestedPatternIndex();
    }
    if (prepare) {
        myRegularSupplier->restartAt(patternIndex);
    } else {
        myRegularSupplier->startRegularSewing();
    }
}

bool CUsp2003CommandSupplier::prepareCommandListAtCurrentPosition()
{
    myRegularSupplier->prepareCommandListAtCurrentPosition();
    return true;
}

void CUsp2003CommandSupplier::setBackSteppingHistorySize(std::int32_t size)
{
    // A size below 1 keeps one entry: back-stepping needs a stitch to step to.
    myRegularSupplier->setHistoryCapacity(static_cast<std::uint32_t>(size < 1 ? 1 : size));
}

// ---- Generator switching ----

void CUsp2003CommandSupplier::makeCurrent(ISwcCommandGenerator* generator)
{
    if (myCurrentGenerator != nullptr && myCurrentGenerator != generator) {
        myCurrentGenerator->deactivate();
    }
    myCurrentGenerator = generator;
}

void CUsp2003CommandSupplier::publishInsertSecuringOnTc(bool value)
{
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->publishParameter(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(Param::VXK_INSERT_SECURING_STITCHES_ON_TC), new PARI::CVariant(value))));
    }
}

void CUsp2003CommandSupplier::selectRegularGenerator(bool remember)
{
    if (myCurrentGenerator != nullptr && remember) {
        myRememberedGenerator = myCurrentGenerator;
    } else {
        publishInsertSecuringOnTc(false);
        myRememberedGenerator = nullptr;
    }
    makeCurrent(myRegularSupplier.get());
}

bool CUsp2003CommandSupplier::restoreRememberedGenerator()
{
    if (myRememberedGenerator == nullptr || myRememberedGenerator == myCurrentGenerator) {
        return false;
    }
    makeCurrent(myRememberedGenerator);
    return setStartCommand({});
}

void CUsp2003CommandSupplier::selectAddOnGenerator()
{
    makeCurrent(myAddOnStitches.get());
}

bool CUsp2003CommandSupplier::selectTieUpGenerator(const USPI::RcUspDualLayeredCommandPtr& lastCommand)
{
    makeCurrent(myTieUpStitches.get());
    return setStartCommand(lastCommand);
}

// ---- Tie-up stitches ----

void CUsp2003CommandSupplier::selectTieUpStitches(const PARI::CParameterRef& parameter)
{
    CElementRef combination;
    if (hasValue(parameter)) {
        switch (parameter->getValue()->getLong()) {
        case 0:
            break;
        case 1:
            combination = myStitchManager.getTieUpStitch1();
            break;
        case 2:
            combination = myStitchManager.getTieUpStitch2();
            break;
        case 3:
            combination = myStitchManager.getTieUpStitch3();
            break;
        case 4:
            combination = myStitchManager.getTieUpStitch4();
            break;
        default:
            return;
        }
    }
    CCommandList commands;
    if (combination) {
        compileToDualLayeredCommands(combination, commands);
    }
    myTieUpStitches->setCommandList(commands);
}

bool CUsp2003CommandSupplier::finishTieUpStitches(double& first, double& second)
{
    if (myCurrentGenerator != myTieUpStitches.get()) {
        return false;
    }
    myTieUpStitches->rewind();
    myTieUpStitches->setStarted(false);
    // Where the tie-up stitches left the needle, and where the stitch they
    // return to stands.
    first = myTieUpStitches->getLastNeedlePosition();
    const RcCommandPtr& returnCommand = myTieUpStitches->getReturnCommand();
    second = returnCommand ? returnCommand->getMyAbsoluteX() : 0.0;
    return true;
}

bool CUsp2003CommandSupplier::startTieUpStitches(std::int32_t /*ignored*/,
                                                 const USPI::RcUspDualLayeredCommandPtr& lastCommand)
{
    if (myTieUpStitches->isStarted() || !myTieUpStitches->hasCommandList()) {
        return false;
    }
    myTieUpStitches->rewind();
    myTieUpStitches->setStarted(true);
    return selectTieUpGenerator(lastCommand);
}

// ---- Securing stitches ----

bool CUsp2003CommandSupplier::handleSecuringRequest(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                    const USPI::RcUspDualLayeredCommandPtr& startCommand,
                                                    const PARI::CParameterRef& parameter)
{
    if (!hasValue(parameter)) {
        return false;
    }
    switch (parameter->getId()) {
    case Param::SEW_SECURING_STITCH_MODE_ON_DEMAND:
        insertSecuringStitchesOnDemand(lastCommand, startCommand, parameter);
        return true;
    case Param::SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS:
        insertSecuringStitchesOnFootControlBackwards(lastCommand, startCommand, parameter);
        return true;
    default:
        return false;
    }
}

void CUsp2003CommandSupplier::insertSecuringStitchesOnDemand(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                             const USPI::RcUspDualLayeredCommandPtr& startCommand,
                                                             const PARI::CParameterRef& /*parameter*/)
{
    insertSecuringStitches(ESecuringRequest::eOnDemand, lastCommand, startCommand);
}

void CUsp2003CommandSupplier::insertSecuringStitchesOnFootControlBackwards(
    const USPI::RcUspDualLayeredCommandPtr& lastCommand, const USPI::RcUspDualLayeredCommandPtr& startCommand,
    const PARI::CParameterRef& /*parameter*/)
{
    insertSecuringStitches(ESecuringRequest::eOnFootControlBackwards, lastCommand, startCommand);
}

void CUsp2003CommandSupplier::insertSecuringStitchesOnTc(const USPI::RcUspDualLayeredCommandPtr& lastCommand)
{
    insertSecuringStitches(ESecuringRequest::eOnTc, lastCommand, lastCommand);
}

void CUsp2003CommandSupplier::insertSecuringStitches(ESecuringRequest request,
                                                     const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                     const USPI::RcUspDualLayeredCommandPtr& startCommand)
{
    struct SRule {
        std::int32_t modeId;
        std::int32_t defaultMode;
        // The amount of mode 1 and of mode 2.
        std::int32_t amountId1;
        std::int32_t amountId2;
        // Whether mode 1 takes the in-line combination (else on-position).
        bool inLineFirst;
    };
    SRule rule{};
    switch (request) {
    case ESecuringRequest::eOnDemand:
        rule = {Param::SEW_SECURING_STITCH_MODE_ON_DEMAND, 2, Param::SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_DEMAND,
                Param::SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_DEMAND, true};
        break;
    case ESecuringRequest::eOnFootControlBackwards:
        rule = {Param::SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS, 1,
                Param::SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD,
                Param::SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD, false};
        break;
    case ESecuringRequest::eOnTc:
        rule = {Param::SEW_SECURING_STITCH_MODE_ON_TC, 2, Param::SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_TC,
                Param::SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_TC, true};
        break;
    }
    const PARI::CParameterRef modeParameter = PARI::getParameter(rule.modeId);
    const std::int32_t mode = hasValue(modeParameter) ? modeParameter->getValue()->getLong() : rule.defaultMode;

    CElementRef combination;
    std::int32_t amountId = -1;
    if (mode == 1 || mode == 2) {
        const bool inLine = (mode == 1) == rule.inLineFirst;
        combination =
            inLine ? myStitchManager.getInLineSecuringStitch() : myStitchManager.getOnPositionSecuringStitch();
        amountId = mode == 1 ? rule.amountId1 : rule.amountId2;
    }
    if (combination) {
        AElement* pattern = combination->getChild(0);
        if (request != ESecuringRequest::eOnTc && pattern != nullptr && lastCommand) {
            const std::int32_t breakMode = lastCommand->getBreakAtEnd();
            PARI::CParameterRef breakAtEnd = pattern->findOwnParameter(Param::SEW_BREAK_AT_END);
            if (breakAtEnd) {
                breakAtEnd->setLong(breakMode);
            } else {
                pattern->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
                    static_cast<std::uint16_t>(Param::SEW_BREAK_AT_END), new PARI::CVariant(breakMode))));
            }
        }
        const PARI::CParameterRef amount = PARI::getParameter(amountId);
        AElement* segment = pattern != nullptr ? pattern->getChild(0) : nullptr;
        if (hasValue(amount) && segment != nullptr) {
            const PARI::CParameterRef repeat = segment->findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
            if (hasValue(repeat)) {
                repeat->setLong(CSecuringCompiler::boundedRepeatCount(
                    amount->getValue()->getLong(), "The securing amount " + std::to_string(amountId)));
            }
        }
        CCommandList commands;
        compileToDualLayeredCommands(combination, commands);
        if (!commands.isEmpty()) {
            const RcCommandPtr first = commands.front();
            if (VXK_CHECK(first, kCUsp2003CommandSupplierSource, 7) && lastCommand) {
                first->setMyAbsoluteX(lastCommand->getAbsoluteX());
                first->setMyAbsoluteXStroke(first->getMyAbsoluteX());
            }
        }
        myAddOnStitches->setCommandList(commands);
    }
    if (!myAddOnStitches->isStarted()) {
        myAddOnStitches->rewind();
        myAddOnStitches->setStarted(true);
        makeCurrent(myAddOnStitches.get());
        setStartCommand(startCommand);
        if (request == ESecuringRequest::eOnTc) {
            publishInsertSecuringOnTc(true);
        }
    }
}

bool CUsp2003CommandSupplier::compileToDualLayeredCommands(const CElementRef& combination, CCommandList& commands)
{
    return myStitchManager.getSecuringCompiler().compileToDualLayeredCommands(combination, commands);
}

}  // namespace USP

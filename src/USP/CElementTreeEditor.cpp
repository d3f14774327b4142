#include "USP/CElementTreeEditor.h"

#include "USP/CProcessor.h"
#include "USP/IEditCommandFactory.h"
#include "USP/IEditObserver.h"
#include "USP/IErrorManager.h"
#include "USPModel/AElement.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IOperandFactory.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace USP {

namespace {

constexpr const char* kCElementTreeEditorSource = "CElementTreeEditor";

// The machine's ranges when the processor knows none.
constexpr double kDefaultMinX = -4.5;
constexpr double kDefaultMaxX = 4.5;
constexpr double kDefaultMinFeedX = -1.08;
constexpr double kDefaultMaxFeedX = 1.08;
constexpr double kDefaultMinY = -6.0;
constexpr double kDefaultMaxY = 6.0;

bool isSelectionCommand(const std::string& name)
{
    return name == "select element" || name == "select indexed element";
}

}  // namespace

CElementTreeEditor::CElementTreeEditor(IErrorManager& errorManager, IElementFactory& elementFactory,
                                       IOperandFactory& operandFactory, IEditCommandFactory& commandFactory,
                                       CProcessor& processor)
    : mySelection(&elementFactory),
      myCommandFactory(&commandFactory),
      myElementFactory(&elementFactory),
      myErrorManager(&errorManager),
      myOperandFactory(&operandFactory),
      mySideWayMotionGenerator(*this),
      myProcessor(&processor)
{
}

CElementTreeEditor::~CElementTreeEditor()
{
    myObservers.clear();
    myCombination = CElementRef();
    myHistory.clearRedo();
    myHistory.clearUndo();
}

void CElementTreeEditor::addObserver(IEditObserver* observer)
{
    if (observer == nullptr || hasObserver(observer)) {
        return;
    }
    myObservers.push_back(observer);
}

bool CElementTreeEditor::adjustSideWayMotion(CElementVector& elements, double& sum)
{
    return mySideWayMotionGenerator.adjustSideWayMotion(elements, sum);
}

CEditCommandRef CElementTreeEditor::createCommand(const std::string& name)
{
    if (!VXK_CHECK(myCommandFactory != nullptr, kCElementTreeEditorSource, 87)) {
        return {};
    }
    CEditCommandRef command = myCommandFactory->createCommand(name);
    if (!command) {
        return {};
    }
    command->setContext(myCombination, mySelection);
    command->setErrorManager(myErrorManager);
    command->setElementFactory(myElementFactory);
    command->setOperandFactory(myOperandFactory);
    return command;
}

bool CElementTreeEditor::applyCommand(const std::string& name, const CArgumentMap& arguments, std::int32_t tag)
{
    CEditCommandRef command = createCommand(name);
    if (!command) {
        return false;
    }
    command->updateFrom(arguments);
    if (!command->apply()) {
        return false;
    }
    if (isSelectionCommand(name)) {
        const CArgumentRef selection = command->getArgument("NewSelection");
        if (selection && selection->getType() == CArgument::kElementVector &&
            selection->getElementVector() != nullptr) {
            mySelection = *selection->getElementVector();
        }
    } else if (name == "reset") {
        adoptNewCombination(*command);
    } else if (myUndoEnabled) {
        myHistory.clearRedo();
        myHistory.push(command);
    }
    notifyApplied(command, tag);
    return true;
}

void CElementTreeEditor::adoptNewCombination(const AEditCommand& command)
{
    reset();
    const CArgumentRef argument = command.getArgument("NewCombination");
    if (!VXK_CHECK(argument, kCElementTreeEditorSource, 449) ||
        !VXK_CHECK(argument->getType() == CArgument::kElement, kCElementTreeEditorSource, 450)) {
        return;
    }
    // Held here and by the command.
    const CElementRef combination(argument->getElement());
    if (!VXK_CHECK(combination, kCElementTreeEditorSource, 452)) {
        return;
    }
    VXK_CHECK(combination->getRefCount() > 1, kCElementTreeEditorSource, 453);
    myCombination = combination;
}

bool CElementTreeEditor::canApplyCommand(const std::string& name)
{
    const CEditCommandRef command = createCommand(name);
    return command && command->canApply();
}

void CElementTreeEditor::enableUndo(bool enable)
{
    if (myUndoEnabled && !enable) {
        myHistory.clearRedo();
        myHistory.clearUndo();
    }
    myUndoEnabled = enable;
}

bool CElementTreeEditor::limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter)
{
    double minX = kDefaultMinX;
    double maxX = kDefaultMaxX;
    double minFeedX = kDefaultMinFeedX;
    double maxFeedX = kDefaultMaxFeedX;
    double minY = kDefaultMinY;
    double maxY = kDefaultMaxY;
    if (myProcessor != nullptr) {
        myProcessor->getMachineRanges(minX, maxX, minFeedX, maxFeedX, minY, maxY);
    }
    return mySideWayMotionGenerator.limitSideWayMotion(elements, parameter, maxX - minX);
}

bool CElementTreeEditor::normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed,
                                                const PARI::CParameterRef& parameter, double lower, double upper,
                                                double step, double unused, bool keepFeedX, float unusedToo)
{
    return mySideWayMotionGenerator.normalizeSideWayMotion(elements, changed, parameter, lower, upper, step, unused,
                                                           keepFeedX, static_cast<double>(unusedToo));
}

bool CElementTreeEditor::redo(std::int32_t tag)
{
    if (!myUndoEnabled) {
        return false;
    }
    const CEditCommandRef command = myHistory.popRedo();
    if (!command || !command->apply()) {
        return false;
    }
    notifyApplied(command, tag);
    return true;
}

void CElementTreeEditor::removeObserver(IEditObserver* observer)
{
    const auto it = std::find(myObservers.begin(), myObservers.end(), observer);
    if (it != myObservers.end()) {
        myObservers.erase(it);
    }
}

void CElementTreeEditor::reset()
{
    myCombination = CElementRef();
    myHistory.clearRedo();
    myHistory.clearUndo();
}

bool CElementTreeEditor::resolveFeedX(CElementVector& elements)
{
    return mySideWayMotionGenerator.resolveFeedX(elements);
}

void CElementTreeEditor::setCombination(const CElementRef& combination)
{
    if (combination == myCombination) {
        return;
    }
    reset();
    myCombination = combination;
}

bool CElementTreeEditor::undo(std::int32_t tag)
{
    if (!myUndoEnabled) {
        return false;
    }
    // The command is on the redo list from here on, whether its undo succeeds or not.
    const CEditCommandRef command = myHistory.popUndo();
    if (!command || !command->undo()) {
        return false;
    }
    notifyUndone(command, tag);
    return true;
}

bool CElementTreeEditor::hasObserver(IEditObserver* observer)
{
    return std::find(myObservers.begin(), myObservers.end(), observer) != myObservers.end();
}

void CElementTreeEditor::notifyApplied(const CEditCommandRef& command, std::int32_t tag)
{
    // Over a copy: an observer may unregister itself or another while it is
    // told, and one that left is not told any more.
    const std::vector<IEditObserver*> observers = myObservers;
    for (IEditObserver* observer : observers) {
        if (hasObserver(observer)) {
            observer->commandApplied(command, tag);
        }
    }
}

void CElementTreeEditor::notifyUndone(const CEditCommandRef& command, std::int32_t tag)
{
    const std::vector<IEditObserver*> observers = myObservers;
    for (IEditObserver* observer : observers) {
        if (hasObserver(observer)) {
            observer->commandUndone(command, tag);
        }
    }
}

}  // namespace USP

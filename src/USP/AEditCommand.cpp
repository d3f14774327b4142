#include "USP/AEditCommand.h"

#include "USP/IErrorManager.h"
#include "USP/IUspManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/COperandFactory.h"
#include "TCSI/Assert.h"

#include <limits>

namespace USP {

namespace {

constexpr const char* kAEditCommandSource = "AEditCommand";
constexpr const char* kCombination = "Combination";
constexpr const char* kSelection = "Selection";

}  // namespace

AEditCommand::AEditCommand(IUspManager& manager, std::string name)
    : myDefaultSelection(manager.getElementFactory()),
      myName(std::move(name)),
      myElementFactory(manager.getElementFactory()),
      myErrorManager(manager.getErrorManager()),
      myOperandFactory(manager.getOperandFactory()),
      myManager(&manager)
{
}

AEditCommand::~AEditCommand() = default;

void AEditCommand::addRef()
{
    if (!VXK_CHECK(myRefCount != std::numeric_limits<std::uint16_t>::max(), kAEditCommandSource, 61)) {
        return;
    }
    ++myRefCount;
}

void AEditCommand::release()
{
    if (!VXK_CHECK(myRefCount != 0, kAEditCommandSource, 131)) {
        return;
    }
    if (--myRefCount == 0) {
        delete this;
    }
}

void AEditCommand::setContext(const CElementRef& combination, const CElementVector& selection)
{
    myArguments.setArgument(CArgumentRef(new CArgument(kCombination, combination)));
    myArguments.setArgument(CArgumentRef(new CArgument(kSelection, selection)));
}

AElement* AEditCommand::getCombination() const
{
    const CArgumentRef argument = myArguments.getArgument(kCombination);
    return argument && argument->getType() == CArgument::kElement ? argument->getElement() : nullptr;
}

const CElementVector& AEditCommand::getSelection() const
{
    const CArgumentRef argument = myArguments.getArgument(kSelection);
    if (argument && argument->getType() == CArgument::kElementVector && argument->getElementVector() != nullptr) {
        return *argument->getElementVector();
    }
    return myDefaultSelection;
}

std::vector<CElementRef> AEditCommand::collectSelectedActions() const
{
    std::vector<CElementRef> actions;
    const CElementVector& selection = getSelection();
    for (std::int32_t index = 0; index < selection.size(); ++index) {
        selection.at(index)->collectActions(actions);
    }
    return actions;
}

AElement* AEditCommand::siblingOf(const AElement& element, std::int32_t offset)
{
    const AElement* owner = element.getOwner();
    if (owner == nullptr) {
        return nullptr;
    }
    const std::int32_t index = owner->indexOfChild(&element);
    return index < 0 ? nullptr : owner->getChild(index + offset);
}

std::int32_t AEditCommand::getArgumentType(const std::string& name) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    return argument ? argument->getType() : 0;
}

bool AEditCommand::readBool(const std::string& name, bool& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kBool) {
        return false;
    }
    value = argument->getBool();
    return true;
}

bool AEditCommand::readDouble(const std::string& name, double& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kDouble) {
        return false;
    }
    value = argument->getDouble();
    return true;
}

bool AEditCommand::readLong(const std::string& name, std::int32_t& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kLong) {
        return false;
    }
    value = argument->getLong();
    return true;
}

bool AEditCommand::readText(const std::string& name, std::string& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kText) {
        return false;
    }
    value = argument->getText();
    return true;
}

bool AEditCommand::readElement(const std::string& name, CElementRef& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kElement) {
        return false;
    }
    value = CElementRef(argument->getElement());
    return true;
}

bool AEditCommand::readOperand(const std::string& name, COperandRef& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kOperand) {
        return false;
    }
    value = COperandRef(argument->getOperand());
    return true;
}

bool AEditCommand::readParameter(const std::string& name, PARI::CParameterRef& value) const
{
    const CArgumentRef argument = myArguments.getArgument(name);
    if (!argument || argument->getType() != CArgument::kParameter) {
        return false;
    }
    value = PARI::CParameterRef(argument->getParameter());
    return true;
}

void AEditCommand::reportError(std::int32_t code, const std::string& text) const
{
    if (myErrorManager != nullptr) {
        myErrorManager->doError(static_cast<USPI::EError>(code), text.c_str());
    }
}

void AEditCommand::markChanged(AElement& element)
{
    element.setConsistent(false);
}

bool AEditCommand::updateReferencesAt(AElement& owner, std::int32_t index) const
{
    AElement* combination = getCombination();
    if (combination == nullptr) {
        return false;
    }
    std::int32_t numbers[3] = {-1, -1, -1};
    if (!owner.getElementNumbers(numbers[0], numbers[1], numbers[2])) {
        return false;
    }
    // The owner's level is the depth of its place; the place below it is one deeper.
    const std::int32_t depth = owner.getLevel();
    if (depth >= 1 && depth <= 3) {
        numbers[depth - 1] = index;
    }
    CElementPointer place(combination, false);
    place.setNumbers(numbers[0], numbers[1], numbers[2]);
    const bool updated = combination->updateReverseReferences(place, true, false);
    return combination->resolveReverseReferences() && updated;
}

}  // namespace USP

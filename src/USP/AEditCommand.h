// The base of the undoable edit commands of the element tree: named arguments, the context the editor gives, counting and error reports.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CElementVector.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CCountedRef.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace USP {

class AEditCommand;
class AElement;
class IElementFactory;
class IErrorManager;
class IOperandFactory;
class IUspManager;

using CEditCommandRef = PARI::CCountedRef<AEditCommand>;

// A command declares its inputs as arguments with their defaults in its
// constructor and records what its undo needs as further arguments. The
// editor sets two arguments before every run: "Combination" (the root of
// the edited tree) and "Selection" (a copy of the editor's selection).
//
// Reading an input checks its type first: a caller's argument of another
// type than the command declared is a failed command (error 5), never an
// assertion of the argument's getter.
class AEditCommand {
public:
    // Error codes the commands report.
    static constexpr std::int32_t kErrorInvalidState = 4;
    static constexpr std::int32_t kErrorInvalidArguments = 5;
    static constexpr std::int32_t kErrorCommandFailed = 6;

    // The services come from the composition root.
    AEditCommand(IUspManager& manager, std::string name);
    virtual ~AEditCommand();
    AEditCommand(const AEditCommand&) = delete;
    AEditCommand& operator=(const AEditCommand&) = delete;

    virtual bool apply() = 0;
    virtual bool canApply() = 0;
    virtual bool canUndo() = 0;
    // A new command of the same class with this one's combination and a
    // copy of its selection; no other argument is carried over.
    virtual CEditCommandRef clone() = 0;
    virtual bool undo() = 0;

    // A plain 16-bit count; the release that brings it to 0 deletes the command.
    void addRef();
    void release();
    std::uint16_t getRefCount() const { return myRefCount; }

    const std::string& getName() const { return myName; }

    CArgumentRef getArgument(const std::string& name) const { return myArguments.getArgument(name); }
    // Replaces an argument of the same name; null changes nothing.
    void setArgument(CArgumentRef argument) { myArguments.setArgument(std::move(argument)); }
    bool hasArgument(const std::string& name) const { return !myArguments.getArgument(name).isNull(); }
    // Every declared argument the other map also holds takes the other's
    // argument object; names the command does not declare are ignored.
    void updateFrom(const CArgumentMap& arguments) { myArguments.updateFrom(arguments); }

    // Stores new "Combination" (null allowed) and "Selection" (a copy) arguments.
    void setContext(const CElementRef& combination, const CElementVector& selection);
    // Null when the argument is absent or holds no element.
    AElement* getCombination() const;
    // The "Selection" argument's vector, or the always empty default one.
    const CElementVector& getSelection() const;

    void setErrorManager(IErrorManager* errorManager) { myErrorManager = errorManager; }
    void setElementFactory(IElementFactory* elementFactory) { myElementFactory = elementFactory; }
    void setOperandFactory(IOperandFactory* operandFactory) { myOperandFactory = operandFactory; }
    IErrorManager* getErrorManager() const { return myErrorManager; }
    IElementFactory* getElementFactory() const { return myElementFactory; }
    IOperandFactory* getOperandFactory() const { return myOperandFactory; }
    IUspManager& getManager() const { return *myManager; }

protected:
    template <typename T> CEditCommandRef cloneAs() const
    {
        CEditCommandRef copy(new T(*myManager));
        copy->setContext(CElementRef(getCombination()), getSelection());
        return copy;
    }

    // The first element of the selection; null when it is empty.
    AElement* getSelectedElement() const { return getSelection().at(0); }
    // The combination is set and exactly one element is selected.
    bool hasOneSelectedElement() const { return getCombination() != nullptr && getSelection().size() == 1; }
    // The combination is set and the selection is not empty and of one level.
    bool hasValidSelection() const { return getCombination() != nullptr && getSelection().isHomogeneous(); }
    // The actions of the selected elements in selection order: an action
    // itself, any other element the actions of its subtree in tree order.
    std::vector<CElementRef> collectSelectedActions() const;
    // The child of the element's owner `offset` places from it; null without
    // owner or beyond the owner's children.
    static AElement* siblingOf(const AElement& element, std::int32_t offset);
    // The type of the argument of that name; 0 when there is none.
    std::int32_t getArgumentType(const std::string& name) const;

    // Each answers false, leaving `value` unchanged, when the argument is
    // absent or of another type.
    bool readBool(const std::string& name, bool& value) const;
    bool readDouble(const std::string& name, double& value) const;
    bool readLong(const std::string& name, std::int32_t& value) const;
    bool readText(const std::string& name, std::string& value) const;
    bool readElement(const std::string& name, CElementRef& value) const;
    bool readOperand(const std::string& name, COperandRef& value) const;
    bool readParameter(const std::string& name, PARI::CParameterRef& value) const;

    // Through the error manager (nothing without one).
    void reportError(std::int32_t code, const std::string& text) const;

    // The element must be processed again before the processor uses it.
    static void markChanged(AElement& element);
    // The reference update of the place `index` below `owner`: every
    // segment of the combination resolves its references again.
    bool updateReferencesAt(AElement& owner, std::int32_t index) const;

private:
    CArgumentMap myArguments;
    CElementVector myDefaultSelection;
    std::string myName;
    std::uint16_t myRefCount{0};
    IElementFactory* myElementFactory{nullptr};
    IErrorManager* myErrorManager{nullptr};
    IOperandFactory* myOperandFactory{nullptr};
    IUspManager* myManager{nullptr};
};

}  // namespace USP

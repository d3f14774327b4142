// Edits the element tree of the current combination by named commands, keeps their history for undo and redo, and tells its observers.
#pragma once

#include "USP/CSideWayMotionGenerator.h"
#include "USP/CUndoRedoManager.h"
#include "USP/IElementTreeEditor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace USP {

class CProcessor;
class IEditCommandFactory;
class IElementFactory;
class IErrorManager;
class IOperandFactory;

// Undo starts off. Only successful commands other than the selection
// commands and "reset" are recorded, and only while undo is on. The
// services are the composition root's; the editor owns none of them.
class CElementTreeEditor : public IElementTreeEditor {
public:
    CElementTreeEditor(IErrorManager& errorManager, IElementFactory& elementFactory, IOperandFactory& operandFactory,
                       IEditCommandFactory& commandFactory, CProcessor& processor);
    ~CElementTreeEditor() override;
    CElementTreeEditor(const CElementTreeEditor&) = delete;
    CElementTreeEditor& operator=(const CElementTreeEditor&) = delete;

    void addObserver(IEditObserver* observer) override;
    bool adjustSideWayMotion(CElementVector& elements, double& sum) override;
    bool applyCommand(const std::string& name, const CArgumentMap& arguments, std::int32_t tag) override;
    bool canApplyCommand(const std::string& name) override;
    bool canRedo() override { return myUndoEnabled && myHistory.canRedo(); }
    bool canUndo() override { return myUndoEnabled && myHistory.canUndo(); }
    void enableUndo(bool enable) override;
    CElementRef getCombination() override { return myCombination; }
    CElementVector getSelection() override { return mySelection; }
    // Asks the processor for the machine's X range (defaults -4.5 to 4.5)
    // and hands its width to the generator.
    bool limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter) override;
    bool normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed, const PARI::CParameterRef& parameter,
                                double lower, double upper, double step, double unused, bool keepFeedX,
                                float unusedToo) override;
    bool redo(std::int32_t tag) override;
    void removeObserver(IEditObserver* observer) override;
    void reset() override;
    bool resolveFeedX(CElementVector& elements) override;
    void setCombination(const CElementRef& combination) override;
    bool undo(std::int32_t tag) override;

    virtual bool hasObserver(IEditObserver* observer);
    // Every observer in registration order.
    virtual void notifyApplied(const CEditCommandRef& command, std::int32_t tag);
    virtual void notifyUndone(const CEditCommandRef& command, std::int32_t tag);

    std::size_t getUndoCount() const { return myHistory.getUndoCount(); }
    std::size_t getRedoCount() const { return myHistory.getRedoCount(); }

private:
    // The command of that name with the context and services of this editor; null for an unknown name.
    CEditCommandRef createCommand(const std::string& name);
    void adoptNewCombination(const AEditCommand& command);

    CElementVector mySelection;
    bool myUndoEnabled{false};
    CUndoRedoManager myHistory;
    CElementRef myCombination;
    IEditCommandFactory* myCommandFactory;
    std::vector<IEditObserver*> myObservers;
    IElementFactory* myElementFactory;
    IErrorManager* myErrorManager;
    IOperandFactory* myOperandFactory;
    CSideWayMotionGenerator mySideWayMotionGenerator;
    CProcessor* myProcessor;
};

}  // namespace USP

// The one place through which the element tree of the current combination is changed: edit commands by name, undo and redo, the selection.
#pragma once

#include "USP/AEditCommand.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CElementVector.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace USP {

class IEditObserver;

class IElementTreeEditor {
public:
    virtual ~IElementTreeEditor() = default;

    // Null or an observer already registered is ignored.
    virtual void addObserver(IEditObserver* observer) = 0;
    virtual bool adjustSideWayMotion(CElementVector& elements, double& sum) = 0;
    // Runs the named command with the caller's arguments over the current
    // combination and selection; `tag` goes to the observers.
    virtual bool applyCommand(const std::string& name, const CArgumentMap& arguments, std::int32_t tag) = 0;
    // Whether the named command with its default arguments could run now.
    virtual bool canApplyCommand(const std::string& name) = 0;
    virtual bool canRedo() = 0;
    virtual bool canUndo() = 0;
    // Turning undo off discards the history.
    virtual void enableUndo(bool enable) = 0;
    virtual CElementRef getCombination() = 0;
    virtual CElementVector getSelection() = 0;
    virtual bool limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter) = 0;
    virtual bool normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed,
                                        const PARI::CParameterRef& parameter, double lower, double upper, double step,
                                        double unused, bool keepFeedX, float unusedToo) = 0;
    virtual bool redo(std::int32_t tag) = 0;
    virtual void removeObserver(IEditObserver* observer) = 0;
    // Releases the combination and discards the history; selection and observers stay.
    virtual void reset() = 0;
    virtual bool resolveFeedX(CElementVector& elements) = 0;
    // Another combination than the current one discards the history.
    virtual void setCombination(const CElementRef& combination) = 0;
    virtual bool undo(std::int32_t tag) = 0;
};

}  // namespace USP

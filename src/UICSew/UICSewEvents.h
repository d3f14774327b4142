// The events of the sewing screens' controller. They come from the program's heap (not from pools: the controller
// queues them from its operations, handlers and catalog answers at any rate) and are deleted by the framework after
// their dispatch; a payload is held by counted reference or as a copy until then.
#pragma once

#include "UICSew/UICSewEventIds.h"

#include "UICUtil/ControllerEvents.h"
#include "PARI/CParameter.h"

#include <utility>

namespace UICSew {

// An entry of the main catalog was chosen.
UICUTIL_CONTROLLER_EVENT(evUICSewSelectCatalogEntry, CNodeControllerEvent);
// An entry of a pattern family was chosen.
UICUTIL_CONTROLLER_EVENT(evUICSewSelectFamilyEntry, CNodeControllerEvent);
// Insert an entry of a pattern family into the combination.
UICUTIL_CONTROLLER_EVENT(evUICSewInsertFamilyEntry, CNodeControllerEvent);
// The reader of a requested entry arrived.
UICUTIL_CONTROLLER_EVENT(evUICSewLoadCombination, CReaderControllerEvent);
// The writer of an entry to store arrived.
UICUTIL_CONTROLLER_EVENT(evUICSewSaveCombination, CWriterControllerEvent);
// A unique name for a new entry was found.
UICUTIL_CONTROLLER_EVENT(evUICSewUniqueEntryName, CNameControllerEvent);

// A utility pattern was chosen; the parameter names it.
class evUICSewSelectUtilityEntry final : public OMEvent {
public:
    explicit evUICSewSelectUtilityEntry(PARI::CParameterRef parameter)
        : OMEvent(evUICSewSelectUtilityEntryId), m_parameter(std::move(parameter))
    {
    }
    const char* getClassName() const override { return "evUICSewSelectUtilityEntry"; }
    const PARI::CParameterRef& getParameter() const { return m_parameter; }

private:
    PARI::CParameterRef m_parameter;
};

UICUTIL_CONTROLLER_EVENT(evUICSewCombiMode, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewSingleMode, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewRemovePattern, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewRemoveAllPatterns, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewModeLoadNewCombination, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewEscape, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewModeOverwriteCombination, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewModeDeleteCombination, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewAddPatternToPersonalProgram, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewError, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewRemovePatternFromPersonalProgram, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewCombinationChanged, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewAddPatternToHistory, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewSuccess, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewBeginSave, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewSave, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICSewBeginDelete, CPlainControllerEvent);

}  // namespace UICSew

// The events of the sewing screens' controller. They come from the program's heap (not from pools: the controller
// queues them from its operations, handlers and catalog answers at any rate) and are deleted by the framework after
// their dispatch; a payload is held by counted reference or as a copy until then.
#pragma once

#include "UICSew/UICSewEventIds.h"

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"

#include <string>

// An event without payload: its class answers the type test only for its own id.
#define UICSEW_PLAIN_EVENT(ClassName)                                              \
    class ClassName final : public OMEvent {                                       \
    public:                                                                        \
        ClassName() : OMEvent(ClassName##Id) {}                                    \
        bool isTypeOf(OMEventId id) const override { return id == ClassName##Id; } \
        const char* getClassName() const override { return #ClassName; }           \
    }

namespace UICSew {

// An event carrying one catalog node.
template <OMEventId kId> class CNodeEvent : public OMEvent {
public:
    explicit CNodeEvent(PCC::CCatalogNodeRef node) : OMEvent(kId), m_node(std::move(node)) {}
    bool isTypeOf(OMEventId id) const override { return id == kId; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    PCC::CCatalogNodeRef m_node;
};

// An entry of the main catalog was chosen.
class evUICSewSelectCatalogEntry final : public CNodeEvent<evUICSewSelectCatalogEntryId> {
public:
    using CNodeEvent::CNodeEvent;
    const char* getClassName() const override { return "evUICSewSelectCatalogEntry"; }
};

// An entry of a pattern family was chosen.
class evUICSewSelectFamilyEntry final : public CNodeEvent<evUICSewSelectFamilyEntryId> {
public:
    using CNodeEvent::CNodeEvent;
    const char* getClassName() const override { return "evUICSewSelectFamilyEntry"; }
};

// Insert an entry of a pattern family into the combination.
class evUICSewInsertFamilyEntry final : public CNodeEvent<evUICSewInsertFamilyEntryId> {
public:
    using CNodeEvent::CNodeEvent;
    const char* getClassName() const override { return "evUICSewInsertFamilyEntry"; }
};

// The reader of a requested entry arrived.
class evUICSewLoadCombination final : public OMEvent {
public:
    evUICSewLoadCombination(SDDI::CDeviceCatalogReaderRef reader, PCC::CCatalogNodeRef node)
        : OMEvent(evUICSewLoadCombinationId), m_reader(std::move(reader)), m_node(std::move(node))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICSewLoadCombinationId; }
    const char* getClassName() const override { return "evUICSewLoadCombination"; }
    const SDDI::CDeviceCatalogReaderRef& getReader() const { return m_reader; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
    PCC::CCatalogNodeRef m_node;
};

// The writer of an entry to store arrived.
class evUICSewSaveCombination final : public OMEvent {
public:
    evUICSewSaveCombination(SDDI::CDeviceCatalogWriterRef writer, PCC::CCatalogNodeRef node)
        : OMEvent(evUICSewSaveCombinationId), m_writer(std::move(writer)), m_node(std::move(node))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICSewSaveCombinationId; }
    const char* getClassName() const override { return "evUICSewSaveCombination"; }
    const SDDI::CDeviceCatalogWriterRef& getWriter() const { return m_writer; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogWriterRef m_writer;
    PCC::CCatalogNodeRef m_node;
};

// A unique name for a new entry was found.
class evUICSewUniqueEntryName final : public OMEvent {
public:
    explicit evUICSewUniqueEntryName(std::string name) : OMEvent(evUICSewUniqueEntryNameId), m_name(std::move(name)) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICSewUniqueEntryNameId; }
    const char* getClassName() const override { return "evUICSewUniqueEntryName"; }
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

// A utility pattern was chosen; the parameter names it.
class evUICSewSelectUtilityEntry final : public OMEvent {
public:
    explicit evUICSewSelectUtilityEntry(PARI::CParameterRef parameter)
        : OMEvent(evUICSewSelectUtilityEntryId), m_parameter(std::move(parameter))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICSewSelectUtilityEntryId; }
    const char* getClassName() const override { return "evUICSewSelectUtilityEntry"; }
    const PARI::CParameterRef& getParameter() const { return m_parameter; }

private:
    PARI::CParameterRef m_parameter;
};

UICSEW_PLAIN_EVENT(evUICSewCombiMode);
UICSEW_PLAIN_EVENT(evUICSewSingleMode);
UICSEW_PLAIN_EVENT(evUICSewRemovePattern);
UICSEW_PLAIN_EVENT(evUICSewRemoveAllPatterns);
UICSEW_PLAIN_EVENT(evUICSewModeLoadNewCombination);
UICSEW_PLAIN_EVENT(evUICSewEscape);
UICSEW_PLAIN_EVENT(evUICSewModeOverwriteCombination);
UICSEW_PLAIN_EVENT(evUICSewModeDeleteCombination);
UICSEW_PLAIN_EVENT(evUICSewAddPatternToPersonalProgram);
UICSEW_PLAIN_EVENT(evUICSewError);
UICSEW_PLAIN_EVENT(evUICSewRemovePatternFromPersonalProgram);
UICSEW_PLAIN_EVENT(evUICSewCombinationChanged);
UICSEW_PLAIN_EVENT(evUICSewAddPatternToHistory);
UICSEW_PLAIN_EVENT(evUICSewSuccess);
UICSEW_PLAIN_EVENT(evUICSewBeginSave);
UICSEW_PLAIN_EVENT(evUICSewSave);
UICSEW_PLAIN_EVENT(evUICSewBeginDelete);

}  // namespace UICSew

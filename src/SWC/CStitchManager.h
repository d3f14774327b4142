// The sewing controller's stitch manager: the state of the loaded combination (sewn or edited, selection valid or not), the start of sewing and the operations on the combination.
#pragma once

#include "SWC/CStitchManagerStates.h"

#include "PARI/CParameter.h"

#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace SDDI {
class CDeviceCatalogReader;
class CDeviceCatalogWriter;
}  // namespace SDDI

namespace USP {
class CCombination;
}

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

class ISewingController;

// The stitch manager's events: its own numbering 1 to 7, each class with a
// pool of 8 blocks; those with an argument carry the start argument.
class CStitchManagerEvent : public OMEvent {
public:
    CStitchManagerEvent(OMEventId id, std::int32_t argument) : OMEvent(id), m_argument(argument) {}
    std::int32_t getArgument() const { return m_argument; }

private:
    std::int32_t m_argument;
};

#define SWC_STITCH_MANAGER_EVENT(ClassName, id)                                               \
    class ClassName final : public CStitchManagerEvent {                                      \
    public:                                                                                   \
        MMU_POOLED_CLASS();                                                                   \
        static constexpr OMEventId kId = (id);                                                \
        explicit ClassName(std::int32_t argument = 0) : CStitchManagerEvent(kId, argument) {} \
        const char* getClassName() const override { return #ClassName; }                      \
        static std::uint32_t getUsedCount() { return getClassPool().getUsedCount(); }         \
    }

SWC_STITCH_MANAGER_EVENT(evSWCEnterEditing, 1);
SWC_STITCH_MANAGER_EVENT(evSWCStartSewing, 2);
SWC_STITCH_MANAGER_EVENT(evSwcPostProcessing, 3);
SWC_STITCH_MANAGER_EVENT(evSWCSelectionInvalidated, 4);
SWC_STITCH_MANAGER_EVENT(evSWCSelectionValidated, 5);
SWC_STITCH_MANAGER_EVENT(evSwcReadyToConfirmStartSewing, 6);
SWC_STITCH_MANAGER_EVENT(evSwcReleaseTieUpStitches, 7);

#undef SWC_STITCH_MANAGER_EVENT

// The triggered operations, handled on the caller's thread before the call returns.
inline constexpr OMEventId toSwcQuitEditingId = OMFirstTriggeredOperationId;
inline constexpr OMEventId toSwcStartSewingId = OMFirstTriggeredOperationId + 2;

// One instance, made by the manager on the component's thread; every
// caller runs there (the pending tests count the blocks in use of an event's
// pool, so a second request before the first event was taken is dropped).
// The machine: ROOT > working (deep history) > sewing | editing (deep
// history) > selected | deselected.
class CStitchManager : public OMReactive {
public:
    explicit CStitchManager(OMThread* thread);
    ~CStitchManager() override;
    CStitchManager(const CStitchManager&) = delete;
    CStitchManager& operator=(const CStitchManager&) = delete;

    const char* getReactiveName() const override { return "CStitchManager"; }

    // Enters ROOT, working, sewing; a refusal is a Warning line and false.
    bool startBehavior();

    // Rewinds the processor to a position with the flag 0.
    virtual bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    virtual ISewingController* getItsISewingController() { return m_controller; }
    void setItsISewingController(ISewingController* controller) { m_controller = controller; }

    // Queued requests.
    void enterEditing();
    void invalidateSelection();
    void validateSelection();
    void requestPostProcessing(bool force);
    void releaseTieUpStitches();
    // The main drive's start question: queued when the configuration asks
    // for events, otherwise confirmed before the call returns.
    virtual void startSewing(std::int32_t argument);
    virtual void toSwcQuitEditing();

    virtual bool isEditing() { return m_editing; }
    bool isDeselected() const { return isIn(m_deselected); }
    bool isSelectionInvalid() const { return m_selectionInvalid; }

    // The controller's first sewing-mode preparation announces the mode.
    virtual void enterCombinationMode();
    virtual void leaveCombinationMode();

    // Operations on the combination, through the controller's processor.
    virtual bool changeParameter(const PARI::CParameterRef& parameter);
    // `combination` is what the active supplier read; false when the
    // processor refuses it.
    bool loadNewCombination(USP::CCombination* combination);
    // A stored combination as the new one (single mode); false when the
    // processor refuses it or in combination mode.
    bool loadNewCombination(SDDI::CDeviceCatalogReader& reader);
    // These three answer whether the processor changed the combination.
    bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex,
                              ISewingController* controller);
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex,
                                          ISewingController* controller);
    bool removePatternFromCombination(std::int32_t patternIndex, ISewingController* controller);
    void rewindToStart();
    // `level` 1 USER, 2 TEMP; `argument` the actual-pattern-only flag. The
    // length-control mode is left as the reset leaves it: the message-bus
    // client has the operations registry restore it.
    void resetStitchSettings(std::int32_t level, std::int32_t argument);
    void saveCombination(SDDI::CDeviceCatalogWriter& writer);
    virtual void saveCombinationAsExp(bool useDedicatedName);
    void saveParameterLayerTempToUser();
    void saveStitchSettings();
    void reapplyCombinationMode();
    void getCombinationName(std::string& name);
    std::int32_t getCombinationId();

    // True when the controller reports that the machine is not running;
    // otherwise an Info line and false.
    static bool checkNotRunning(ISewingController* controller);
    bool isSelectionInvalidatedByEdit();

    // Actions of the states.
    void setEditing(bool editing) { m_editing = editing; }
    void enterDeselected();
    void exitDeselected();
    void queueReadyToConfirm(std::int32_t argument);
    void confirmReadyForStart(std::int32_t argument);
    void insertTieUpStitches();
    void rewindToSpecialSegment();
    void selectCurrentPattern();
    void notifyMachineStarted();
    void postProcess();

private:
    USPI::IUniversalSewingProcessor* processor();
    bool resetWorker();
    // The steps after the processor took a new combination.
    void finishLoad(USPI::IUniversalSewingProcessor& loaded);

    ISewingController* m_controller{nullptr};
    bool m_selectionInvalid{false};
    bool m_editing{false};
    CStitchManager_working m_working;
    CStitchManager_sewing m_sewing;
    CStitchManager_editing m_editingState;
    CStitchManager_selected m_selected;
    CStitchManager_deselected m_deselected;
};

}  // namespace SWC

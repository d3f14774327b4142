// The states of the embroidery controller's chart: the life cycle, the design creation and editing screens, the
// checks against the hoop, the recalculations, saving, and the stitch-out with its stops; and the chart that holds
// them all.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace UICEby {

class CUICEbyControl;
struct CUICEbyControlChart;

// A state of the chart: it knows its controller and, through it, the chart's
// other states (the targets of its transitions).
class CEbyControlState : public OMState {
public:
    CEbyControlState(CUICEbyControl& owner, OMState& parent, const char* name);

protected:
    CUICEbyControl& owner() const { return m_owner; }
    CUICEbyControlChart& chart() const;

private:
    CUICEbyControl& m_owner;
};

// A state whose entry sets a mode and nothing else; `handle` is the state's own.
class CEbyModeState : public CEbyControlState {
public:
    CEbyModeState(CUICEbyControl& owner, OMState& parent, const char* name, std::int32_t mode);
    void enter() override;

private:
    std::int32_t m_mode;
};

// A transient state of the four crossings between the design screens and the
// stitch-out: entered, it goes on at once (a null transition) to the next one
// of its chain.
class CEbyTransientState : public CEbyControlState {
public:
    using CEbyControlState::CEbyControlState;
    void setNext(OMState& next) { m_next = &next; }
    bool handle(const OMEvent& event) override;

private:
    OMState* m_next{nullptr};
};

// A recalculation state: its entry starts a recalculation when the designs
// need one (recorded for undo unless told otherwise), its exit ends it (with
// the stitches post-processed when told so).
class CEbyRecalculationState : public CEbyControlState {
public:
    CEbyRecalculationState(CUICEbyControl& owner, OMState& parent, const char* name, bool record, bool postProcess);
    void enter() override;
    void exit() override;

private:
    bool m_record;
    bool m_postProcess;
};

// The message that no module is attached (mode 9) and how long it shows at most: as long as the ready-to-start
// message.
inline constexpr std::int32_t kModeNoModuleAttached = 9;
inline constexpr std::uint32_t kNoModuleMessageMs = 4000;

// A state that asks the module for the hoop it holds (mode 10) and waits for the answer. Without the embroidery
// module ("AttachEmbroideryModule" not fulfilled) nothing would ever answer: the state then asks nothing and shows
// for a while that no module is attached (mode 9); `endsNoModuleMessage` tells the state's `handle` when that time
// is up, or the module has been put on meanwhile, and the state then leaves for editing as when no hoop is attached.
class CEbyHoopDetectionState : public CEbyControlState {
public:
    using CEbyControlState::CEbyControlState;
    void enter() override;
    void exit() override;

protected:
    bool endsNoModuleMessage(const OMEvent& event);

private:
    virtual void detect() = 0;

    OMTimeoutHandle m_noModuleTimeout{OMNoTimeout};
};

// ---- the life cycle

// The top: evUICEbyTerminate ends the behaviour in every state; an
// evUICEbyDesignChanged that no state below took is taken here, so that the
// controller may queue the next one. A state below that takes it calls
// `CUICEbyControl::takeDesignChanged` first.
class CUICEbyControl_EbyControl : public CEbyControlState {
public:
    CUICEbyControl_EbyControl(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_uninitialized : public CEbyControlState {
public:
    CUICEbyControl_uninitialized(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_initialized : public CEbyControlState {
public:
    CUICEbyControl_initialized(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// evUICEbyStart starts the sub-things and makes the start choice.
class CUICEbyControl_waitingForStart : public CEbyControlState {
public:
    CUICEbyControl_waitingForStart(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// evUICEbyMode sets the mode.
class CUICEbyControl_EBYActivated : public CEbyControlState {
public:
    CUICEbyControl_EBYActivated(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// ---- design creation and editing

class CUICEbyControl_createDesign : public CEbyControlState {
public:
    CUICEbyControl_createDesign(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_selectDesign : public CEbyControlState {
public:
    CUICEbyControl_selectDesign(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Choosing a design: a new one (`newDesign`) or one more (`addDesign`).
class CEbyChooseDesignState : public CEbyControlState {
public:
    CEbyChooseDesignState(CUICEbyControl& owner, OMState& parent, const char* name, bool replace);
    bool handle(const OMEvent& event) override;

private:
    bool m_replace;
};

class CUICEbyControl_newDesign : public CEbyChooseDesignState {
public:
    CUICEbyControl_newDesign(CUICEbyControl& owner, OMState& parent);
};

class CUICEbyControl_addDesign : public CEbyChooseDesignState {
public:
    CUICEbyControl_addDesign(CUICEbyControl& owner, OMState& parent);
};

// The design list (mode 0): by number, or back to editing.
class CEbyDesignListState : public CEbyModeState {
public:
    CEbyDesignListState(CUICEbyControl& owner, OMState& parent, const char* name, OMState& byNumber);
    bool handle(const OMEvent& event) override;

private:
    OMState& m_byNumber;
};

class CUICEbyControl_newDesign_select : public CEbyDesignListState {
public:
    CUICEbyControl_newDesign_select(CUICEbyControl& owner, OMState& parent, OMState& byNumber);
};

class CUICEbyControl_select : public CEbyDesignListState {
public:
    CUICEbyControl_select(CUICEbyControl& owner, OMState& parent, OMState& byNumber);
};

// The number entry (mode 1): escape returns to the list.
class CEbyByNumberState : public CEbyModeState {
public:
    CEbyByNumberState(CUICEbyControl& owner, OMState& parent, const char* name);
    void setList(OMState& list) { m_list = &list; }
    bool handle(const OMEvent& event) override;

private:
    OMState* m_list{nullptr};
};

class CUICEbyControl_newDesign_findByNumber : public CEbyByNumberState {
public:
    CUICEbyControl_newDesign_findByNumber(CUICEbyControl& owner, OMState& parent);
};

class CUICEbyControl_findByNumber : public CEbyByNumberState {
public:
    CUICEbyControl_findByNumber(CUICEbyControl& owner, OMState& parent);
};

class CUICEbyControl_editDesign : public CEbyControlState {
public:
    CUICEbyControl_editDesign(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_createDesign_deleteDesign : public CEbyControlState {
public:
    CUICEbyControl_createDesign_deleteDesign(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_stitchSettings : public CEbyControlState {
public:
    CUICEbyControl_stitchSettings(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_change : public CEbyModeState {
public:
    CUICEbyControl_change(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_apply : public CEbyRecalculationState {
public:
    CUICEbyControl_apply(CUICEbyControl& owner, OMState& parent);
};

class CUICEbyControl_shaper : public CEbyControlState {
public:
    CUICEbyControl_shaper(CUICEbyControl& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_init : public CEbyControlState {
public:
    CUICEbyControl_init(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_shaper_recalculateStitches : public CEbyRecalculationState {
public:
    CUICEbyControl_shaper_recalculateStitches(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_doShaping : public CEbyControlState {
public:
    CUICEbyControl_doShaping(CUICEbyControl& owner, OMState& parent);
    void enter() override;
};

class CUICEbyControl_saveDeleteDesign : public CEbyControlState {
public:
    CUICEbyControl_saveDeleteDesign(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_recalculateStitches : public CEbyRecalculationState {
public:
    CUICEbyControl_recalculateStitches(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_saveDesign : public CEbyModeState {
public:
    CUICEbyControl_saveDesign(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Locks the system mode and waits at most 80000 ms for the catalog.
class CUICEbyControl_saving : public CEbyControlState {
public:
    CUICEbyControl_saving(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_deleteDesign : public CEbyControlState {
public:
    CUICEbyControl_deleteDesign(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_endlessEbyFillHoop : public CEbyControlState {
public:
    CUICEbyControl_endlessEbyFillHoop(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_endlessPrepare : public CEbyModeState {
public:
    CUICEbyControl_endlessPrepare(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_endlessEbyFillHoop_recalculateStitches : public CEbyRecalculationState {
public:
    CUICEbyControl_endlessEbyFillHoop_recalculateStitches(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_checkDesignOutlineOrBoundingBox : public CEbyControlState {
public:
    CUICEbyControl_checkDesignOutlineOrBoundingBox(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_detectHoop : public CEbyHoopDetectionState {
public:
    CUICEbyControl_detectHoop(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    void detect() override;
};

class CUICEbyControl_checkDesignFitsIntoHoop : public CEbyControlState {
public:
    CUICEbyControl_checkDesignFitsIntoHoop(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_checkDesignPositions : public CEbyControlState {
public:
    CUICEbyControl_checkDesignPositions(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_BoundingBox : public CEbyControlState {
public:
    CUICEbyControl_BoundingBox(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_changeThreadBrand : public CEbyModeState {
public:
    CUICEbyControl_changeThreadBrand(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The transient states of the crossings, in `createDesign` and in `stitchOut`.
#define UICEBY_TRANSIENT_STATE(name)                                                                                \
    class CUICEbyControl_##name : public CEbyTransientState {                                                       \
    public:                                                                                                         \
        CUICEbyControl_##name(CUICEbyControl& owner, OMState& parent) : CEbyTransientState(owner, parent, #name) {} \
    }

UICEBY_TRANSIENT_STATE(STITCHOUTHelperState);
UICEBY_TRANSIENT_STATE(createDesign_STITCHOUTHelperState);
UICEBY_TRANSIENT_STATE(EDITDESIGNHelperState);
UICEBY_TRANSIENT_STATE(createDesign_EDITDESIGNHelperState);
UICEBY_TRANSIENT_STATE(NO_HOOP_ATTACHEDHelperState);
UICEBY_TRANSIENT_STATE(createDesign_NO_HOOP_ATTACHEDHelperState);
UICEBY_TRANSIENT_STATE(HOOP_MOVING_NOT_ALLOWEDHelperState);
UICEBY_TRANSIENT_STATE(createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_STITCHOUTHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_stitchOut_STITCHOUTHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_EDITDESIGNHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_stitchOut_EDITDESIGNHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_NO_HOOP_ATTACHEDHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState);
UICEBY_TRANSIENT_STATE(stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState);

#undef UICEBY_TRANSIENT_STATE

// ---- the stitch-out

class CUICEbyControl_stitchOut : public CEbyControlState {
public:
    CUICEbyControl_stitchOut(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_detectingHoop : public CEbyHoopDetectionState {
public:
    CUICEbyControl_detectingHoop(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    void detect() override;
};

class CUICEbyControl_stitchOut_recalculateStitches : public CEbyRecalculationState {
public:
    CUICEbyControl_stitchOut_recalculateStitches(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_stitchOut_checkDesignFitsIntoHoop : public CEbyControlState {
public:
    CUICEbyControl_stitchOut_checkDesignFitsIntoHoop(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_readyToStitch : public CEbyControlState {
public:
    CUICEbyControl_readyToStitch(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_stitchIdle : public CEbyControlState {
public:
    CUICEbyControl_stitchIdle(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The stopped stitch-out (mode 7). While the module is off (taken off while the machine stitched, or while it stood)
// the state shows for a while that no module is attached (mode 9) instead, until the module is put back.
class CUICEbyControl_stitchStopped : public CEbyControlState {
public:
    CUICEbyControl_stitchStopped(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    void showNoModule();
    // The message shown when the module goes, ended when it is back.
    void followModule();
    void endNoModuleMessage();

    OMTimeoutHandle m_noModuleTimeout{OMNoTimeout};
};

class CUICEbyControl_skippingStitches : public CEbyControlState {
public:
    CUICEbyControl_skippingStitches(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Waits at most 4000 ms for the start.
class CUICEbyControl_readyToStart : public CEbyControlState {
public:
    CUICEbyControl_readyToStart(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_nextStitchOutOfHoop : public CEbyControlState {
public:
    CUICEbyControl_nextStitchOutOfHoop(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_MoveHoop : public CEbyControlState {
public:
    CUICEbyControl_MoveHoop(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_ModePending : public CEbyControlState {
public:
    CUICEbyControl_ModePending(CUICEbyControl& owner, OMState& parent);
    void enter() override;
};

class CUICEbyControl_layerFinished : public CEbyControlState {
public:
    CUICEbyControl_layerFinished(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_InitializeStitchData : public CEbyControlState {
public:
    CUICEbyControl_InitializeStitchData(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_beginSecured : public CEbyControlState {
public:
    CUICEbyControl_beginSecured(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_stitchRunning : public CEbyControlState {
public:
    CUICEbyControl_stitchRunning(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_running : public CEbyControlState {
public:
    CUICEbyControl_running(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_threadTension : public CEbyModeState {
public:
    CUICEbyControl_threadTension(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_readyToStitch_threadTension : public CEbyModeState {
public:
    CUICEbyControl_readyToStitch_threadTension(CUICEbyControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_threadingPosition : public CEbyControlState {
public:
    CUICEbyControl_threadingPosition(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_endlessEmbroidery : public CEbyControlState {
public:
    CUICEbyControl_endlessEmbroidery(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_borderEbyMoveFabric : public CEbyControlState {
public:
    CUICEbyControl_borderEbyMoveFabric(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_borderEbyRefStart : public CEbyControlState {
public:
    CUICEbyControl_borderEbyRefStart(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICEbyControl_designFinished : public CEbyControlState {
public:
    CUICEbyControl_designFinished(CUICEbyControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Every state of the chart below its root, each knowing its parent; the
// constructor sets the default sub-states and the chains of the transient
// states. Made with the controller and deleted with it.
struct CUICEbyControlChart {
    CUICEbyControlChart(CUICEbyControl& owner, OMState& root);

    // The sub-state `state` was last in, through the or-states that keep
    // theirs (`selectDesign`, `newDesign`, `addDesign`, `stitchIdle`): the
    // target of a transition by history. `state` itself when it was never left.
    OMState& historyOf(OMState& state);

    CUICEbyControl_EbyControl EbyControl;
    CUICEbyControl_uninitialized uninitialized;
    CUICEbyControl_initialized initialized;
    CUICEbyControl_waitingForStart waitingForStart;
    CUICEbyControl_EBYActivated EBYActivated;
    CUICEbyControl_createDesign createDesign;
    CUICEbyControl_selectDesign selectDesign;
    CUICEbyControl_newDesign newDesign;
    CUICEbyControl_newDesign_findByNumber newDesign_findByNumber;
    CUICEbyControl_newDesign_select newDesign_select;
    CUICEbyControl_addDesign addDesign;
    CUICEbyControl_findByNumber findByNumber;
    CUICEbyControl_select select;
    CUICEbyControl_editDesign editDesign;
    CUICEbyControl_createDesign_deleteDesign createDesign_deleteDesign;
    CUICEbyControl_stitchSettings stitchSettings;
    CUICEbyControl_change change;
    CUICEbyControl_apply apply;
    CUICEbyControl_shaper shaper;
    CUICEbyControl_init init;
    CUICEbyControl_shaper_recalculateStitches shaper_recalculateStitches;
    CUICEbyControl_doShaping doShaping;
    CUICEbyControl_saveDeleteDesign saveDeleteDesign;
    CUICEbyControl_recalculateStitches recalculateStitches;
    CUICEbyControl_saveDesign saveDesign;
    CUICEbyControl_saving saving;
    CUICEbyControl_deleteDesign deleteDesign;
    CUICEbyControl_endlessEbyFillHoop endlessEbyFillHoop;
    CUICEbyControl_endlessPrepare endlessPrepare;
    CUICEbyControl_endlessEbyFillHoop_recalculateStitches endlessEbyFillHoop_recalculateStitches;
    CUICEbyControl_checkDesignOutlineOrBoundingBox checkDesignOutlineOrBoundingBox;
    CUICEbyControl_detectHoop detectHoop;
    CUICEbyControl_checkDesignFitsIntoHoop checkDesignFitsIntoHoop;
    CUICEbyControl_checkDesignPositions checkDesignPositions;
    CUICEbyControl_BoundingBox BoundingBox;
    CUICEbyControl_changeThreadBrand changeThreadBrand;
    CUICEbyControl_STITCHOUTHelperState STITCHOUTHelperState;
    CUICEbyControl_createDesign_STITCHOUTHelperState createDesign_STITCHOUTHelperState;
    CUICEbyControl_EDITDESIGNHelperState EDITDESIGNHelperState;
    CUICEbyControl_createDesign_EDITDESIGNHelperState createDesign_EDITDESIGNHelperState;
    CUICEbyControl_NO_HOOP_ATTACHEDHelperState NO_HOOP_ATTACHEDHelperState;
    CUICEbyControl_createDesign_NO_HOOP_ATTACHEDHelperState createDesign_NO_HOOP_ATTACHEDHelperState;
    CUICEbyControl_HOOP_MOVING_NOT_ALLOWEDHelperState HOOP_MOVING_NOT_ALLOWEDHelperState;
    CUICEbyControl_createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState;
    CUICEbyControl_stitchOut stitchOut;
    CUICEbyControl_detectingHoop detectingHoop;
    CUICEbyControl_stitchOut_recalculateStitches stitchOut_recalculateStitches;
    CUICEbyControl_stitchOut_checkDesignFitsIntoHoop stitchOut_checkDesignFitsIntoHoop;
    CUICEbyControl_readyToStitch readyToStitch;
    CUICEbyControl_stitchIdle stitchIdle;
    CUICEbyControl_stitchStopped stitchStopped;
    CUICEbyControl_skippingStitches skippingStitches;
    CUICEbyControl_readyToStart readyToStart;
    CUICEbyControl_nextStitchOutOfHoop nextStitchOutOfHoop;
    CUICEbyControl_MoveHoop MoveHoop;
    CUICEbyControl_ModePending ModePending;
    CUICEbyControl_layerFinished layerFinished;
    CUICEbyControl_InitializeStitchData InitializeStitchData;
    CUICEbyControl_beginSecured beginSecured;
    CUICEbyControl_stitchRunning stitchRunning;
    CUICEbyControl_running running;
    CUICEbyControl_threadTension threadTension;
    CUICEbyControl_readyToStitch_threadTension readyToStitch_threadTension;
    CUICEbyControl_threadingPosition threadingPosition;
    CUICEbyControl_endlessEmbroidery endlessEmbroidery;
    CUICEbyControl_borderEbyMoveFabric borderEbyMoveFabric;
    CUICEbyControl_borderEbyRefStart borderEbyRefStart;
    CUICEbyControl_designFinished designFinished;
    CUICEbyControl_stitchOut_STITCHOUTHelperState stitchOut_STITCHOUTHelperState;
    CUICEbyControl_stitchOut_stitchOut_STITCHOUTHelperState stitchOut_stitchOut_STITCHOUTHelperState;
    CUICEbyControl_stitchOut_EDITDESIGNHelperState stitchOut_EDITDESIGNHelperState;
    CUICEbyControl_stitchOut_stitchOut_EDITDESIGNHelperState stitchOut_stitchOut_EDITDESIGNHelperState;
    CUICEbyControl_stitchOut_NO_HOOP_ATTACHEDHelperState stitchOut_NO_HOOP_ATTACHEDHelperState;
    CUICEbyControl_stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState;
    CUICEbyControl_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState;
    CUICEbyControl_stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState
        stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState;
};

}  // namespace UICEby

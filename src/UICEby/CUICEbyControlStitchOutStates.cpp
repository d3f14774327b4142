// The stitch-out's states of the embroidery controller's chart: from the recalculation and the fit check after the hoop
// was detected to the stopped, running and finished views, with the thread tension, the threading position and the
// endless embroidery's moves of the fabric.
#include "UICEby/CUICEbyControlStates.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/UICEbyEvents.h"

#include <cstdint>

namespace UICEby {

namespace {

// The modes the states set on entry.
constexpr std::int32_t kModeStitchStopped = 7;
constexpr std::int32_t kModeRunning = 8;
constexpr std::int32_t kModeReadyToStart = 11;
constexpr std::int32_t kModeLayerFinished = 13;
constexpr std::int32_t kModeBeginSecured = 14;
constexpr std::int32_t kModeNextStitchOutOfHoop = 16;
constexpr std::int32_t kModeThreadTension = 18;
constexpr std::int32_t kModeThreadingPosition = 19;
constexpr std::int32_t kModeSkipping = 23;
constexpr std::int32_t kModeBorderMoveFabric = 25;
constexpr std::int32_t kModeTakingDesign = 28;
constexpr std::int32_t kModeMoveHoop = 34;

// The drawing modes of the drawer.
constexpr std::int32_t kDrawEdit = 0;
constexpr std::int32_t kDrawStopped = 2;
constexpr std::int32_t kDrawIdle = 5;

constexpr std::uint32_t kReadyToStartMs = 4000;

}  // namespace

CUICEbyControl_stitchOut::CUICEbyControl_stitchOut(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchOut")
{
}

bool CUICEbyControl_stitchOut::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyCheckDesignCenterId:
        owner().toggleHoopPositionMode();
        return true;
    case evUICEbyEditDesignId:
        return transitionTo(chart().stitchOut_EDITDESIGNHelperState);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchOut_recalculateStitches::CUICEbyControl_stitchOut_recalculateStitches(CUICEbyControl& owner,
                                                                                           OMState& parent)
    : CEbyRecalculationState(owner, parent, "stitchOut_recalculateStitches", true, true)
{
}

bool CUICEbyControl_stitchOut_recalculateStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
    case evUICEbyEscapeId:
        return transitionTo(chart().stitchOut_checkDesignFitsIntoHoop);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchOut_checkDesignFitsIntoHoop::CUICEbyControl_stitchOut_checkDesignFitsIntoHoop(
    CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchOut_checkDesignFitsIntoHoop")
{
}

void CUICEbyControl_stitchOut_checkDesignFitsIntoHoop::enter()
{
    owner().checkDesignFits();
}

bool CUICEbyControl_stitchOut_checkDesignFitsIntoHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().readyToStitch);
    case evUICEbyEscapeId:
        // A design too large for the hoop: back to editing it, as evUICEbyEditDesign.
        return transitionTo(chart().stitchOut_EDITDESIGNHelperState);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_readyToStitch::CUICEbyControl_readyToStitch(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "readyToStitch")
{
}

void CUICEbyControl_readyToStitch::enter()
{
    owner().prepareStitchOut();
}

void CUICEbyControl_readyToStitch::exit()
{
    owner().endStitchOut();
}

bool CUICEbyControl_readyToStitch::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyStitchingStatusId:
        owner().onStitchingStatus(static_cast<const evUICEbyStitchingStatus&>(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchIdle::CUICEbyControl_stitchIdle(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchIdle")
{
}

void CUICEbyControl_stitchIdle::enter()
{
    owner().setStitchDataStart(0);
}

bool CUICEbyControl_stitchIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyAdjustThreadTensionId:
        return transitionTo(chart().readyToStitch_threadTension);
    case evUICEbyMoveHoopToThreadingPositionId:
        return transitionTo(chart().threadingPosition);
    case evUICEbyEndlessEbyFillHoopId:
        return transitionTo(chart().endlessEmbroidery);
    case evUICEbyStopLayerSelectedId: {
        const auto& selected = static_cast<const evUICEbyStopLayerSelected&>(event);
        owner().selectStopLayerForStitching(selected.getOldIndex(), selected.getNewIndex());
        return true;
    }
    case evUICEbySkipStitchesId:
        // The count of this first event is not applied.
        return transitionTo(chart().skippingStitches);
    case evUICEbyStitchingStartedId:
        return transitionTo(chart().stitchRunning);
    case evUICEbyHoopDataChangedId:
        owner().insertBastingForNewHoop();
        return true;
    case evUICEbyEscapeId:
        return transitionTo(chart().stitchStopped);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchStopped::CUICEbyControl_stitchStopped(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchStopped")
{
}

void CUICEbyControl_stitchStopped::enter()
{
    if (owner().isModuleAttached()) {
        owner().setMode(kModeStitchStopped);
    } else {
        showNoModule();
    }
    owner().setDrawMode(kDrawIdle);
}

void CUICEbyControl_stitchStopped::exit()
{
    endNoModuleMessage();
    owner().writeSnapshotPosition();
}

void CUICEbyControl_stitchStopped::showNoModule()
{
    owner().setMode(kModeNoModuleAttached);
    m_noModuleTimeout = scheduleTimeout(kNoModuleMessageMs);
}

void CUICEbyControl_stitchStopped::followModule()
{
    const bool showing = m_noModuleTimeout != OMNoTimeout;
    if (!owner().isModuleAttached()) {
        if (!showing) {
            showNoModule();
        }
        return;
    }
    // Back: the message goes; any other view shown meanwhile stays.
    if (showing) {
        endNoModuleMessage();
        owner().setMode(kModeStitchStopped);
    }
}

void CUICEbyControl_stitchStopped::endNoModuleMessage()
{
    if (m_noModuleTimeout != OMNoTimeout) {
        cancelTimeout(m_noModuleTimeout);
        m_noModuleTimeout = OMNoTimeout;
    }
}

bool CUICEbyControl_stitchStopped::handle(const OMEvent& event)
{
    if (isTimeout(event, m_noModuleTimeout)) {
        m_noModuleTimeout = OMNoTimeout;
        owner().setMode(kModeStitchStopped);
        return true;
    }
    switch (event.getId()) {
    case evUICEbyModuleAttachmentChangedId:
        followModule();
        return true;
    case evUICEbyRemoveBastingStitchesId:
        owner().removeBastingStitches();
        return true;
    case evUICEbyAddBastingStitchesId:
        owner().addBastingStitches(static_cast<const evUICEbyAddBastingStitches&>(event).getVariant());
        return true;
    case evUICEbyOKId:
        return transitionTo(chart().readyToStart);
    case evUICEbyStitchOutId:
        owner().showStitchStopped();
        return true;
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().moveHoopToStitchInHoop();
        return true;
    case evUICEbyMoveHoopId:
        return transitionTo(chart().MoveHoop);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_skippingStitches::CUICEbyControl_skippingStitches(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "skippingStitches")
{
}

void CUICEbyControl_skippingStitches::enter()
{
    owner().setMode(kModeSkipping);
    owner().setDrawMode(kDrawStopped);
}

void CUICEbyControl_skippingStitches::exit()
{
    owner().resetSkipCount();
}

bool CUICEbyControl_skippingStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().readyToStart);
    case evUICEbyUndoSkipStitchesId:
        owner().undoSkipStitches();
        return true;
    case evUICEbyNearestStitchSelectedId: {
        const auto& nearest = static_cast<const evUICEbyNearestStitchSelected&>(event);
        owner().skipStitches(nearest.getNewIndex() - owner().getCurrentStitchIndex());
        return true;
    }
    case evUICEbySkipStitchesId:
        owner().skipStitches(static_cast<const evUICEbySkipStitches&>(event).getCount());
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_readyToStart::CUICEbyControl_readyToStart(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "readyToStart")
{
}

void CUICEbyControl_readyToStart::enter()
{
    owner().setMode(kModeReadyToStart);
    owner().setReadyToStartTimeout(scheduleTimeout(kReadyToStartMs));
}

void CUICEbyControl_readyToStart::exit()
{
    OMTimeoutHandle timeout = owner().getReadyToStartTimeout();
    owner().cancelTimeout(timeout);
    cancelTimeout(timeout);
}

bool CUICEbyControl_readyToStart::handle(const OMEvent& event)
{
    if (isTimeout(event, owner().getReadyToStartTimeout())) {
        owner().cancelTimeout(owner().getReadyToStartTimeout());
        return transitionTo(chart().stitchStopped);
    }
    switch (event.getId()) {
    case evUICEbyEscapeId:
        return transitionTo(chart().stitchStopped);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_nextStitchOutOfHoop::CUICEbyControl_nextStitchOutOfHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "nextStitchOutOfHoop")
{
}

void CUICEbyControl_nextStitchOutOfHoop::enter()
{
    owner().sendMsgEBYRunningIsAllowed(false);
    owner().setMode(kModeNextStitchOutOfHoop);
    owner().setDrawMode(kDrawStopped);
}

bool CUICEbyControl_nextStitchOutOfHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().stitchStopped, [this] { owner().continueWithNextStitchInHoop(); });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_MoveHoop::CUICEbyControl_MoveHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "MoveHoop")
{
}

void CUICEbyControl_MoveHoop::enter()
{
    owner().sendMsgEBYRunningIsAllowed(false);
    owner().setMode(kModeMoveHoop);
}

void CUICEbyControl_MoveHoop::exit()
{
    owner().takeStitchDataStartFromDesign();
}

bool CUICEbyControl_MoveHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().moveHoopToStitchInHoop();
        return true;
    case evUICEbyInitStitchDataId:
        return transitionTo(chart().InitializeStitchData);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_ModePending::CUICEbyControl_ModePending(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "ModePending")
{
}

void CUICEbyControl_ModePending::enter()
{
    owner().setMode(owner().getPendingMode());
    owner().setPendingMode(CUICEbyControl::kNoMode);
}

CUICEbyControl_layerFinished::CUICEbyControl_layerFinished(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "layerFinished")
{
}

void CUICEbyControl_layerFinished::enter()
{
    if (CUICEbyControl::isVariant()) {
        owner().genEscape();
        return;
    }
    owner().setMode(kModeLayerFinished);
    owner().setDrawMode(kDrawStopped);
}

bool CUICEbyControl_layerFinished::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().readyToStart);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_InitializeStitchData::CUICEbyControl_InitializeStitchData(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "InitializeStitchData")
{
}

void CUICEbyControl_InitializeStitchData::enter()
{
    owner().setMode(kModeTakingDesign);
    owner().sendStitchDataFromStart();
}

void CUICEbyControl_InitializeStitchData::exit()
{
    owner().confirmStitchPosition();
    owner().sendMsgEBYRunningIsAllowed(true);
}

bool CUICEbyControl_InitializeStitchData::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyWaitId:
        if (owner().getPendingMode() == CUICEbyControl::kNoMode) {
            return transitionTo(chart().stitchStopped);
        }
        return transitionTo(chart().ModePending);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_beginSecured::CUICEbyControl_beginSecured(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "beginSecured")
{
}

void CUICEbyControl_beginSecured::enter()
{
    owner().setMode(kModeBeginSecured);
    owner().setDrawMode(kDrawStopped);
}

bool CUICEbyControl_beginSecured::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().readyToStart);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchRunning::CUICEbyControl_stitchRunning(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchRunning")
{
}

bool CUICEbyControl_stitchRunning::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyThreadBreakageId:
        return transitionTo(chart().skippingStitches);
    case evUICEbyStitchingStoppedByUserId:
        return transitionTo(chart().stitchStopped);
    case evUICEbyStitchingStoppedBeginSecuredId:
        return transitionTo(chart().beginSecured);
    case evUICEbyStitchingStoppedLayerFinishedId:
        return transitionTo(chart().layerFinished, [this] { owner().selectNextStopLayer(); });
    case evUICEbyStitchingStoppedDesignFinishedId:
        return transitionTo(chart().designFinished);
    case evUICEbyStitchingStoppedNextStitchOutOfHoopId:
        return transitionTo(chart().nextStitchOutOfHoop);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_running::CUICEbyControl_running(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "running")
{
}

void CUICEbyControl_running::enter()
{
    owner().resetSkipCount();
    owner().setMode(kModeRunning);
    owner().setDrawMode(kDrawStopped);
}

bool CUICEbyControl_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyAdjustThreadTensionId:
        return transitionTo(chart().threadTension);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_threadTension::CUICEbyControl_threadTension(CUICEbyControl& owner, OMState& parent)
    : CEbyModeState(owner, parent, "threadTension", kModeThreadTension)
{
}

bool CUICEbyControl_threadTension::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEscapeId:
        return transitionTo(chart().running);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_readyToStitch_threadTension::CUICEbyControl_readyToStitch_threadTension(CUICEbyControl& owner,
                                                                                       OMState& parent)
    : CEbyModeState(owner, parent, "readyToStitch_threadTension", kModeThreadTension)
{
}

bool CUICEbyControl_readyToStitch_threadTension::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyStitchingStartedId:
        return transitionTo(chart().threadTension);
    case evUICEbyEscapeId:
        return transitionTo(chart().historyOf(chart().stitchIdle));
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_threadingPosition::CUICEbyControl_threadingPosition(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "threadingPosition")
{
}

void CUICEbyControl_threadingPosition::enter()
{
    owner().sendMsgEBYRunningIsAllowed(false);
    owner().setMode(kModeThreadingPosition);
    owner().setDrawMode(kDrawEdit);
    owner().moveHoopToThreadingPosition();
}

void CUICEbyControl_threadingPosition::exit()
{
    owner().moveHoopBackFromThreadingPosition();
    owner().sendMsgEBYRunningIsAllowed(true);
}

bool CUICEbyControl_threadingPosition::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEscapeId:
        return transitionTo(chart().historyOf(chart().stitchIdle));
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_endlessEmbroidery::CUICEbyControl_endlessEmbroidery(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "endlessEmbroidery")
{
}

void CUICEbyControl_endlessEmbroidery::enter()
{
    owner().sendMsgEBYRunningIsAllowed(false);
}

bool CUICEbyControl_endlessEmbroidery::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEndlessEbyFillHoopId:
        return transitionTo(chart().InitializeStitchData);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_borderEbyMoveFabric::CUICEbyControl_borderEbyMoveFabric(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "borderEbyMoveFabric")
{
}

void CUICEbyControl_borderEbyMoveFabric::enter()
{
    owner().parkHoop();
    owner().setMode(kModeBorderMoveFabric);
    owner().setDrawMode(kDrawEdit);
    owner().leaveDesignSelection(false);
}

bool CUICEbyControl_borderEbyMoveFabric::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().borderEbyRefStart);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_borderEbyRefStart::CUICEbyControl_borderEbyRefStart(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "borderEbyRefStart")
{
}

void CUICEbyControl_borderEbyRefStart::enter()
{
    owner().alignEndlessReference();
}

void CUICEbyControl_borderEbyRefStart::exit()
{
    owner().restartAtFirstStitch();
}

bool CUICEbyControl_borderEbyRefStart::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().moveHoopToSecondReferencePoint();
        return true;
    case evUICEbyEscapeId:
        return transitionTo(chart().borderEbyMoveFabric);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_designFinished::CUICEbyControl_designFinished(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "designFinished")
{
}

void CUICEbyControl_designFinished::enter()
{
    owner().finishDesign();
}

bool CUICEbyControl_designFinished::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEndlessEbyFillHoopId:
        return transitionTo(chart().endlessEmbroidery);
    case evUICEbyEscapeId:
        return transitionTo(chart().stitchIdle, [this] { owner().leaveFinishedDesign(); });
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICEby

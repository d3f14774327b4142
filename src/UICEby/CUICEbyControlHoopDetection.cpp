// The two states that ask the module for the hoop it holds: before the design is checked against the hoop, and at
// the start of the stitch-out. Without the embroidery module they show that none is attached and go back to editing.
#include "UICEby/CUICEbyControlStates.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/UICEbyEvents.h"

#include <cstdint>

namespace UICEby {

namespace {

constexpr std::int32_t kModeDetectHoop = 10;

}  // namespace

void CEbyHoopDetectionState::enter()
{
    if (!owner().isModuleAttached()) {
        owner().setMode(kModeNoModuleAttached);
        m_noModuleTimeout = scheduleTimeout(kNoModuleMessageMs);
        return;
    }
    owner().setMode(kModeDetectHoop);
    detect();
}

void CEbyHoopDetectionState::exit()
{
    cancelTimeout(m_noModuleTimeout);
}

bool CEbyHoopDetectionState::endsNoModuleMessage(const OMEvent& event)
{
    if (isTimeout(event, m_noModuleTimeout)) {
        m_noModuleTimeout = OMNoTimeout;
        return true;
    }
    // The module put on while the message shows: the message has said what it had to.
    if (event.getId() == evUICEbyModuleAttachmentChangedId && m_noModuleTimeout != OMNoTimeout &&
        owner().isModuleAttached()) {
        cancelTimeout(m_noModuleTimeout);
        m_noModuleTimeout = OMNoTimeout;
        return true;
    }
    return false;
}

CUICEbyControl_detectHoop::CUICEbyControl_detectHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyHoopDetectionState(owner, parent, "detectHoop")
{
}

void CUICEbyControl_detectHoop::detect()
{
    owner().sendMsgEBYDetectHoop();
}

bool CUICEbyControl_detectHoop::handle(const OMEvent& event)
{
    if (endsNoModuleMessage(event)) {
        return transitionTo(chart().editDesign);
    }
    switch (event.getId()) {
    case evUICEbyHoopAttachedId:
        return transitionTo(chart().checkDesignFitsIntoHoop);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_detectingHoop::CUICEbyControl_detectingHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyHoopDetectionState(owner, parent, "detectingHoop")
{
}

void CUICEbyControl_detectingHoop::detect()
{
    owner().detectAttachedHoop();
}

bool CUICEbyControl_detectingHoop::handle(const OMEvent& event)
{
    if (endsNoModuleMessage(event)) {
        return transitionTo(chart().stitchOut_NO_HOOP_ATTACHEDHelperState, [this] { owner().genEditDesign(); });
    }
    switch (event.getId()) {
    case evUICEbyHoopMovingNotAllowedId:
        return transitionTo(chart().stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState);
    case evUICEbyNoHoopAttachedId:
        return transitionTo(chart().stitchOut_NO_HOOP_ATTACHEDHelperState, [this] { owner().genEditDesign(); });
    case evUICEbyHoopAttachedId:
        return transitionTo(chart().stitchOut_recalculateStitches);
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICEby

/*
 * Creates the two objects, holds one counted reference to each and later gives that reference
 * back. The calibration also sits in the caller's container between the two calls, so the same
 * container must be passed to both.
 */
#include "UICStp/CUICStpKeptThings.h"

#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICUtil/CUIActionChangeToPreviousSystemMode.h"

#include "UICI/CUIThingContainer.h"
#include "UICI/IUISubApp.h"

#include <utility>

namespace UICStp {

void CUICStpKeptThings::make(UICI::CUIThingContainer& things, OMThread* thread, const UICI::IUISubApp& owner)
{
    // The lambda captures the owner by reference, so the owner must still exist whenever the
    // calibration asks for its run mode.
    m_referencePoint = new CUICStpModelCalibrateReferencePoint(thread, [&owner] { return owner.runMode(); });
    m_referencePoint->retain();
    things.add(m_referencePoint);
    m_toPreviousMode = new UICUtil::CUIActionChangeToPreviousSystemMode;
    m_toPreviousMode->retain();
}

void CUICStpKeptThings::release(UICI::CUIThingContainer& things)
{
    // The member is emptied before the object is let go, so a second call finds null and skips the
    // block.
    if (CUICStpModelCalibrateReferencePoint* const referencePoint = std::exchange(m_referencePoint, nullptr)) {
        things.remove(referencePoint);
        referencePoint->release();
    }
    if (UICUtil::CUIActionChangeToPreviousSystemMode* const action = std::exchange(m_toPreviousMode, nullptr)) {
        action->release();
    }
}

}  // namespace UICStp

/*
 * Keeps the sideways feed positions of the neighbouring stitches relative to the current one. Feed
 * messages merely store a pending value; the position window message then shifts the positions by
 * one stitch and consumes it. The scaled getters multiply the results by the configured factor.
 */
#include "TTANG1/CDynamicFFX.h"

#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TTANG1/DynamicTensionTrace.h"

#include <sstream>

namespace TTANG1 {

CDynamicFFX::CDynamicFFX()
{
    // The receiver bases are detached here so that no feed or stroke arrives before `attach` has
    // found a device.
    CMsgFFXSetWorkFeedMmReceiver::detach();
    CMsgFFXSetMaxTraversingRangeMmReceiver::detach();
}

void CDynamicFFX::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Factor", m_factor));
}

void CDynamicFFX::attach()
{
    // Returning here leaves `m_attached` unchanged, so `isAttached` does not report an attachment
    // that was not made.
    if (FFXI::CMsgFFXWorkFeedStateChanged::getSenderCount() == 0) {
        return;
    }
    registerWindow(kWindowName, 0);
    CMsgFFXSetWorkFeedMmReceiver::attach();
    CMsgFFXSetMaxTraversingRangeMmReceiver::attach();
    m_attached = true;
}

void CDynamicFFX::detach()
{
    CMsgFFXSetWorkFeedMmReceiver::detach();
    CMsgFFXSetMaxTraversingRangeMmReceiver::detach();
    m_attached = false;
}

void CDynamicFFX::onMsgFFXSetWorkFeedMm(const FFXI::CMsgFFXSetWorkFeedMm& message)
{
    m_pendingFeed = message.getFeedMm();
}

void CDynamicFFX::onMsgFFXSetMaxTraversingRangeMm(const FFXI::CMsgFFXSetMaxTraversingRangeMm& message)
{
    m_stroke = message.getMaxStroke();
}

void CDynamicFFX::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (!message.getInWindow() || message.getWindowName() != kWindowName) {
        return;
    }
    // The order matters: old and last need the previous next, and old needs the previous last.
    // From all zeros, a feed of 2 gives next 2; a following feed of 3 gives old -2, last -2, next
    // 3.
    m_old = m_last - m_next;
    m_last = m_actual - m_next;
    m_next = m_actual + m_pendingFeed;
    if (TCSI::isTraceLevelEnabled(dynamicFFXChannel(), TCSI::kInfo)) {
        std::ostringstream text;
        text << "FFX Next: " << m_next << " Actual: " << m_actual << " Last: " << m_last << " Old: " << m_old;
        TCSI::trace(dynamicFFXChannel(), TCSI::kInfo, TCSI::kDefault, text.str());
    }
    // A feed counts for one stitch; without a new message the following shift sets next to 0.
    m_pendingFeed = 0.0;
}

}  // namespace TTANG1

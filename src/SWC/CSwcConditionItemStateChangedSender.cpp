#include "SWC/CSwcConditionItemStateChangedSender.h"

#include <optional>

namespace SWC {

namespace {

// None until the first state is sent.
std::optional<bool> g_lastSent;

}  // namespace

void CSwcConditionItemStateChangedSender::setItemState(bool fulfilled)
{
    if (g_lastSent == fulfilled) {
        return;
    }
    m_fulfilled = fulfilled;
    g_lastSent = fulfilled;
    sendMsgCCVConditionItemStateChanged(kItemId, fulfilled, false);
}

void CSwcConditionItemStateChangedSender::resetLastSent()
{
    g_lastSent.reset();
}

}  // namespace SWC

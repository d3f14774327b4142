#include "TTANG1/CDynamicSnapshotClient.h"

#include "TTANG1/CDynamicSequenceCheck.h"

namespace TTANG1 {

void CDynamicSnapshotClient::onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message)
{
    if (m_check == nullptr) {
        return;
    }
    // The flag tells a snapshot of the whole combination from one of a single pattern.
    m_check->setStitches(message.getCombination(), message.getNoPosition() == 0);
}

}  // namespace TTANG1

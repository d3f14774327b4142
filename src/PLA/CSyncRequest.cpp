#include "PLA/CSyncRequest.h"

#include <utility>

namespace PLA {

MMU::CRcPtr<CSyncRequest> CSyncRequest::selfContained()
{
    auto slot = MMU::makeRc<CSyncRequest>();
    slot->m_selfContained = true;
    return slot;
}

MMU::CRcPtr<CSyncRequest> CSyncRequest::sharing(MMU::CRcPtr<SERI::IComplexType> object)
{
    auto slot = selfContained();
    slot->m_object = std::move(object);
    return slot;
}

bool CSyncRequest::begin()
{
    std::int32_t expected = kQueued;
    return m_state.compare_exchange_strong(expected, kBegun);
}

CSyncRequest::Outcome CSyncRequest::waitForAnswer(int deadlineMs)
{
    if (waitFor(deadlineMs)) {
        return Outcome::kAnswered;
    }
    std::int32_t expected = kQueued;
    if (m_state.compare_exchange_strong(expected, kAbandoned)) {
        return Outcome::kNotTakenUp;
    }
    if (m_selfContained) {
        // The handler writes only into this slot, which outlives it.
        m_state = kAbandoned;
        return waitFor(0) ? Outcome::kAnswered : Outcome::kNoAnswer;
    }
    // Begun, on the caller's own object: the caller must wait for the answer.
    return Outcome::kStillRunning;
}

}  // namespace PLA

#include "PLA/CSyncRequest.h"

namespace PLA {

bool CSyncRequest::begin()
{
    std::int32_t expected = kQueued;
    return m_state.compare_exchange_strong(expected, kBegun);
}

bool CSyncRequest::waitForAnswer(int deadlineMs)
{
    if (waitFor(deadlineMs)) {
        return true;
    }
    std::int32_t expected = kQueued;
    if (m_state.compare_exchange_strong(expected, kAbandoned)) {
        return false;
    }
    // Begun meanwhile: the answer is on its way.
    wait();
    return true;
}

}  // namespace PLA

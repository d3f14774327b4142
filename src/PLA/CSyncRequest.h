// The answer slot of a synchronous storage request, shared by the waiting caller and the queued request.
#pragma once

#include "PLAI/CAccessSynch.h"

#include <atomic>
#include <cstdint>

namespace PLA {

// The caller waits for the storage handler to take the request up. When the
// handler has not begun it within the deadline (its thread is stuck, or it
// was shut down), the caller gives the request up and fails: the request is
// then skipped and never touches the caller's object. Once begun, it runs to
// its answer, and the caller waits for that.
//
// Held through counted pointers by the caller and by the request's event,
// so whichever lets go last deletes it.
class CSyncRequest : public PLAI::CAccessSynch {
public:
    CSyncRequest() = default;

    // The handler's thread, before it works on the request: false when the
    // caller has given it up.
    bool begin();
    // The caller's thread: true when the answer came; false when the request
    // was not begun within `deadlineMs` and is now given up.
    bool waitForAnswer(int deadlineMs);

private:
    enum State : std::int32_t { kQueued, kBegun, kAbandoned };

    std::atomic<std::int32_t> m_state{kQueued};
};

}  // namespace PLA

// The answer slot of a synchronous storage request, shared by the waiting caller and the queued request.
#pragma once

#include "PLAI/CAccessSynch.h"
#include "PLAI/IStorageHandler.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/IComplexType.h"

#include <atomic>
#include <cstdint>

namespace PLA {

// The caller waits for the storage handler to take the request up. When the
// handler has not begun it within the deadline (its thread is stuck, or it
// was shut down), the caller gives the request up and fails: the request is
// then skipped and never touches the caller's object.
//
// A begun request that touches only what the slot owns (the answers below
// and an object it shares, `setObject`) is given up at the deadline too: the
// handler goes on writing into the slot, which lives until both let go. A
// begun request that works on an object of the caller's (a plain pointer)
// must run to its answer, and the caller has to wait for that.
//
// Held through counted pointers by the caller and by the request's event,
// so whichever lets go last deletes it.
class CSyncRequest : public PLAI::CAccessSynch {
public:
    enum class Outcome { kAnswered, kNotTakenUp, kNoAnswer, kStillRunning };

    CSyncRequest() = default;
    // A slot whose request touches nothing of its caller's.
    static MMU::CRcPtr<CSyncRequest> selfContained();
    // A slot that keeps `object` alive for its request.
    static MMU::CRcPtr<CSyncRequest> sharing(MMU::CRcPtr<SERI::IComplexType> object);

    // The handler's thread, before it works on the request: false when the
    // caller has given it up.
    bool begin();
    // The caller's thread: `kAnswered` when the answer came; `kNotTakenUp`
    // when the request was not begun within `deadlineMs` (it is now given
    // up); `kNoAnswer` when a self-contained request was begun but not
    // answered within `deadlineMs` (given up as well); `kStillRunning` when
    // a request on the caller's object was begun but not answered within
    // `deadlineMs`: the caller must `wait` for the answer.
    Outcome waitForAnswer(int deadlineMs);

    // Answers the handler writes for the caller.
    PLAI::IStorageHandler::ObjectIds& ids() { return m_ids; }
    std::uint16_t& id() { return m_id; }

private:
    enum State : std::int32_t { kQueued, kBegun, kAbandoned };

    std::atomic<std::int32_t> m_state{kQueued};
    bool m_selfContained{false};
    MMU::CRcPtr<SERI::IComplexType> m_object;
    PLAI::IStorageHandler::ObjectIds m_ids;
    std::uint16_t m_id{0};
};

}  // namespace PLA

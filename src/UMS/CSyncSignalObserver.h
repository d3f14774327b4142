// The common part of the observers of the machine position's sync signals: the producer's calls only post one reused event.
#pragma once

#include "UMS/UMSEvents.h"
#include "IOPI/IInterruptCB.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace UMS {

class CWindowEncoderManager;

// The event is made once (at the encoder's size, forward) and posted again
// and again: a signal while it still waits in the queue says nothing new
// and is dropped. The derived observer takes it in its states, reads it and
// gives it back (`m_queued` false). Its destructor stops dispatching first,
// as the event may still wait in the queue.
class CSyncSignalObserver : public OMReactive, public IOPI::IInterruptCB {
public:
    CSyncSignalObserver(const CSyncSignalObserver&) = delete;
    CSyncSignalObserver& operator=(const CSyncSignalObserver&) = delete;
    ~CSyncSignalObserver() override;

    // From the machine position's producer: both only post.
    void onPosition(std::int32_t position, bool forward) final;
    // At the position the manager reads (the encoder's size when it cannot),
    // in the direction of its direction input.
    void onInterrupt() final;

protected:
    CSyncSignalObserver(CWindowEncoderManager& manager, OMThread* thread);

    CWindowEncoderManager& manager() const { return m_manager; }

private:
    void post(std::int32_t position, bool positive);

    CWindowEncoderManager& m_manager;
    std::unique_ptr<evUMSEncoder> m_event;
};

}  // namespace UMS

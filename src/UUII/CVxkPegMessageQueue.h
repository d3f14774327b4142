// The kit's message queue on the window thread: messages travel in the thread's framework event queue.
#pragma once

#include "kit/PegMessageQueue.h"

namespace UUII {

// No storage of its own: push, fold, purge and pop go to the window thread
// (`CUUIWinThread`); the kit's timer list stays in the base.
class CVxkPegMessageQueue : public PegMessageQueue {
public:
    CVxkPegMessageQueue() = default;
    ~CVxkPegMessageQueue() override;

    void push(const PegMessage& message) override;
    bool pop(PegMessage& out) override;
    void fold(const PegMessage& message) override;
    void purge(const PegThing* target) override;
};

}  // namespace UUII

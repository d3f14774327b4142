// The lock-order trace of the message channels: reports sends that can deadlock two threads.
#pragma once

#include <cstddef>

namespace MSGI {

class IMsgChannel;

// A send holds its channel's lock for the whole delivery, so a synchronous
// receiver that sends on another channel takes that channel's lock while the
// first is held. When one thread does so from A into B and another from B
// into A, each can wait for the other forever. The trace records, for every
// thread, which channel lock was taken inside which, and reports the first
// send that closes a cycle in that order (A inside B after B inside A was
// seen anywhere), whether or not the two threads ever met: an Error line on
// the inner channel's trace channel and the assertion "CLockOrderTrace" 60,
// once for each pair of channels. A send on the channel whose lock the
// thread already holds is fine (the lock is recursive) and not recorded.
//
// The cost without nesting is one thread-local counter; a nested send takes
// a leaf lock to look at the recorded order.
class CLockOrderTrace {
public:
    // The calling thread has taken `channel`'s lock for a send ...
    static void enter(const IMsgChannel& channel);
    // ... and gives it back.
    static void leave(const IMsgChannel& channel);
    // Forgets every order `channel` is part of (a channel that goes away).
    static void forget(const IMsgChannel& channel);
    // How many cycles were reported (tests).
    static std::size_t getReportCount();
};

}  // namespace MSGI

// The thread binding shared by all receiver bases of one object: deliveries run on the constructing thread.
#pragma once

#include <cstdint>
#include <memory>

class OMThread;

namespace MSGI {

class IMessage;
class IMsgReceiver;

// Virtual base of every receiver, so an object that listens to several
// message classes has one binding. It is bound to the framework thread on
// which it was constructed; a message reaches it as an event on that thread,
// taken by its delivery automaton (a reactive object of its own), in the
// order of posting. Receivers cannot live on the framework's main thread.
//
// Destroy a receiver on its own thread (or while that thread is idle):
// deliveries still queued are dropped with the automaton, but one being
// taken at that moment would reach a half-destroyed object.
class IMsgReceiverThread {
public:
    // The key of a receiver whose thread is not known.
    static constexpr std::int32_t kUnknownPriority = 255;

    // Asserts when the calling thread is no framework thread or is the main thread.
    IMsgReceiverThread();
    virtual ~IMsgReceiverThread();

    IMsgReceiverThread(const IMsgReceiverThread&) = delete;
    IMsgReceiverThread& operator=(const IMsgReceiverThread&) = delete;

    // Later deliveries run on `thread`; asserts for null and the main thread.
    // The priority key (the delivery order) stays that of the constructing thread.
    void moveToThread(OMThread* thread);
    // The thread deliveries run on.
    OMThread* getDeliveryThread() const;
    // The OS priority level of the constructing thread; the receiver lists
    // sort by it.
    std::int32_t getPriorityKey() const { return m_priorityKey; }

    // The name of the receiving object in trace lines. Null (the default)
    // names it by its owner: the component whose thread it is bound to.
    virtual const char* getClassName() const { return nullptr; }

    // Queues the delivery of `message` to `receiver` (a receiver base of this
    // object). A full queue loses the message for this receiver: two
    // FatalError lines on "MSGI", the loss is counted, and the answer is false.
    // A thread that is stopping loses it too, with one Warning line and not
    // counted.
    bool post(const IMessage& message, IMsgReceiver& receiver);

    // Ends the deliveries to this object: waits for one running on another
    // thread and drops those still queued; later posts are refused quietly.
    // An owner that destroys a receiver from another thread than its
    // delivery thread calls it first, so no delivery runs while the receiver
    // is taken apart.
    void stopDelivery();

    // Deliveries lost to full queues since the start of the process.
    static std::uint32_t getLostMessageCount();

private:
    class CAutomaton;

    std::int32_t m_priorityKey{kUnknownPriority};
    std::unique_ptr<CAutomaton> m_automaton;
};

}  // namespace MSGI

#include "MSGI/IMsgReceiverThread.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/evMSGIReceive.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMThread.h"

#include <atomic>

namespace MSGI {

namespace {

std::atomic<std::uint32_t> g_lostMessages{0};

bool isReceiverThread(const OMThread* thread)
{
    return thread != nullptr && thread != OMThread::getMainThread();
}

// The automaton's only state: every delivery event is processed here.
class CDelivering : public OMState {
public:
    explicit CDelivering(OMState& parent) : OMState(parent, "Delivering") {}

    bool handle(const OMEvent& event) override
    {
        if (event.getId() != evMSGIReceiveId) {
            return OMState::handle(event);
        }
        const auto& delivery = static_cast<const evMSGIReceive&>(event);
        delivery.getMessage().process(delivery.getReceiver());
        return true;
    }
};

}  // namespace

class IMsgReceiverThread::CAutomaton : public OMReactive {
public:
    explicit CAutomaton(OMThread* thread) : OMReactive(thread), m_delivering(getRootState())
    {
        getRootState().setDefault(m_delivering);
        startBehavior();
    }

protected:
    const char* getReactiveName() const override { return "MsgReceiverThread"; }

private:
    CDelivering m_delivering;
};

IMsgReceiverThread::IMsgReceiverThread()
{
    OMThread* thread = OMThread::getCurrentThread();
    VXK_CHECK(isReceiverThread(thread), "IMsgReceiverThread", 41);
    if (thread != nullptr) {
        m_priorityKey = thread->getPriority();
    }
    m_automaton = std::make_unique<CAutomaton>(thread);
}

IMsgReceiverThread::~IMsgReceiverThread() = default;

void IMsgReceiverThread::moveToThread(OMThread* thread)
{
    if (!VXK_CHECK(isReceiverThread(thread), "IMsgReceiverThread", 70)) {
        return;
    }
    if (m_automaton->getThread() != thread) {
        m_automaton->setThread(thread);
    }
}

OMThread* IMsgReceiverThread::getDeliveryThread() const
{
    return m_automaton->getThread();
}

void IMsgReceiverThread::stopDelivery()
{
    m_automaton->stopDispatching();
}

bool IMsgReceiverThread::post(const IMessage& message, IMsgReceiver& receiver)
{
    if (m_automaton->isBehaviorEnded()) {
        return false;  // delivery stopped: the receiver is going
    }
    // A refused event is destroyed at once and gives its reference back.
    if (m_automaton->gen(message.makeDeliveryEvent(receiver))) {
        return true;
    }
    const OMThread* thread = m_automaton->getThread();
    if (m_automaton->isBehaviorEnded()) {
        return false;  // delivery stopped meanwhile
    }
    if (m_automaton->isThreadStopping()) {
        // A thread that is stopping takes nothing more: an orderly end, not
        // a flood, so no loss of a full queue is counted.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kWarning)) {
            TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kWarning, TCSI::kDefault)
                ->writeText("MsgReceiverThread: ")
                .writeString(thread != nullptr ? thread->getName() : std::string("???"))
                .writeText(" is stopping: Msg not delivered: ")
                .writeText(message.getClassName());
        }
        return false;
    }
    // A flood from outside must not stop the machine: the delivery is lost
    // and counted, and the lines say where.
    g_lostMessages.fetch_add(1, std::memory_order_relaxed);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kFatalError)) {
        TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kFatalError, TCSI::kDefault)
            ->writeText("Eventqueue of MsgReceiverThread: ")
            .writeString(thread != nullptr ? thread->getName() : std::string("???"))
            .writeText(" is FULL!");
        TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kFatalError, TCSI::kDefault)
            ->writeText("Cant send Msg: ")
            .writeText(message.getClassName());
    }
    return false;
}

std::uint32_t IMsgReceiverThread::getLostMessageCount()
{
    return g_lostMessages.load(std::memory_order_relaxed);
}

}  // namespace MSGI

// A change request of a parameter: reaches only the receivers that serve (own) its id.
#pragma once

#include "PARI/CParameter.h"
#include "MSGI/MessageClass.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PARI {

class IParameterSet;

// "Parameter": the requested value, read by the owner as the parameter's
// effective value. Delivered to the servers of the parameter's id only; when
// nobody serves it the channel notes " No receiver!" and the send answers
// false. A message without a parameter (made by name from bad input) is
// refused with an Error line.
class CMsgPARChangeParameter : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The sends answer whether a server took the request (before delivery is
    // switched on: whether the channel has any receiver).
    class CMsgPARChangeParameterSender : public MSGI::IMsgSender {
    public:
        CMsgPARChangeParameterSender() : IMsgSender(&getClassChannel()) {}
        // Sends a clone of `parameter`; null asserts and sends nothing.
        bool sendMsgPARChangeParameter(const CParameterRef& parameter);
        // The same, and `whenHandled` is called once the request is gone:
        // every owner it reached has handled it, or it was not delivered (a
        // full queue, an owner gone). It runs on the thread that let the
        // request go, an owner's or, when nobody took it, the caller's
        // inside this send; it must only take a note and post.
        bool sendMsgPARChangeParameter(const CParameterRef& parameter, std::function<void()> whenHandled);
        // A parameter of `id` with the value as DEFAULT and no limits.
        bool sendMsgPARChangeParameter(std::int32_t id, std::int32_t value);
        bool sendMsgPARChangeParameter(std::int32_t id, float value);
        bool sendMsgPARChangeParameter(std::int32_t id, bool value);
        // One request per parameter of `set`; true when every one was taken.
        bool sendMsgPARChangeParameter(const IParameterSet& set);
        // The current parameter of `id` (`getParameter`) with `step` added to
        // its long or float effective value, clamped to its limits, as a
        // request. Nothing is sent when there is no current parameter or its
        // value is no long or float.
        void incrementParameter(std::int32_t id, std::int32_t step);
        void incrementParameter(std::int32_t id, float step);

    private:
        bool sendValue(std::int32_t id, CVariant* value);
    };

    // A new receiver serves no id. Its destructor stops serving every id first.
    class CMsgPARChangeParameterReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPARChangeParameterReceiver() : IMsgReceiver(&getClassChannel()) {}
        ~CMsgPARChangeParameterReceiver() override;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPARChangeParameter(const CMsgPARChangeParameter& message) = 0;

        // An id outside 0..868 is refused with an Error line on "PARI".
        void setServing(std::int32_t id, bool on);
        bool isServing(std::int32_t id);
    };

    // The sender's `whenHandled`, held by an owner that tells the value it
    // took later than it handles the request (in a batch of its broadcasts):
    // the request counts as handled once the notice goes. Move only.
    class CHandledNotice {
    public:
        CHandledNotice() = default;
        explicit CHandledNotice(std::function<void()> whenHandled) : m_whenHandled(std::move(whenHandled)) {}
        CHandledNotice(CHandledNotice&& other) noexcept : m_whenHandled(std::move(other.m_whenHandled))
        {
            other.m_whenHandled = nullptr;
        }
        CHandledNotice& operator=(CHandledNotice&& other) noexcept;
        CHandledNotice(const CHandledNotice&) = delete;
        CHandledNotice& operator=(const CHandledNotice&) = delete;
        // Calls `whenHandled`, when it holds one.
        ~CHandledNotice() { release(); }
        void release();
        bool isHeld() const { return static_cast<bool>(m_whenHandled); }

    private:
        std::function<void()> m_whenHandled;
    };

    CMsgPARChangeParameter() = default;
    // Calls the sender's `whenHandled`, when it gave one and no owner holds it.
    ~CMsgPARChangeParameter() override;

    // Takes the sender's `whenHandled` from the message (an empty notice when
    // it gave none or an owner holds it already). For the owner that handles
    // the request, on its thread.
    CHandledNotice holdHandled() const;

    // "Parameter", a complex attribute.
    void describe(SERI::ISerContext& context) override;
    // A message made by name (a host's, a script's) carries a parameter
    // from outside: it passes the door of outside parameter values, and a
    // refused one makes the read fail (`COutsideParameterValue::admitRead`).
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPARChangeParameterReceiver&>(receiver).onMsgPARChangeParameter(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    const CParameterRef& getParameter() const { return m_parameter; }
    void setParameter(const CParameterRef& parameter) { m_parameter = parameter; }

private:
    CParameterRef m_parameter;
    // Mutable: an owner that takes the notice gets the message as const.
    mutable std::function<void()> m_whenHandled;
};

// The number of receivers that serve `id` (0: nobody owns the parameter).
std::size_t countChangeParameterReceivers(std::int32_t id);
// The names of the threads of the receivers that serve `id`, each once.
std::vector<std::string> changeParameterServerNames(std::int32_t id);

}  // namespace PARI

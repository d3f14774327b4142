// The change broadcast of a parameter: updates the current-value table and reaches the listeners of its id.
#pragma once

#include "PARI/CParameter.h"
#include "MSGI/MessageClass.h"

#include <cstddef>
#include <cstdint>

namespace PARI {

class IParameterSet;

// "Parameter": the parameter as its owner holds it after the change (a
// clone). Delivery first makes the parameter the current one of its id
// (`getParameter`), then hands the message to the receivers that listen to
// that id; a broadcast nobody listens to still updates the table. A message
// without a parameter (made by name from bad input) is refused with an Error
// line.
class CMsgPARParameterChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPARParameterChangedSender : public MSGI::IMsgSender {
    public:
        CMsgPARParameterChangedSender() : IMsgSender(&getClassChannel()) {}
        // Sends a clone of `parameter`; null asserts and sends nothing.
        std::uint32_t sendMsgPARParameterChanged(const CParameterRef& parameter);
        // One broadcast per parameter of `set`, in ascending id order.
        void sendMsgPARParameterChanged(const IParameterSet& set);
    };

    // A new receiver listens to no id. Its destructor leaves every id first.
    class CMsgPARParameterChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPARParameterChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        ~CMsgPARParameterChangedReceiver() override;
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPARParameterChanged(const CMsgPARParameterChanged& message) = 0;

        // An id outside 0..868 is refused with an Error line on "PARI".
        void setListening(std::int32_t id, bool on);
        void setListeningAll(bool on);
        bool isListening(std::int32_t id);
    };

    CMsgPARParameterChanged() = default;

    // "Parameter", a complex attribute.
    void describe(SERI::ISerContext& context) override;
    // A message made by name (a host's, a script's) carries a parameter
    // from outside: it passes the door of outside parameter values, and a
    // refused one makes the read fail (`COutsideParameterValue::admitRead`).
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPARParameterChangedReceiver&>(receiver).onMsgPARParameterChanged(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    // The carried parameter; read only for every receiver.
    const CParameterRef& getParameter() const { return m_parameter; }
    void setParameter(const CParameterRef& parameter) { m_parameter = parameter; }

private:
    CParameterRef m_parameter;
};

// The number of receivers listening to the broadcasts of `id`.
std::size_t countParameterChangedListeners(std::int32_t id);

}  // namespace PARI

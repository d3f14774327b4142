// The generic value message: a name and a double, as scripts send session variables.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace MSGI {

// Carries a name and a double from a sender to the receivers of one class channel, to which both
// nested parts bind when they are constructed. A delivered message passes through the receiver's
// receive to accept, which calls onMsgValue, so a concrete receiver has only that handler to
// write.
class CMsgValue : public IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgValueSender : public IMsgSender {
    public:
        CMsgValueSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgValue(const std::string& name, double value);
    };

    class CMsgValueReceiver : public IMsgReceiver {
    public:
        CMsgValueReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const IMessage& message) override { message.accept(*this); }
        virtual void onMsgValue(const CMsgValue& message) = 0;
    };

    CMsgValue() = default;

    // "Name" and "Value", both mandatory.
    void describe(SERI::ISerContext& context) override;
    // The cast is unchecked, so the receiver passed in must be a CMsgValueReceiver.
    void accept(IMsgReceiver& receiver) const override { static_cast<CMsgValueReceiver&>(receiver).onMsgValue(*this); }

    const std::string& getValueName() const { return m_name; }
    void setValueName(const std::string& name) { m_name = name; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace MSGI

// The answer to a new wireless foot control: accepted (paired) or not.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace WFCI {

// "ID", "Accept", all mandatory.
class CMsgWFCAcceptNewFootControl : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgWFCAcceptNewFootControlSender : public MSGI::IMsgSender {
    public:
        CMsgWFCAcceptNewFootControlSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgWFCAcceptNewFootControl(const std::string& id, bool accept);
    };

    CMsgWFCAcceptNewFootControl() = default;

    void describe(SERI::ISerContext& context) override;
    // No component of the machine listens to it through a typed receiver.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getID() const { return m_id; }
    void setID(const std::string& value) { m_id = value; }
    bool getAccept() const { return m_accept; }
    void setAccept(bool value) { m_accept = value; }

private:
    std::string m_id{};
    bool m_accept{false};
};

}  // namespace WFCI

// The hoop description chosen for the attached hoop of a hardware id.
#pragma once

#include "MSGI/MessageClass.h"
#include "MSGI/CMsgRef.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYSelectedVirtualHoop : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYSelectedVirtualHoopSender : public MSGI::IMsgSender {
    public:
        CMsgEBYSelectedVirtualHoopSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYSelectedVirtualHoop(std::uint32_t hardwareId, std::uint16_t objectId);
    };

    CMsgEBYSelectedVirtualHoop() = default;

    // "HardwareId", "ObjectId".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    bool keepsLastMessage() const override { return true; }
    // The last one delivered, counted for the caller; empty before the first.
    static MSGI::CMsgRef getLastMessage() { return getClassChannel().getLastMessage(); }

    std::uint32_t getHardwareId() const { return m_hardwareId; }
    void setHardwareId(std::uint32_t value) { m_hardwareId = value; }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t value) override { m_objectId = value; }

private:
    std::uint32_t m_hardwareId{0};
    std::uint16_t m_objectId{0};
};

}  // namespace EBYI

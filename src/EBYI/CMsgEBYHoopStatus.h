// The hoop on the module: its hoop id, its motion status and its position in the hoop.
#pragma once

#include "MSGI/MessageClass.h"
#include "MSGI/CMsgRef.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYHoopStatus : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYHoopStatusSender : public MSGI::IMsgSender {
    public:
        CMsgEBYHoopStatusSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYHoopStatus(std::uint16_t hoopType, std::int32_t movingStatus, std::int32_t posInHoopX,
                                           std::int32_t posInHoopY);
    };

    class CMsgEBYHoopStatusReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYHoopStatusReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYHoopStatus(const CMsgEBYHoopStatus& message) = 0;
    };

    CMsgEBYHoopStatus() = default;

    // "HoopType", "MovingStatus", "PosInHoopX", "PosInHoopY".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYHoopStatusReceiver&>(receiver).onMsgEBYHoopStatus(*this);
    }
    bool keepsLastMessage() const override { return true; }
    // The last one delivered, counted for the caller; empty before the first.
    static MSGI::CMsgRef getLastMessage() { return getClassChannel().getLastMessage(); }

    std::uint16_t getHoopType() const { return m_hoopType; }
    void setHoopType(std::uint16_t value) { m_hoopType = value; }
    std::int32_t getMovingStatus() const { return m_movingStatus; }
    void setMovingStatus(std::int32_t value) { m_movingStatus = value; }
    std::int32_t getPosInHoopX() const { return m_posInHoopX; }
    void setPosInHoopX(std::int32_t value) { m_posInHoopX = value; }
    std::int32_t getPosInHoopY() const { return m_posInHoopY; }
    void setPosInHoopY(std::int32_t value) { m_posInHoopY = value; }

private:
    std::uint16_t m_hoopType{0};
    std::int32_t m_movingStatus{0};
    std::int32_t m_posInHoopX{0};
    std::int32_t m_posInHoopY{0};
};

}  // namespace EBYI

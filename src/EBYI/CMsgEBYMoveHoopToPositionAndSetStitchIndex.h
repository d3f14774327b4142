// Moves the hoop to a position and makes a stitch the current one.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYMoveHoopToPositionAndSetStitchIndex : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYMoveHoopToPositionAndSetStitchIndexSender : public MSGI::IMsgSender {
    public:
        CMsgEBYMoveHoopToPositionAndSetStitchIndexSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYMoveHoopToPositionAndSetStitchIndex(std::int32_t positionX, std::int32_t positionY,
                                                                    std::uint32_t stitchIndex);
    };

    class CMsgEBYMoveHoopToPositionAndSetStitchIndexReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYMoveHoopToPositionAndSetStitchIndexReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYMoveHoopToPositionAndSetStitchIndex(
            const CMsgEBYMoveHoopToPositionAndSetStitchIndex& message) = 0;
    };

    CMsgEBYMoveHoopToPositionAndSetStitchIndex() = default;

    // "PositionX", "PositionY", "StitchIndex".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYMoveHoopToPositionAndSetStitchIndexReceiver&>(receiver)
            .onMsgEBYMoveHoopToPositionAndSetStitchIndex(*this);
    }

    std::int32_t getPositionX() const { return m_positionX; }
    void setPositionX(std::int32_t value) { m_positionX = value; }
    std::int32_t getPositionY() const { return m_positionY; }
    void setPositionY(std::int32_t value) { m_positionY = value; }
    std::uint32_t getStitchIndex() const { return m_stitchIndex; }
    void setStitchIndex(std::uint32_t value) { m_stitchIndex = value; }

private:
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::uint32_t m_stitchIndex{0};
};

}  // namespace EBYI

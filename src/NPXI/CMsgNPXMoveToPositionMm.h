// A request to move the needle sideways to a position in millimetres, with the pattern's neighbouring positions.
#pragma once

#include "MSGI/MessageClass.h"
#include "PARI/CNullableValue.h"

#include <cstdint>

namespace NPXI {

// `Behavior` 0: the move waits for the needle's shaft window and queues
// behind the moves already waiting; any other value: the moves still waiting
// are dropped and the move starts at once. "LastMm" and "NextMm" are
// optional: 100.0 stands for "none" in the serialised form, so 100.0 mm
// itself cannot be carried there.
class CMsgNPXMoveToPositionMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr float kNoPositionMm = 100.0F;

    class CMsgNPXMoveToPositionMmSender : public MSGI::IMsgSender {
    public:
        CMsgNPXMoveToPositionMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNPXMoveToPositionMm(float mm, float lastMm, float nextMm, std::int32_t behavior);
        // "LastMm" and "NextMm" stay null.
        std::uint32_t sendMsgNPXMoveToPositionMm(float mm, std::int32_t behavior);
    };

    class CMsgNPXMoveToPositionMmReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXMoveToPositionMmReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXMoveToPositionMm(const CMsgNPXMoveToPositionMm& message) = 0;
    };

    CMsgNPXMoveToPositionMm() = default;

    // The number of receivers on the channel: the needle-swing device is
    // present exactly when it is not 0.
    static std::size_t getReceiverCount();

    // "Mm", "Behavior", "LastMm" (optional), "NextMm" (optional).
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNPXMoveToPositionMmReceiver&>(receiver).onMsgNPXMoveToPositionMm(*this);
    }

    float getMm() const { return m_mm; }
    std::int32_t getBehavior() const { return m_behavior; }
    // False when the value is null.
    bool getLastMm(float& mm) const;
    bool getNextMm(float& mm) const;

private:
    float m_mm{0.0F};
    std::int32_t m_behavior{0};
    PARI::CNullableValue<float> m_lastMm;
    PARI::CNullableValue<float> m_nextMm;
};

}  // namespace NPXI

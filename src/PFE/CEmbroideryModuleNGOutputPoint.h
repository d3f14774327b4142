// The simulated embroidery module of the newer generation: a UART point that answers the module's byte protocol and holds the completion of a move while the network holds "EFControl".
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PFE/CUartOutputPoint.h"

#include <cstdint>
#include <vector>

namespace PFE {

// "EmbroideryModuleNGOutputPoint" with the operands "Connected", "HoopType"
// and "EFControl"; its value is that of "EFControl". Every written block is
// one command; while "Connected" is 0 nothing is answered.
//
// A move ("D", "M") is acknowledged 50 ms later and its reply delivered
// 100 ms after that; while "EFControl" is not 0 the reply is held, and once
// it drops to 0 the reply follows 50 ms later. A reply is delivered once.
// The pauses count on a 10 ms timer of the thread that made the point, so
// neither the writing thread nor the network waits for them.
class CEmbroideryModuleNGOutputPoint : public CUartOutputPoint, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kTickMs = 10;
    static constexpr std::int32_t kAckPauseMs = 50;
    static constexpr std::int32_t kReplyPauseMs = 100;
    static constexpr std::int32_t kReleasePauseMs = 50;
    static constexpr std::int32_t kHomeX = 1671;
    static constexpr std::int32_t kHomeY = 2000;

    CEmbroideryModuleNGOutputPoint() = default;

    const char* getClassName() const override { return "EmbroideryModuleNGOutputPoint"; }
    void receive(const MSGI::IMessage& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    std::int32_t getX() const { return m_x; }
    std::int32_t getY() const { return m_y; }
    bool isHoldingReply() const { return !m_heldReply.empty(); }

protected:
    void resolve() override;
    double evaluate() override;
    void onWritten(std::int32_t count) override;

private:
    using Bytes = std::vector<std::uint8_t>;
    enum class Stage { Idle, AckDue, ReplyDue };

    Bytes answer(const Bytes& block);
    void startMove(const Bytes& block);
    Bytes positionReply(std::uint8_t letter, std::int32_t value) const;
    Bytes informationReply(std::uint8_t code) const;
    std::uint8_t hoopCode();
    void stopTicking();

    CExpression* m_connected{nullptr};
    CExpression* m_hoopType{nullptr};
    CExpression* m_efControl{nullptr};
    Bytes m_heldReply;
    std::int32_t m_x{0};
    std::int32_t m_y{0};
    Stage m_stage{Stage::Idle};
    std::int32_t m_countdownMs{0};
    std::int32_t m_acksDue{0};
};

}  // namespace PFE

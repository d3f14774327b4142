// The simulated embroidery module of the older generation: a UART point that answers the module's byte protocol from the network's view of it.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PFE/CUartOutputPoint.h"

#include <cstdint>
#include <vector>

namespace PFE {

// "EmbroideryModuleANSOutputPoint" with the operands "Connected",
// "FreearmAttached", "HoopType" and "EFControl" (required, not used); its
// value is 0. Every written block is one command; while "Connected" is 0
// nothing is answered and the module is no longer ready. Blocks outside the
// protocol get no reply. The second acknowledgement of "D" follows 100 ms
// later on a timer of the thread that made the point.
class CEmbroideryModuleANSOutputPoint : public CUartOutputPoint, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kSecondAckPauseMs = 100;

    CEmbroideryModuleANSOutputPoint() = default;

    const char* getClassName() const override { return "EmbroideryModuleANSOutputPoint"; }
    void receive(const MSGI::IMessage& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    bool isReady() const { return m_ready; }

protected:
    void resolve() override;
    void onWritten(std::int32_t count) override;

private:
    using Bytes = std::vector<std::uint8_t>;

    Bytes answer(const Bytes& block);
    Bytes hoopReply();
    Bytes informationReply(std::uint8_t code) const;
    std::uint8_t hoopCode();

    CExpression* m_connected{nullptr};
    CExpression* m_freearmAttached{nullptr};
    CExpression* m_hoopType{nullptr};
    CExpression* m_efControl{nullptr};
    std::uint8_t m_lastHoopCode{0};
    bool m_ready{false};
};

}  // namespace PFE

// Noise: a new 32-bit random number at most every "Time" milliseconds, drawn by a generator of its own.
#pragma once

#include "PFE/CExpression.h"
#include "PFE/CMsgPFETick.h"

#include <cstdint>

namespace PFE {

// "Time" (UnsignedInteger, milliseconds). On a tick (synchronous) more than
// Time ms after the last draw it seeds its generator with the low 32 bits of
// the clock's microseconds, draws three 15-bit values r1, r2, r3 and takes
// (r1 << 30) | (r2 << 15) | r3 as 32 bits. The value is that number.
class CRandom : public CExpression, public CMsgPFETick::CMsgPFETickReceiver {
public:
    CRandom();
    const char* getClassName() const override { return "Random"; }
    void onMsgPFETick(const CMsgPFETick& message) override;
    bool isTimeDriven() const override { return true; }
    // Draws a new number every so often for ever.
    bool needsTicks() override { return true; }

protected:
    void resolve() override;
    double evaluate() override { return static_cast<double>(m_number); }

private:
    // The next 15-bit value of the generator.
    std::uint32_t drawFifteenBits();

    std::uint32_t m_timeMillis{0};
    std::uint32_t m_number{0};
    std::uint64_t m_lastDrawMicros{0};
    std::uint32_t m_generatorState{1};
};

}  // namespace PFE

// Names the ramp strategy of the presser-foot stepper's following moves.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace PFPI {

class CMsgPFPStepperStrategy : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPFPStepperStrategy() = default;

    // "Strategy".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getStrategy() const { return m_strategy; }
    void setStrategy(const std::string& value) { m_strategy = value; }

private:
    std::string m_strategy;
};

}  // namespace PFPI

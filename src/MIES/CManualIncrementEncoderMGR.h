// The knob encoders' subsystem manager: makes knobs 1 and 2 in its create step and deletes them at terminate.
#pragma once

#include "MIEI/IManualIncrementEncoderMGR.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MIES {

class CManualIncrementEncoder;

class CManualIncrementEncoderMGR : public MIEI::IManualIncrementEncoderMGR {
public:
    CManualIncrementEncoderMGR();
    ~CManualIncrementEncoderMGR() override;

    const char* getName() const override { return "MIE"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    MIEI::IManualIncrementEncoder* getEncoder(std::int32_t code) const override;

private:
    // In creation order; made and deleted on the manager's thread.
    std::vector<std::unique_ptr<CManualIncrementEncoder>> m_encoders;
};

}  // namespace MIES

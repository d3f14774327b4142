// Script command: starts the basic-types performance test with "Resolution" levels and completes at once.
#pragma once

#include "BTIT/CMsgBTITPerformancetest.h"
#include "CMDI/ICmd.h"

#include <cstdint>

namespace BTIT {

class CCmdBTITPerformancetest : public CMDI::ICmd, public CMsgBTITPerformancetest::CMsgBTITPerformancetestSender {
public:
    static constexpr const char* kClassName = "CCmdBTITPerformancetest";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_resolution{0};
};

}  // namespace BTIT

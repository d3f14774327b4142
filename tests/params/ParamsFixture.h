// Test fixture of the parameter values and sets: OS services, and a recorder of assertions and trace lines.
#pragma once

#include "CLockedTraceRecorder.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CParameter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paramstest {

// The OS-service table and the trace recorder, installed for the test. Every
// test ends without failed assertions unless it takes them (`takeAssertions`).
class ParamsTest : public ::testing::Test {
protected:
    ParamsTest() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(&m_trace); }
    ~ParamsTest() override { TCSI::setTraceController(m_previous); }

    void TearDown() override
    {
        const auto assertions = m_trace.getAssertions();
        EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                        << assertions.front().second;
    }

    // Takes the recorded assertions of `source` and answers how many there were.
    std::size_t takeAssertions(const std::string& source) { return m_trace.takeAssertionsOf(source); }

    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    CLockedTraceRecorder m_trace;

private:
    TCSI::ITraceController* m_previous{nullptr};
};

// Records every change a parameter reports.
class CChangeRecorder : public PARI::CParameter::CParameterCB {
public:
    void onParameterChanged(PARI::CParameter& parameter) override { changes.push_back(parameter.getId()); }
    std::vector<std::uint16_t> changes;
};

}  // namespace paramstest

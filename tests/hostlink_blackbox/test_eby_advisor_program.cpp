// The embroidery advisor in the running program: its configuration comes through the persistence manager's class
// catalog from the shipped data directory, with its two techniques, without an error or an assertion.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";

class EbyAdvisorProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4"); }
    std::vector<std::string> linesWith(const std::string& part)
    {
        std::vector<std::string> found;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(EbyAdvisorProgram, theShippedConfigurationIsLoadedByItsClassName)
{
    ASSERT_TRUE(m_link.start());
    ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
    EXPECT_EQ(linesWith("CUICEbyStitchAdvisorThing:"),
              std::vector<std::string>{"UICEby/Info/Default> CUICEbyStitchAdvisorThing: 2 techniques"});
    EXPECT_EQ(linesWith("ComplexCollection"), std::vector<std::string>{});
    EXPECT_EQ(linesWith("SERI/Error"), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb

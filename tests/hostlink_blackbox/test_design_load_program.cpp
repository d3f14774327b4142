// A host loads a design file into the design model by script on channel 2 and reads its counts and extent back.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hostlinkbb {
namespace {

class DesignLoadProgram : public HostLinkProgramTest {
protected:
    void writeFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_link.run().dataDirectory() / "EBY_PC_CARD" / name, std::ios::binary) << bytes;
    }

    static std::string loadAndTrace(const std::string& path)
    {
        std::string commands = "<Element v=\"CCmdUEPLoadDesign\"><Path>" + path + "</Path></Element>";
        for (const char* variable : {"Designs", "Layers", "Stitches", "Jumps", "Left", "Right", "Bottom", "Top"}) {
            commands += std::string("<Element v=\"CCmdTraceVariable\"><Variable>") + variable +
                        "</Variable><Level>Error</Level><Text>design " + variable +
                        "</Text><TextAfter>.</TextAfter>"
                        "</Element>";
        }
        return commands;
    }
};

TEST_F(DesignLoadProgram, aHostScriptLoadsAnExpFileAndReadsItsFigures_otherFilesFailWithAnErrorLine)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    // A stitch, a colour change with its move, a stitch, the end.
    writeFile("Two.exp", std::string("\x05\x03\x80\x01\x0A\x00\x02\x02\x80\x10", 10));
    writeFile("x.txt", std::string("\x05\x03", 2));

    EXPECT_EQ(runFile(*host, "two.xml", loadAndTrace("EBY_PC_CARD/Two.exp")), "onCmdExecuterSuccessful");
    for (const char* expected : {"design Designs 1 .", "design Layers 2 .", "design Stitches 3 .", "design Jumps 1 .",
                                 "design Left 0 .", "design Right 17 .", "design Bottom 0 .", "design Top 5 ."}) {
        EXPECT_TRUE(m_link.run().waitForLine(std::string("CCmdTraceVariable: ") + expected)) << expected;
    }

    EXPECT_EQ(runFile(*host, "txt.xml", "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/x.txt</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/x.txt not loaded"));
    EXPECT_EQ(runFile(*host, "missing.xml",
                      "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Missing.exp</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(
        m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/Missing.exp not loaded"));
}

}  // namespace
}  // namespace hostlinkbb

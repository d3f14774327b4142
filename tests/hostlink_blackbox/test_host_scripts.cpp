// Host scripts against the running program: the messages a script sends and receives, and scripts that would run without end or overflow the script thread, which are refused with an Error line and an answer while the machine goes on serving.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace hostlinkbb {
namespace {

// A script as a host writes it: a composite of `elements`.
std::string script(std::initializer_list<std::string> elements)
{
    std::string text =
        "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"" + std::to_string(elements.size()) + "\">";
    for (const std::string& item : elements) {
        text += item;
    }
    return text + "</Commands></CCmdComposite></OBJECT>";
}

std::string element(const std::string& className, const std::string& body)
{
    return "<Element TYPE=\"" + className + "\">" + body + "</Element>";
}

std::string setVariable(const std::string& name, const std::string& value)
{
    return element("CCmdSetVariable", "<Name>" + name + "</Name><Value>" + value + "</Value>");
}

std::string calculatePermanently(const std::string& result, const std::string& operand)
{
    return element("CCmdCalculateVariablePermanent", "<NameResult>" + result + "</NameResult><Name1>" + operand +
                                                         "</Name1><Calculation>+</Calculation><Name2>1</Name2>");
}

std::string fromFile(const std::string& fileName)
{
    return element("CCmdFromFile", "<FileName>" + fileName + "</FileName>");
}

// The attributes of a full tree of parallels `depth` levels deep with a short
// wait at each leaf.
std::string parallelTree(int depth)
{
    if (depth == 0) {
        return "<TimeoutMs>10</TimeoutMs>";
    }
    const std::string child = depth == 1 ? "CCmdWait" : "CCmdParallel";
    const std::string inner = parallelTree(depth - 1);
    return "<Command1 TYPE=\"" + child + "\">" + inner + "</Command1><Command2 TYPE=\"" + child + "\">" + inner +
           "</Command2>";
}

class HostScriptsProgram : public HostLinkProgramTest {
protected:
    // Starts the program with the system manager's banners shown, connects a
    // host and waits for the script channel.
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        m_link.run().writeTraceLevels("SYM=4");
        return HostLinkProgramTest::startAndConnect({2});
    }

    // The script's answer (the result object), or nothing.
    static std::optional<std::string> runScript(hostlink::CHostLinkClient& host, const std::string& text)
    {
        if (!host.sendMessage(2, hostlink::frameScript(text))) {
            return std::nullopt;
        }
        const std::optional<std::string> response = host.receiveMessageOn(2, 4 * kReplyLimitMs);
        if (!response) {
            return std::nullopt;
        }
        return hostlink::unframeScriptResponse(*response);
    }

    // The machine still serves: a later change to Service works, and nothing
    // on the console says that the system failed.
    void expectServiceModeChangeWorks(hostlink::CHostLinkClient& host)
    {
        const std::optional<std::string> answer = runScript(
            host, script({element("CCmdMACCheckSystemMode",
                                  "<TimeoutMs>10000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>"),
                          element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode></SubMode>")}));
        ASSERT_TRUE(answer.has_value()) << "no answer to the mode change";
        EXPECT_NE(answer->find("onCmdExecuterSuccessful"), std::string::npos) << *answer;
        EXPECT_TRUE(m_link.run().waitForLine("******** Entering Service *********"));
        EXPECT_TRUE(m_link.run().isRunning());
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
            EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
            EXPECT_EQ(line.find("MemoryPoolEmpty"), std::string::npos) << line;
        }
    }

    bool printed(const std::string& text) { return m_link.run().waitForLine(text, std::chrono::seconds(5)); }
};

// The output message ends with a text field: a script sends one and copies
// the one it receives into a variable.
TEST_F(HostScriptsProgram, aScriptSendsTheCommandOutputAndReceivesItIntoAVariable)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    const std::optional<std::string> answer = runScript(
        *host,
        script({setVariable("session", "0"),
                element("CCmdReceiveMsgToVariable",
                        "<Message TYPE=\"CMsgCMDOutput\"><SessionId "
                        "alias=\"session\">0</SessionId><Text>x</Text></Message>"),
                element("CCmdMsg",
                        "<Message TYPE=\"CMsgCMDOutput\"><SessionId>42</SessionId><Text>a line "
                        "of output</Text></Message>"),
                element("CCmdCheckVariable", "<TimeoutMs>5000</TimeoutMs><Name>session</Name><Value>42</Value>")}));
    ASSERT_TRUE(answer.has_value()) << "no answer";
    EXPECT_NE(answer->find("onCmdExecuterSuccessful"), std::string::npos) << *answer;

    expectServiceModeChangeWorks(*host);
}

// a = b + 1 and b = a + 1: setting b would set both for ever, one call deeper each time.
TEST_F(HostScriptsProgram, permanentCalculationsFeedingEachOther_stopWithAnErrorLine)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    const std::optional<std::string> answer =
        runScript(*host, script({setVariable("a", "0"), setVariable("b", "0"), calculatePermanently("a", "b"),
                                 calculatePermanently("b", "a"), setVariable("b", "100")}));
    ASSERT_TRUE(answer.has_value()) << "no answer";
    EXPECT_NE(answer->find("onCmdExecuterSuccessful"), std::string::npos) << *answer;
    EXPECT_TRUE(printed("CMDI/Error/Default> Variable b not set: watchers that set variables nest deeper than 16"));

    expectServiceModeChangeWorks(*host);
}

// A file in the data directory that includes itself (a host can write one
// with the log-to-file messages), and a chain of files longer than the bound.
TEST_F(HostScriptsProgram, aScriptFileThatIncludesItself_isRefusedAndTheScriptFails)
{
    std::ofstream(m_link.run().dataDirectory() / "loop.xml")
        << "<root><CCmdComposite><Commands><Element v=\"CCmdFromFile\"><FileName>loop.xml</FileName></Element>"
           "</Commands></CCmdComposite></root>";
    for (int i = 1; i <= 9; ++i) {
        const std::string next =
            i < 9 ? "<Element v=\"CCmdFromFile\"><FileName>chain" + std::to_string(i + 1) + ".xml</FileName></Element>"
                  : std::string();
        std::ofstream(m_link.run().dataDirectory() / ("chain" + std::to_string(i) + ".xml"))
            << "<root><CCmdComposite><Commands>" << next << "</Commands></CCmdComposite></root>";
    }
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    const std::optional<std::string> looped = runScript(*host, script({fromFile("loop.xml")}));
    ASSERT_TRUE(looped.has_value()) << "no answer";
    EXPECT_NE(looped->find("onCmdExecuterFailed"), std::string::npos) << *looped;
    EXPECT_TRUE(printed("CMDI/Error/Default> Failed to load: loop.xml (it is already being loaded"));

    const std::optional<std::string> chained = runScript(*host, script({fromFile("chain1.xml")}));
    ASSERT_TRUE(chained.has_value()) << "no answer";
    EXPECT_NE(chained->find("onCmdExecuterFailed"), std::string::npos) << *chained;
    EXPECT_TRUE(printed("CMDI/Error/Default> Failed to load: chain9.xml (more than 8 files nested)"));

    expectServiceModeChangeWorks(*host);
}

// 255 parallels with 256 waits that would all end in one tick: refused while
// the script is read, before anything of it runs.
TEST_F(HostScriptsProgram, aDeepTreeOfParallels_isALoadErrorAnsweredToTheHost)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);

    const std::optional<std::string> answer =
        runScript(*host, script({setVariable("ran", "1"), element("CCmdParallel", parallelTree(8))}));
    ASSERT_TRUE(answer.has_value()) << "no answer";
    EXPECT_NE(answer->find("onCmdExecuterFailed"), std::string::npos) << *answer;
    EXPECT_EQ(answer->find("ran"), std::string::npos) << "nothing of it runs: " << *answer;
    EXPECT_TRUE(printed("CMDI/Error/Default> Script refused: more than 32 commands side by side"));

    expectServiceModeChangeWorks(*host);
}

}  // namespace
}  // namespace hostlinkbb

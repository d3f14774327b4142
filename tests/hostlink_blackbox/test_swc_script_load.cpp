// A script loads the combination to sew from a folder device: the shipped sample is found by name on "SEW_PC_CARD", the sewing controller loads it and a host listening to the combination id hears it; while the machine sews the load is refused with its Warning line.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::broadcast;
using testsupport::checkClock;
using testsupport::element;
using testsupport::setItem;
using testsupport::variant;

// The name travels as a parameter of type 4, the same type the presser foot name uses further
// down. The device is fixed, so a test varies only the entry it looks for.
std::string loadByName(const std::string& name)
{
    return element("CCmdSWCLoadNewCombination",
                   "<DeviceName>SEW_PC_CARD</DeviceName>"
                   "<ParamName>VXK_CATALOG_NODE_NAME</ParamName>" +
                       variant("ParamValue", 4, name));
}

// Matched as a substring of a trace line, so every space counts, including the leading one and the
// two before "NOT".
constexpr const char* kRefused = " << LoadNewCombination >>  NOT allowed in running mode --> ignored!!!";

// Messages from the host link are collected by keep() in every phase, whether a script is running
// or a test is just listening. The tests then judge the collected ids and speeds together with the
// program's trace lines.
class SwcScriptLoad : public HostLinkProgramTest {
protected:
    // A failed ASSERT leaves this method early and the test body is skipped, but TearDown still
    // runs, possibly with m_host still null.
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4 SWC=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        // The requests below go out on channel 1, so the channels are awaited first.
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        // The combination id and the speed.
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 17})));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, 158})));
    }
    void TearDown() override
    {
        // After a fatal failure the trace scan is left out, so its findings don't pile up on top
        // of the real cause.
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Hides the base class's runFile, hence the qualified call. The callback keeps what arrives
    // while the script runs; otherwise an id or speed reported in that time would be missed by the
    // later waits.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel != 1) {
            return;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
        if (!texts.has_value()) {
            return;
        }
        for (const std::string& text : *texts) {
            // rfind with position 0 is a prefix test, and the trailing space keeps id 17 from
            // matching 170.
            if (text.rfind("4 17 ", 0) == 0) {
                m_combinationIds.push_back(text);
            } else if (text.rfind("4 158 ", 0) == 0) {
                // The prefix "4 158 " is six characters long, so "4 158 1200" yields 1200.
                m_speeds.push_back(std::stoi(text.substr(6)));
            }
        }
    }
    // Uses up the whole time even when messages arrive early; callers that want to stop sooner
    // loop over short calls.
    void listen(int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50);
            if (message.has_value()) {
                keep(*message);
            }
        }
    }
    // A speed equal to low counts too. m_speeds is never cleared, so a speed collected during an
    // earlier runFile satisfies the wait at once.
    bool waitForSpeedAbove(std::int32_t low, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            for (std::int32_t speed : m_speeds) {
                if (speed >= low) {
                    return true;
                }
            }
            listen(100);
        }
        return false;
    }
    // Looks only at the lines written so far and does not wait, unlike waitForLine.
    bool hasLineWith(const std::string& text)
    {
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_combinationIds;
    std::vector<std::int32_t> m_speeds;
};

TEST_F(SwcScriptLoad, theShippedSampleIsLoadedByName_andAHostHearsTheCombinationId)
{
    listen(500);
    // Ids heard since connecting are dropped, so that only one arriving from here on can end the
    // wait below.
    m_combinationIds.clear();
    ASSERT_EQ(runFile("load.xml", loadByName("Straight.usd")), "onCmdExecuterSuccessful");
    // The controller loads it on its own thread after the script ended.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_combinationIds.empty() && std::chrono::steady_clock::now() < end) {
        listen(100);
    }
    EXPECT_FALSE(m_combinationIds.empty()) << ::testing::PrintToString(m_link.run().lines());
    EXPECT_FALSE(hasLineWith(kRefused));

    // An unknown name fails the script itself, whereas a refusal during sewing shows only in the
    // trace.
    EXPECT_EQ(runFile("missing.xml", loadByName("Missing.usd")), "onCmdExecuterFailed");
    // The controller's error line may follow the script's answer.
    EXPECT_TRUE(m_link.run().waitForLine("could not find entry with search param"));
}

TEST_F(SwcScriptLoad, whileTheMachineSewsTheLoadIsRefusedWithItsWarning)
{
    ASSERT_EQ(runFile("foot.xml", broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0", "0", "1") +
                                      broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A", "1A", "1A") +
                                      element("CCmdWait", "<TimeoutMs>300</TimeoutMs>")),
              "onCmdExecuterSuccessful");
    ASSERT_EQ(runFile("load.xml", loadByName("Straight.usd")), "onCmdExecuterSuccessful");
    // The script's success does not mean the load is finished, so the controller gets time before
    // the pedal goes down.
    listen(1500);
    // The pedal alone starts the seam once the safety clock runs.
    ASSERT_EQ(runFile("start.xml",
                      setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0.8") + checkClock(10000)),
              "onCmdExecuterSuccessful");
    // The second load must meet a machine that is already sewing, which a reported speed of at
    // least 100 shows.
    ASSERT_TRUE(waitForSpeedAbove(100, 10000)) << ::testing::PrintToString(m_speeds);
    // With no refusal so far, the one awaited below must come from the second load.
    EXPECT_FALSE(hasLineWith(kRefused));

    // The script still succeeds: it ends once the request is sent.
    ASSERT_EQ(runFile("again.xml", loadByName("Straight.usd")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine(kRefused)) << ::testing::PrintToString(m_link.run().lines());
    // Releases the pedal so the seam is not left running into the teardown.
    ASSERT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb

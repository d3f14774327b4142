// Condition-set scripts from a host against the running program, on the shipped condition sets.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <set>
#include <string>

namespace hostlinkbb {
namespace {

std::string script(const std::string& command, const std::string& attributes)
{
    // Both arguments go in unescaped, so callers pass well-formed markup. SIZE is fixed at 1
    // because exactly one Element is written.
    return "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element TYPE=\"" + command + "\">" +
           attributes + "</Element></Commands></CCmdComposite></OBJECT>";
}

class HostConditions : public HostLinkProgramTest {
protected:
    // Says the host is ready and waits until the script channel is announced.
    static bool waitForScriptChannel(hostlink::CHostLinkClient& host)
    {
        // The explicit length of 11 keeps the zero bytes: built from the bare literal, the string
        // would end at its first byte and be empty.
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        // Other messages on channel 0 are read and dropped. The limit applies to each receive, not
        // to the whole wait.
        while (true) {
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            // The size is tested first, so the indexing stays within the message.
            if (control->size() == 8 && (*control)[0] == 1 && (*control)[4] == 2) {
                return true;
            }
        }
    }

    // How the script ended: "onCmdExecuterSuccessful", "onCmdExecuterFailed" or "no answer".
    static std::string run(hostlink::CHostLinkClient& host, const std::string& object)
    {
        if (!host.sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        const std::optional<std::string> response = host.receiveMessageOn(2, kReplyLimitMs);
        // A missing response and one that can't be unframed both end as "no answer".
        const std::optional<std::string> result =
            response.has_value() ? hostlink::unframeScriptResponse(*response) : std::nullopt;
        if (!result.has_value()) {
            return "no answer";
        }
        // The ending may stand anywhere in the result; success is looked for first and wins if
        // both occur.
        for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
            if (result->find(ending) != std::string::npos) {
                return ending;
            }
        }
        // With neither ending present, the whole result is returned, so a failed EXPECT_EQ prints
        // what came back.
        return *result;
    }
};

TEST_F(HostConditions, shippedSetsHold_anUnconfiguredSetDoesNot_andAZeroTimeoutAssertionFails)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScriptChannel(*host));

    EXPECT_EQ(run(*host, script("CCmdCCVCheckConditionSet", "<ConditionSetName>\"UMS\"</ConditionSetName>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(run(*host, script("CCmdCCVCheckConditionSet", "<ConditionSetName>\"NoSuchSet\"</ConditionSetName>")),
              "onCmdExecuterFailed");
    // The set is the one that just passed the plain check, so the different outcome comes from
    // this command and its parameters.
    EXPECT_EQ(run(*host, script("CCmdCCVCheckAndAssertConditionSet",
                                "<ConditionSetName>\"UMS\"</ConditionSetName><TimeoutMs>0 </TimeoutMs>"
                                "<Result>1 </Result>")),
              "onCmdExecuterFailed");
    EXPECT_EQ(run(*host, script("CCmdCCVConditionItemIsFulfilled",
                                "<ConditionItemName>\"MainDriveUnblocked\"</ConditionItemName>")),
              "onCmdExecuterSuccessful");
    // "onCmdExecuterFailed" doesn't give the reason; this console line ties the NoSuchSet failure
    // to the missing configuration.
    ASSERT_TRUE(m_link.run().waitForLine("CCV/Error/Default> Conditionset NoSuchSet is not configured!!!"));
}

}  // namespace
}  // namespace hostlinkbb

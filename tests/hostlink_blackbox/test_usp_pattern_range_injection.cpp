// A combination injected by a host whose stitches run beyond the machine's X range comes back laid out inside it: the pattern's first X step takes the shift and its last gives it back.
#include "HostLinkProgramTest.h"
#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

std::string subscription(const std::string& className)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" + className +
           "\"</MessageName></CMessageReceiver>";
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

std::string actionXml(const std::string& x)
{
    return "<Element TYPE=\"Action\"><X>" + x +
           " </X><Y>2.500000e-01 </Y><Property TYPE=\"NULL\"/><FFX>0.000000e+00 </FFX></Element>";
}

// One pattern of one segment "Reach" whose running X goes 0, 2, 4, 6.
std::string combinationMessage()
{
    const std::string actions =
        actionXml("0.000000e+00") + actionXml("2.000000e+00") + actionXml("2.000000e+00") + actionXml("2.000000e+00");
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Border\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Wide\"</Title><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Reach\"</Title><RefOffX TYPE=\"NULL\"/>"
           "<RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"4 \">" +
           actions +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message>";
}

// The X steps stored after `from` in a written tree, in order.
std::vector<std::string> stepsAfter(const std::string& payload, std::size_t from)
{
    std::vector<std::string> steps;
    for (std::size_t at = payload.find("<X>", from); at != std::string::npos; at = payload.find("<X>", at + 3)) {
        const std::size_t end = payload.find(" </X>", at);
        if (end == std::string::npos) {
            break;
        }
        steps.push_back(payload.substr(at + 3, end - at - 3));
    }
    return steps;
}

class UspPatternRangeInjection : public HostLinkProgramTest {
protected:
    static bool openMessageChannels(hostlink::CHostLinkClient& host)
    {
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        std::set<std::uint8_t> missing{5, 6};
        while (!missing.empty()) {
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            if (control->size() == 8 && (*control)[0] == 1) {
                missing.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        return host.sendMessage(5, encodeText(subscription("CMsgUSPCombination")));
    }
};

TEST_F(UspPatternRangeInjection, aPatternBeyondTheMachinesXRange_comesBackShiftedInsideIt)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(openMessageChannels(*host));

    // The receivers are made while the machine starts: inject until the combination comes back.
    std::string combination;
    for (int attempt = 0; attempt < 20 && combination.empty(); ++attempt) {
        ASSERT_TRUE(host->sendMessage(6, encodeText(injection(combinationMessage()))));
        for (;;) {
            const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
            if (!message.has_value()) {
                break;
            }
            if (message->channel == 5 && message->payload.find("\"Reach\"") != std::string::npos) {
                combination = message->payload;
                break;
            }
        }
    }
    ASSERT_FALSE(combination.empty()) << "the combination did not come back";
    const std::vector<std::string> steps = stepsAfter(combination, combination.find("\"Reach\""));
    // The running X 0 .. 6 now runs -1.5 .. 4.5; what follows the pattern keeps its place.
    EXPECT_EQ(steps, (std::vector<std::string>{"-1.500000e+00", "2.000000e+00", "2.000000e+00", "3.500000e+00"}))
        << combination;
}

}  // namespace
}  // namespace hostlinkbb

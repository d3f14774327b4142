// The processor's combination message from a host: a message without a combination is answered but reaches no receiver; one with a combination is loaded by the shared processor, which tells a host listening on the parameter channel its object id and publishes the processed combination; one with segments comes back whole, one with a misplaced segment is refused, one with too few actions is reported to a host as an exception message and not processed; the program starts and stops without an Error line.
#include "HostLinkProgramTest.h"
#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

std::string pointerXml()
{
    return "<Child TYPE=\"ElementPointer\"><CombinationNumber>-1 </CombinationNumber><PatternNumber>-1 "
           "</PatternNumber><SegmentNumber>-1 </SegmentNumber><ActionNumber>-1 </ActionNumber></Child>";
}

std::string actionXml(const std::string& x)
{
    return "<Element TYPE=\"Action\"><X>" + x +
           " </X><Y>2.500000e-01 </Y><Property TYPE=\"NULL\"/>"
           "<FFX>0.000000e+00 </FFX></Element>";
}

std::string propertyOperationXml(std::int32_t id)
{
    return "<Value TYPE=\"PropertyOperation\">" + pointerXml() + "<ParameterId>" + std::to_string(id) +
           " </ParameterId></Value>";
}

// A segment with the given references and children.
std::string segmentXml(const std::string& title, const std::string& references, const std::string& children,
                       std::int32_t childCount)
{
    return "<Element TYPE=\"Segment\"><Title>\"" + title + "\"</Title>" + references +
           "<Property TYPE=\"NULL\"/><Child SIZE=\"" + std::to_string(childCount) + " \">" + children +
           "</Child></Element>";
}

std::string plainReferences()
{
    return "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>";
}

// A combination message of one pattern "Wave" with the given segments.
std::string combinationMessage(const std::string& segments, std::int32_t segmentCount)
{
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Border\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Wave\"</Title><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"" +
           std::to_string(segmentCount) + " \">" + segments +
           "</Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties></ElementTreePacker></Message>";
}

class UspCombinationInjection : public HostLinkProgramTest {
protected:
    // Says the host is ready and waits until `channels` are announced open.
    static bool waitForMessageChannels(hostlink::CHostLinkClient& host, std::set<std::uint8_t> channels = {5, 6})
    {
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        std::set<std::uint8_t>& missing = channels;
        while (!missing.empty()) {
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            if (control->size() == 8 && (*control)[0] == 1) {
                missing.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        return true;
    }
};

TEST_F(UspCombinationInjection, aCombinationMessageWithoutCombinationIsAnsweredButNotForwarded)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));

    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgCMDOutput"))));
    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
                                "<Combination TYPE=\"NULL\"/><Patterns SIZE=\"0 \"></Patterns>"
                                "</ElementTreePacker></Message>"))));
    // The forwarder serves both channels on one thread in order: the answer
    // to the first injection comes before anything the second one causes.
    std::optional<std::string> firstAnswer;
    while (!firstAnswer.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "the injection was not answered";
        ASSERT_NE(message->channel, 5) << "forwarded: " << message->payload;
        if (message->channel == 6) {
            firstAnswer = message->payload;
        }
    }
    // Taken and sent inside the machine (a number, not -1), yet no receiver got it.
    EXPECT_NE(firstAnswer->find("<MessageId>"), std::string::npos) << *firstAnswer;
    EXPECT_EQ(firstAnswer->find("<MessageId>-1"), std::string::npos) << *firstAnswer;

    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgCMDOutput\"><SessionId>5 </SessionId><Text>\"after\"</Text>"
                                "</Message>"))));
    std::optional<std::string> secondAnswer;
    std::optional<std::string> forwarded;
    while (!secondAnswer.has_value() || !forwarded.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value());
        if (message->channel == 6) {
            secondAnswer = message->payload;
        } else if (message->channel == 5) {
            forwarded = message->payload;
        }
    }
    EXPECT_EQ(forwarded->find("CMsgUSPCombination"), std::string::npos) << *forwarded;
    EXPECT_NE(forwarded->find("\"after\""), std::string::npos) << *forwarded;
}

// The shared processor loads and selects the combination; the sewing
// controller hears its object id (`SEW_COMBINATION_ID`, 17) and publishes it
// with its next batch of parameters. The host's encoding carries no object id for a
// nested combination, so an injected one has id 0.
TEST_F(UspCombinationInjection, aCombinationMessageGivesAHostListeningToTheCombinationIdItsObjectId)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host, {1, 5, 6}));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 17})));
    // A value the parameter already has is told at once; only a later one counts.
    const std::optional<std::string> current = host->receiveMessageOn(1, 2000);

    // Only a combination that passes the preparation is selected, and the
    // selection publishes the id.
    const std::string message = encodeText(injection(combinationMessage(
        segmentXml("Main", plainReferences(), actionXml("5.000000e-01") + actionXml("-5.000000e-01"), 2), 1)));
    // The controller is made while the machine starts: a message injected
    // before reaches no receiver, so it is sent again until it is heard.
    std::vector<std::string> heard;
    bool published = false;
    for (int attempt = 0; attempt < 20 && !published; ++attempt) {
        ASSERT_TRUE(host->sendMessage(6, message));
        bool answered = false;
        while (!published) {
            const std::optional<hostlink::SMessage> received = host->receiveMessage(answered ? 1000 : kReplyLimitMs);
            if (!received.has_value()) {
                ASSERT_TRUE(answered) << "the injection was not answered";
                break;
            }
            if (received->channel == 6) {
                EXPECT_EQ(received->payload.find("<MessageId>-1"), std::string::npos) << received->payload;
                answered = true;
            } else if (received->channel == 1) {
                const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(received->payload);
                ASSERT_TRUE(texts.has_value()) << hostlink::toHex(received->payload);
                heard.insert(heard.end(), texts->begin(), texts->end());
                published = std::find(texts->begin(), texts->end(), "4 17 0") != texts->end();
            }
        }
    }
    EXPECT_TRUE(published) << "told at once: " << (current.has_value() ? hostlink::toHex(*current) : "nothing")
                           << ", heard: " << ::testing::PrintToString(heard);
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
    }
}

TEST_F(UspCombinationInjection, theProgramStartsAndStopsWithoutAnErrorLine)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    // The simulated machine has no embroidery module attached: the embroidery
    // component says so in a warning, which is no fault of the start.
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("/Error"), std::string::npos) << line;
    }
}

TEST_F(UspCombinationInjection, aCombinationWithSegmentsComesBackWithEverySegmentOperandMapEntryAndAction)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));

    // The map entries are given in descending order.
    const std::string referenced =
        "<RefOffX TYPE=\"WidthOfOperation\">" + pointerXml() +
        "</RefOffX><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"OperandMap\">"
        "<OperandMap SIZE=\"2 \"><Key>215 </Key>" +
        propertyOperationXml(215) + "<Key>9 </Key>" + propertyOperationXml(9) + "</OperandMap></RefProperty>";
    const std::string segments =
        segmentXml("Intro", referenced, actionXml("5.000000e-01") + actionXml("-1.250000e+00"), 2) +
        segmentXml("Main", plainReferences(),
                   actionXml("1.000000e+00") + actionXml("2.000000e+00") + actionXml("-3.000000e+00"), 3);
    ASSERT_TRUE(host->sendMessage(6, encodeText(injection(combinationMessage(segments, 2)))));

    std::optional<std::string> forwarded;
    while (!forwarded.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "nothing came back on channel 5";
        if (message->channel == 5) {
            forwarded = message->payload;
        }
    }
    const std::string& text = *forwarded;
    const std::size_t intro = text.find("\"Intro\"");
    const std::size_t main = text.find("\"Main\"");
    ASSERT_NE(intro, std::string::npos) << text;
    ASSERT_NE(main, std::string::npos) << text;
    EXPECT_LT(intro, main) << text;
    EXPECT_NE(text.find("WidthOfOperation"), std::string::npos) << text;
    const std::size_t key9 = text.find("<Key>9 </Key>");
    const std::size_t key215 = text.find("<Key>215 </Key>");
    ASSERT_NE(key9, std::string::npos) << text;
    ASSERT_NE(key215, std::string::npos) << text;
    EXPECT_LT(key9, key215) << "entries ascend: " << text;
    std::size_t actions = 0;
    for (std::size_t at = text.find("TYPE=\"Action\""); at != std::string::npos;
         at = text.find("TYPE=\"Action\"", at + 1)) {
        ++actions;
    }
    EXPECT_EQ(actions, 5U) << text;
    // The pattern lays its segments out when it is read: the intro closes its
    // run (its last step -1.25 becomes -0.5) and hands the -0.75 it ran on to
    // the first step of the main segment (1 becomes 0.25).
    for (const char* x : {"5.000000e-01", "-5.000000e-01", "2.500000e-01", "2.000000e+00", "-3.000000e+00"}) {
        EXPECT_NE(text.find(std::string("<X>") + x), std::string::npos) << x << " in " << text;
    }
}

TEST_F(UspCombinationInjection, aSegmentHoldingASegment_isRefusedWithAnErrorLine_andTheProgramRunsOn)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgCMDOutput"))));

    const std::string inner = segmentXml("Inner", plainReferences(), actionXml("1.000000e+00"), 1);
    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection(combinationMessage(segmentXml("Outer", plainReferences(), inner, 1), 1)))));
    // A later message shows the first one was dealt with and the program runs on.
    ASSERT_TRUE(host->sendMessage(
        6, encodeText(injection("<Message TYPE=\"CMsgCMDOutput\"><SessionId>5 </SessionId><Text>\"after\"</Text>"
                                "</Message>"))));
    std::optional<std::string> after;
    while (!after.has_value()) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "the program did not answer the later message";
        if (message->channel == 5) {
            ASSERT_EQ(message->payload.find("CMsgUSPCombination"), std::string::npos) << message->payload;
            after = message->payload;
        }
    }
    EXPECT_NE(after->find("\"after\""), std::string::npos) << *after;
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    bool refused = false;
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
        refused = refused || (line.find("/Error") != std::string::npos &&
                              line.find("the children read are not actions") != std::string::npos);
    }
    EXPECT_TRUE(refused) << ::testing::PrintToString(m_link.run().lines());
}

// The shared processor loads what a host publishes: it comes back a second
// time, processed, with the properties processing gives a pattern.
class UspLoadedInjection : public UspCombinationInjection {
protected:
    // The messages on channel 5 until one holds `wanted`, or the time is up.
    std::vector<std::string> receiveUntil(hostlink::CHostLinkClient& host, const std::string& wanted)
    {
        std::vector<std::string> received;
        for (;;) {
            const std::optional<hostlink::SMessage> message = host.receiveMessage(kReplyLimitMs);
            if (!message.has_value()) {
                return received;
            }
            if (message->channel == 5) {
                received.push_back(message->payload);
                if (message->payload.find(wanted) != std::string::npos) {
                    return received;
                }
            }
        }
    }

    // Whether the program wrote a line containing one of `texts`, waiting a
    // while for it: the program writes its lines on its own threads, so a
    // line may follow the answer the host heard.
    bool awaitLineWith(std::initializer_list<std::string> texts)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            for (const std::string& line : m_link.run().lines()) {
                for (const std::string& text : texts) {
                    if (line.find(text) != std::string::npos) {
                        return true;
                    }
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string fiveActions()
    {
        return segmentXml("Main", plainReferences(),
                          actionXml("5.000000e-01") + actionXml("5.000000e-01") + actionXml("-5.000000e-01") +
                              actionXml("5.000000e-01") + actionXml("-1.000000e+00"),
                          5);
    }
};

TEST_F(UspLoadedInjection, aLoadableCombinationComesBackProcessed_andObjectIdZeroIsWarned)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));

    // The controller is made while the machine starts: a message injected
    // before reaches no receiver, so it is sent again until it is heard.
    bool processed = false;
    std::vector<std::string> received;
    for (int attempt = 0; attempt < 20 && !processed; ++attempt) {
        ASSERT_TRUE(host->sendMessage(6, encodeText(injection(combinationMessage(fiveActions(), 1)))));
        received = receiveUntil(*host, "<PARAM_ID>116 </PARAM_ID>");
        processed = !received.empty() && received.back().find("<PARAM_ID>116 </PARAM_ID>") != std::string::npos;
    }
    ASSERT_TRUE(processed) << ::testing::PrintToString(received);
    // The pattern now holds `SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE`
    // (116) and `SEW_PATTERN_NUMBER` (582).
    const std::string& text = received.back();
    const std::size_t patterns = text.find("<Patterns");
    ASSERT_NE(patterns, std::string::npos) << text;
    EXPECT_NE(text.find("<PARAM_ID>116 </PARAM_ID>", patterns), std::string::npos) << text;
    EXPECT_NE(text.find("<PARAM_ID>582 </PARAM_ID>", patterns), std::string::npos) << text;
    EXPECT_TRUE(awaitLineWith({"An invalid data found."})) << ::testing::PrintToString(m_link.run().lines());
    EXPECT_TRUE(awaitLineWith({"ElementTreePacker ID=\\\"0\\\"", "ElementTreePacker ID=\"0\""}))
        << ::testing::PrintToString(m_link.run().lines());
}

TEST_F(UspLoadedInjection, aSegmentOfOneActionIsReportedAndNotProcessed)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForMessageChannels(*host));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgUSPCombination"))));
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgCMDOutput"))));
    // The sewing controller reports the processor's errors as exception messages.
    ASSERT_TRUE(host->sendMessage(5, encodeText(subscription("CMsgSWCException"))));

    const std::string oneAction = segmentXml("Short", plainReferences(), actionXml("5.000000e-01"), 1);
    std::string report;
    for (int attempt = 0; attempt < 20 && report.empty(); ++attempt) {
        ASSERT_TRUE(host->sendMessage(6, encodeText(injection(combinationMessage(oneAction, 1)))));
        ASSERT_TRUE(host->sendMessage(
            6, encodeText(injection("<Message TYPE=\"CMsgCMDOutput\"><SessionId>5 </SessionId><Text>\"after\"</Text>"
                                    "</Message>"))));
        for (const std::string& payload : receiveUntil(*host, "\"after\"")) {
            EXPECT_EQ(payload.find("<PARAM_ID>116 </PARAM_ID>"), std::string::npos) << "processed: " << payload;
            // Other reports of the same run (a warning about the data) may come before or after it.
            if (payload.find("CMsgSWCException") != std::string::npos &&
                payload.find("A segment needs at least 2 actions.") != std::string::npos) {
                report = payload;
            }
        }
    }
    ASSERT_FALSE(report.empty()) << ::testing::PrintToString(m_link.run().lines());
    const std::size_t argument = report.find("<Argument1>");
    ASSERT_NE(argument, std::string::npos) << report;
    EXPECT_EQ(report.find("ErrorLevel", argument), argument + std::string("<Argument1>\"").size()) << report;
    EXPECT_NE(report.find("Info: A segment needs at least 2 actions.", argument), std::string::npos) << report;
}

}  // namespace
}  // namespace hostlinkbb

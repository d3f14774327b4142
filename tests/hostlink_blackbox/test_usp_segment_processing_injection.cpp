// A combination injected by a host is processed segment by segment: a segment without scale and offset properties gets them with a warning each and comes back carrying them; a dynamic feed range without length control and Y movement is reported and the combination is not processed.
#include "HostLinkProgramTest.h"
#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// Plays a host that injects one-segment combinations on channel 6 and reads what the program
// publishes on channel 5. The free functions build the message texts from the inside out: actions
// go into a segment, the segment into a combination, and that into an injection. The fixture opens
// and subscribes the channels first, then injectUntil repeats the injection until an expected line
// stands in the program's output. Both tests judge two things, the output lines and the payloads
// that came back, so a test needs the subscriptions in place before its first injection.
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

std::string actionXml(const std::string& x, const std::string& y)
{
    // The numbers go in as text exactly as given, so callers write them in the exponent form that
    // the tests also search for. X and Y are steps, not positions: steps of 0.5, -0.5 and 0 in X
    // with 0.25 each in Y run through X 0.5, 0, 0 and Y 0.25, 0.5, 0.75.
    return "<Element TYPE=\"Action\"><X>" + x + " </X><Y>" + y +
           " </Y><Property TYPE=\"NULL\"/><FFX>0.000000e+00 </FFX></Element>";
}

// A segment "Main" with the given property set and actions.
std::string segmentXml(const std::string& property, const std::string& actions, std::int32_t count)
{
    // The count is written as the child list's size and is not checked against the actions: a
    // caller that joins three action elements must pass 3. The property text is a whole element,
    // either the NULL one or a set made by propertyXml.
    return "<Element TYPE=\"Segment\"><Title>\"Main\"</Title><RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/>"
           "<RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>" +
           property + "<Child SIZE=\"" + std::to_string(count) + " \">" + actions + "</Child></Element>";
}

std::string combinationMessage(const std::string& segment)
{
    // Both the pattern list and the pattern's child list are written with size 1, so the argument
    // must hold exactly one segment element.
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Border\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Wave\"</Title><Property TYPE=\"NULL\"/>"
           "<Child SIZE=\"1 \">" +
           segment +
           "</Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties></ElementTreePacker>"
           "</Message>";
}

std::string variantXml(const char* name, const std::string& value)
{
    return std::string("<") + name + " TYPE=\"VARIANT\"><VARIANT_TYPE>3 </VARIANT_TYPE><VARIANT_VALUE>" + value +
           " </VARIANT_VALUE></" + name + ">";
}

// A property set of one float parameter.
std::string propertyXml(std::int32_t id, const std::string& min, const std::string& value, const std::string& max)
{
    // The order minimum, value, maximum is fixed here. With 187, 0.5, 1 and 2 the set holds one
    // parameter whose value 1 lies between its bounds 0.5 and 2.
    return "<Property TYPE=\"ParameterSet\"><Content SIZE=\"1 \"><Element TYPE=\"Parameter\"><PARAM_ID>" +
           std::to_string(id) + " </PARAM_ID>" + variantXml("MIN_VALUE", min) + variantXml("VALUE", value) +
           variantXml("MAX_VALUE", max) + "</Element></Content></Property>";
}

// A marker injected behind a combination. It comes back on channel 5 because openMessageChannels
// also subscribes to its message class, which lets a test stop reading without waiting for the
// time limit.
const char* const kAfter = "<Message TYPE=\"CMsgCMDOutput\"><SessionId>5 </SessionId><Text>\"after\"</Text></Message>";

class UspSegmentProcessingInjection : public HostLinkProgramTest {
protected:
    bool openMessageChannels(hostlink::CHostLinkClient& host)
    {
        // The length 11 has to be given: the text begins with a zero byte, so a string made from
        // the bare literal would be empty.
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        // Channels still to be announced. Erasing a number that is not in the set changes nothing,
        // so repeated announcements and those of other channels do no harm.
        std::set<std::uint8_t> missing{5, 6};
        while (!missing.empty()) {
            // The limit applies to each wait, not to the whole loop: a control message of another
            // kind is passed over and the wait starts again.
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            // Only a message of 8 bytes that starts with 1 counts, and its byte 4 is the channel
            // number. The size is tested first, so both index reads stay inside the message.
            if (control->size() == 8 && (*control)[0] == 1) {
                missing.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        // The subscriptions go out only after channels 5 and 6 have both been announced. If the
        // first cannot be sent, the second is not tried.
        return host.sendMessage(5, encodeText(subscription("CMsgUSPCombination"))) &&
               host.sendMessage(5, encodeText(subscription("CMsgCMDOutput")));
    }
    // Injects the combination and then the marker text, until the program
    // reports `line` (the receivers are made while the machine starts);
    // answers what came back on channel 5 up to the marker and, when
    // `wanted` is given, up to a message holding it (or the time is up).
    std::vector<std::string> injectUntil(hostlink::CHostLinkClient& host, const std::string& combination,
                                         const std::string& line, const std::string& wanted = {})
    {
        std::vector<std::string> received;
        // The output is searched before each attempt, so a line that is already there means
        // nothing is sent and the answer is empty. After 20 attempts the loop gives up without a
        // failure of its own, which is why a caller has to check for the line itself.
        for (int attempt = 0; attempt < 20 && !hasLineWith(line); ++attempt) {
            // Only the last attempt's messages are answered; those of earlier attempts are
            // dropped.
            received.clear();
            if (!host.sendMessage(6, encodeText(injection(combinationMessage(combination)))) ||
                !host.sendMessage(6, encodeText(injection(kAfter)))) {
                return received;
            }
            bool marked = false;
            // With no wanted text this half of the condition is fulfilled from the start, and the
            // marker alone ends the reading.
            bool found = wanted.empty();
            // The marker and the wanted message may come in either order, so reading goes on until
            // both were seen. A quiet spell of kReplyLimitMs ends the attempt early.
            while (!marked || !found) {
                const std::optional<hostlink::SMessage> message = host.receiveMessage(kReplyLimitMs);
                if (!message.has_value()) {
                    break;
                }
                if (message->channel == 5) {
                    received.push_back(message->payload);
                    marked = marked || message->payload.find("\"after\"") != std::string::npos;
                    found = found || message->payload.find(wanted) != std::string::npos;
                }
            }
        }
        return received;
    }
    // The messages on channel 5 until one holds `wanted`, or the time is up.
    static std::vector<std::string> receiveUntil(hostlink::CHostLinkClient& host, const std::string& wanted)
    {
        std::vector<std::string> received;
        for (;;) {
            const std::optional<hostlink::SMessage> message = host.receiveMessage(kReplyLimitMs);
            if (!message.has_value()) {
                // Running out of time is no error here: the caller gets what had arrived by then.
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
    bool hasLineWith(const std::string& text)
    {
        // The lines are fetched anew on each call, so output written since the last look is
        // included. A part of a line is enough for a match.
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> linesWith(const std::string& text)
    {
        // Whole lines are answered so that a caller can look for a second text in the same line,
        // such as the warning that belongs to a parameter name.
        std::vector<std::string> found;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(UspSegmentProcessingInjection, aSegmentWithoutScalesGetsThemWithAWarningEach_andCarriesThemBack)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(openMessageChannels(*host));

    // The segment is sent with a NULL property, so no parameter id is in the injected text: one
    // found in a payload was put there by the program.
    const std::string segment =
        segmentXml("<Property TYPE=\"NULL\"/>",
                   actionXml("5.000000e-01", "2.500000e-01") + actionXml("-5.000000e-01", "2.500000e-01") +
                       actionXml("0.000000e+00", "2.500000e-01"),
                   3);
    const std::vector<std::string> received =
        injectUntil(*host, segment, "ParameterName: SEW_SEGMENT_SCALE_Y", "<PARAM_ID>9 </PARAM_ID>");
    const std::string added = "A missing default property was added.";
    for (const char* name : {"SEW_SEGMENT_OFFSET_X", "SEW_SEGMENT_SCALE_X", "SEW_SEGMENT_SCALE_Y"}) {
        bool warned = false;
        // Name and warning must stand in one line. There is no waiting here: injectUntil waited
        // for the Y scale's line only, so the other two must have been written by now.
        for (const std::string& line : linesWith(std::string("ParameterName: ") + name)) {
            warned = warned || line.find(added) != std::string::npos;
        }
        EXPECT_TRUE(warned) << name << ::testing::PrintToString(m_link.run().lines());
    }
    std::string processed;
    // A later match replaces an earlier one, so the last processed combination is examined.
    for (const std::string& payload : received) {
        if (payload.find("CMsgUSPCombination") != std::string::npos &&
            payload.find("<PARAM_ID>9 </PARAM_ID>") != std::string::npos) {
            processed = payload;
        }
    }
    ASSERT_FALSE(processed.empty()) << ::testing::PrintToString(received);
    // The ids are searched from the segment's title on, so that properties of the combination or
    // the pattern, which stand before it, cannot satisfy the check.
    const std::size_t main = processed.find("\"Main\"");
    ASSERT_NE(main, std::string::npos) << processed;
    for (const char* id : {"<PARAM_ID>9 </PARAM_ID>", "<PARAM_ID>10 </PARAM_ID>", "<PARAM_ID>11 </PARAM_ID>"}) {
        EXPECT_NE(processed.find(id, main), std::string::npos) << id << " in " << processed;
    }
    // The X scale: 1 from 0 to 100.
    const std::size_t scaleX = processed.find("<PARAM_ID>9 </PARAM_ID>", main);
    // Cuts out the one parameter. Its inner values close with their own names, so the first
    // closing Element after the id is the parameter's end, and numbers of the next parameter stay
    // out.
    const std::string scale = processed.substr(scaleX, processed.find("</Element>", scaleX) - scaleX);
    EXPECT_NE(scale.find("0.000000e+00"), std::string::npos) << scale;
    EXPECT_NE(scale.find("1.000000e+00"), std::string::npos) << scale;
    EXPECT_NE(scale.find("1.000000e+02"), std::string::npos) << scale;
}

// `SEW_DYNAMIC_FEED_RANGE` (187) steers the Y scale from a measured length:
// without length control it is ignored with a warning, and without a Y
// movement the segment cannot be scaled at all.
TEST_F(UspSegmentProcessingInjection, aDynamicFeedRangeWithoutYMovement_isReported_andNothingIsProcessed)
{
    ASSERT_TRUE(m_link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(openMessageChannels(*host));

    // All Y steps are zero while X still moves by 0.5 and back, so the segment has stitches but no
    // Y length that could be scaled.
    const std::string segment =
        segmentXml(propertyXml(187, "5.000000e-01", "1.000000e+00", "2.000000e+00"),
                   actionXml("5.000000e-01", "0.000000e+00") + actionXml("-5.000000e-01", "0.000000e+00") +
                       actionXml("0.000000e+00", "0.000000e+00"),
                   3);
    const std::string inconsistent =
        "Geometry of a segment and its functionality in Y-direction are inconsistent. "
        "Cannot determine scaling behaviour.";
    std::vector<std::string> received = injectUntil(*host, segment, inconsistent);
    // injectUntil also returns when its attempts are used up, so the report is confirmed before
    // anything is concluded from missing messages.
    ASSERT_TRUE(hasLineWith(inconsistent)) << ::testing::PrintToString(m_link.run().lines());
    bool ignored = false;
    for (const std::string& line : linesWith("An invalid property is ignored.")) {
        ignored = ignored || line.find("SEW_LMS_IS_ACTIVE") != std::string::npos;
    }
    EXPECT_TRUE(ignored) << ::testing::PrintToString(m_link.run().lines());
    // A later message shows the program ran on without publishing a processed combination.
    ASSERT_TRUE(host->sendMessage(6, encodeText(injection(kAfter))));
    for (const std::string& payload : receiveUntil(*host, "\"after\"")) {
        received.push_back(payload);
    }
    // Covers the messages from the last injection as well as those up to the later marker. A
    // combination that comes back without parameter 116 is allowed; the id is what counts as
    // processed.
    for (const std::string& payload : received) {
        EXPECT_EQ(payload.find("<PARAM_ID>116 </PARAM_ID>"), std::string::npos) << "processed: " << payload;
    }
}

}  // namespace
}  // namespace hostlinkbb

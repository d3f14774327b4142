// Trace lines of sending and receiving on a message class's own trace channel.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/CMsgTracer.h"
#include "MSGI/CMsgValue.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

class TracingTest : public MessagesFixture {
protected:
    void TearDown() override
    {
        MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kWarning);
        MessagesFixture::TearDown();
    }

    CEventLog m_log;
};

// A component that names itself in trace lines.
class CNamedSender : public MSGI::CMsgValue::CMsgValueSender {
public:
    const char* getClassName() const override { return "CSewingPanel"; }
};

class CNamedListener : public CValueListener {
public:
    using CValueListener::CValueListener;
    const char* getClassName() const override { return "CStitchCounter"; }
};

TEST_F(TracingTest, atWarning_sendingWritesNoLine)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    CValueSender sender;

    CConsoleCapture console;
    sender.sendMsgValue("quiet", 1);
    settle();

    EXPECT_TRUE(console.takeLines().empty());
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(TracingTest, atInfo_oneSendToTwoReceivers_writesOneSendAndTwoReceiveLinesOfOneNumber)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    OMThread* other = makeOwnerThread("OTH", 20);
    auto plain = makeOn<CValueListener>(worker, "plain", m_log);
    auto named = makeOn<CNamedListener>(other, "named", m_log);
    CNamedSender sender;
    MSGI::CMsgValue::getClassChannel().getTraceChannel().setCurrentLevel(TCSI::kInfo);

    CConsoleCapture console;
    const std::uint32_t sequence = sender.sendMsgValue("speed", 2);
    settle();
    const Strings lines = console.takeLines();

    const std::string number = std::to_string(sequence);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CMsgValue/Info/Out> " + number +
                            " >>> CSewingPanel: CMsgValue  Name=\"speed\"  Value=" + "2.000000e+00 ");
    const std::regex receiveLine("CMsgValue/Info/In> " + number +
                                 "     (CStitchCounter|WRK): processed after -?[0-9]+ microseconds");
    EXPECT_TRUE(std::regex_match(lines[1], receiveLine)) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], receiveLine)) << lines[2];
    EXPECT_EQ(countContaining(lines, "CStitchCounter: processed after"), 1u);
    // Without a name of its own a receiver is named after its owner, the component of its thread.
    EXPECT_EQ(countContaining(lines, "     WRK: processed after"), 1u);
}

TEST_F(TracingTest, messageText_showsTheFieldsWithTwoBlanksPerDepth)
{
    MSGI::CMsgValue message;
    message.setValueName("a \"b\"");
    message.setValue(-0.5);
    std::string text;
    {
        MSGI::CMsgTracer::CMsg2TraceStreamer streamer(text);
        streamer.streamComplexType(message);
    }
    EXPECT_EQ(text, "CMsgValue  Name=\"a \\\"b\\\"\"  Value=-5.000000e-01 ");
}

// An object inside an object, as messages carry them (a parameter in its message).
class CInner : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "CInner"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("A", m_a));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t m_a{5};
};

class COuter : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "COuter"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamComplexAttribute(SERI::CComplexAttribute("Inner", m_inner));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CInner m_inner;
};

TEST_F(TracingTest, messageText_indentsANestedObjectOneLevelPerDepth)
{
    COuter outer;
    std::string text;
    {
        MSGI::CMsgTracer::CMsg2TraceStreamer streamer(text);
        streamer.streamComplexType(outer);
    }
    // The attribute and its object at depth 1, the object's attribute at depth 2.
    EXPECT_EQ(text, "COuter  Inner  CInner    A=5   ");
}

}  // namespace
}  // namespace msgtest

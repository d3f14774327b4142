// The data-exchange channel client and the command factory on a stand-in link: finding headers, reading bodies, announcing, sending, and host input refused at the door.
#include "AdxFormat.h"
#include "HostLinkFormat.h"
#include "CAdxFakeLink.h"

#include "support/MessageThreadsFixture.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CADXParamHandler.h"
#include "ADX/CCmdBase.h"
#include "ADX/CCmdHostAcknowledge.h"
#include "ADX/CCommandFactory.h"
#include "ADX/IDataReceivedCB.h"
#include "TCSI/COutsideDoor.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace {

// Takes ints because values such as 0xAA do not fit a signed char and would be refused as
// narrowing in a list of char.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

// Unsigned, so that lengths such as 0xFFFFFFF0 can be written as they appear on the wire; the cast
// keeps their bits.
std::string le32(std::uint32_t value)
{
    return hostlink::encodeLong(static_cast<std::int32_t>(value));
}

// The tests read the count right after hostSends without waiting, so an announcement has to come
// within that call.
class CAnnouncements final : public ADX::IDataReceivedCB {
public:
    bool dataReceived() override
    {
        ++count;
        return true;
    }
    std::atomic<int> count{0};
};

// A command that takes "Text" and keeps it.
class CTextCommand final : public ADX::CCmdBase {
public:
    CTextCommand(const MMU::CRcPtr<ADX::CADXInputStream>& input, std::int64_t payloadLength)
    {
        // Called here and not in the base's constructor, since a virtual call from there would not
        // reach this class's readArgument. The member text is already constructed when this body
        // runs, so it can be filled.
        readArguments(*input, payloadLength);
    }
    bool execute() override { return true; }
    std::string getName() const override { return "Text"; }
    std::string text;

protected:
    bool readArgument(ADX::CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override
    {
        // Returning false leaves the value unread; the base then skips it, as the "Other" and "Id"
        // records in the factory test show.
        if (name != "Text") {
            return false;
        }
        // Sized first, because readRaw writes straight into the string's buffer.
        text.resize(valueLength);
        input.readRaw(text.data(), static_cast<std::int32_t>(valueLength));
        return true;
    }
};

// The factory calls this for the name it was registered under. The caller of createCommand owns
// the new command; create below puts it into a unique_ptr.
ADX::CCmdBase* createText(const MMU::CRcPtr<ADX::CADXInputStream>& input, std::int64_t payloadLength,
                          const ADX::SCommandContext& /*context*/)
{
    return new CTextCommand(input, payloadLength);
}

// The client is made and used on the test's thread; nothing here needs the
// service's thread.
class AdxClient : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Capturing starts before the stream is made, so that lines written during its
        // construction are in the trace too.
        testing::internal::CaptureStdout();
        m_input.reset(new ADX::CADXInputStream(&m_protocol, &m_announcements));
        m_port = m_protocol.port(4);
        ASSERT_NE(m_port, nullptr);
    }
    void TearDown() override
    {
        // The stream goes first, while the protocol and the announcements it points to still exist
        // and its last lines are still captured.
        m_input.reset();
        m_trace += testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(m_trace.c_str(), stderr);
        }
        MessageThreadsFixture::TearDown();
    }

    // Error lines on "ADX" written since the last call.
    int takeErrorLines()
    {
        // Reading the captured text also ends the capture, and there can be just one at a time. So
        // each call keeps the text in m_trace and starts a new capture, which the next call or
        // TearDown ends.
        const std::string trace = testing::internal::GetCapturedStdout();
        m_trace += trace;
        testing::internal::CaptureStdout();
        int count = 0;
        for (std::size_t at = trace.find("ADX/Error"); at != std::string::npos; at = trace.find("ADX/Error", at + 1)) {
            ++count;
        }
        return count;
    }

    // The host sends `message`; the client reads its header.
    bool deliver(const std::string& message)
    {
        // Messages queue up at the port and the oldest is read first, so this reads the given
        // message only if no earlier one waits.
        m_port->hostSends(message);
        return m_input->readNextMessage();
    }

    // Everything written to the console, for a failed test.
    std::string m_trace;
    // Declared before m_input and therefore destroyed after it, should TearDown not have released
    // the stream.
    adxtest::CAdxFakeProtocol m_protocol;
    CAnnouncements m_announcements;
    MMU::CRcPtr<ADX::CADXInputStream> m_input{nullptr};
    adxtest::CAdxFakePort* m_port{nullptr};
};

TEST_F(AdxClient, garbageBeforeTheMagic_isSkipped_andTheHeaderFoundAtTheSecondAA)
{
    // The first AA 77 is followed by AA instead of 23. The search has to take that AA as a
    // possible new start; skipping past it would miss the header.
    ASSERT_TRUE(deliver(bytes({0x00, 0xAA, 0x77, 0xAA, 0x77, 0x23, 0x55}) + le32(3) + "abc"));
    EXPECT_EQ(m_input->getMessageLength(), 3);
    std::string body(3, '\0');
    // Asks for ten bytes with room for three: the read must stop at the end of the body, or it
    // would write past the string.
    EXPECT_EQ(m_input->readRaw(body.data(), 10), 3);
    EXPECT_EQ(body, "abc");
    EXPECT_FALSE(m_input->hasMoreData());
    EXPECT_EQ(takeErrorLines(), 0);
}

TEST_F(AdxClient, textReads_takeNumbersWhole_andQuotedStringsWithTheirEscapes)
{
    // Values are parted by blanks. The quoted a\"b holds an escaped quote that must not end the
    // string, 7 has to count as true, and QUJD is Base64 for ABC.
    ASSERT_TRUE(deliver(hostlink::frameAdx("-1.5e+3 42 \"a\\\"b\" 7 \"QUJD\"")));
    double number = 0.0;
    m_input->readDouble(number);
    EXPECT_EQ(number, -1500.0);
    std::int32_t whole = 0;
    m_input->readLong(whole);
    EXPECT_EQ(whole, 42);
    std::string text;
    m_input->readString(text);
    EXPECT_EQ(text, "a\"b");
    bool flag = false;
    m_input->readBool(flag);
    EXPECT_TRUE(flag);
    BTI::CByteArray array;
    m_input->readByteArray(array);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(array.getData()), array.getSize()), "ABC");
    // At the end of the body a read leaves its target as it was.
    whole = 5;
    m_input->readLong(whole);
    EXPECT_EQ(whole, 5);
    EXPECT_EQ(takeErrorLines(), 0);
}

TEST_F(AdxClient, thePosition_movesForwardToTheEndAtMost_andBackWithinTheRing)
{
    std::string body;
    // Each byte holds the low eight bits of its own position, so a byte read tells where it came
    // from; position 510 holds 254.
    for (int i = 0; i < 600; ++i) {
        body.push_back(static_cast<char>(i & 0xFF));
    }
    ASSERT_TRUE(deliver(hostlink::frameAdx(body)));
    m_input->setCurrentPos(500);
    EXPECT_EQ(m_input->getCurrentPos(), 500);
    // Position 245 is the furthest step back that the ring allows from 500.
    m_input->setCurrentPos(500 - 255);
    std::uint8_t byte = 0;
    m_input->readUChar(byte);
    EXPECT_EQ(byte, (500 - 255) & 0xFF) << "the ring keeps the last 255 bytes";
    // Bytes read again count from where they were first read.
    m_input->setCurrentPos(510);
    m_input->readUChar(byte);
    EXPECT_EQ(byte, 510 & 0xFF);
    EXPECT_EQ(takeErrorLines(), 0);
    // One step more than the ring holds: the position stays at 511 and one error line is written.
    m_input->setCurrentPos(511 - 256);
    EXPECT_EQ(m_input->getCurrentPos(), 511) << "too far back: stays";
    EXPECT_EQ(takeErrorLines(), 1);
    // Moving past the end is no error; it stops at the body's 600 bytes.
    m_input->setCurrentPos(100000);
    EXPECT_EQ(m_input->getCurrentPos(), 600);
    EXPECT_TRUE(m_input->isAtEnd());
}

TEST_F(AdxClient, announcements_comeOncePerArming_andArmingAnnouncesWhatWaits)
{
    const std::string message = hostlink::frameAdx("x");
    m_port->hostSends(message);
    EXPECT_EQ(m_announcements.count, 1) << "armed at construction";
    m_port->hostSends(hostlink::frameAdx("yy"));
    m_port->hostSends(hostlink::frameAdx("zzz"));
    EXPECT_EQ(m_announcements.count, 1) << "two more while unarmed: nothing";

    // The waiting bodies are 1, 2 and 3 bytes long, so the length shows the order. Arming after
    // the first read raises the count to 2 and after the second to 3; after the third nothing
    // waits, so it stays at 3 and the arming remains in force.
    for (int length = 1; length <= 3; ++length) {
        ASSERT_TRUE(m_input->readNextMessage());
        EXPECT_EQ(m_input->getMessageLength(), length) << "the oldest first";
        m_input->armDataReceived();
        EXPECT_EQ(m_announcements.count, length < 3 ? length + 1 : 3) << "arming announces a waiting one";
    }
    m_port->hostSends(message);
    EXPECT_EQ(m_announcements.count, 4) << "still armed: the next arrival is announced";
    // The message is still unread but has been announced, so arming again must not report it
    // twice.
    m_input->armDataReceived();
    EXPECT_EQ(m_announcements.count, 4) << "announced already";
    // Drops the note that the waiting message was announced, so the next arming reports it anew.
    m_input->forgetAnnouncement();
    m_input->armDataReceived();
    EXPECT_EQ(m_announcements.count, 5) << "an unused announcement is made again";
}

TEST_F(AdxClient, writing_sendsOneMessagePerLast_andAFailedSendReturnsAtOnce)
{
    // With false the message stays open, and the next write is added to it; true closes it and
    // sends both parts as one.
    m_input->writeRaw("ab", 2, false);
    m_input->writeRaw("cd", 2, true);
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"abcd"});
    m_port->failSends(true);
    // On the manual clock a wait for the report would never end: the
    // failure report ends it.
    m_input->writeRaw("ef", 2, true);
    EXPECT_TRUE(m_port->takeSent().empty());
}

TEST_F(AdxClient, badHeaders_areOneErrorLineEach_andNoMessage)
{
    struct SCase {
        const char* what;
        std::string message;
    };
    const std::vector<SCase> cases{
        {"no magic", le32(6) + "Status" + le32(0)},
        {"a header cut short", bytes({0xAA, 0x77, 0x23, 0x55, 0x01})},
        {"a body shorter than its header", bytes({0xAA, 0x77, 0x23, 0x55}) + le32(400) + "abc"},
        {"a body length beyond every message", bytes({0xAA, 0x77, 0x23, 0x55}) + le32(0xFFFFFFF0U) + "abc"},
        // Where its last byte would lie overflows a 32-bit position.
        {"the largest 32-bit body length", bytes({0xAA, 0x77, 0x23, 0x55}) + le32(0x7FFFFFFFU)},
        {"the largest 32-bit body length after garbage", "xyz" + bytes({0xAA, 0x77, 0x23, 0x55}) + le32(0x7FFFFFFDU)},
    };
    for (const SCase& c : cases) {
        EXPECT_FALSE(deliver(c.message)) << c.what;
        EXPECT_EQ(takeErrorLines(), 1) << c.what;
        // A refused message must be dropped whole, or its rest would be taken for the next one's
        // start.
        EXPECT_FALSE(m_input->hasMoreData()) << c.what;
        // A host's mistakes write at most a line a second.
        OMClock::advance(TCSI::COutsideDoor::kLineIntervalMs);
    }
    // Reading with nothing queued fails in the same way, with a line of its own.
    EXPECT_FALSE(m_input->readNextMessage()) << "nothing waits";
    EXPECT_EQ(takeErrorLines(), 1);
    // Bad input from the host is an expected case and must not trip an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(AdxClient, aHostRepeatingABadHeader_writesOneLineASecond_thatCountsTheOthers)
{
    const std::string noMagic = le32(6) + "Status" + le32(0);
    // The manual clock stands still here, so all fifty fall into the same interval and the first
    // alone is written.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(deliver(noMagic)) << i;
    }
    EXPECT_EQ(takeErrorLines(), 1);
    OMClock::advance(TCSI::COutsideDoor::kLineIntervalMs);
    EXPECT_FALSE(deliver(noMagic));
    EXPECT_EQ(takeErrorLines(), 1);
    // The second line counts the 49 that were held back and itself, which makes 50.
    EXPECT_NE(m_trace.rfind("(50 lines of this door since the last one)"), std::string::npos);
    EXPECT_TRUE(assertions().empty());
}

class AdxFactory : public AdxClient {
protected:
    void SetUp() override
    {
        AdxClient::SetUp();
        m_parameters = makeOn<ADX::CADXParamHandler>(makeOwnerThread("ADX", 20));
        // The factory holds a raw pointer to the parameter handler, so TearDown releases the
        // factory first.
        m_factory = std::make_unique<ADX::CCommandFactory>(m_parameters.get());
        m_factory->addCommand("Text", &createText);
    }
    void TearDown() override
    {
        m_factory.reset();
        m_parameters.reset();
        AdxClient::TearDown();
    }

    // Null means either that the header was refused or that the factory made no command from the
    // body; the error lines tell more.
    std::unique_ptr<ADX::CCmdBase> create(const std::string& message)
    {
        if (!deliver(message)) {
            return nullptr;
        }
        return std::unique_ptr<ADX::CCmdBase>(m_factory->createCommand(m_input, m_input->getMessageLength()));
    }

    std::unique_ptr<ADX::CADXParamHandler> m_parameters;
    std::unique_ptr<ADX::CCommandFactory> m_factory;
};

TEST_F(AdxFactory, commandsAreMadeByTheirExactName_andReadTheArgumentsTheyKnow)
{
    std::unique_ptr<ADX::CCmdBase> command = create(hostlink::frameAdx(hostlink::adxRecord(
        "Text",
        hostlink::adxRecord("Other", "zz") + hostlink::adxRecord("Text", "hello") + hostlink::adxIntRecord("Id", 3))));
    ASSERT_NE(command, nullptr);
    // The static_cast holds because "Text" is registered with createText alone, which makes this
    // type.
    EXPECT_EQ(static_cast<CTextCommand&>(*command).text, "hello");
    EXPECT_FALSE(command->hasMalformedArguments());
    EXPECT_TRUE(m_input->isAtEnd());

    // Names are compared exactly: an unknown one fails at once with its code,
    // so that the host is answered "Status" "false" 3.
    std::unique_ptr<ADX::CCmdBase> unknown =
        create(hostlink::frameAdx(hostlink::adxRecord("text", hostlink::adxRecord("Text", "x"))));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(dynamic_cast<CTextCommand*>(unknown.get()), nullptr);
    EXPECT_EQ(unknown->getName(), "text");
    EXPECT_FALSE(unknown->execute());
    EXPECT_EQ(unknown->getReply(), hostlink::adxRecord("Status", hostlink::adxRecord("Result", "false") +
                                                                     hostlink::adxIntRecord("Message", 3)));
    EXPECT_TRUE(m_input->isAtEnd()) << "the payload of an unknown command is skipped";
    EXPECT_EQ(takeErrorLines(), 0);
}

TEST_F(AdxFactory, anAcknowledgement_readsResult_andSkipsOtherRecords)
{
    struct SCase {
        std::string value;
        bool acknowledged;
    };
    const std::vector<SCase> cases{
        {hostlink::adxRecord("Result", "true"), true},
        {hostlink::adxRecord("Extra", "x") + hostlink::adxRecord("Result", "true") + hostlink::adxIntRecord("Id", 1),
         true},
        {hostlink::adxRecord("Result", "false"), false},
        {hostlink::adxRecord("Result", "maybe"), false},
        {"", false},
    };
    // Just the exact value "true" acknowledges; "false", any other word and a missing Result do
    // not. The fixture registers no "Status", so the factory has to know it by itself.
    for (const SCase& c : cases) {
        std::unique_ptr<ADX::CCmdBase> command = create(hostlink::frameAdx(hostlink::adxRecord("Status", c.value)));
        auto* acknowledgement = dynamic_cast<ADX::CCmdHostAcknowledge*>(command.get());
        ASSERT_NE(acknowledgement, nullptr);
        EXPECT_EQ(acknowledgement->isAcknowledged(), c.acknowledged) << hostlink::toHex(c.value);
        EXPECT_TRUE(m_input->isAtEnd());
    }
}

// Lengths from the host are checked against the message before anything is
// read or allocated: the message or the command is refused with one Error line.
TEST_F(AdxFactory, recordsThatDoNotFit_areRefused_withOneErrorLine)
{
    // The first four cases break the outer record, so no command is made. In the last three the
    // outer record fits and an argument inside it does not: the command exists but carries the
    // error code. "Text" with a value length of 100 and three bytes behind it is one of these.
    struct SCase {
        const char* what;
        std::string body;
        bool command;  // made, and failing for its arguments
    };
    const std::vector<SCase> cases{
        {"a name length of F0 FF FF FF", bytes({0xF0, 0xFF, 0xFF, 0xFF}) + "Status" + le32(0) + "xx", false},
        {"a name of 257 bytes", le32(257) + std::string(257, 'n') + le32(0), false},
        {"a value past the body", le32(6) + "Status" + le32(100), false},
        {"a body too short for a record", le32(2), false},
        {"an argument name past the value", hostlink::adxRecord("Text", le32(100) + "Text" + le32(0)), true},
        {"an argument value past the value", hostlink::adxRecord("Text", le32(4) + "Text" + le32(100) + "abc"), true},
        {"an argument cut inside its frame", hostlink::adxRecord("Text", le32(4) + "Te"), true},
    };
    for (const SCase& c : cases) {
        std::unique_ptr<ADX::CCmdBase> command = create(hostlink::frameAdx(c.body));
        EXPECT_EQ(command != nullptr, c.command) << c.what;
        if (command != nullptr) {
            EXPECT_TRUE(command->hasMalformedArguments()) << c.what;
            EXPECT_EQ(command->getErrorCode(), ADX::CCmdBase::kErrorMalformedArguments) << c.what;
        }
        EXPECT_EQ(takeErrorLines(), 1) << c.what;
        // Whatever was refused, the rest of the body is skipped, so the next message starts at its
        // own header.
        EXPECT_TRUE(m_input->isAtEnd()) << c.what;
        OMClock::advance(TCSI::COutsideDoor::kLineIntervalMs);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(AdxFactory, theParameterHandler_refusesIdsOutsideTheTable_withoutNarrowingThem)
{
    // Cut to 16 bits, 65536 + 475 would become 475, a valid id. The next line checks that 475 was
    // not switched on that way.
    EXPECT_FALSE(m_parameters->listen(65536 + 475));
    EXPECT_FALSE(m_parameters->isListening(475));
    EXPECT_EQ(m_parameters->changeParameter(65536 + 475, "1"), ADX::CADXParamHandler::kChangeNoSuchId);
    EXPECT_FALSE(m_parameters->listen(-1));
    // A sweep over the ids writes one line a second.
    EXPECT_EQ(takeErrorLines(), 1);
    OMClock::advance(TCSI::COutsideDoor::kLineIntervalMs);
    EXPECT_FALSE(m_parameters->listen(70000));
    EXPECT_EQ(takeErrorLines(), 1);
    // The plain id is accepted, so the refusals above come from the range and not from the id
    // itself.
    EXPECT_TRUE(m_parameters->listen(475));
    EXPECT_TRUE(m_parameters->isListening(475));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace

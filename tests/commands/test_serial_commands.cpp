// The UART, I2C, channel and stream script commands, against test points standing in for the devices (a scale, a loop-back plug, an I2C chip).
#include "CommandsFixture.h"
#include "CTestUartPoint.h"

#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IIicDevice.h"
#include "IOPI/IStreamerClientCB.h"
#include "IOPI/SerialCommandTrace.h"
#include "IOPMgr/CIOPointMGR.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/TraceTypes.h"
#include "support/CStateRecorder.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cmdtest {
namespace {

// An I2C chip of 16 bytes that answers at once or holds the transfer until
// the test completes it.
class CTestIicDevice : public IOPI::IIicDevice {
public:
    std::int32_t getSize() override { return 16; }
    bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length, IOPI::IStreamerClientCB* cb) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++reads;
        pendingBuffer = buffer;
        pendingAddress = address;
        pendingLength = length;
        pending = cb;
        if (answerAtOnce) {
            completeLocked(true);
        }
        return true;
    }
    void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
               IOPI::IStreamerClientCB* cb) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++writes;
        std::memcpy(memory + address, data, static_cast<std::size_t>(length));
        if (answerAtOnce) {
            cb->onWriteDone();
        } else {
            pendingWrite = cb;
        }
    }
    // Ends the held write.
    void completeWrite()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::exchange(pendingWrite, nullptr)->onWriteDone();
    }
    // Ends the held read: the byte is copied into the buffer handed over.
    void completeRead()
    {
        std::lock_guard<std::mutex> lock(mutex);
        completeLocked(true);
    }
    void fail(std::int32_t code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending->onError(code);
    }

    std::mutex mutex;
    std::uint8_t memory[16]{};
    bool answerAtOnce{true};
    int reads{0};
    int writes{0};
    std::uint8_t* pendingBuffer{nullptr};
    std::uint32_t pendingAddress{0};
    std::int32_t pendingLength{0};
    IOPI::IStreamerClientCB* pending{nullptr};
    IOPI::IStreamerClientCB* pendingWrite{nullptr};

private:
    void completeLocked(bool /*ok*/)
    {
        std::memcpy(pendingBuffer, memory + pendingAddress, static_cast<std::size_t>(pendingLength));
        IOPI::IStreamerClientCB* cb = pending;
        pending = nullptr;
        cb->onReadDone();
    }
};

using testsupport::tag;

std::string readNumber(const std::string& device = "Scale")
{
    return element("CCmdIOPUartReadNumericValue", tag("UartDeviceName", device) + tag("VariableName", "Weight"));
}

std::string testUart(std::int32_t timeoutMs)
{
    return element("CCmdIOPTestUART", tag("Name", "Scale") + tag("TimeoutMs", std::to_string(timeoutMs)));
}

class SerialCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerBindingAndSerialCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("Scale", &m_scale);
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("Chip", &m_chip);
        IOPI::serialCommandChannel().setCurrentLevel(TCSI::kInfo);
        beginTrace();
    }
    void TearDown() override
    {
        finish();
        settle();
        // The console is captured: a failure's report went there too.
        m_trace += takeTrace();
        if (HasFailure()) {
            std::cerr << m_trace;
        }
        EXPECT_FALSE(m_scale.isClaimed()) << "a command keeps the UART claimed";
        EXPECT_FALSE(m_scale.hasCallback()) << "a command left its callback at the UART";
        IOPI::serialCommandChannel().setCurrentLevel(IOPI::serialCommandChannel().getDefaultLevel());
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("Scale");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("Chip");
        CommandsFixture::TearDown();
    }

    // Starts `command` alone in a script, lets the scale send `bytes` and
    // answers the client's result.
    std::string runWith(const std::string& command, const std::string& bytes)
    {
        if (!start(makeScript({command}))) {
            return "not loaded";
        }
        settle();
        for (char byte : bytes) {
            m_scale.deviceSends(std::string(1, byte));
            settle();
        }
        return m_client.getResult();
    }
    bool traced(const std::string& text)
    {
        m_trace += takeTrace();
        beginTrace();
        return m_trace.find(text) != std::string::npos;
    }
    std::size_t countTraced(const std::string& text)
    {
        traced(text);
        std::size_t count = 0;
        for (std::size_t at = m_trace.find(text); at != std::string::npos; at = m_trace.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    CTestUartPoint m_scale;
    CTestIicDevice m_chip;
    std::string m_trace;
};

TEST_F(SerialCommands, readNumber_aValidFrameSetsTheVariable)
{
    EXPECT_EQ(runWith(readNumber(), "+00123.4 g\r\n"), "successful");
    EXPECT_EQ(variable("Weight"), static_cast<double>(123.4F));
}

TEST_F(SerialCommands, readNumber_aFramingErrorSkipsTheNextLine)
{
    EXPECT_EQ(runWith(readNumber(), "+0123.4 g\r\n+00001.0 g\r\n-00002.5 g\r\n"), "successful");
    EXPECT_TRUE(traced("CCmdIOPUartReadNumericValue: framing error")) << m_trace;
    EXPECT_EQ(variable("Weight"), -2.5);
}

TEST_F(SerialCommands, readNumber_nulAndSemicolonAreAcceptedButMakeNoFrame)
{
    EXPECT_EQ(runWith(readNumber(), std::string("+001;0\0 g\r\n", 11) + "x\n+00007.0 g\r\n"), "successful");
    EXPECT_TRUE(traced("framing error")) << m_trace;
    EXPECT_FALSE(traced("Invalid char received: 0x 0")) << m_trace;
    EXPECT_EQ(variable("Weight"), 7.0) << "the skipped line held the x";
}

TEST_F(SerialCommands, readNumber_tenErroneousCharactersEndIt)
{
    EXPECT_EQ(runWith(readNumber(), std::string(9, 'x') + "+00001.0 g\r\n"), "successful");
    EXPECT_EQ(countTraced("Invalid char received: 0x78"), 9U);
    EXPECT_EQ(runWith(readNumber(), std::string(10, 'x')), "failed");
    EXPECT_TRUE(traced("CCmdIOPUartReadNumericValue: cmd aborted, too many erroneous characters received")) << m_trace;
}

TEST_F(SerialCommands, readNumber_failsWhenNoByteComesWithin500Ms)
{
    ASSERT_TRUE(start(makeScript({readNumber()})));
    settle();
    m_scale.deviceSends("+00");
    settle();
    advance(490);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(traced("Uart read timeout ")) << m_trace;
}

TEST_F(SerialCommands, readNumber_aMissingUartTimesOut)
{
    ASSERT_TRUE(start(makeScript({readNumber("NoScale")})));
    advance(500);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(traced("Failed to find IOPoint: NoScale")) << m_trace;
    EXPECT_TRUE(traced("Uart read timeout ")) << m_trace;
}

TEST_F(SerialCommands, writeText_sendsTheCharactersAndSucceeds)
{
    const std::string write =
        element("CCmdIOPUartWriteAsciiString", tag("UartDeviceName", "Scale") + tag("AsciiData", "T\r"));
    EXPECT_EQ(runScript(makeScript({write})), "successful");
    EXPECT_EQ(m_scale.takeWritten(), "T\r");

    m_scale.setAnswerWrites(false);
    ASSERT_TRUE(start(makeScript({write})));
    advance(100);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(traced("Uart write timeout ")) << m_trace;

    EXPECT_EQ(runScript(makeScript(
                  {element("CCmdIOPUartWriteAsciiString", tag("UartDeviceName", "NoScale") + tag("AsciiData", "T"))})),
              "failed");
    EXPECT_TRUE(traced("No Uart: NoScale existing!")) << m_trace;
}

TEST_F(SerialCommands, testUart_theLoopBackAnswerDecides)
{
    m_scale.setLoopBack(true);
    EXPECT_EQ(runScript(makeScript({testUart(-1)})), "successful");
    EXPECT_EQ(m_scale.takeWritten(), "B");

    m_scale.setLoopBack(false);
    EXPECT_EQ(runScript(makeScript({testUart(0)})), "failed") << "sends and fails at once";
    EXPECT_EQ(m_scale.takeWritten(), "B");

    ASSERT_TRUE(start(makeScript({testUart(-1)})));
    settle();
    advance(10000);
    settle();
    EXPECT_EQ(m_client.getResult(), "running") << "waits without limit";
    m_scale.deviceSends("x");
    settle();
    EXPECT_EQ(m_client.getResult(), "failed") << "another character";

    ASSERT_TRUE(start(makeScript({testUart(50)})));
    advance(50);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed") << "timed out";
}

TEST_F(SerialCommands, testUart_companionJudgesEachAnswerInStateWaitResponse)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CUARTContext" ? "context" : "";
    });
    ASSERT_TRUE(start(makeScript({testUart(-1)})));
    settle();
    m_scale.deviceSends("B");
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(
        recorder.take(),
        (std::vector<std::string>{
            "context: Enter stateWaitResponse", "context: Transition stateWaitResponse->stateWaitResponse",
            "context: Exit stateWaitResponse", "context: Enter stateWaitResponse", "context: Exit stateWaitResponse"}))
        << "the end of the script cancels the command, which ends its companion";
}

TEST_F(SerialCommands, testUart_aClaimedUartFailsTheTest)
{
    ASSERT_TRUE(m_scale.claim());
    EXPECT_EQ(runScript(makeScript({testUart(-1)})), "failed");
    m_scale.release();
}

TEST_F(SerialCommands, setBaudrate_configuresTheUartAndClosesIt)
{
    const std::string setRate =
        element("CCmdIOPUartDeviceSetBaudrate", tag("UartDeviceName", "Scale") + tag("Baudrate", "115200"));
    EXPECT_EQ(runScript(makeScript({setRate})), "successful");
    EXPECT_EQ(m_scale.getBaudRate(), 115200);
    m_scale.setConfigureResult(false);
    EXPECT_EQ(runScript(makeScript({setRate})), "failed");
    EXPECT_EQ(runScript(makeScript({element("CCmdIOPUartDeviceSetBaudrate",
                                            tag("UartDeviceName", "NoScale") + tag("Baudrate", "9600"))})),
              "failed");
    EXPECT_EQ(m_scale.getConfigureCount(), 2);
}

TEST_F(SerialCommands, iicRead_reportsTheByteAndReadsOnlyOnce)
{
    m_chip.memory[3] = 65;
    const std::string read = element("CCmdIOPIicDeviceRead", tag("IicDeviceName", "Chip") + tag("StartAddress", "3"));
    EXPECT_EQ(runScript(makeScript({read})), "successful");
    EXPECT_TRUE(traced("CCmdIOPIicDeviceRead is not officially supported! ")) << m_trace;
    EXPECT_TRUE(traced("Data received: 65")) << m_trace;

    const std::string twice =
        element("CCmdRepeat", "<RepeatCount>2</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                                  attribute("CommandRepeat", "CCmdIOPIicDeviceRead",
                                            tag("IicDeviceName", "Chip") + tag("StartAddress", "0")));
    m_chip.reads = 0;
    EXPECT_EQ(runScript(makeScript({twice})), "running") << "the second execution starts nothing";
    EXPECT_EQ(m_chip.reads, 1);
}

TEST_F(SerialCommands, iicRead_aCancelledReadKeepsItsBufferUntilTheChipIsDone)
{
    m_chip.answerAtOnce = false;
    m_chip.memory[0] = 7;
    ASSERT_TRUE(
        start(makeScript({element("CCmdIOPIicDeviceRead", tag("IicDeviceName", "Chip") + tag("StartAddress", "0")) +
                          element("CCmdXXXYYY")})));
    settle();
    m_chip.fail(5);
    settle();
    EXPECT_TRUE(traced("IicDevice error: 5")) << m_trace;
    EXPECT_EQ(m_client.getResult(), "running") << "an error ends nothing";
    finish();
    settle();
    // The command is gone; the chip still writes into the buffer it was given.
    m_chip.completeRead();
    EXPECT_FALSE(traced("Data received")) << m_trace;
}

// A cancelled transfer is let go at once, while the command object stays
// (its script has ended but the executer still holds it): the chip's late
// answer reaches nobody.
TEST_F(SerialCommands, iicTransfer_aCancelledCommandLetsGoOfItsTransfer)
{
    struct Case {
        const char* command;
        std::string body;
        std::function<void(CTestIicDevice&)> complete;
        std::string doneLine;
    };
    const std::vector<Case> cases{
        {"CCmdIOPIicDeviceRead", tag("IicDeviceName", "Chip") + tag("StartAddress", "0"),
         [](CTestIicDevice& chip) { chip.completeRead(); }, "Data received"},
        {"CCmdIOPIicDeviceWrite", tag("IicDeviceName", "Chip") + tag("StartAddress", "2") + tag("AsciiData", "AB"),
         [](CTestIicDevice& chip) { chip.completeWrite(); }, "Data sent"},
    };
    m_chip.answerAtOnce = false;
    for (const Case& c : cases) {
        ASSERT_TRUE(start(makeScript({element(
            "CCmdParallel", attribute("Command1", c.command, c.body) + "<Command2 v=\"CCmdAbortSession\"/>")})))
            << c.command;
        settle();
        ASSERT_EQ(m_client.getResult(), "failed") << c.command;
        c.complete(m_chip);
        settle();
        EXPECT_FALSE(traced(c.doneLine)) << c.command << "\n" << m_trace;
    }
}

TEST_F(SerialCommands, iicWrite_writesTheText)
{
    EXPECT_EQ(
        runScript(makeScript({element("CCmdIOPIicDeviceWrite", tag("IicDeviceName", "Chip") + tag("StartAddress", "2") +
                                                                   tag("AsciiData", "AB"))})),
        "successful");
    EXPECT_EQ(m_chip.memory[2], 'A');
    EXPECT_EQ(m_chip.memory[3], 'B');
    EXPECT_TRUE(traced("Data sent AB")) << m_trace;
}

TEST_F(SerialCommands, iicCommands_failWithAnErrorLineForANameThatIsNoI2cDevice)
{
    // "Scale" is a registered point of another kind, "Nothing" no point at all.
    for (const char* name : {"Nothing", "Scale"}) {
        for (const char* command : {"CCmdIOPIicDeviceRead", "CCmdIOPIicDeviceWrite"}) {
            EXPECT_EQ(runScript(makeScript({element(
                          command, tag("IicDeviceName", name) + tag("StartAddress", "0") + tag("AsciiData", "A"))})),
                      "failed")
                << command << " " << name;
            EXPECT_TRUE(traced(std::string(command) + ": no I2C device named \"" + name + "\"")) << m_trace;
        }
    }
}

TEST_F(SerialCommands, channelTest_succeedsForAnyName_andTheStreamWriterWaits)
{
    for (const char* name : {"comHostViaTcpIp", "Scale", "nothing"}) {
        EXPECT_EQ(runScript(makeScript({element("CCmdIOPTestCommunicationChannel",
                                                tag("Name", name) + tag("Text", "x") + tag("TimeoutMs", "5"))})),
                  "successful")
            << name;
    }
    EXPECT_FALSE(traced("Unregistred IO-Point")) << m_trace;
    EXPECT_EQ(runScript(makeScript(
                  {element("CCmdIOPStreamDeviceWriter", tag("StreamDeviceName", "Scale") + tag("AsciiData", "x"))})),
              "running");
}

}  // namespace
}  // namespace cmdtest

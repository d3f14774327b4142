// The foot's byte link on a test UART point, the reader and the writer running on the regulator thread: the base of the link, runner and command tests.
#pragma once

#include "RegulatorFixture.h"

#include "CTestUartPoint.h"
#include "support/CLineLog.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/CZrgCommand.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/IZRGLinkCB.h"
#include "ASL/ZrgLinkBringUp.h"
#include "ASL/ASLEvents.h"
#include "MMU/CUntypedMemPool.h"
#include "EXMI/ErrorCodes.h"
#include "EXMI/IException.h"
#include "EXMI/IExmMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"
#include "oxf/OMProtected.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <atomic>
#include <cstring>
#include <functional>
#include <utility>

namespace regulatortest {

using Lines = std::vector<std::string>;

// Counts the resets (a close followed by an open) of the point.
class CFootPoint : public cmdtest::CTestUartPoint {
public:
    bool close() override
    {
        ++m_closes;
        return CTestUartPoint::close();
    }
    bool open() override
    {
        ++m_opens;
        return true;
    }
    bool registerCB(IOPI::IUartDeviceCB* callback) override
    {
        m_callback = callback;
        return CTestUartPoint::registerCB(callback);
    }
    // The line reports an error of `kind`.
    void lineError(std::int32_t kind) { m_callback->lineStateChanged(kind); }

    std::atomic<int> m_closes{0};
    std::atomic<int> m_opens{0};

private:
    IOPI::IUartDeviceCB* m_callback{nullptr};
};

// Records every thrown exception as "<info>".
class CExceptionRecorder : public SYMI::CIdleSubSystemMGR<EXMI::IExmMGR> {
public:
    const char* getName() const override { return "EXM"; }
    std::uint32_t getDefaultPriority() const override { return 5; }
    bool isMemoryAlarm() const override { return false; }
    void registerHandler(EXMI::IExceptionHandler* /*handler*/) override {}
    void unregisterHandler(EXMI::IExceptionHandler* /*handler*/) override {}
    void setFatalErrorDisplay(EXMI::IFatalErrorDisplay* /*display*/) override {}
    void clearFatalErrorDisplay() override {}
    OMProtected& getLock() override { return m_lock; }
    void throwException(EXMI::IException* exception) override
    {
        exception->addRef();
        m_lines.add(exception->getInfo());
        exception->release();
    }
    testsupport::CLineLog m_lines;

private:
    OMProtected m_lock;
};

// The reader's and the writer's client: notes every callback.
class CLinkClient : public ASL::IZRGReaderCB, public ASL::IZRGWriterCB {
public:
    explicit CLinkClient(CStateRecorder& recorder) : m_recorder(recorder) {}
    void dataReceived() override { m_recorder.note("dataReceived"); }
    void readTimeout() override { m_recorder.note("readTimeout"); }
    void streamErrorOccurred(bool retry) override
    {
        m_recorder.note(std::string("streamErrorOccurred ") + (retry ? "true" : "false"));
    }
    void dataSent() override { m_recorder.note("dataSent"); }

private:
    CStateRecorder& m_recorder;
};

// Notes every callback as a line.
class CRecordingClient : public ASL::IZRGFootCB {
public:
    void applicationStarted() override { m_lines.add("applicationStarted"); }
    void commandDone() override { m_lines.add("commandDone"); }
    void commandFailed() override { m_lines.add("commandFailed"); }
    void commandTimeout() override { m_lines.add("commandTimeout"); }
    void downloadIsNecessary() override { m_lines.add("downloadIsNecessary"); }
    void fabricNotMoved() override { m_lines.add("fabricNotMoved"); }
    void ledIsOn(bool on) override { m_lines.add(std::string("ledIsOn ") + (on ? "1" : "0")); }
    void modeIs(char mode) override { m_lines.add(std::string("modeIs ") + mode); }
    void pageSizeIs(std::uint8_t size) override { m_lines.add("pageSizeIs " + std::to_string(size)); }
    void resolutionIs(float resolution) override
    {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "resolutionIs %g", static_cast<double>(resolution));
        m_lines.add(text.data());
    }
    void xyDataIs(std::int32_t x, std::int32_t y) override
    {
        m_lines.add("xyDataIs " + std::to_string(x) + " " + std::to_string(y));
    }

    testsupport::CLineLog m_lines;
};

// A foot that answers the requests of the initialisation and the service
// information the way the simulated one does (versions "0033", "0027",
// "0030"; numbers "06333355", "0314317100", "06122006"; both resolutions
// 0.02) and starts its measurement on '1'. It starts in its bootloader ('p') and runs its application ('a')
// after the application start. A letter made silent gets no answer, a
// refused one its reply with a wrong first byte. Each request is noted ("foot: J") in the
// recorder, if one is given, so that requests and states form one sequence.
class CScriptedFoot {
public:
    explicit CScriptedFoot(CStateRecorder* recorder = nullptr) : m_recorder(recorder) {}

    void attach(cmdtest::CTestUartPoint& point)
    {
        point.setResponder([this](const std::string& written) { return answer(written); });
    }
    void setSilent(char letter, bool silent = true) { set(m_silent, letter, silent); }
    void setRefused(char letter, bool refused = true) { set(m_refused, letter, refused); }
    void setMode(char mode) { m_mode = mode; }
    // The first byte of every request since the last call.
    std::string takeRequests() { return std::exchange(m_requests, {}); }

    static std::string resolutionReply(char letter, float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        std::string reply(1, letter);
        for (int shift = 24; shift >= 0; shift -= 8) {
            reply += static_cast<char>((bits >> shift) & 0xFFU);
        }
        return reply;
    }

private:
    static void set(std::string& letters, char letter, bool on)
    {
        letters.erase(std::remove(letters.begin(), letters.end(), letter), letters.end());
        if (on) {
            letters += letter;
        }
    }

    std::string answer(const std::string& written)
    {
        if (written.empty()) {
            return {};
        }
        const char letter = written[0];
        m_requests += letter;
        if (m_recorder != nullptr) {
            m_recorder->note(std::string("foot: ") + letter);
        }
        if (m_silent.find(letter) != std::string::npos) {
            return {};
        }
        std::string reply = goodReply(letter);
        if (!reply.empty() && m_refused.find(letter) != std::string::npos) {
            reply[0] = '?';
        }
        return reply;
    }

    std::string goodReply(char letter)
    {
        switch (letter) {
        case 'J':
            return std::string(1, m_mode);
        case 'Z':
            m_mode = 'a';
            return std::string(1, '\x06');
        case 'E':
            return "E0033";
        case 'B':
            return "B0027";
        case 'H':
            return "H0030";
        case 'K':
        case 'Y':
            return resolutionReply(letter, 0.02F);
        case 'C':
            return "C06333355";
        case 'N':
            return "N0314317100";
        case 'D':
            return "D06122006";
        case '1':
            // The measurement starts: its first telegram, a still one.
            return std::string("s\0\0", 3);
        default:
            return {};
        }
    }

    CStateRecorder* m_recorder;
    std::string m_silent;
    std::string m_refused;
    std::string m_requests;
    char m_mode{'p'};
};

class LinkFixture : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // Installing it asks for the system manager, which these tests do without.
        EXMI::IExmMGR::setInstance(&m_exceptions);
        traceController().takeAssertionsOf("CSystemMGR");
        m_configuration.values().onStreamErrorRetryCounterMax = 2;
        m_reader = std::make_unique<ASL::CZRGReader>(m_thread);
        m_writer = std::make_unique<ASL::CZRGWriter>(m_thread);
        m_callback = std::make_unique<ASL::CUartDeviceCB>(*m_reader, *m_writer);
        m_reader->setConfiguration(&m_configuration);
        ASSERT_TRUE(m_reader->attachUart(m_point));
        ASSERT_TRUE(m_writer->attachUart(m_point));
        ASSERT_TRUE(ASL::bringUpLink(*m_reader, *m_writer, *m_callback));
        EXPECT_EQ(m_point.getBaudRate(), 19200);
        m_recorder.watch(*m_reader, "R");
        m_recorder.watch(*m_writer, "W");
        runOn(m_thread, [&] {
            m_reader->startBehavior();
            m_writer->startBehavior();
        });
        m_recorder.take();
        m_point.m_closes = 0;
        m_point.m_opens = 0;
    }

    void TearDown() override
    {
        m_runner.reset();
        m_writer.reset();
        m_reader.reset();
        m_callback.reset();
        EXMI::IExmMGR::clearInstance();
        RegulatorFixture::TearDown();
    }

    void step(const std::function<void()>& work)
    {
        work();
        settle();
    }

    CExceptionRecorder m_exceptions;
    CFootPoint m_point;
    ASL::CAslConfigurations m_configuration;
    CStateRecorder m_recorder;
    std::unique_ptr<ASL::CZRGReader> m_reader;
    std::unique_ptr<ASL::CZRGWriter> m_writer;
    std::unique_ptr<ASL::CUartDeviceCB> m_callback;
    std::unique_ptr<ASL::CCommandRunner> m_runner;
};

}  // namespace regulatortest

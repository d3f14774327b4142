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
#include <memory>
#include <string>
#include <vector>

#include <atomic>
#include <functional>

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

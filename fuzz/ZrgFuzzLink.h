// The stitch-regulator foot's byte link for the fuzz targets: the framework on the manual clock, the regulator's thread, a test UART point with the link's reader and writer brought up on it, and a client that counts the callbacks that end a command.
#pragma once

#include "CTestUartPoint.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/ZrgLinkBringUp.h"
#include "MSGI/MessageDelivery.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace zrgfuzz {

// The test point, open from the start, with the line's error report.
class CFuzzPoint : public cmdtest::CTestUartPoint {
public:
    bool open() override { return true; }
    bool registerCB(IOPI::IUartDeviceCB* callback) override
    {
        m_callback = callback;
        return CTestUartPoint::registerCB(callback);
    }
    void lineError(std::int32_t kind)
    {
        if (m_callback != nullptr) {
            m_callback->lineStateChanged(kind);
        }
    }

private:
    IOPI::IUartDeviceCB* m_callback{nullptr};
};

// Counts the callbacks that end a command.
class CCountingClient : public ASL::IZRGFootCB {
public:
    void applicationStarted() override { ++m_ends; }
    void commandDone() override { ++m_ends; }
    void commandFailed() override { ++m_ends; }
    void commandTimeout() override { ++m_ends; }
    void downloadIsNecessary() override { ++m_ends; }
    void fabricNotMoved() override { ++m_ends; }
    void ledIsOn(bool /*on*/) override { ++m_ends; }
    void modeIs(char /*mode*/) override { ++m_ends; }
    void pageSizeIs(std::uint8_t /*size*/) override { ++m_ends; }
    void resolutionIs(float /*resolution*/) override { ++m_ends; }
    void xyDataIs(std::int32_t /*x*/, std::int32_t /*y*/) override { ++m_ends; }
    std::atomic<int> m_ends{0};
};

// Made once for a whole run. `configure` fills the configuration before the
// link is brought up; `start` starts the reader, the writer and the command
// runner on the regulator's thread, then does `more` there.
struct SLink {
    explicit SLink(const std::function<void(ASL::CAslConfigurations&)>& configure)
    {
        fuzzsupport::CFuzzEnvironment::startFrameworkOnManualClock();
        MSGI::startMessageDelivery();
        thread = new OMThread("ASL", 9, 0, 100);
        runner = new testsupport::CThreadRunner(thread);
        configure(configuration);
        reader = new ASL::CZRGReader(thread);
        writer = new ASL::CZRGWriter(thread);
        callback = new ASL::CUartDeviceCB(*reader, *writer);
        reader->setConfiguration(&configuration);
        if (!reader->attachUart(point) || !writer->attachUart(point) ||
            !ASL::bringUpLink(*reader, *writer, *callback)) {
            std::abort();
        }
        commandRunner = new ASL::CCommandRunner(thread);
    }

    void start(const std::function<void()>& more)
    {
        runner->post([this, more] {
            reader->startBehavior();
            writer->startBehavior();
            commandRunner->startBehavior();
            more();
        });
        settle();
        fuzzsupport::CFuzzEnvironment::instance().failOnFatalErrorLines();
    }

    static void settle()
    {
        if (!OMClock::runUntilIdle()) {
            std::abort();
        }
    }

    OMThread* thread{nullptr};
    testsupport::CThreadRunner* runner{nullptr};
    CFuzzPoint point;
    ASL::CAslConfigurations configuration;
    ASL::CZRGReader* reader{nullptr};
    ASL::CZRGWriter* writer{nullptr};
    ASL::CUartDeviceCB* callback{nullptr};
    ASL::CCommandRunner* commandRunner{nullptr};
    CCountingClient client;
};

}  // namespace zrgfuzz

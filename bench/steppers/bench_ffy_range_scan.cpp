// The fabric feed's scan of a stitch-length range for the largest step span of one stroke, on the shipped configuration and step tables: the longest walk, over -6 to 6 mm with a 0.05 mm stroke, blocks the thread that starts the feeds.
#include "StepperBench.h"
#include "support/CTextPersistence.h"
#include "support/CThreadRunner.h"

#include "FFYOM2/CFFYHandler.h"
#include "FFYOM2/CFFYStepperAdjustment.h"
#include "PDU/CStepTable.h"
#include "SERI/CGlobalFactory.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using benchsupport::shipped;

// Holds a feed handler configured from the shipped files. The constructor does all the untimed
// set-up in a fixed order: framework and services first, then the configuration texts, then the
// thread on which the handler is built and reads them.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startStepperFramework(m_services.get());
        if (!SERI::CGlobalFactory::instance().hasCreator("CStepTableRow")) {
            SERI::CGlobalFactory::registerType("CStepTableRow", &SERI::createInstance<PDU::CStepTableRow>);
        }
        testsupport::CTextPersistence& persistence = testsupport::CTextPersistence::instance();
        persistence.set(FFYOM2::CFFYHandler::kClassName, shipped("config.zip/FFYOM2_CFFYHandler1.xml"));
        persistence.set(FFYOM2::CFFYHandler::kSetName, shipped("FFY1.xml"));
        persistence.set(FFYOM2::CFFYStepperAdjustment::kClassName, shipped("config.zip/CFFYStepperAdjustment1.xml"));
        persistence.set(FFYOM2::CFFYStepperAdjustmentUFY::kClassName,
                        shipped("config.zip/CFFYStepperAdjustmentUFY1.xml"));
        m_thread = std::make_unique<OMThread>("FFY", 1, 0, 1024);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        // The handler is built and configured on the thread it was given, and the benchmark's
        // thread waits, so m_configured is settled before run() reads it.
        m_runner->runAndWait([this] {
            m_handler = std::make_unique<FFYOM2::CFFYHandler>(m_thread.get());
            m_configured = m_handler->readConfiguration();
        });
    }

    void run(benchmark::State& state)
    {
        if (!m_configured) {
            state.SkipWithError("the shipped configuration was refused");
            return;
        }
        std::int32_t span = 0;
        // The whole measuring loop is one job on the handler's thread, so the hand-over between
        // threads is not paid in each iteration. The range is 12 mm wide, 240 times the stroke.
        m_runner->runAndWait([&] {
            for (auto _ : state) {
                span = m_handler->findLargestStepSpan(-6.0, 6.0, 0.05);
                benchmark::DoNotOptimize(span);
            }
        });
        state.counters["span"] = span;
    }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<FFYOM2::CFFYHandler> m_handler;
    bool m_configured{false};
};

void BM_FfyRangeScanLongestWalk(benchmark::State& state)
{
    // The library may call this function several times while it looks for an iteration count. The
    // static pointer makes the set-up happen once, and as it is never deleted, no destructor runs
    // at exit.
    static CBenchSystem* const system = new CBenchSystem();
    system->run(state);
}

}  // namespace

BENCHMARK(BM_FfyRangeScanLongestWalk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

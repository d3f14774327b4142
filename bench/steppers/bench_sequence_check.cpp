// The dynamic thread tension's check before the start: a combination of 10,000 stitches walked with the shipped table and the shipped stepper's traversing times; the check runs inside the start vote, so it delays the motor's start.
#include "StepperBench.h"
#include "support/CTextPersistence.h"
#include "support/CThreadRunner.h"

#include "TTANG1/CDynamicSequenceCheck.h"
#include "TTANG1/CDynamicThreadTension.h"
#include "TTANG1/CTTAHandler.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SWCI/CSewCombinationStitches.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::int32_t kSegments = 100;
constexpr std::int32_t kStitchesPerSegment = 100;

using benchsupport::shipped;

// Puts one parameter into the process-wide value table. The id is narrowed to 16 bits, so it must
// lie between 0 and 65,535; 65,536 would land on id 0.
void store(std::int32_t id, PARI::CVariant* value)
{
    PARI::CCurrentValueTable::getInstance().store(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
}

// One pattern of zigzags whose width grows from segment to segment.
SWCI::CSewCombinationStitchesRef makeCombination()
{
    SWCI::CSewCombinationStitchesRef stitches(new SWCI::CSewCombinationStitches);
    const PARI::CReadParamSet none;
    SWCI::CSewPatternStitches* pattern = stitches->addPattern(0, 1, none, "Zigzags");
    for (std::int32_t s = 0; s < kSegments; ++s) {
        SWCI::CSewSegmentStitches* segment = pattern->addSegment(s, 1, "Zigzag");
        // The width starts again after 18 segments: segment 0 gets 500, segment 17 gets 9,000,
        // segment 18 gets 500 again, and the last one, 99, gets 5,000.
        const std::int32_t width = 500 + (s % 18) * 500;
        for (std::int32_t i = 0; i < kStitchesPerSegment; ++i) {
            // The sign changes with every stitch. As the number of stitches per segment is even,
            // each segment begins on the positive side and ends on the negative one.
            segment->addStitch(i % 2 == 0 ? width : -width, 400, 0, 0, 0, 1, 0, 0);
        }
    }
    return stitches;
}

// Keeps the tension handler and its dynamic part ready with the combination loaded, so that run()
// times the check alone.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startStepperFramework(m_services.get());
        testsupport::CTextPersistence& persistence = testsupport::CTextPersistence::instance();
        persistence.set(TTANG1::CTTAHandler::kClassName, shipped("config.zip/TTANG1_CTTAHandler1.xml"));
        persistence.set(TTANG1::CTTAHandler::kSetName, shipped("TTA1.xml"));
        persistence.set(TTANG1::CDynamicThreadTension::kClassName, shipped("config.zip/CDynamicThreadTension1.xml"));
        // The parameter values are in the table before the handler and the dynamic tension are
        // created, so both find them from their first read on.
        store(257, new PARI::CVariant(std::int32_t{0}));
        store(670, new PARI::CVariant(true));
        store(81, new PARI::CVariant(true));
        m_thread = std::make_unique<OMThread>("TTA", 1, 0, 1024);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        // The order matters: the dynamic tension is built on the handler, which has read its own
        // configuration by then, and the stitches go in last. They are set once, so every
        // iteration checks the same combination.
        m_runner->runAndWait([this] {
            m_handler = std::make_unique<TTANG1::CTTAHandler>(m_thread.get());
            m_configured = m_handler->readConfiguration();
            m_dynamic = std::make_unique<TTANG1::CDynamicThreadTension>(m_handler.get());
            m_dynamic->readConfiguration();
            m_dynamic->getSequenceCheck().setStitches(makeCombination(), false);
        });
    }

    void run(benchmark::State& state)
    {
        // Two conditions guard the run: the handler's own result, and the enabled state of the
        // dynamic tension, whose readConfiguration() is not looked at in the constructor. Without
        // them a check that had nothing to do could pass for a fast one.
        if (!m_configured || !m_dynamic->isEnabled()) {
            state.SkipWithError("the shipped configuration was refused");
            return;
        }
        std::int32_t arrangement = 0;
        m_runner->runAndWait([&] {
            for (auto _ : state) {
                arrangement = m_dynamic->getSequenceCheck().checkSequence();
                benchmark::DoNotOptimize(arrangement);
            }
        });
        // Read after the job has ended: the arrangement is the one from the last iteration, and
        // the stitch count is 100 times 100, that is 10,000.
        state.counters["arrangement"] = arrangement;
        state.counters["minTimeUs"] = m_dynamic->getMinWindowTime();
        state.counters["stitches"] = kSegments * kStitchesPerSegment;
    }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<TTANG1::CTTAHandler> m_handler;
    // Declared after the handler because it holds a plain pointer to it: members are destroyed in
    // reverse order, so this one would go first.
    std::unique_ptr<TTANG1::CDynamicThreadTension> m_dynamic;
    bool m_configured{false};
};

void BM_SequenceCheckTenThousandStitches(benchmark::State& state)
{
    static CBenchSystem* const system = new CBenchSystem();
    system->run(state);
}

}  // namespace

BENCHMARK(BM_SequenceCheckTenThousandStitches)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

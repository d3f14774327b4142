// The cost of sewing on the sewing controller's thread: 10,000 turns of the main shaft through the stitch clock, each with its relative phase (the next stitch, the needle move) and its absolute phase (the feed), with a fake processor handing out stitches whose needle swings between -2 and 2 mm and whose feed goes 2.5 mm forward and back, and the real axes.
//
// At 1,000 rpm 10,000 stitches take 600 s; the idle program already spends
// 1.5 to 2 % of a core on its 10 ms tick, and sewing should not load the
// desktop more than that again: the CPU the turns take is printed as a share
// of the 600 s, beside the stitch count the counter reports.
#include "axes/FakeMotionHost.h"
#include "support/BenchFramework.h"

#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcClockGenerator.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcLogicalAxis.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>

namespace {

constexpr std::int64_t kStitches = 10000;
constexpr double kSimulatedSeconds = 600.0;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class CBenchSewing {
public:
    CBenchSewing()
    {
        benchsupport::startFramework();
        OSSI::IOSServiceMGR::setInstance(m_services.get());
        MSGI::startMessageDelivery();
        SWC::CSwcAxisServer::getInstance();
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        m_host.configuration = m_configuration.get();
        m_distributor = std::make_unique<SWC::CSwcCoordDistributor>(&m_host, nullptr);
        m_clock = std::make_unique<SWC::CSwcClockGenerator>(&m_host, m_distributor.get(), nullptr);
        m_distributor->startBehavior();
        m_clock->startBehavior();
    }
    ~CBenchSewing()
    {
        m_clock.reset();
        m_distributor.reset();
        SWC::CSwcAxisServer::destroyInstance();
        OSSI::IOSServiceMGR::setInstance(nullptr);
    }
    CBenchSewing(const CBenchSewing&) = delete;
    CBenchSewing& operator=(const CBenchSewing&) = delete;

    // One turn as the window's receiver takes it: in, then out, direction 1.
    void turn()
    {
        if (m_host.commands.empty()) {
            for (int i = 0; i < 64; ++i) {
                m_host.commands.push_back(i % 2 == 0 ? motiontest::makeCommand(10, -2.0, 0.0, 2.5)
                                                     : motiontest::makeCommand(10, 2.0, 0.0, -2.5));
            }
        }
        m_clock->setActualWindow(true);
        m_clock->toEnterRelativeCoordsWindowInPositiveDirection();
        m_clock->setActualWindow(false);
        m_clock->toEnterAbsoluteCoordsWindowInPositiveDirection();
        m_host.take();
    }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    std::unique_ptr<SWC::CSwcConfiguration> m_configuration{std::make_unique<SWC::CSwcConfiguration>()};
    motiontest::CFakeMotionHost m_host;
    std::unique_ptr<SWC::CSwcCoordDistributor> m_distributor;
    std::unique_ptr<SWC::CSwcClockGenerator> m_clock;
};

void BM_TenThousandStitches(benchmark::State& state)
{
    CBenchSewing bench;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        for (std::int64_t stitch = 0; stitch < kStitches; ++stitch) {
            bench.turn();
        }
        const double used = processCpuSeconds() - before;
        state.counters["cpu_share_of_600s_percent"] = used / kSimulatedSeconds * 100.0;
    }
    state.counters["stitches"] = static_cast<double>(kStitches);
}

BENCHMARK(BM_TenThousandStitches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The coordinate distributor's work in one turn of the main shaft: the relative phase (the look-ahead fetches the next stitch and moves the needle) and the absolute phase (the feeds), with a fake processor and the real axes.
//
// Both phases run inside the window handling of every turn, 60 ms a turn at
// 1,000 rpm, on the thread that also serves the sewing controller: together
// they should stay well below 50 µs.
#include "axes/FakeMotionHost.h"
#include "support/BenchFramework.h"

#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcLogicalAxis.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

class CBenchDistributor {
public:
    // `merging`: every stitch falls into the one before, so each look-ahead runs its eight rounds.
    explicit CBenchDistributor(bool merging)
    {
        benchsupport::startFramework();
        OSSI::IOSServiceMGR::setInstance(m_services.get());
        MSGI::startMessageDelivery();
        SWC::CSwcAxisServer::getInstance();
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        m_host.configuration = m_configuration.get();
        m_host.element[669] = motiontest::longParameter(669, merging ? 5 : 0);
        m_host.element[14] = motiontest::floatParameter(14, 0.5F);
        m_host.repeat =
            merging ? motiontest::makeCommand(10, 1.0, 0.001, 0.001) : motiontest::makeCommand(10, 1.5, 0.4, 2.5, -3.0);
        m_distributor = std::make_unique<SWC::CSwcCoordDistributor>(&m_host, nullptr);
        m_distributor->startBehavior();
        m_distributor->currentCommandHolder() = m_host.repeat->clone();
    }
    ~CBenchDistributor()
    {
        m_distributor.reset();
        SWC::CSwcAxisServer::destroyInstance();
        OSSI::IOSServiceMGR::setInstance(nullptr);
    }
    CBenchDistributor(const CBenchDistributor&) = delete;
    CBenchDistributor& operator=(const CBenchDistributor&) = delete;

    void turn()
    {
        m_distributor->toNotifyEnterRelativeCoordsWindow();
        m_distributor->doApplyStitchParameters();
        m_distributor->toNotifyEnterAbsoluteCoordsWindow();
    }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    std::unique_ptr<SWC::CSwcConfiguration> m_configuration{std::make_unique<SWC::CSwcConfiguration>()};
    motiontest::CFakeMotionHost m_host;
    std::unique_ptr<SWC::CSwcCoordDistributor> m_distributor;
};

void BM_StitchPhases(benchmark::State& state)
{
    CBenchDistributor bench(state.range(0) != 0);
    for (auto _ : state) {
        bench.turn();
    }
}

BENCHMARK(BM_StitchPhases)->ArgName("merging")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One 10,000-step move of the emulated fabric-feed stepper on the shipped network, with the shipped "Default" ramp: the cost per emulated step.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/RampStrategyTypes.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CStepperOutputPoint.h"
#include "SERI/CGlobalFactory.h"
#include "os/CSettingsStore.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Used both for the distance of a move and for turning moves into steps in the rates, so those
// stay in agreement when it changes. The benchmark names carry the number as text.
constexpr std::int32_t kSteps = 10000;

// Keeps the set-up that is done once per process; run() loads the strategies and a fresh network
// on every call, so no stepper state passes from one benchmark to the next.
class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        MSGI::startMessageDelivery();
        PFE::addEmulatorKinds();
        for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
            // A type that already has a creator keeps it and is not registered a second time.
            if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
                SERI::CGlobalFactory::registerType(type.className, type.creator);
            }
        }
        // The shipped data directory is the program's "AppData" beside it.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(
            (std::filesystem::path(VXK_SHIPPED_DATA).parent_path() / "Program").string()));
        m_folder = std::filesystem::temp_directory_path() / ("vxk-bench-stepper-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_store = std::make_unique<os::CSettingsStore>((m_folder / "registry").string());
        m_thread = std::make_unique<OMThread>("PFE", 15, 0, 1024);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
    }

    ~CBenchSystem()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Each iteration is one move of 10,000 steps, forward and back in turn.
    void run(benchmark::State& state, bool withEndCondition)
    {
        // Loading happens on the calling thread, before the emulator's thread is involved and
        // outside the timed loop. The root stays alive until run() returns, past the last move.
        auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
        if (!root->load("StepperRampStrategies.xml")) {
            state.SkipWithError("shipped strategies refused");
            return;
        }
        // The result may be null; that is checked inside the lambda, before the network is loaded.
        const IOPI::IStepperRampStrategy::Ptr strategy = root->findByName("Default");
        m_runner->runAndWait([&] {
            PFE::CExpressionNamespace network(*m_store);
            if (!strategy) {
                state.SkipWithError("no strategy \"Default\"");
                return;
            }
            // Load and link are checked apart so that the error text tells which step failed. Each
            // failure returns before the loop is entered.
            if (!network.load("SimulatedMachine1.xml", "V:\\Emulator")) {
                state.SkipWithError("network refused");
                return;
            }
            if (!network.link()) {
                state.SkipWithError("network not linked");
                return;
            }
            // Needs the shipped network to hold a CStepperOutputPoint under exactly this key.
            auto* stepper = dynamic_cast<PFE::CStepperOutputPoint*>(network.getExpressions().at("stFabricFeedY").get());
            stepper->setMotionStrategy(strategy);
            std::int32_t direction = 1;
            for (auto _ : state) {
                // The distances alternate between +10000 and -10000, so their sum is 0 or 10000
                // however many iterations run, and the point does not wander off. The preparation
                // is inside the timed loop and counts towards both variants.
                stepper->prepareMove(direction * kSteps, 0);
                // The flag chooses the path: executeMove() for the recorded and replayed ramp,
                // executeMotion() for the direct one. Nothing else differs between the two
                // benchmarks.
                const bool moved =
                    withEndCondition ? stepper->executeMove(0, nullptr, nullptr) : stepper->executeMotion(nullptr);
                if (!moved) {
                    // SkipWithError() only marks the run as failed; the break is what leaves the
                    // loop.
                    state.SkipWithError("move refused");
                    break;
                }
                direction = -direction;
            }
            state.SetItemsProcessed(state.iterations() * kSteps);
            // kIsRate divides the steps by the elapsed time and kInvert takes the reciprocal,
            // giving seconds per step. For example, 100 moves in 2 s are 1,000,000 steps, or
            // 500,000 per second, which inverts to 0.000002 s, that is 2000 ns.
            state.counters["ns_per_step"] =
                benchmark::Counter(static_cast<double>(state.iterations() * kSteps),
                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        });
    }

private:
    // Comes first among the members because the constructor body starts the framework, and members
    // are built before that body runs.
    OSSLinux::COSServiceMGR m_services;
    std::filesystem::path m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
};

CBenchSystem& system()
{
    // Shared by both benchmarks and never deleted, so the emulator's thread is not torn down
    // during static destruction.
    static CBenchSystem* const made = new CBenchSystem();
    return *made;
}

// The steps move the point while the ramp is generated.
void BM_StepperMotion10000Steps(benchmark::State& state)
{
    system().run(state, false);
}
BENCHMARK(BM_StepperMotion10000Steps)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ramp is recorded first and replayed step by step, as a move with an
// end condition does.
void BM_StepperMove10000Steps(benchmark::State& state)
{
    system().run(state, true);
}
// The unit affects only the time columns; the per-step counter is computed independently of it.
BENCHMARK(BM_StepperMove10000Steps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

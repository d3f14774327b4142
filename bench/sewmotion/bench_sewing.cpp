// The cost of sewing to the whole program: the program runs in this process on the manual clock, a script lowers the
// presser foot, names a foot, loads a combination whose needle swings between -2 and 2 mm while the feed goes 2.5 mm
// forward and back, sets the slider to its top and presses the pedal to 0.8; the shaft then runs at 1,000 rpm and
// 10,000 stitches take 600 s.
//
// The idle program already spends 1.5 to 2 % of a core on its 10 ms tick, and sewing should not load the desktop more
// than that again: the CPU of all threads above the idle program, over the simulated time the stitches took, is
// printed as a share of the 600 s, beside the stitch count, the speed and the number of pool-empty and full-queue
// lines the program wrote. After the stitches the pedal is released: the rise of the machine's stitch total, which
// it publishes once the shaft stands, is printed too.
#include "CBootstrap.h"

#include "CMDI/CCmdExecuter.h"
#include "MSGI/MessageDelivery.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "SERI/CGlobalFactory.h"
#include "SYMI/ISystemMGR.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "support/CInProcessProgram.h"
#include "support/CScriptClient.h"
#include "support/CThreadRunner.h"
#include "support/ScriptText.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using testsupport::broadcast;
using testsupport::element;
using testsupport::setItem;
using testsupport::variant;

namespace fs = std::filesystem;

constexpr std::int32_t kStitches = 10000;
constexpr double kSimulatedSeconds = 600.0;
constexpr std::uint32_t kIdleMs = 60000;
constexpr std::int32_t kSpeedId = 158;
constexpr std::int32_t kStitchCountId = 475;
// Bounds of a broken run, in simulated time.
constexpr std::uint32_t kStartLimitMs = 60000;
constexpr std::uint32_t kSewingLimitMs = 1200000;
// After the shaft stopped, the machine publishes its counters.
constexpr std::uint32_t kStopSettleMs = 1000;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The thread driving the manual clock is the harness: its settling after every tick, its parameter reads and the
// tick callbacks it runs are not the program's work on the real clock. Its own CPU is taken off.
double harnessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double parameterValue(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    return PARI::isParameterValueSet(parameter) ? parameter->getValue()->getDouble() : 0.0;
}

// An action's X is the needle's step; the pattern's origin takes the first
// action with it, so the needle swings -2, 2, -2, 2 mm stitch by stitch.
std::string combination()
{
    struct SAction {
        const char* x;
        const char* y;
    };
    constexpr SAction kActions[] = {{"-2", "0"}, {"4", "2.5"}, {"-4", "-2.5"}, {"4", "2.5"}, {"-2", "-2.5"}};
    std::string actions;
    for (const SAction& action : kActions) {
        actions += std::string("<Element TYPE=\"Action\"><X>") + action.x + " </X><Y>" + action.y +
                   " </Y><Property TYPE=\"NULL\"/><FFX>0 </FFX></Element>";
    }
    return element("CCmdMsg",
                   "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
                   "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
                   "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title><Property "
                   "TYPE=\"NULL\"/><Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
                   "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty "
                   "TYPE=\"NULL\"/><Property TYPE=\"NULL\"/><Child SIZE=\"5 \">" +
                       actions +
                       "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
                       "</ElementTreePacker></Message>");
}

std::string sewingScript()
{
    return "<root><CCmdComposite><Commands>" + broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0") +
           broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A") + element("CCmdWait", "<TimeoutMs>300</TimeoutMs>") +
           combination() + element("CCmdWait", "<TimeoutMs>1500</TimeoutMs>") + setItem("StartStopUnitSensor", "1.0") +
           setItem("FootControlSensor", "0") + element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
           setItem("FootControlSensor", "0.8") + "</Commands></CCmdComposite></root>";
}

void runScript(testsupport::CThreadRunner& runner, testsupport::CScriptClient& client, const std::string& script)
{
    runner.post([&client, script] {
        auto* executer = new CMDI::CCmdExecuter();
        if (executer->loadFromString(script)) {
            executer->run(&client, true);
        } else {
            delete executer;
        }
    });
}

// The program's console goes to a file while it runs: the pool and queue lines are counted there.
class CConsoleCapture {
public:
    explicit CConsoleCapture(const fs::path& file) : m_file(file), m_savedOut(::dup(1)), m_savedErr(::dup(2))
    {
        std::fflush(nullptr);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
    }
    ~CConsoleCapture() { restore(); }
    CConsoleCapture(const CConsoleCapture&) = delete;
    CConsoleCapture& operator=(const CConsoleCapture&) = delete;

    void restore()
    {
        if (m_savedOut < 0) {
            return;
        }
        std::fflush(nullptr);
        ::dup2(m_savedOut, 1);
        ::dup2(m_savedErr, 2);
        ::close(m_savedOut);
        ::close(m_savedErr);
        m_savedOut = -1;
    }
    std::int64_t countLines(std::initializer_list<const char*> parts) const
    {
        std::ifstream input(m_file);
        std::int64_t count = 0;
        for (std::string line; std::getline(input, line);) {
            for (const char* part : parts) {
                if (line.find(part) != std::string::npos) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }

private:
    fs::path m_file;
    int m_savedOut{-1};
    int m_savedErr{-1};
};

// Advances the manual clock a tick at a time until `done` or `limitMs`; answers the simulated time taken.
template <typename Done> std::uint32_t advanceUntil(const Done& done, std::uint32_t limitMs)
{
    std::uint32_t elapsed = 0;
    while (!done() && elapsed < limitMs) {
        OMClock::advance(CBootstrap::kTickMs);
        elapsed += CBootstrap::kTickMs;
    }
    return elapsed;
}

void BM_TenThousandStitchesInTheProgram(benchmark::State& state)
{
    const fs::path startDirectory = fs::current_path();
    CHeldPort port;
    const fs::path sandbox = enterProgramSandbox("vxk-bench-sewing", port.getPort(), VXK_BUILT_DATA_DIR);
    if (sandbox.empty()) {
        state.SkipWithError("no sandbox");
        return;
    }

    double idleCpu = 0.0;
    double sewingCpu = 0.0;
    double idleHarnessCpu = 0.0;
    double sewingHarnessCpu = 0.0;
    double sewingSeconds = 0.0;
    double stitches = 0.0;
    double counted = 0.0;
    double topSpeed = 0.0;
    std::int64_t poolLines = 0;
    std::int64_t queueLines = 0;
    {
        CConsoleCapture console(sandbox / "console.txt");
        CProgramEnd end;
        std::thread program([&end] {
            CBootstrap bootstrap;
            end.set(bootstrap.runSystem());
        });
        // The program's thread is no framework thread: it gets real time to come up between the ticks, until the
        // processor exists (it enters the combination's classes).
        for (std::uint32_t elapsed = 0;
             elapsed < kStartLimitMs && !end.waitBriefly() &&
             !(MSGI::isMessageDeliveryStarted() && SERI::CGlobalFactory::instance().hasCreator("ElementTreePacker"));
             elapsed += CBootstrap::kTickMs) {
            OMClock::advance(CBootstrap::kTickMs);
        }
        // The steppers calibrate, the start-up scripts run.
        OMClock::advance(5000);

        for (auto _ : state) {
            const double idleBefore = processCpuSeconds();
            const double idleHarnessBefore = harnessCpuSeconds();
            OMClock::advance(kIdleMs);
            idleCpu = processCpuSeconds() - idleBefore;
            idleHarnessCpu = harnessCpuSeconds() - idleHarnessBefore;

            auto thread = std::make_unique<OMThread>("BenchScripts", 0, 0, 100);
            auto runner = std::make_unique<testsupport::CThreadRunner>(thread.get());
            // The machine publishes its stitch counter while the shaft stands, not while it runs: the rise is
            // read after the stop, from the value before the start.
            const double firstCount = parameterValue(kStitchCountId);
            testsupport::CScriptClient client;
            runScript(*runner, client, sewingScript());
            advanceUntil([&client] { return client.getResult() != "running"; }, kStartLimitMs);
            advanceUntil([] { return parameterValue(kSpeedId) >= 950.0; }, kStartLimitMs);

            // The turns are counted from the speed the main drive reports, tick by tick.
            const double sewingBefore = processCpuSeconds();
            const double sewingHarnessBefore = harnessCpuSeconds();
            const std::uint32_t sewingMs = advanceUntil(
                [&] {
                    const double rpm = parameterValue(kSpeedId);
                    topSpeed = std::max(topSpeed, rpm);
                    stitches += rpm * CBootstrap::kTickMs / 60000.0;
                    return stitches >= kStitches;
                },
                kSewingLimitMs);
            sewingCpu = processCpuSeconds() - sewingBefore;
            sewingHarnessCpu = harnessCpuSeconds() - sewingHarnessBefore;
            sewingSeconds = sewingMs / 1000.0;

            testsupport::CScriptClient stopClient;
            runScript(*runner, stopClient,
                      "<root><CCmdComposite><Commands>" + setItem("FootControlSensor", "0") +
                          "</Commands></CCmdComposite></root>");
            advanceUntil([&stopClient] { return stopClient.getResult() != "running"; }, kStartLimitMs);
            advanceUntil([] { return parameterValue(kSpeedId) == 0.0; }, kStartLimitMs);
            OMClock::advance(kStopSettleMs);
            counted = parameterValue(kStitchCountId) - firstCount;

            OMClock::runUntilIdle();
            runner.reset();
            thread.reset();
        }

        if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
            system->terminate();
        }
        advanceUntil([&end] { return end.waitBriefly(); }, kStartLimitMs);
        program.join();
        console.restore();
        poolLines = console.countLines({"MemoryPool", "Memory Pool"});
        queueLines = console.countLines({"queue is full", "Queue is full", "is FULL"});
    }
    OMClock::useReal();
    fs::current_path(startDirectory);
    std::error_code ignored;
    fs::remove_all(sandbox, ignored);

    // The idle program's share of the sewing time is taken off.
    const auto aboveIdle = [&](double idle, double sewing) {
        const double idleShare = sewingSeconds > 0.0 ? idle / (kIdleMs / 1000.0) * sewingSeconds : 0.0;
        return (sewing - idleShare) / kSimulatedSeconds * 100.0;
    };
    state.counters["cpu_above_idle_share_of_600s_percent"] =
        aboveIdle(idleCpu - idleHarnessCpu, sewingCpu - sewingHarnessCpu);
    state.counters["with_harness_thread_percent"] = aboveIdle(idleCpu, sewingCpu);
    state.counters["harness_thread_above_idle_percent"] = aboveIdle(idleHarnessCpu, sewingHarnessCpu);
    state.counters["idle_cpu_percent_of_a_core"] = (idleCpu - idleHarnessCpu) / (kIdleMs / 1000.0) * 100.0;
    state.counters["simulated_s"] = sewingSeconds;
    state.counters["stitches"] = stitches;
    state.counters["stitch_counter_rise"] = counted;
    state.counters["top_rpm"] = topSpeed;
    state.counters["pool_empty_lines"] = static_cast<double>(poolLines);
    state.counters["full_queue_lines"] = static_cast<double>(queueLines);
}

BENCHMARK(BM_TenThousandStitchesInTheProgram)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

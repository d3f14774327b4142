// One input change carried through expression networks: a chain of additions and a ladder of diamonds, changes per second.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "PFE/CExpressionFactory.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CInputExpression.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "os/CSettingsStore.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The string returned here is the one CBenchSystem registers with the factory and inputEntry()
// writes as the entry's kind; keep the three alike.
class CBenchInput : public PFE::CInputExpression {
public:
    const char* getClassName() const override { return "BenchInput"; }
};

// Passed to addKind() by address, so it has to stay a plain function with this signature.
SERI::IComplexType* makeBenchInput()
{
    return new CBenchInput();
}

// Everything is pasted in unescaped. Keys and kinds must therefore hold no XML markup characters,
// which generated names such as "C0" or "L3j" never do, while `inner` has to be finished markup
// already.
std::string entry(const std::string& key, const std::string& kind, const std::string& inner)
{
    return "<e><Key>" + key + "</Key><Value v=\"" + kind + "\">" + inner + "</Value></e>";
}

// Links by key: `target` is the Key of another entry, and `role` says which operand of the
// enclosing expression it fills.
std::string reference(const std::string& role, const std::string& target)
{
    return entry(role, "ExpressionReference",
                 "<Attributes><e><Key>ReferencedExpression</Key><Value v=\"Attribute\"><Type>String</Type><Value>" +
                     target + "</Value></Value></e></Attributes>");
}

// Both summands may name the same target; ladder() relies on this to make a level's two halves
// from one predecessor.
std::string addition(const std::string& key, const std::string& a, const std::string& b)
{
    return entry(key, "Addition",
                 "<Expressions>" + reference("SummandA", a) + reference("SummandB", b) + "</Expressions>");
}

// Starts at 0 while run() first sets 1.0, so the first iteration is already a real change.
std::string inputEntry()
{
    return entry("In", "BenchInput",
                 "<Attributes><e><Key>InitialValue</Key><Value v=\"Attribute\"><Type>Float</Type><Value>0</Value>"
                 "</Value></e></Attributes>");
}

std::string wrap(const std::string& body)
{
    return "<root><ExpressionNamespace><Expressions>" + body + "</Expressions></ExpressionNamespace></root>";
}

// n additions, each of the one before and the input.
std::string chain(int length)
{
    std::string body = inputEntry();
    std::string previous = "In";
    for (int i = 0; i < length; ++i) {
        const std::string key = "C" + std::to_string(i);
        // With input x, C0 = x + x = 2x, C1 = 3x and C2 = 4x. Each link depends on the input
        // directly as well as through its predecessor, so one change reaches it along two
        // references.
        body += addition(key, previous, "In");
        previous = key;
    }
    return wrap(body);
}

// n diamonds in a row: each level has two additions of the level before,
// joined by a third.
std::string ladder(int levels)
{
    std::string body = inputEntry();
    std::string previous = "In";
    for (int i = 0; i < levels; ++i) {
        const std::string level = "L" + std::to_string(i);
        // With input x, L0a and L0b are 2x and L0j is 4x, so each level multiplies by 4. There are
        // 3n additions but 4^n paths from the input to the last join, which shows up any work
        // repeated per path. At 256 levels the factor is 2^512, still within the range of a
        // double.
        body += addition(level + "a", previous, previous) + addition(level + "b", previous, previous) +
                addition(level + "j", level + "a", level + "b");
        previous = level + "j";
    }
    return wrap(body);
}

class CBenchSystem {
public:
    CBenchSystem()
    {
        benchsupport::startFramework();
        MSGI::startMessageDelivery();
        // The kind has to be known before run() reads a network that names it.
        PFE::CExpressionFactory::getInstance().addKind("BenchInput", &makeBenchInput);
        // The process id keeps the folders of two simultaneous runs apart.
        m_folder = std::filesystem::temp_directory_path() / ("vxk-bench-network-" + std::to_string(::getpid()));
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

    // Builds the network on the emulator's thread and runs the benchmark
    // loop there: each iteration moves the input.
    void run(benchmark::State& state, const std::string& text)
    {
        // The lambda captures by reference and reports through `state`, so this relies on
        // runAndWait() returning only once the lambda has finished.
        m_runner->runAndWait([&] {
            PFE::CExpressionNamespace network(*m_store);
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            // Linking is tried only after a successful read. Either failure returns before the
            // timed loop starts.
            if (!network.readNetwork(streamer, "bench") || !network.link()) {
                state.SkipWithError("network refused");
                return;
            }
            // Both builders write an entry "In" of kind BenchInput, a CInputExpression, which this
            // lookup and cast depend on.
            auto* input = dynamic_cast<PFE::CInputExpression*>(network.getExpressions().at("In").get());
            double value = 0.0;
            for (auto _ : state) {
                // A new value each time, so no iteration sets what the input already holds.
                value += 1.0;
                input->setInputValue(value);
            }
            // An item is one input change, not one addition: rates for different network sizes
            // compare whole propagations.
            state.SetItemsProcessed(state.iterations());
        });
    }

private:
    // Declared first, so it exists before the constructor body starts the framework.
    OSSLinux::COSServiceMGR m_services;
    std::filesystem::path m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
};

CBenchSystem& system()
{
    // Never deleted, so process exit does not tear down the thread and store beneath running code.
    static CBenchSystem* const made = new CBenchSystem();
    return *made;
}

void BM_ChainPropagation(benchmark::State& state)
{
    // The text is built before run() enters the timed loop, so string building is not measured.
    system().run(state, chain(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ChainPropagation)->Arg(8)->Arg(64)->Arg(512)->UseRealTime();

void BM_DiamondLadderPropagation(benchmark::State& state)
{
    system().run(state, ladder(static_cast<int>(state.range(0))));
}
// The argument counts levels of three additions: 12, 96 and 768 in all.
BENCHMARK(BM_DiamondLadderPropagation)->Arg(4)->Arg(32)->Arg(256)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

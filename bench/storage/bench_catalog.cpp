// A snapshot of a folder of many children and its sort by name or by a property, as the file browser asks at every open.
#include "CMemoryNodeFactory.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PCC/CCatalogFolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names like "Design 0042.exp" and "design 0043.EXP", scattered so the sort has work to do.
std::vector<devicetest::SPlannedNode> plannedEntries(std::int32_t count)
{
    std::vector<devicetest::SPlannedNode> plan;
    plan.reserve(static_cast<std::size_t>(count));
    std::uint32_t seed = 12345;
    for (std::int32_t index = 0; index < count; ++index) {
        seed = seed * 1103515245U + 12345U;
        const std::string number = std::to_string(seed % 1000000U);
        const std::string name = (index % 2 == 0 ? "Design " : "design ") + number + (index % 3 == 0 ? ".EXP" : ".exp");
        plan.push_back(devicetest::entry(name, {{195, devicetest::longParameter(195, index)}}));
    }
    return plan;
}

class CCatalogBench {
public:
    explicit CCatalogBench(std::int32_t count) : m_root(devicetest::makeTree("root", plannedEntries(count)))
    {
        // Listed once, as a device lists a folder before the browser sorts it.
        m_root->getChildCount();
    }
    const PCC::CCatalogFolder& root() const { return *m_root; }

private:
    OSSLinux::COSServiceMGR m_services;
    PCC::CCatalogFolderRef m_root;
};

void sortedSnapshot(benchmark::State& state, std::int32_t sortId, bool ascending)
{
    CCatalogBench bench(static_cast<std::int32_t>(state.range(0)));
    std::vector<PCC::CCatalogNodeRef> children;
    for (auto _ : state) {
        bench.root().getSortedChildren(sortId, ascending, children);
        benchmark::DoNotOptimize(children.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SnapshotSortedByName(benchmark::State& state)
{
    sortedSnapshot(state, 76, true);
}

void BM_SnapshotSortedByIndexDescending(benchmark::State& state)
{
    sortedSnapshot(state, 195, false);
}

void BM_SnapshotInFactoryOrder(benchmark::State& state)
{
    sortedSnapshot(state, -1, true);
}

BENCHMARK(BM_SnapshotSortedByName)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotSortedByIndexDescending)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotInFactoryOrder)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

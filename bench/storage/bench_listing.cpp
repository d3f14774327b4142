// Opening the catalog of a folder device over a large folder and listing it, then every entry's preview property.
#include "FSAWin32/CFileAccessFactory.h"
#include "FSAI/IAbstractFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDD/CFSEbyFileFilter.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "TCSI/ModuleChannels.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Keeps the catalog the device answers with.
class CCatalogAnswer : public SDDI::ILogicDeviceClientCB {
public:
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override {}
    void logicDeviceReceiveEntryName(const std::string& /*name*/) override {}
    // Copies the reference, which lets open() return the folder after this object has left the
    // stack.
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override { root = folder; }
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& /*reader*/) override {}
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/) override {}
    void logicDeviceSuccess() override {}

    // Keeps its default value when the device answers with anything but a folder.
    PCC::CCatalogFolderRef root;
};

// A data directory of its own with "EBY_PC_CARD" holding `count` designs,
// every second one with its ".inf" side file; removed with the object.
class CDesignFolder {
public:
    // Creates the files first, then the file access factory, then the device; the destructor
    // undoes this in reverse.
    explicit CDesignFolder(std::int64_t count)
    {
        char pattern[] = "/tmp/vxk-bench-listing-XXXXXX";
        m_root = ::mkdtemp(pattern);
        fs::create_directories(m_root + "/bin/AppData/EBY_PC_CARD");
        const std::string folder = m_root + "/bin/AppData/EBY_PC_CARD/";
        for (std::int64_t index = 0; index < count; ++index) {
            const std::string base = folder + "Design" + std::to_string(index);
            std::ofstream(base + ".exp") << "design";
            // Even indexes get the side file, so 10000 designs make 15000 files: Design0 has both,
            // Design1 only its ".exp".
            if (index % 2 == 0) {
                std::ofstream(base + ".inf") << "colours";
            }
        }
        TCSI::Channel::FSAWin32.setCurrentLevel(TCSI::kError);
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        m_device.reset(new SDDWin32::CWin32FsDevice("EBY_PC_CARD", std::make_unique<SDD::CFSEbyFileFilter>()));
    }
    ~CDesignFolder()
    {
        // Reset by hand so that the device is gone before the factory; left to the member's own
        // destructor, it would outlive the factory.
        m_device.reset();
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        // Steps out of the directory about to be removed; errors are dropped, so a failed clean-up
        // leaves files behind without throwing.
        fs::current_path("/", ignored);
        fs::remove_all(m_root, ignored);
    }

    PCC::CCatalogFolderRef open()
    {
        CCatalogAnswer answer;
        // The callback is a local, so its folder must have arrived by the time this returns.
        m_device->openCatalog(&answer);
        return answer.root;
    }

private:
    OSSLinux::COSServiceMGR m_services;
    std::string m_root;
    SDDI::ILogicDeviceProviderRef m_device;
};

void BM_OpenAndListDesignFolder(benchmark::State& state)
{
    // Writing the files happens outside the timed loop, which covers opening, counting the
    // children and releasing the root.
    CDesignFolder designs(state.range(0));
    for (auto _ : state) {
        const PCC::CCatalogFolderRef root = designs.open();
        benchmark::DoNotOptimize(root->getChildCount());
    }
    // Counts designs and not files, so the ".inf" files add to the work but not to the items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PreviewOfEveryListedDesign(benchmark::State& state)
{
    CDesignFolder designs(state.range(0));
    const PCC::CCatalogFolderRef root = designs.open();
    std::vector<PCC::CCatalogNodeRef> children;
    // Collected once before the timing, so the loop measures property queries alone. Sort id -1 is
    // the one bench_catalog.cpp passes for factory order.
    root->getSortedChildren(-1, true, children);
    for (auto _ : state) {
        std::int32_t previews = 0;
        for (const PCC::CCatalogNodeRef& child : children) {
            // Every pass asks the same node objects again, so whatever a node keeps from an
            // earlier query carries over. Counting the non-null answers gives the loop a result
            // that DoNotOptimize can hold on to.
            previews += child->getProperty(44).isNull() ? 0 : 1;
        }
        benchmark::DoNotOptimize(previews);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Two sizes show whether the time grows in step with the folder.
BENCHMARK(BM_OpenAndListDesignFolder)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewOfEveryListedDesign)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

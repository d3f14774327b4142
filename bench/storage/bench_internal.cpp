// The internal storage on the asking thread: opening a catalog folder of many entries, and the free user space over a large data directory.
#include "FSAWin32/CFileAccessFactory.h"
#include "FSAI/IAbstractFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PLA/CArchiveBasedDevice.h"
#include "PLA/CArchiveBasedDeviceNodeFactory.h"
#include "PLA/CChildNodeLoader.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CPersistenceMGR.h"
#include "PLA/CStorageHandler.h"
#include "PARI/CVariant.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "TCSI/ModuleChannels.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The XML catalog entry, the device and the stored lists all use this one name, so a change here
// reaches all three together.
constexpr const char* kClass = "INTERN_BENCH";

// Keeps the catalog the device answers with.
class CCatalogAnswer : public SDDI::ILogicDeviceClientCB {
public:
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override {}
    void logicDeviceReceiveEntryName(const std::string& /*name*/) override {}
    // Copies the reference, so the folder can still be returned once this callback object is gone.
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override { root = folder; }
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& /*reader*/) override {}
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/) override {}
    void logicDeviceSuccess() override {}

    // Stays as constructed if the device reports an error, because logicDeviceError() does
    // nothing.
    PCC::CCatalogFolderRef root;
};

// A data directory of its own with a storage handler on its thread, an
// archive-based device "Bench" whose folder lists `entries` entries, and
// `files` files spread over "Personal" and design folders; removed with
// the object.
class CInternalBench {
public:
    // Builds from the bottom up: files on disk, file access factory, framework, storage thread,
    // handler, device, and last the two stored lists, which need the handler and device.
    CInternalBench(std::int64_t entries, std::int64_t files)
    {
        // mkdtemp() overwrites the X's in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vxk-bench-internal-XXXXXX";
        m_root = ::mkdtemp(pattern);
        const std::string data = m_root + "/bin/AppData/";
        fs::create_directories(data + "Personal");
        // Parity picks the tree and the extension, the remainder by 50 the folder: index 7 becomes
        // Designs/d7/file7.exp, index 52 Personal/f2/file52.usd. 10000 files thus fill 25 folders
        // in each tree with 200 files apiece.
        for (std::int64_t index = 0; index < files; ++index) {
            const std::string folder =
                data + (index % 2 == 0 ? "Personal/f" : "Designs/d") + std::to_string(index % 50);
            fs::create_directories(folder);
            std::ofstream(folder + "/file" + std::to_string(index) + (index % 2 == 0 ? ".usd" : ".exp")) << "content";
        }
        // The temporary stream closes at the end of this statement, so the whole catalog is on
        // disk before the handler and the device are made.
        std::ofstream(data + "Bench_1.xml")
            << "<root>\n<CLASS_CATALOG ID=\"1\" VERSION=\"0\">\n<CLASS_CATALOG>\n"
               "<Element v=\"CClassClass\"><ClsId>20</ClsId><Name>"
            << kClass
            << "</Name><ArchiveName>intern.oba</ArchiveName><ImportFileName>INTERN</ImportFileName>"
               "<ImportFileExt>.xml</ImportFileExt><nextObjIds><e>10</e></nextObjIds>"
               "<StoreCompressed>1</StoreCompressed></Element>\n"
               "</CLASS_CATALOG>\n</CLASS_CATALOG>\n</root>\n";
        TCSI::Channel::FSAWin32.setCurrentLevel(TCSI::kError);
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        PLA::CFlashFileArchive::registerArchiveKind();
        OXF::initialize(10, 100, false);
        OXF::start(true);
        m_thread = std::make_unique<OMThread>("PLA", 20, PLA::CPersistenceMGR::kStackSize, 100);
        PLA::CStorageHandler::setImportPrefix("Bench");
        m_handler = std::make_unique<PLA::CStorageHandler>(m_thread.get());
        m_handler->startBehavior();
        m_device.reset(new PLA::CArchiveBasedDevice(kClass, "Bench", 1, m_handler.get(), "", -1));
        // List 1 holds just the folder, whose object id 2 is the id of the list stored next with
        // the entries.
        storeList(1, 1, 0);
        storeList(2, 0, entries);
    }

    ~CInternalBench()
    {
        // The device holds a raw pointer to the handler and the handler one to the thread, so they
        // go in that order. The resets are explicit because members would otherwise be destroyed
        // after this body, when the framework has already ended.
        m_device.reset();
        m_handler.reset();
        m_thread.reset();
        OXF::end();
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        // Leaves the tree before deleting it, in case the working directory lies inside; the
        // error_code overloads keep a file system failure from throwing out of the destructor.
        fs::current_path("/", ignored);
        fs::remove_all(m_root, ignored);
    }

    PCC::CCatalogFolderRef open()
    {
        CCatalogAnswer answer;
        // The answer lives on this stack frame and is read straight after, so the device has to
        // deliver the folder before this call returns.
        m_device->openCatalog(&answer);
        return answer.root;
    }

    PLA::CArchiveBasedDevice& device() { return *m_device; }

private:
    // The list `listId`: `folders` folders named "Bench" (list 2), then `entries` entries.
    void storeList(std::uint16_t listId, std::int64_t folders, std::int64_t entries)
    {
        PLA::CArchiveBasedDeviceNodeFactory creator({}, m_device.get());
        PCC::IChildNodeFactory::Children list;
        for (std::int64_t index = 0; index < folders; ++index) {
            auto* folder =
                new PCC::CCatalogFolder("Bench", nullptr, new PLA::CArchiveBasedDeviceNodeFactory({}, m_device.get()));
            folder->setObjectId(2);
            // The list holds raw pointers, so one reference is taken per node here and given back
            // in the loop after the store.
            folder->addRef();
            list.push_back(folder);
        }
        for (std::int64_t index = 0; index < entries; ++index) {
            auto* entry = new PCC::CCatalogEntry(std::to_string(index + 1), nullptr);
            // Name and value run together from 1: index 0 gives entry "1" with property 45 set to
            // 1.
            entry->setProperty(PARI::CParameterRef(
                new PARI::CParameter(45, new PARI::CVariant(static_cast<std::int32_t>(index + 1)))));
            entry->addRef();
            list.push_back(entry);
        }
        PLA::CChildNodeLoader loader(list, &creator, m_device->getClassName());
        loader.setObjectId(listId);
        // Loader, creator and the list's references all end with this method, so the storing must
        // be complete on return.
        m_handler->storeObjectSync(&loader, kClass);
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    OSSLinux::COSServiceMGR m_services;
    std::string m_root;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<PLA::CStorageHandler> m_handler;
    std::unique_ptr<PLA::CArchiveBasedDevice> m_device;
};

void BM_OpenInternalCatalogAndList(benchmark::State& state)
{
    // Built before the loop, so filling the catalog is not timed; each pass opens it again and
    // drops its root reference at the end.
    CInternalBench bench(state.range(0), 0);
    for (auto _ : state) {
        const PCC::CCatalogFolderRef root = bench.open();
        benchmark::DoNotOptimize(root->getChildCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FreeUserSpaceOverDataDirectory(benchmark::State& state)
{
    CInternalBench bench(1, state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.device().getFreeUserSpace());
    }
    // Items are files here: one call over 10000 files counts as 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_OpenInternalCatalogAndList)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeUserSpaceOverDataDirectory)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Fuzz target: the two snapshot files of an interrupted stitch-out from outside, "ebysnapshot.dat" and
// "ebysnapshot.xml", read back into the embroidery screens' combined design with its hoops.
//
// The input is split into the two files: its first two bytes, little-endian,
// give the length of "ebysnapshot.dat" (cut to what follows; 0xFFFF: there is
// no such file), the bytes after it are "ebysnapshot.xml" (none left: there is
// no such file). An input shorter than two bytes writes neither file. Each
// input starts in an empty private data folder with no design held and hoop 1
// of the two hoops (0 and 1) selected. The combined design lives on its own
// framework thread on the manual clock, with an owner of the basting
// parameter on another; an Error line is a fine answer, an assertion, a
// FatalError line, a crash or a coordinate not given back is a finding.

#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"
#include "support/ScratchFolder.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageDelivery.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "THM/CThreadMGR.h"
#include "THMI/IThreadOwner.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace {

constexpr std::uint16_t kNoDesignsFile = 0xFFFF;
constexpr std::int32_t kSelectedHoop = 1;

class CThreadOwner : public THMI::IThreadOwner {
public:
    explicit CThreadOwner(const char* name) : m_name(name) {}
    const char* getName() const override { return m_name; }
    std::uint32_t getDefaultPriority() const override { return 15; }

private:
    const char* m_name;
};

// Hoops 0 and 1, 2000 wide and high; no other index is a hoop.
class CTwoHoops : public UICEby::CUICEbyModelHoop {
public:
    SSize getHoopSize(std::int32_t index) const override
    {
        return index >= 0 && index < 2 ? SSize{true, 2000, 2000} : SSize{};
    }
    SSize getCurrentHoopSize() const override { return getHoopSize(selected); }
    float value() override { return static_cast<float>(selected); }
    SPoint getHoopCentre() const override { return {1000, 1000}; }
    bool hasSelectedHoop() const override { return selected >= 0; }
    bool isInHoop(std::int32_t x, std::int32_t y) const override { return x >= 0 && x <= 2000 && y >= 0 && y <= 2000; }
    bool selectHoop(std::int32_t index) override
    {
        if (!getHoopSize(index).ok) {
            // Only an index of the list may reach the hoop model.
            std::fprintf(stderr, "hoop %d selected from input\n", static_cast<int>(index));
            std::abort();
        }
        selected = index;
        return true;
    }

    std::int32_t selected{kSelectedHoop};
};

// Serves "EBY_INSERT_BASTING_STITCHES" and drops the requests.
class CBastingOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CBastingOwner() { setServing(UICEby::CUICEbyCombinedDesign::kParamInsertBasting, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& /*message*/) override {}
};

void settle()
{
    if (!OMClock::runUntilIdle()) {
        std::fprintf(stderr, "the framework did not become idle\n");
        std::abort();
    }
}

// Made once for the whole run: the framework, the data folder, the design
// model and the combined design with its hoops.
struct SMachine {
    SMachine()
    {
        fuzzsupport::CFuzzEnvironment::instance().failOnFatalErrorLines();
        const std::string root = fuzzsupport::makeScratchFolder("vxk-fuzz-ebysnapshot");
        std::filesystem::create_directories(root + "/bin/AppData");
        // The file layer makes its data folder the working folder; the
        // harness is handed corpus paths relative to the one it started in.
        std::error_code ignored;
        const std::filesystem::path started = std::filesystem::current_path(ignored);
        auto* files = new FSAWin32::CFileAccessFactory(root + "/bin/fuzz_eby_snapshot");
        FSAI::IAbstractFactory::setInstance(files);
        directory = files->getDataDirectory();
        std::filesystem::current_path(started, ignored);

        OMClock::useManual();
        if (!OXF::initialize(10, 200, true)) {
            std::abort();
        }
        OXF::start(true);
        std::atexit([] {
            fuzzsupport::CFuzzEnvironment::instance().endOfRun();
            OXF::end();
        });
        THM::CThreadMGR::createInstance();
        MSGI::CTimerCBMgr::getInstance().initFreeList();
        MSGI::startMessageDelivery();
        THM::CThreadMGR::getInstance()->registerOwner(&uiOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&machineOwner);
        ui = std::make_unique<testsupport::CThreadRunner>(uiOwner.getThread());
        machine = std::make_unique<testsupport::CThreadRunner>(machineOwner.getThread());
        settle();

        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        UICEby::CUICEbyCombinedDesign::resetSettings();
        run(*machine, [this] { basting = std::make_unique<CBastingOwner>(); });
        run(*ui, [this] {
            design = new UICEby::CUICEbyCombinedDesign;
            if (!design->isReady() || !design->activate()) {
                std::abort();
            }
            hoop = new CTwoHoops;
            hoop->retain();
            design->setHoopModel(hoop);
        });
    }

    // The design and the hoop stay until the process ends: what their
    // allocators find then is no finding of an input.
    ~SMachine() { fuzzsupport::CFuzzEnvironment::instance().endOfRun(); }

    static void run(testsupport::CThreadRunner& thread, std::function<void()> work)
    {
        if (!thread.post(std::move(work))) {
            std::abort();
        }
        settle();
    }

    CThreadOwner uiOwner{"UI"};
    CThreadOwner machineOwner{"Machine"};
    std::unique_ptr<testsupport::CThreadRunner> ui;
    std::unique_ptr<testsupport::CThreadRunner> machine;
    std::unique_ptr<CBastingOwner> basting;
    std::string directory;
    UICEby::CUICEbyCombinedDesign* design{nullptr};
    CTwoHoops* hoop{nullptr};
};

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SMachine machine;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(machine.directory, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    SMachine::run(*machine.ui, [&] {
        machine.design->removeAllDesigns();
        machine.hoop->selected = kSelectedHoop;
    });
    UEPExp::CStitchCoordPool& pool = UEPExp::CStitchCoordPool::getInstance();
    const std::int32_t usedBefore = pool.getUsedCount();

    if (size >= 2) {
        const auto length = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
        std::size_t offset = 2;
        if (length != kNoDesignsFile) {
            const std::size_t taken = std::min<std::size_t>(length, size - offset);
            writeFile(machine.directory + "/" + UICEby::CUICEbyCombinedDesign::kSnapshotDesignsFile, data + offset,
                      taken);
            offset += taken;
        }
        if (offset < size) {
            writeFile(machine.directory + "/" + UICEby::CUICEbyCombinedDesign::kSnapshotPositionFile, data + offset,
                      size - offset);
        }
    }

    std::int32_t answer = 0;
    SMachine::run(*machine.ui, [&] { answer = machine.design->restoreSnapshot(); });
    // The answer is the hoop restored or -1.
    if (answer != UICEby::CUICEbyCombinedDesign::kNoSelection && (answer < 0 || answer > 1)) {
        std::fprintf(stderr, "restore answered %d\n", static_cast<int>(answer));
        std::abort();
    }
    SMachine::run(*machine.ui, [&] { machine.design->removeAllDesigns(); });
    if (pool.getUsedCount() != usedBefore) {
        std::fprintf(stderr, "stitch coordinates not given back\n");
        std::abort();
    }
    return 0;
}

// A program that stores objects through the storage handler without end ("write") or reads them back ("check"), for the crash tests.
//
//   persistence_crash_writer write <root> <objects> <first value>
//     stores objects 1..<objects> of class "CFG" with the values <first
//     value>, +1, ... round after round, and prints "stored <id> <value>"
//     once a store has been answered;
//   persistence_crash_writer check <root> <objects>
//     prints "<id> <value> <label length>", or "<id> missing".
// The data directory is <root>/bin/AppData.
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CPersistenceMGR.h"
#include "PLA/CStorageHandler.h"
#include "PLAI/CAccessSynch.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class CCounterObject : public SERI::IComplexType {
public:
    explicit CCounterObject(std::uint16_t objectId) : m_objectId(objectId) {}

    const char* getClassName() const override { return "CFG"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", value));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", label));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::uint16_t m_objectId{0};
    std::int32_t value{0};
    std::string label;
};

// The label's length follows the value, so objects grow and shrink and the
// archive keeps moving records, freeing them and collecting garbage.
std::string labelFor(std::int32_t value)
{
    return std::string(static_cast<std::size_t>((value * 37) % 400), static_cast<char>('a' + value % 26));
}

int write(PLA::CStorageHandler& handler, std::uint16_t objects, std::int32_t first)
{
    for (std::int32_t value = first;; ++value) {
        for (std::uint16_t id = 1; id <= objects; ++id) {
            CCounterObject object(id);
            object.value = value;
            object.label = labelFor(value);
            PLAI::CAccessSynch done;
            handler.storeObject(&object, &done);
            done.wait();
            if (!done.isSuccess()) {
                std::printf("failed %u %d\n", id, value);
                std::fflush(stdout);
                return 1;
            }
            std::printf("stored %u %d\n", id, value);
            std::fflush(stdout);
        }
    }
}

int check(PLA::CStorageHandler& handler, std::uint16_t objects)
{
    for (std::uint16_t id = 1; id <= objects; ++id) {
        CCounterObject object(id);
        if (!handler.loadObject(&object)) {
            std::printf("%u missing\n", id);
            continue;
        }
        const bool consistent = object.label == labelFor(object.value);
        std::printf("%u %d %s\n", id, object.value, consistent ? "consistent" : "torn");
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s write|check <root> <objects> [<first value>]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string root = argv[2];
    const auto objects = static_cast<std::uint16_t>(std::atoi(argv[3]));
    const std::int32_t first = argc > 4 ? std::atoi(argv[4]) : 1;

    OSSLinux::COSServiceMGR services;
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/persistence_crash_writer"));
    PLA::CFlashFileArchive::registerArchiveKind();
    FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
    OXF::initialize(10, 100, true);
    OXF::start(true);
    auto thread = std::make_unique<OMThread>("PLA", 20, PLA::CPersistenceMGR::kStackSize, 100);
    PLA::CStorageHandler::setImportPrefix("SimulatorVelmoraQ71_V38.01.40");
    auto handler = std::make_unique<PLA::CStorageHandler>(thread.get());
    handler->startBehavior();

    const int result = mode == "write" ? write(*handler, objects, first) : check(*handler, objects);
    handler.reset();
    thread.reset();
    OXF::end();
    FSAI::IAbstractFactory::destroyInstance();
    return result;
}

// A program that changes objects through the storage handler without end ("write") or reads them back ("check"), for the crash tests.
//
//   persistence_crash_writer write <root> <seed>
//     reads what is stored, then changes it step after step, chosen at
//     random: stores objects of class "CFG" (growing and shrinking, records
//     of up to some 6000 bytes that cross pages), stores a new object under
//     an id the class assigns, deletes objects, renumbers them to an
//     assigned id, collects the archive
//     (dropping the objects of class "TMP", which share its file) and writes
//     the EEPROM counters. Each step prints "begin <step>" before it and
//     "done" once it has been answered:
//       begin store <id> <value> | begin delete <id> | begin renumber <id> <new id>
//       begin assign (then "assigned <id>" or "done") | begin collect | begin counters <value>
//     A step that is refused prints "failed" and ends the program.
//   persistence_crash_writer check <root>
//     prints "object <id> <value> consistent|torn" for every stored "CFG"
//     object, "counters <value>" or "counters none", then "next <id>": the
//     id the class hands out next.
// The data directory is <root>/bin/AppData; the EEPROM chip's file and its
// mirror are <root>/EEPROM and <root>/registry.
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CSimulatedIicDevice.h"
#include "PLA/CPersistenceMGR.h"
#include "PLA/CStorageHandler.h"
#include "PLAI/CAccessSynch.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"
#include "os/CSettingsStore.h"
#include "oxf/OXF.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class CCounterObject : public SERI::IComplexType {
public:
    explicit CCounterObject(std::uint16_t objectId) : m_objectId(objectId) {}

    const char* getClassName() const override { return className.c_str(); }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", value));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", label));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::uint16_t m_objectId{0};
    std::string className{"CFG"};
    std::int32_t value{0};
    std::string label;
};

// The label's length follows the value, so objects grow and shrink, records
// cross pages and the archive keeps moving records, freeing them and
// collecting garbage.
std::string labelFor(std::int32_t value)
{
    return std::string(static_cast<std::size_t>(static_cast<std::int64_t>(value) * 997 % 6000),
                       static_cast<char>('a' + value % 26));
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool waitFor(PLAI::CAccessSynch& done)
{
    done.wait();
    return done.isSuccess();
}

// What is stored: object id -> value.
std::map<std::uint16_t, std::int32_t> storedObjects(PLA::CStorageHandler& handler, bool print)
{
    std::map<std::uint16_t, std::int32_t> objects;
    PLAI::IStorageHandler::ObjectIds ids;
    handler.getObjIdsOfClass("CFG", ids);
    for (const std::uint16_t id : ids) {
        CCounterObject object(id);
        if (!handler.loadObject(&object)) {
            continue;
        }
        objects[id] = object.value;
        if (print) {
            say("object " + std::to_string(id) + " " + std::to_string(object.value) + " " +
                (object.label == labelFor(object.value) ? "consistent" : "torn"));
        }
    }
    return objects;
}

bool store(PLA::CStorageHandler& handler, std::uint16_t id, std::int32_t value)
{
    say("begin store " + std::to_string(id) + " " + std::to_string(value));
    CCounterObject object(id);
    object.value = value;
    object.label = labelFor(value);
    PLAI::CAccessSynch done;
    handler.storeObject(&object, &done);
    return waitFor(done);
}

bool storeTemporary(PLA::CStorageHandler& handler, std::uint16_t id)
{
    CCounterObject object(id);
    object.className = "TMP";
    object.label = labelFor(id);
    PLAI::CAccessSynch done;
    handler.storeObject(&object, &done);
    return waitFor(done);
}

int write(PLA::CStorageHandler& handler, FSAI::IEepromDevice& eeprom, std::uint32_t seed)
{
    std::map<std::uint16_t, std::int32_t> objects = storedObjects(handler, false);
    std::mt19937 random(seed);
    const auto pick = [&](std::uint32_t count) { return static_cast<std::uint32_t>(random() % count); };
    const auto anyStored = [&]() {
        auto at = objects.begin();
        std::advance(at, pick(static_cast<std::uint32_t>(objects.size())));
        return at->first;
    };
    // A new object id, from the class as every component gets one; 0 when
    // the class refuses.
    const auto assign = [&]() -> std::uint16_t {
        say("begin assign");
        const std::uint16_t id = handler.assignNewObjectId("CFG");
        if (id == 0 || objects.count(id) != 0) {
            return 0;
        }
        say("assigned " + std::to_string(id));
        return id;
    };
    for (std::int32_t value = static_cast<std::int32_t>(seed % 1000) * 100000 + 1;; ++value) {
        bool ok = true;
        const std::uint32_t kind = pick(10);
        if (kind < 4 && !objects.empty()) {
            const std::uint16_t id = anyStored();
            ok = store(handler, id, value);
            objects[id] = value;
        } else if (kind <= 4 || objects.empty()) {
            const std::uint16_t id = assign();
            ok = id != 0 && store(handler, id, value);
            objects[id] = value;
        } else if (kind == 5) {
            const std::uint16_t id = anyStored();
            say("begin delete " + std::to_string(id));
            PLAI::CAccessSynch done;
            handler.deleteObject("CFG", id, &done);
            ok = waitFor(done);
            objects.erase(id);
        } else if (kind == 6) {
            const std::uint16_t id = anyStored();
            const std::uint16_t newId = assign();
            if (newId != 0) {
                say("begin renumber " + std::to_string(id) + " " + std::to_string(newId));
                PLAI::CAccessSynch done;
                handler.patchObjectIds("CFG", {{id, newId}}, &done);
                ok = waitFor(done);
                objects[newId] = objects[id];
                objects.erase(id);
            }
            ok = ok && newId != 0;
        } else if (kind == 7) {
            ok = storeTemporary(handler, static_cast<std::uint16_t>(1 + pick(5)));
            say("begin collect");
            PLAI::CAccessSynch done;
            handler.deleteAllOfClass("TMP", &done);
            ok = waitFor(done) && ok;
        } else {
            // Counter value 1 holds 24 bits.
            const auto counted = static_cast<std::uint32_t>(value) % (1U << 24);
            say("begin counters " + std::to_string(counted));
            FSAI::IEepromDevice::CounterRecord counters{};
            counters.fill(counted);
            ok = eeprom.writeCounters(counters, true);
        }
        if (!ok) {
            say("failed");
            return 1;
        }
        say("done");
    }
}

int check(PLA::CStorageHandler& handler, FSAI::IEepromDevice& eeprom)
{
    storedObjects(handler, true);
    FSAI::IEepromDevice::CounterRecord counters{};
    if (eeprom.readCounters(counters)) {
        say("counters " + std::to_string(counters[0]));
    } else {
        say("counters none");
    }
    say("next " + std::to_string(handler.assignNewObjectId("CFG")));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s write|check <root> [<seed>]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string root = argv[2];
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atol(argv[3]) : 1);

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

    os::CSettingsStore mirror(root + "/registry");
    PLA::CSimulatedIicDevice chip(root + "/EEPROM", mirror, "Software\\Velmora\\Vxk\\crash\\EEPROM");
    auto eeprom = std::make_unique<PLA::CEepromDevice>(chip);

    const int result = mode == "write" ? write(*handler, *eeprom, seed) : check(*handler, *eeprom);
    eeprom.reset();
    handler.reset();
    thread.reset();
    OXF::end();
    FSAI::IAbstractFactory::destroyInstance();
    return result;
}

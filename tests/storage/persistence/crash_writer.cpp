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
//     Options after the seed: "die-before-free" kills the program itself
//     (SIGKILL) in the first store of a stored object that appends its grown
//     record, after the append and before its old record is freed;
//     "delete-only <id>" deletes that object and ends the program.
//   persistence_crash_writer check <root>
//     prints "object <id> <value> consistent|torn" for every stored "CFG"
//     object, "counters <value>" or "counters none", then "next <id>": the
//     id the class hands out next.
// The data directory is <root>/bin/AppData; the EEPROM chip's file and its
// mirror are <root>/EEPROM and <root>/registry.
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"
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

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

// Set while a store of an object that is already stored runs, when the
// program is to die between the append of its grown record and the freeing
// of the old one.
std::atomic<bool> g_dieBeforeFree{false};

// An update writer of the archive file that tells its file access when it
// appended a record (wrote at the end and committed), and kills the program
// when the writer after such an append frees a record.
class CWatchedWriter : public FSAI::IWriter {
public:
    CWatchedWriter(FSAI::IWriter* writer, bool afterAppend, std::atomic<bool>& appended)
        : m_writer(writer), m_afterAppend(afterAppend), m_appended(appended)
    {
    }

    std::int32_t tell() override { return m_writer->tell(); }
    bool isGood() override { return m_writer->isGood(); }
    bool seek(std::int32_t offset, std::int32_t origin) override
    {
        m_atEnd = origin == FSAI::kSeekFromEnd;
        return m_writer->seek(offset, origin);
    }
    std::int32_t write(const void* bytes, std::int32_t count) override
    {
        const auto* header = static_cast<const std::uint8_t*>(bytes);
        const bool freesARecord = count == static_cast<std::int32_t>(PLA::CFlashFileArchive::kHeaderSize) &&
                                  header[0] == 0 && header[1] == 0 && header[2] == 0 && header[3] == 0;
        if (m_afterAppend && freesARecord && g_dieBeforeFree) {
            ::kill(::getpid(), SIGKILL);
        }
        return m_writer->write(bytes, count);
    }
    bool commit() override
    {
        const bool committed = m_writer->commit();
        m_appended = committed && m_atEnd;
        return committed;
    }
    bool truncate() override { return m_writer->truncate(); }

private:
    std::unique_ptr<FSAI::IWriter> m_writer;
    bool m_afterAppend{false};
    bool m_atEnd{false};
    std::atomic<bool>& m_appended;
};

// The installed file access with the archive file's update writers watched.
class CWatchedFileAccess : public FSAI::IAbstractFactory {
public:
    explicit CWatchedFileAccess(FSAI::IAbstractFactory* files) : m_files(files) {}

    bool createDirectory(const std::string& path) override { return m_files->createDirectory(path); }
    bool removeDirectory(const std::string& path) override { return m_files->removeDirectory(path); }
    bool exists(const std::string& path) override { return m_files->exists(path); }
    bool deleteFile(const std::string& path) override { return m_files->deleteFile(path); }
    bool renameFile(const std::string& path, const std::string& newPath) override
    {
        return m_files->renameFile(path, newPath);
    }
    std::uint64_t getFreeSpace(const std::string& path) override { return m_files->getFreeSpace(path); }
    std::uint64_t getTotalSpace(const std::string& path) override { return m_files->getTotalSpace(path); }
    FSAI::CFileEnumeratorRef createFileEnumerator(const std::string& folder) override
    {
        return m_files->createFileEnumerator(folder);
    }
    FSAI::IReader* createReader(const std::string& path) override { return m_files->createReader(path); }
    FSAI::IWriter* createWriter(const std::string& path, bool truncate) override
    {
        const bool afterAppend = m_appended.exchange(false);
        FSAI::IWriter* writer = m_files->createWriter(path, truncate);
        if (truncate || path != "cfg.oba") {
            return writer;
        }
        return new CWatchedWriter(writer, afterAppend, m_appended);
    }

private:
    std::unique_ptr<FSAI::IAbstractFactory> m_files;
    std::atomic<bool> m_appended{false};
};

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

int write(PLA::CStorageHandler& handler, FSAI::IEepromDevice& eeprom, std::uint32_t seed, bool dieBeforeFree,
          std::int32_t deleteOnly)
{
    std::map<std::uint16_t, std::int32_t> objects = storedObjects(handler, false);
    if (deleteOnly > 0) {
        say("begin delete " + std::to_string(deleteOnly));
        PLAI::CAccessSynch done;
        handler.deleteObject("CFG", static_cast<std::uint16_t>(deleteOnly), &done);
        if (!waitFor(done)) {
            say("failed");
            return 1;
        }
        say("done");
        return 0;
    }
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
            g_dieBeforeFree = dieBeforeFree;
            ok = store(handler, id, value);
            g_dieBeforeFree = false;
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
    bool dieBeforeFree = false;
    std::int32_t deleteOnly = 0;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "die-before-free") {
            dieBeforeFree = true;
        } else if (option == "delete-only" && i + 1 < argc) {
            deleteOnly = static_cast<std::int32_t>(std::atol(argv[++i]));
        }
    }

    OSSLinux::COSServiceMGR services;
    FSAI::IAbstractFactory::setInstance(
        new CWatchedFileAccess(new FSAWin32::CFileAccessFactory(root + "/bin/persistence_crash_writer")));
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

    const int result =
        mode == "write" ? write(*handler, *eeprom, seed, dieBeforeFree, deleteOnly) : check(*handler, *eeprom);
    eeprom.reset();
    handler.reset();
    thread.reset();
    OXF::end();
    FSAI::IAbstractFactory::destroyInstance();
    return result;
}

// Test doubles of the storage subsystem behind its interfaces: an EEPROM device and a file access in memory.
#pragma once

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "support/CPersistenceStandIn.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace paramstest {

// The parameter area holds the bytes as given (the real device compresses
// them; the archive never sees that). Its state outlives the device object,
// so a test can "restart" by installing a new device on the same state.
struct SEepromState {
    std::string paramData;
    bool hasParamData{false};
    bool failParamWrites{false};
    std::int32_t paramWrites{0};
    std::array<std::int32_t, 16> fixedData{};
};

class CMemoryEepromDevice : public FSAI::IEepromDevice {
public:
    explicit CMemoryEepromDevice(std::shared_ptr<SEepromState> state) : m_state(std::move(state)) {}

    bool readFixedData(std::int32_t index, std::int32_t& value) override;
    bool readParamData(std::string& bytes) override;
    bool readServiceData(std::uint32_t /*offset*/, std::string& /*bytes*/, std::uint32_t /*length*/) override
    {
        return false;
    }
    bool readCounters(CounterRecord& /*record*/) override { return false; }
    bool writeFixedData(std::int32_t index, std::int32_t value) override;
    bool writeParamData(const std::string& bytes) override;
    bool writeServiceData(std::uint32_t /*offset*/, const std::string& /*bytes*/) override { return false; }
    bool writeCounters(const CounterRecord& /*record*/, bool /*verify*/) override { return false; }

private:
    std::shared_ptr<SEepromState> m_state;
};

// Files by name; a writer's content replaces the file when the writer is deleted.
class CMemoryFileAccess : public FSAI::IAbstractFactory {
public:
    using Files = std::map<std::string, std::string>;

    explicit CMemoryFileAccess(std::shared_ptr<Files> files) : m_files(std::move(files)) {}

    bool createDirectory(const std::string& /*path*/) override { return true; }
    bool removeDirectory(const std::string& /*path*/) override { return true; }
    bool exists(const std::string& path) override { return m_files->count(path) != 0; }
    bool deleteFile(const std::string& path) override { return m_files->erase(path) != 0; }
    bool renameFile(const std::string& path, const std::string& newPath) override;
    std::uint64_t getFreeSpace(const std::string& /*path*/) override { return 0; }
    std::uint64_t getTotalSpace(const std::string& /*path*/) override { return 0; }
    FSAI::CFileEnumeratorRef createFileEnumerator(const std::string& /*folder*/) override { return {}; }
    FSAI::IReader* createReader(const std::string& path) override;
    FSAI::IWriter* createWriter(const std::string& path, bool truncate) override;

private:
    std::shared_ptr<Files> m_files;
};

// Installs both doubles for a test's lifetime (on shared state, so that
// `restart` can make new ones over the same EEPROM and files).
class CStorageDoubles {
public:
    explicit CStorageDoubles(bool withDevice = true);
    ~CStorageDoubles();
    CStorageDoubles(const CStorageDoubles&) = delete;
    CStorageDoubles& operator=(const CStorageDoubles&) = delete;

    // The program ends and starts again: archive, device and file access are
    // made anew on the same stored state.
    void restart();
    void removeDevice();

    SEepromState& eeprom() { return *m_eeprom; }
    CMemoryFileAccess::Files& files() { return *m_files; }

private:
    void install(bool withDevice);

    std::shared_ptr<SEepromState> m_eeprom{std::make_shared<SEepromState>()};
    std::shared_ptr<CMemoryFileAccess::Files> m_files{std::make_shared<CMemoryFileAccess::Files>()};
    bool m_withDevice{true};
};

// Objects stored by class name in the binary encoding, answered at once on
// the caller's thread. The persistence manager's slot cannot be emptied, so
// one instance serves the whole test program: `install` puts it in place the
// first time and empties it on every call.
class CMemoryPersistence : public testsupport::CPersistenceStandIn {
public:
    static CMemoryPersistence& install();

    void deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback) override;
    bool isPersistentClass(const std::string& className) override { return m_objects.count(className) != 0; }
    bool loadObject(SERI::IComplexType* object, const std::string& className) override;
    bool loadObject(SERI::IComplexType* object) override;
    void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                      PLAI::IReceiveDataCB* callback) override;
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback) override;
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) override;

    std::map<std::string, std::string>& objects() { return m_objects; }
    std::int32_t getStoreCount() const { return m_stores; }
    bool failStores{false};

private:
    CMemoryPersistence() = default;

    std::map<std::string, std::string> m_objects;
    std::int32_t m_stores{0};
};

// Bytes as "01 00 ..." for readable comparisons.
std::string toHex(const std::string& bytes);

}  // namespace paramstest

// Test fixtures of the persistence tests: the simulated EEPROM chip on a private file and settings store, and chips that fail.
#pragma once

#include "StorageFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "IOPI/IIicDevice.h"
#include "IOPI/IStreamerClientCB.h"
#include "PLA/CSimulatedIicDevice.h"
#include "PLA/CStorageHandler.h"
#include "PLA/CZIPFileHandler.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "os/CSettingsStore.h"
#include "oxf/OMThread.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace persistencetest {

// Counts the transfers of the chip it wraps and can fail, swallow or garble them.
class CProbeIicDevice : public IOPI::IIicDevice {
public:
    enum class Mode { Pass, Fail, Silent };

    explicit CProbeIicDevice(IOPI::IIicDevice& chip) : m_chip(&chip) {}

    std::int32_t getSize() override { return m_chip->getSize(); }
    bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
              IOPI::IStreamerClientCB* callback) override;
    void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
               IOPI::IStreamerClientCB* callback) override;

    Mode mode{Mode::Pass};
    // This many of the next passed reads deliver their first byte inverted.
    std::int32_t garbledReads{0};
    std::int32_t reads{0};
    std::int32_t writes{0};

private:
    IOPI::IIicDevice* m_chip{nullptr};
};

// A test with the chip's file "EEPROM" in the test's folder and its mirror in
// a settings store of its own. `restart` makes a new chip on the same file
// and store, as a new run of the program does.
class CEepromTest : public storagetest::CStorageTest {
protected:
    CEepromTest();

    std::string imagePath() const { return m_folder.file("EEPROM"); }
    std::string image() const { return storagetest::readFile(imagePath()); }
    void restart();

    static constexpr const char* kMirrorKey = "Software\\Velmora\\Vxk\\persistence_tests\\EEPROM";

    os::CSettingsStore m_store;
    std::unique_ptr<PLA::CSimulatedIicDevice> m_chip;
};

// A file access that passes everything to the one it owns and can fail on
// purpose. Steps are counted over the run: opening a writer, each write,
// each commit, each rename and each deletion. The step numbered `failAtStep`
// (from 1; 0 = none) fails: a writer that is not good, a write of nothing,
// a commit or rename or deletion answering false. A writer works on a copy
// of the file, which reaches the file only when it is committed, so a failed
// commit leaves the file as it was. With `diskFullAt` the written bytes run
// out after that many: the write that crosses it is cut short, its commit
// fails, and an update writer's bytes up to the limit reach the file (as a
// full disk leaves them). An update writer deleted without `commit` puts its
// bytes into the file, as closing the file does. A writer's `truncate` cuts
// its copy.
class CFaultyFileAccess : public FSAI::IAbstractFactory {
public:
    explicit CFaultyFileAccess(FSAI::IAbstractFactory* files) : m_files(files) {}

    bool createDirectory(const std::string& path) override { return m_files->createDirectory(path); }
    bool removeDirectory(const std::string& path) override { return m_files->removeDirectory(path); }
    bool exists(const std::string& path) override { return m_files->exists(path); }
    bool deleteFile(const std::string& path) override;
    bool renameFile(const std::string& path, const std::string& newPath) override;
    std::uint64_t getFreeSpace(const std::string& path) override
    {
        return freeSpace >= 0 ? static_cast<std::uint64_t>(freeSpace) : m_files->getFreeSpace(path);
    }
    std::uint64_t getTotalSpace(const std::string& path) override { return m_files->getTotalSpace(path); }
    FSAI::CFileEnumeratorRef createFileEnumerator(const std::string& folder) override
    {
        return m_files->createFileEnumerator(folder);
    }
    FSAI::IReader* createReader(const std::string& path) override { return m_files->createReader(path); }
    FSAI::IWriter* createWriter(const std::string& path, bool truncate) override;

    // Counts the step; true when it is the one to fail.
    bool failsNow(const std::string& what);
    // The inner file access, for the writer's copies.
    FSAI::IAbstractFactory& files() { return *m_files; }

    std::int32_t failAtStep{0};
    // Every commit fails.
    bool failCommits{false};
    // This many of the next commits fail.
    std::int32_t commitsToFail{0};
    std::int64_t diskFullAt{-1};
    // The free space the file access answers; -1: the real one.
    std::int64_t freeSpace{-1};
    // A failing commit of an update writer puts its bytes into the file
    // first, as a sync that fails after the write does.
    bool failedCommitsReachTheFile{false};
    std::int32_t steps{0};
    std::int64_t bytesWritten{0};
    // The steps taken, one line each ("write t.oba", "commit xxt.oba", ...).
    std::vector<std::string> log;

private:
    std::unique_ptr<FSAI::IAbstractFactory> m_files;
};

// A test with a data directory of its own ("AppData" in the test's folder,
// the current directory during the test) behind the installed file access,
// and both archive kinds registered.
class CDataDirectoryTest : public storagetest::CStorageTest {
protected:
    CDataDirectoryTest() = default;
    explicit CDataDirectoryTest(const std::string& folderBase) : storagetest::CStorageTest(folderBase) {}

    void SetUp() override;
    void TearDown() override;

    // The file-system path of `name` in the data directory.
    std::string dataFile(const std::string& name) const { return m_dataDirectory + "/" + name; }
    std::string readDataFile(const std::string& name) const { return storagetest::readFile(dataFile(name)); }
    void writeDataFile(const std::string& name, const std::string& bytes) const
    {
        storagetest::writeFile(dataFile(name), bytes);
    }
    bool dataFileExists(const std::string& name) const;
    // Empties the data directory.
    void deleteDataFiles() const;

    std::string m_dataDirectory;
    // Set before `SetUp` to install the file access behind a `CFaultyFileAccess`.
    bool m_withFaults{false};
    CFaultyFileAccess* m_faults{nullptr};
};

// A configuration object as the components keep them: class name chosen
// at construction ("CFG" unless told), two attributes.
class CConfigObject : public SERI::IComplexType {
public:
    explicit CConfigObject(std::string className = "CFG", std::uint16_t objectId = 1)
        : m_className(std::move(className)), m_objectId(objectId)
    {
    }

    const char* getClassName() const override { return m_className.c_str(); }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::string m_className;
    std::uint16_t m_objectId{0};
    std::int32_t speed{0};
    std::string label;
};

// Creates `CConfigObject`s of any class name.
class CConfigFactory : public SERI::IComplexTypeFactory {
public:
    SERI::IComplexType* create(const char* className) override { return new CConfigObject(className, 0); }
};

// A data directory, the framework, the ZIP file handler and a storage
// handler on a framework thread of its own ("PLA"). The handler is made by
// `startHandler` (after the test has put files in place) and made again by
// `restartHandler`, as a new run of the program would.
class CStorageHandlerTest : public CDataDirectoryTest {
protected:
    CStorageHandlerTest();
    ~CStorageHandlerTest() override;

    void SetUp() override;
    void TearDown() override;

    PLA::CStorageHandler& startHandler();
    PLA::CStorageHandler& restartHandler();
    void stopHandler();

    // The catalog import file with the given class descriptions (XML elements).
    void writeCatalogImport(const std::string& descriptions) const;
    // A class description element of the import file.
    static std::string archiveClass(std::uint16_t classId, const std::string& name, const std::string& archive,
                                    const std::string& importName, bool compressed = true,
                                    const std::string& freeIds = "1");
    static std::string zipClass(const std::string& name, const std::string& archive, const std::string& folder = "");
    // An object file of the XML file dialect holding one `CConfigObject`.
    static std::string configXml(const std::string& className, std::uint16_t objectId, std::int32_t speed,
                                 const std::string& label);

    std::unique_ptr<PLA::CZIPFileHandler> m_zipFiles;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<PLA::CStorageHandler> m_handler;
};

// Keeps every answer of a storage device.
class CDeviceAnswers : public SDDI::ILogicDeviceClientCB {
public:
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override { ++errors; }
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& received) override { entry = received; }
    void logicDeviceReceiveEntryName(const std::string& received) override { name = received; }
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& received) override { folder = received; }
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& received) override { reader = received; }
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& received) override { writer = received; }
    void logicDeviceSuccess() override { ++successes; }

    std::int32_t errors{0};
    std::int32_t successes{0};
    std::string name;
    PCC::CCatalogEntryRef entry;
    PCC::CCatalogFolderRef folder;
    SDDI::CDeviceCatalogReaderRef reader;
    SDDI::CDeviceCatalogWriterRef writer;
};

// The bytes of `text` written as two-digit hex numbers separated by blanks.
std::string hex(const std::string& bytes);

// One record of the archive file as the flash file archive writes it: class
// and object id, the record's length (all little-endian), then `bytes`, padded
// with zeros to the record's length.
std::string record(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes);

}  // namespace persistencetest

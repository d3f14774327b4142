/*
 * Lets tests make a chosen file or chip operation fail, and builds the surroundings a storage
 * handler needs. Faulty writers hold file contents in memory and share the step counter, log and
 * byte total of the access object that made them, so they must not outlive it. The fixtures build
 * on each other: file access first, then framework, thread and ZIP file handler, then the storage
 * handler; teardown runs the other way round.
 */
#include "PersistenceFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace persistencetest {

namespace {

// The writer of `CFaultyFileAccess`: the file's bytes in memory, put in
// place through the inner file access on `commit`.
class CFaultyWriter : public FSAI::IWriter {
public:
    CFaultyWriter(CFaultyFileAccess& access, std::string path, bool truncate, bool good)
        : m_access(access), m_path(std::move(path)), m_update(!truncate), m_opened(good), m_good(good)
    {
        // An update writer starts from the file's present bytes, a truncating one from nothing. If
        // the file cannot be opened for reading, the copy starts empty too.
        if (m_good && m_update) {
            std::unique_ptr<FSAI::IReader> reader(access.files().createReader(m_path));
            if (reader->isGood() && reader->seek(0, FSAI::kSeekFromEnd) == 0) {
                const std::int32_t size = reader->tell();
                m_content.resize(static_cast<std::size_t>(std::max(size, 0)));
                reader->seek(0, FSAI::kSeekFromStart);
                if (size > 0) {
                    reader->read(m_content.data(), size);
                }
            }
        }
    }

    // Closing a file opened for update keeps what was written to it.
    ~CFaultyWriter() override
    {
        // Tests `m_opened`, not `m_good`: after a failed write the writer is bad, yet the bytes
        // accepted before still reach the file. A truncating writer dropped without `commit`
        // leaves the file alone.
        if (m_opened && m_update && !m_committed) {
            store();
        }
    }

    std::int32_t tell() override { return m_good ? m_position : -1; }
    bool isGood() override { return m_good; }
    bool seek(std::int32_t offset, std::int32_t origin) override
    {
        const std::int32_t base = origin == FSAI::kSeekFromEnd       ? static_cast<std::int32_t>(m_content.size())
                                  : origin == FSAI::kSeekFromCurrent ? m_position
                                                                     : 0;
        // A target before the start makes the writer bad for good, since nothing sets `m_good`
        // again. With 10 bytes, -4 from the end gives position 6, and -11 gives -1 and fails.
        // Positions past the end are allowed.
        m_good = m_good && base + offset >= 0;
        if (m_good) {
            m_position = base + offset;
        }
        return m_good;
    }
    std::int32_t write(const void* bytes, std::int32_t count) override
    {
        // `m_good` is tested first, so a write on a bad writer is neither counted nor logged as a
        // step.
        if (!m_good || m_access.failsNow("write " + m_path)) {
            m_good = false;
            return 0;
        }
        std::int32_t accepted = count;
        // The byte total runs over all writers of the access object. With a limit of 100 and 90
        // bytes written, a write of 25 accepts 10 and turns the writer bad, while a write of
        // exactly 10 still passes. The lower bound of 0 covers a limit set below what is already
        // written.
        if (m_access.diskFullAt >= 0 && m_access.bytesWritten + count > m_access.diskFullAt) {
            accepted =
                static_cast<std::int32_t>(std::max<std::int64_t>(0, m_access.diskFullAt - m_access.bytesWritten));
            m_good = false;
            m_full = true;
        }
        m_access.bytesWritten += accepted;
        const auto end = static_cast<std::size_t>(m_position + accepted);
        // The copy only grows here, so overwriting the middle keeps the tail, and a gap left by
        // seeking past the end is filled with zeros.
        if (m_content.size() < end) {
            m_content.resize(end, '\0');
        }
        std::copy_n(static_cast<const char*>(bytes), accepted, m_content.begin() + m_position);
        m_position += accepted;
        return accepted;
    }
    bool truncate() override
    {
        if (m_good) {
            m_content.resize(static_cast<std::size_t>(m_position));
        }
        return m_good;
    }
    bool commit() override
    {
        if (m_committed) {
            return false;
        }
        // Set before the outcome is known, so that the destructor does not store the bytes of a
        // commit that failed.
        m_committed = true;
        // `failsNow` stands first so that the commit is counted and logged even while
        // `failCommits` is set.
        bool fails = m_access.failsNow("commit " + m_path) || m_access.failCommits;
        if (m_access.commitsToFail > 0) {
            --m_access.commitsToFail;
            fails = true;
        }
        if (m_good && !fails) {
            return store();
        }
        if ((m_full || m_access.failedCommitsReachTheFile) && m_update) {
            store();
        }
        m_good = false;
        return false;
    }

private:
    // Replaces the whole file through the inner file access, so this adds no steps and meets no
    // planned faults. Clearing `m_good` first means the writer accepts nothing more, even after a
    // successful commit. Empty content skips the write but is still committed, which leaves an
    // empty file.
    bool store()
    {
        m_good = false;
        std::unique_ptr<FSAI::IWriter> writer(m_access.files().createWriter(m_path, true));
        const auto size = static_cast<std::int32_t>(m_content.size());
        return writer->isGood() && (size == 0 || writer->write(m_content.data(), size) == size) && writer->commit();
    }

    CFaultyFileAccess& m_access;
    std::string m_path;
    bool m_update{false};
    bool m_opened{false};
    bool m_good{false};
    bool m_full{false};
    bool m_committed{false};
    std::string m_content;
    std::int32_t m_position{0};
};

}  // namespace

bool CFaultyFileAccess::failsNow(const std::string& what)
{
    // Counting comes before comparing, so the first step is 1 and a `failAtStep` of 0 never
    // matches. Just one step fails and later ones pass again: after 5 steps of preparation, 7 hits
    // the second step that follows.
    ++steps;
    log.push_back(what);
    return steps == failAtStep;
}

bool CFaultyFileAccess::deleteFile(const std::string& path)
{
    return !failsNow("delete " + path) && m_files->deleteFile(path);
}

bool CFaultyFileAccess::renameFile(const std::string& path, const std::string& newPath)
{
    return !failsNow("rename " + path + " " + newPath) && m_files->renameFile(path, newPath);
}

FSAI::IWriter* CFaultyFileAccess::createWriter(const std::string& path, bool truncate)
{
    const bool fails = failsNow("open " + path);
    // A failed opening still returns a writer, and the caller learns of it through `isGood`.
    return new CFaultyWriter(*this, path, truncate, !fails);
}

bool CProbeIicDevice::read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
                           IOPI::IStreamerClientCB* callback)
{
    ++reads;
    switch (mode) {
    case Mode::Pass:
        if (garbledReads > 0 && length > 0) {
            --garbledReads;
            // The chip gets no callback here, because the client must not hear of the data before
            // the first byte is inverted (0x5A becomes 0xA5). `onReadDone` is therefore called
            // from here afterwards.
            const bool result = m_chip->read(address, buffer, length, nullptr);
            buffer[0] = static_cast<std::uint8_t>(~buffer[0]);
            callback->onReadDone();
            return result;
        }
        return m_chip->read(address, buffer, length, callback);
    case Mode::Fail:
        callback->onError(1);
        return false;
    case Mode::Silent:
        return false;
    }
    return false;
}

void CProbeIicDevice::write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
                            IOPI::IStreamerClientCB* callback)
{
    ++writes;
    switch (mode) {
    case Mode::Pass:
        m_chip->write(address, data, length, callback);
        return;
    case Mode::Fail:
        callback->onError(1);
        return;
    case Mode::Silent:
        return;
    }
}

CEepromTest::CEepromTest() : m_store(m_folder.file("registry"))
{
    restart();
}

void CEepromTest::restart()
{
    // The new chip is constructed before the assignment destroys the old one, so for a moment both
    // exist on the same file and store.
    m_chip = std::make_unique<PLA::CSimulatedIicDevice>(imagePath(), m_store, kMirrorKey);
}

void CDataDirectoryTest::SetUp()
{
    storagetest::CStorageTest::SetUp();
    const std::string root = std::filesystem::canonical(m_folder.path()).string();
    storagetest::makeFolder(root + "/bin/AppData");
    auto* files = new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71");
    // Asked of the concrete factory now, since the `CFaultyFileAccess` that may wrap it has no
    // such method.
    m_dataDirectory = files->getDataDirectory();
    if (m_withFaults) {
        m_faults = new CFaultyFileAccess(files);
        FSAI::IAbstractFactory::setInstance(m_faults);
    } else {
        FSAI::IAbstractFactory::setInstance(files);
    }
    PLA::CFlashFileArchive::registerArchiveKind();
    FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
}

void CDataDirectoryTest::TearDown()
{
    FSAI::IAbstractFactory::destroyInstance();
    storagetest::CStorageTest::TearDown();
}

bool CDataDirectoryTest::dataFileExists(const std::string& name) const
{
    std::error_code ignored;
    return std::filesystem::exists(dataFile(name), ignored);
}

void CDataDirectoryTest::deleteDataFiles() const
{
    for (const auto& entry : std::filesystem::directory_iterator(m_dataDirectory)) {
        std::filesystem::remove_all(entry.path());
    }
}

void CConfigObject::describe(SERI::ISerContext& context)
{
    // The attribute names must stay those of the elements that `configXml` writes.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", speed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", label));
}

CStorageHandlerTest::CStorageHandlerTest() = default;
CStorageHandlerTest::~CStorageHandlerTest() = default;

void CStorageHandlerTest::SetUp()
{
    CDataDirectoryTest::SetUp();
    // A failure here leaves the members below null; `TearDown` still runs and copes with that.
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    OXF::start(true);
    // The stack the persistence manager asks for, so that the handler works within it.
    m_thread = std::make_unique<OMThread>("PLA", 20, PLA::CPersistenceMGR::kStackSize, 100);
    m_zipFiles = std::make_unique<PLA::CZIPFileHandler>();
    PLA::CStorageHandler::setImportPrefix("SimulatorVelmoraQ71_V38.01.40");
}

void CStorageHandlerTest::TearDown()
{
    // The handler goes first because it was given a plain pointer to `m_thread`, which must
    // outlive it.
    stopHandler();
    m_zipFiles.reset();
    m_thread.reset();
    OXF::end();
    CDataDirectoryTest::TearDown();
}

PLA::CStorageHandler& CStorageHandlerTest::startHandler()
{
    m_handler = std::make_unique<PLA::CStorageHandler>(m_thread.get());
    m_handler->setSyncDeadline(5000);
    // An `ASSERT_TRUE` cannot be used in a function that returns a value, so a failed start is
    // recorded and the test goes on.
    EXPECT_TRUE(m_handler->startBehavior());
    return *m_handler;
}

void CStorageHandlerTest::stopHandler()
{
    if (m_handler != nullptr) {
        EXPECT_TRUE(OMClock::runUntilIdle());
        m_handler.reset();
    }
}

PLA::CStorageHandler& CStorageHandlerTest::restartHandler()
{
    stopHandler();
    // `m_zipFiles` lives on through a restart, so the container is released explicitly between the
    // old handler and the new one.
    PLA::CZIPFileHandler::releaseContainer("");
    return startHandler();
}

void CStorageHandlerTest::writeCatalogImport(const std::string& descriptions) const
{
    writeDataFile("SimulatorVelmoraQ71_V38.01.40_1.xml",
                  "<root>\n<CLASS_CATALOG ID=\"1\" VERSION=\"0\">\n<CLASS_CATALOG>\n" + descriptions +
                      "</CLASS_CATALOG>\n</CLASS_CATALOG>\n</root>\n");
}

std::string CStorageHandlerTest::archiveClass(std::uint16_t classId, const std::string& name,
                                              const std::string& archive, const std::string& importName,
                                              bool compressed, const std::string& freeIds)
{
    std::string ids;
    std::size_t start = 0;
    // Splits at commas: "1,5" gives <e>1</e><e>5</e>. An empty text gives no elements, and a
    // trailing comma adds none, but two commas in a row give an empty one.
    while (start < freeIds.size()) {
        const std::size_t comma = freeIds.find(',', start);
        ids += "<e>" + freeIds.substr(start, comma == std::string::npos ? std::string::npos : comma - start) + "</e>";
        start = comma == std::string::npos ? freeIds.size() : comma + 1;
    }
    return "<Element v=\"CClassClass\"><ClsId>" + std::to_string(classId) + "</ClsId><Name>" + name +
           "</Name><ArchiveName>" + archive + "</ArchiveName><ImportFileName>" + importName +
           "</ImportFileName><ImportFileExt>.xml</ImportFileExt><nextObjIds>" + ids + "</nextObjIds><StoreCompressed>" +
           (compressed ? "1" : "0") + "</StoreCompressed></Element>\n";
}

std::string CStorageHandlerTest::zipClass(const std::string& name, const std::string& archive,
                                          const std::string& folder)
{
    return "<Element v=\"CZIPClassClass\"><Name>" + name + "</Name><Directory>" + folder + "</Directory><ArchiveName>" +
           archive +
           "</ArchiveName><ImportFileName></ImportFileName>"
           "<FileExt>.xml</FileExt></Element>\n";
}

std::string CStorageHandlerTest::configXml(const std::string& className, std::uint16_t objectId, std::int32_t speed,
                                           const std::string& label)
{
    return "<root>\n<" + className + " ID=\"" + std::to_string(objectId) + "\" VERSION=\"0\"><Speed>" +
           std::to_string(speed) + "</Speed><Label>" + label + "</Label></" + className + ">\n</root>\n";
}

std::string hex(const std::string& bytes)
{
    std::string text;
    // `unsigned char` keeps bytes from 0x80 up from being sign-extended, so 0xFF prints as "ff"
    // and fits `digits`.
    for (unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        if (!text.empty()) {
            text += ' ';
        }
        text += digits;
    }
    return text;
}

std::string record(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes)
{
    // The length covers the whole record, including the 8 bytes of ids and length, because the
    // finished text is resized to it. It must be at least 8 plus the size of `bytes`, or the
    // resize would cut data instead of padding.
    const std::uint32_t length = PLA::CFlashFileArchive::recordLength(static_cast<std::uint32_t>(bytes.size()));
    std::string text;
    text += static_cast<char>(classId & 0xFF);
    text += static_cast<char>(classId >> 8);
    text += static_cast<char>(objectId & 0xFF);
    text += static_cast<char>(objectId >> 8);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: a length of 0x0134 is written as 34 01 00 00.
        text += static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    text += bytes;
    text.resize(length, '\0');
    return text;
}

}  // namespace persistencetest

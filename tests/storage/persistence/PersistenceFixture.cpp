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

#include <cstdio>
#include <filesystem>

namespace persistencetest {

bool CProbeIicDevice::read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
                           IOPI::IStreamerClientCB* callback)
{
    ++reads;
    switch (mode) {
    case Mode::Pass:
        if (garbledReads > 0 && length > 0) {
            --garbledReads;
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
    m_chip = std::make_unique<PLA::CSimulatedIicDevice>(imagePath(), m_store, kMirrorKey);
}

void CDataDirectoryTest::SetUp()
{
    storagetest::CStorageTest::SetUp();
    const std::string root = std::filesystem::canonical(m_folder.path()).string();
    storagetest::makeFolder(root + "/bin/AppData");
    auto* files = new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71");
    m_dataDirectory = files->getDataDirectory();
    FSAI::IAbstractFactory::setInstance(files);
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

void CConfigObject::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", speed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", label));
}

CStorageHandlerTest::CStorageHandlerTest() = default;
CStorageHandlerTest::~CStorageHandlerTest() = default;

void CStorageHandlerTest::SetUp()
{
    CDataDirectoryTest::SetUp();
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    OXF::start(true);
    // The stack the persistence manager asks for, so that the handler works within it.
    m_thread = std::make_unique<OMThread>("PLA", 20, PLA::CPersistenceMGR::kStackSize, 100);
    m_zipFiles = std::make_unique<PLA::CZIPFileHandler>();
    PLA::CStorageHandler::setImportPrefix("SimulatorVelmoraQ71_V38.01.40");
}

void CStorageHandlerTest::TearDown()
{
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

}  // namespace persistencetest

#include "FSAWin32/CEepRomArchiveSimulation.h"

#include "FSAI/IEepromDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>

namespace FSAWin32 {

namespace {

class CServiceObject {
public:
    std::uint16_t objectId{0};
    // Relative to the start of the service area.
    std::uint32_t offset{0};
    std::uint32_t size{0};
};

// Ordered by object id.
constexpr std::array<CServiceObject, 8> kServiceObjects{{
    {101, 0, 64},
    {102, 64, 64},
    {201, 384, 56},
    {203, 440, 232},
    {602, 672, 176},
    {701, 848, 176},
    {801, 1024, 232},
    {901, 128, 256},
}};

const CServiceObject* findServiceObject(std::uint16_t objectId)
{
    for (const CServiceObject& object : kServiceObjects) {
        if (object.objectId == objectId) {
            return &object;
        }
    }
    return nullptr;
}

FSAI::IArchiveAccess* createServiceArchive(const std::string& /*name*/)
{
    return new CEepRomArchiveSimulation();
}

}  // namespace

void CEepRomArchiveSimulation::registerArchiveKind()
{
    FSAI::IArchiveAccess::registerArchiveCreator(FSAI::IArchiveAccess::kEepromArchive, &createServiceArchive);
}

bool CEepRomArchiveSimulation::collectGarbage(std::uint16_t /*classId*/)
{
    return true;
}

bool CEepRomArchiveSimulation::getFirstObjectId(std::uint16_t& objectId, std::uint16_t& classId)
{
    m_position = 0;
    return getNextObjectId(objectId, classId);
}

bool CEepRomArchiveSimulation::getNextObjectId(std::uint16_t& objectId, std::uint16_t& classId)
{
    if (m_position >= kServiceObjects.size()) {
        return false;
    }
    objectId = kServiceObjects[m_position].objectId;
    classId = kServiceClassId;
    ++m_position;
    return true;
}

bool CEepRomArchiveSimulation::deleteObject(std::uint16_t /*classId*/, std::uint16_t objectId)
{
    return findServiceObject(objectId) != nullptr;
}

bool CEepRomArchiveSimulation::readObject(std::uint16_t /*classId*/, std::uint16_t objectId, std::string& bytes)
{
    const CServiceObject* object = findServiceObject(objectId);
    if (object == nullptr) {
        return false;
    }
    bytes.assign(object->size, '\0');
    FSAI::IEepromDevice::CAcquire lock;
    if (!FSAI::IEepromDevice::isAvailable()) {
        return false;
    }
    const bool read = FSAI::IEepromDevice::getInstance(lock)->readServiceData(object->offset, bytes, object->size);
    bytes.resize(object->size, '\0');
    return read;
}

bool CEepRomArchiveSimulation::writeObject(std::uint16_t /*classId*/, std::uint16_t objectId, const std::string& bytes)
{
    const CServiceObject* object = findServiceObject(objectId);
    if (object == nullptr) {
        return false;
    }
    if (bytes.size() > object->size) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::FSAWin32, TCSI::kError)) {
            TCSI::trace(TCSI::Channel::FSAWin32, TCSI::kError, TCSI::kDefault,
                        "EEPRom::writeServiceObject: block is too big!");
        }
        return false;
    }
    FSAI::IEepromDevice::CAcquire lock;
    return FSAI::IEepromDevice::isAvailable() &&
           FSAI::IEepromDevice::getInstance(lock)->writeServiceData(object->offset, bytes);
}

}  // namespace FSAWin32

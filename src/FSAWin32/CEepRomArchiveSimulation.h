// The service-data area of the EEPROM presented as an object archive (archive kind 2): fixed objects of class 1032.
#pragma once

#include "FSAI/IArchiveAccess.h"

#include <cstdint>
#include <string>

namespace FSAWin32 {

// Service objects live at fixed offsets of the service area and have fixed
// sizes; nothing is added or removed. Reads and writes go through the
// registered EEPROM device under the shared EEPROM lock; an object read
// always has its full size. The class id of a request is not examined.
class CEepRomArchiveSimulation : public FSAI::IArchiveAccess {
public:
    static constexpr std::uint16_t kServiceClassId = 1032;

    CEepRomArchiveSimulation() = default;

    // Registers the creator of archive kind 2 (the archive name is not used).
    static void registerArchiveKind();

    // True: there is no garbage.
    bool collectGarbage(std::uint16_t classId) override;
    // In ascending object id, each with class id 1032.
    bool getFirstObjectId(std::uint16_t& objectId, std::uint16_t& classId) override;
    bool getNextObjectId(std::uint16_t& objectId, std::uint16_t& classId) override;
    // True for an object of the table; nothing changes.
    bool deleteObject(std::uint16_t classId, std::uint16_t objectId) override;
    bool readObject(std::uint16_t classId, std::uint16_t objectId, std::string& bytes) override;
    // Refused with an Error on "FSAWin32" when the bytes are longer than the object.
    bool writeObject(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes) override;

private:
    std::size_t m_position{0};
};

}  // namespace FSAWin32

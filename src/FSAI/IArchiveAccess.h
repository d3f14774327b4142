// An object archive: stored objects addressed by a 16-bit class id and a 16-bit object id.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace FSAI {

class IArchiveAccess {
public:
    // Kinds of the creator table.
    static constexpr std::int32_t kObjectArchiveFile = 1;
    static constexpr std::int32_t kEepromArchive = 2;
    static constexpr std::int32_t kMaxKinds = 8;

    // A creator takes the archive's name and answers a new archive owned by the caller.
    using Creator = IArchiveAccess* (*)(const std::string& name);
    // (old object id, new object id)
    using IdPairs = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

    virtual ~IArchiveAccess();

    // Class id 0: the ordinary collection; otherwise every object of that
    // class is dropped as well.
    virtual bool collectGarbage(std::uint16_t classId) = 0;
    // False when there is no (further) object.
    virtual bool getFirstObjectId(std::uint16_t& objectId, std::uint16_t& classId) = 0;
    virtual bool getNextObjectId(std::uint16_t& objectId, std::uint16_t& classId) = 0;
    virtual bool deleteObject(std::uint16_t classId, std::uint16_t objectId) = 0;
    // Default: false (the archive cannot renumber).
    virtual bool patchObjectIds(std::uint16_t classId, const IdPairs& ids);
    virtual bool readObject(std::uint16_t classId, std::uint16_t objectId, std::string& bytes) = 0;
    // The first `count` bytes of the object (fewer when it holds fewer) and
    // the length of all its stored bytes. Default: `readObject`, then cut.
    virtual bool readObjectStart(std::uint16_t classId, std::uint16_t objectId, std::uint32_t count, std::string& bytes,
                                 std::uint32_t& storedLength);
    virtual bool writeObject(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes) = 0;

    // The table is filled during static initialisation, so it lives in
    // constant-initialised storage; a later registration of a kind replaces
    // the earlier one. A kind outside 0 .. kMaxKinds - 1 asserts.
    static void registerArchiveCreator(std::int32_t kind, Creator creator);
    // The creator's new archive; null when no creator serves the kind.
    static IArchiveAccess* createArchive(std::int32_t kind, const std::string& name);
};

}  // namespace FSAI

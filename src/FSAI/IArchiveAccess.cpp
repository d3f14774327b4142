/*
 * Maps each archive kind to the function that makes such an archive, and supplies the fallbacks
 * for operations an archive need not override. Registration fills a slot of the table; creation
 * looks the slot up and calls what it finds there. The table has no lock of its own.
 */
#include "FSAI/IArchiveAccess.h"

#include "TCSI/Assert.h"

#include <array>

namespace FSAI {

namespace {

// Zero before any dynamic initialisation runs, so creators registered from
// other modules' static initialisers are never lost.
constinit std::array<IArchiveAccess::Creator, IArchiveAccess::kMaxKinds> g_creators{};

bool isKnownKind(std::int32_t kind)
{
    return kind >= 0 && kind < IArchiveAccess::kMaxKinds;
}

}  // namespace

IArchiveAccess::~IArchiveAccess() = default;

bool IArchiveAccess::readObjectStart(std::uint16_t classId, std::uint16_t objectId, std::uint32_t count,
                                     std::string& bytes, std::uint32_t& storedLength)
{
    if (!readObject(classId, objectId, bytes)) {
        return false;
    }
    // Taken before the cut: a 100-byte object read with `count` 16 gives 16 bytes and a stored
    // length of 100.
    storedLength = static_cast<std::uint32_t>(bytes.size());
    if (bytes.size() > count) {
        bytes.resize(count);
    }
    return true;
}

bool IArchiveAccess::patchObjectIds(std::uint16_t /*classId*/, const IdPairs& /*ids*/)
{
    return false;
}

void IArchiveAccess::registerArchiveCreator(std::int32_t kind, Creator creator)
{
    if (!VXK_CHECK(isKnownKind(kind), "IArchiveAccess", 34)) {
        return;
    }
    g_creators[static_cast<std::size_t>(kind)] = creator;
}

IArchiveAccess* IArchiveAccess::createArchive(std::int32_t kind, const std::string& name)
{
    // The range test comes first because it guards the index; a bad kind is answered with null
    // here, without an assertion.
    if (!isKnownKind(kind) || g_creators[static_cast<std::size_t>(kind)] == nullptr) {
        return nullptr;
    }
    return g_creators[static_cast<std::size_t>(kind)](name);
}

}  // namespace FSAI

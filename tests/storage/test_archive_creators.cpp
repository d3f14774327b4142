// The table of object-archive creators by kind, and the path helper of the file access interface.

#include "StorageFixture.h"

#include "FSAI/IArchiveAccess.h"
#include "FSAI/PathHelpers.h"

#include <memory>
#include <string>

namespace storagetest {
namespace {

// An archive that only remembers its name.
class CNamedArchive : public FSAI::IArchiveAccess {
public:
    explicit CNamedArchive(std::string name) : m_name(std::move(name)) {}
    bool collectGarbage(std::uint16_t /*classId*/) override { return true; }
    bool getFirstObjectId(std::uint16_t& /*objectId*/, std::uint16_t& /*classId*/) override { return false; }
    bool getNextObjectId(std::uint16_t& /*objectId*/, std::uint16_t& /*classId*/) override { return false; }
    bool deleteObject(std::uint16_t /*classId*/, std::uint16_t /*objectId*/) override { return false; }
    bool readObject(std::uint16_t /*classId*/, std::uint16_t /*objectId*/, std::string& /*bytes*/) override
    {
        return false;
    }
    bool writeObject(std::uint16_t /*classId*/, std::uint16_t /*objectId*/, const std::string& /*bytes*/) override
    {
        return false;
    }

    std::string m_name;
};

// The prefix ends up in m_name and so tells which creator ran. The caller owns the raw pointer;
// the test below wraps it in a unique_ptr.
FSAI::IArchiveAccess* createFirst(const std::string& name)
{
    return new CNamedArchive("first:" + name);
}

FSAI::IArchiveAccess* createSecond(const std::string& name)
{
    return new CNamedArchive("second:" + name);
}

class ArchiveCreators : public CStorageTest {};

TEST_F(ArchiveCreators, aKindCreatesThroughItsLatestCreator)
{
    // The highest kind the table takes. The first lookup expects no creator for it, so no other
    // test in the same process may leave one registered there.
    constexpr std::int32_t kKind = FSAI::IArchiveAccess::kMaxKinds - 1;
    EXPECT_EQ(FSAI::IArchiveAccess::createArchive(kKind, "x.oba"), nullptr);
    FSAI::IArchiveAccess::registerArchiveCreator(kKind, &createFirst);
    FSAI::IArchiveAccess::registerArchiveCreator(kKind, &createSecond);
    std::unique_ptr<FSAI::IArchiveAccess> archive(FSAI::IArchiveAccess::createArchive(kKind, "x.oba"));
    ASSERT_NE(archive, nullptr);
    // The cast holds because both creators return a CNamedArchive. The name "second:x.oba" shows
    // that the later registration replaced the first.
    EXPECT_EQ(static_cast<CNamedArchive&>(*archive).m_name, "second:x.oba");
    // CNamedArchive does not override patchObjectIds, so this answer comes from the base class.
    EXPECT_FALSE(archive->patchObjectIds(1, {{1, 2}}));
    // Registration goes through a static function and would outlast this fixture; passing null
    // keeps createSecond from staying behind for later tests.
    FSAI::IArchiveAccess::registerArchiveCreator(kKind, nullptr);

    // Valid kinds run from 0 to kMaxKinds - 1; the two values just outside give null.
    EXPECT_EQ(FSAI::IArchiveAccess::createArchive(-1, "x.oba"), nullptr);
    EXPECT_EQ(FSAI::IArchiveAccess::createArchive(FSAI::IArchiveAccess::kMaxKinds, "x.oba"), nullptr);
    FSAI::IArchiveAccess::registerArchiveCreator(FSAI::IArchiveAccess::kMaxKinds, &createFirst);
    // All calls up to here, good and out of range, raise one assertion between them.
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "IArchiveAccess");
    assertions().clear();
}

TEST_F(ArchiveCreators, normalisePath_turnsBackslashesIntoSlashes)
{
    std::string path = "PC_CARD\\AppData\\autorun.xml";
    FSAI::normalisePath(path);
    EXPECT_EQ(path, "PC_CARD/AppData/autorun.xml");
}

}  // namespace
}  // namespace storagetest

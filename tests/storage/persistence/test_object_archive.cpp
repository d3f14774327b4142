// Object archive files: record layout, in-place and appended writes, garbage collection, damaged files and interrupted swaps.
#include "PersistenceFixture.h"

#include "PLA/CFlashFileArchive.h"
#include "PLA/CRawRecords.h"

#include <gtest/gtest.h>

#include <vector>

using persistencetest::hex;
using persistencetest::record;

namespace {

std::string freed(const std::string& recordBytes)
{
    std::string text = recordBytes;
    for (int i = 0; i < 4; ++i) {
        text[static_cast<std::size_t>(i)] = '\0';
    }
    return text;
}

class ObjectArchive : public persistencetest::CDataDirectoryTest {
protected:
    std::string read(PLA::CFlashFileArchive& archive, std::uint16_t classId, std::uint16_t objectId)
    {
        std::string bytes;
        EXPECT_TRUE(archive.readObject(classId, objectId, bytes)) << classId << "/" << objectId;
        return bytes;
    }
};

}  // namespace

TEST_F(ObjectArchive, newObject_isOneRecordOfSixteenBytes)
{
    PLA::CFlashFileArchive archive("t.oba");
    ASSERT_TRUE(archive.writeObject(5, 7, "ABCDE"));
    EXPECT_EQ(hex(readDataFile("t.oba")), "05 00 07 00 10 00 00 00 41 42 43 44 45 00 00 00");
    EXPECT_EQ(read(archive, 5, 7), std::string("ABCDE\0\0\0", 8));

    // Nine bytes no longer fit: the object moves to a new 32-byte record.
    ASSERT_TRUE(archive.writeObject(5, 7, "123456789"));
    EXPECT_EQ(hex(readDataFile("t.oba")), hex(freed(record(5, 7, "ABCDE")) + record(5, 7, "123456789")));
    EXPECT_EQ(read(archive, 5, 7), record(5, 7, "123456789").substr(8));
}

TEST_F(ObjectArchive, recordLength_isRoundedUpToSixteen)
{
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{{0, 16}, {1, 16},  {8, 16},
                                                                     {9, 32}, {24, 32}, {25, 48}};
    for (const auto& [bytes, length] : cases) {
        EXPECT_EQ(PLA::CFlashFileArchive::recordLength(bytes), length) << bytes;
    }
}

TEST_F(ObjectArchive, shorterObject_isWrittenInPlaceOverTheOldTail)
{
    PLA::CFlashFileArchive archive("t.oba");
    ASSERT_TRUE(archive.writeObject(1, 1, "abcdefgh"));
    ASSERT_TRUE(archive.writeObject(1, 1, "XY"));
    EXPECT_EQ(readDataFile("t.oba").size(), 16u);
    EXPECT_EQ(read(archive, 1, 1), "XYcdefgh");
}

TEST_F(ObjectArchive, inPlaceWriteAcrossABlockBoundary_appendsInstead)
{
    PLA::CFlashFileArchive archive("t.oba");
    ASSERT_TRUE(archive.writeObject(1, 1, std::string(4070, 'a')));
    ASSERT_TRUE(archive.writeObject(1, 2, std::string(20, 'b')));
    ASSERT_EQ(readDataFile("t.oba").size(), 4080u + 32u);
    // Object 2's data would span bytes 4088 to 4107, across 4096.
    ASSERT_TRUE(archive.writeObject(1, 2, std::string(20, 'c')));
    const std::string bytes = readDataFile("t.oba");
    ASSERT_EQ(bytes.size(), 4080u + 32u + 32u);
    EXPECT_EQ(hex(bytes.substr(4080, 8)), "00 00 00 00 20 00 00 00");
    EXPECT_EQ(read(archive, 1, 2).substr(0, 20), std::string(20, 'c'));
    // Within one block a smaller object stays in place.
    ASSERT_TRUE(archive.writeObject(1, 2, std::string(4, 'd')));
    EXPECT_EQ(readDataFile("t.oba").size(), 4080u + 32u + 32u);
}

TEST_F(ObjectArchive, objects_areListedByObjectIdThenClassId)
{
    PLA::CFlashFileArchive archive("t.oba");
    for (const auto& [classId, objectId] :
         std::vector<std::pair<std::uint16_t, std::uint16_t>>{{2, 5}, {1, 7}, {1, 5}, {3, 1}}) {
        ASSERT_TRUE(archive.writeObject(classId, objectId, "x"));
    }
    PLA::CFlashFileArchive reloaded("t.oba");
    std::vector<std::pair<std::uint16_t, std::uint16_t>> listed;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = reloaded.getFirstObjectId(objectId, classId); more;
         more = reloaded.getNextObjectId(objectId, classId)) {
        listed.emplace_back(objectId, classId);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{1, 3}, {5, 1}, {5, 2}, {7, 1}}));
}

TEST_F(ObjectArchive, deletions_rewriteTheFileOncePastTheThresholds)
{
    PLA::CFlashFileArchive archive("t.oba");
    const std::string payload(100, 'p');
    for (std::uint16_t id = 1; id <= 60; ++id) {
        ASSERT_TRUE(archive.writeObject(1, id, payload));
    }
    ASSERT_EQ(readDataFile("t.oba").size(), 60u * 112u);
    // 44 deletions leave 4928 bytes of garbage: below 5000, nothing moves.
    for (std::uint16_t id = 1; id <= 44; ++id) {
        ASSERT_TRUE(archive.deleteObject(1, id));
    }
    EXPECT_EQ(readDataFile("t.oba").size(), 60u * 112u);
    EXPECT_EQ(archive.getGarbageBytes(), 44u * 112u);
    ASSERT_TRUE(archive.deleteObject(1, 45));
    EXPECT_EQ(readDataFile("t.oba").size(), 15u * 112u);
    EXPECT_EQ(archive.getGarbageBytes(), 0u);
    EXPECT_FALSE(dataFileExists("xxt.oba"));
    EXPECT_FALSE(dataFileExists("yyt.oba"));
    PLA::CFlashFileArchive reloaded("t.oba");
    for (std::uint16_t id = 46; id <= 60; ++id) {
        EXPECT_EQ(read(reloaded, 1, id).substr(0, 100), payload);
    }
    std::string bytes;
    EXPECT_FALSE(reloaded.readObject(1, 45, bytes));
    EXPECT_FALSE(reloaded.deleteObject(1, 45));
}

TEST_F(ObjectArchive, collectingAClass_dropsItsObjectsAtOnce)
{
    PLA::CFlashFileArchive archive("t.oba");
    ASSERT_TRUE(archive.writeObject(1, 1, "one"));
    ASSERT_TRUE(archive.writeObject(2, 1, "two"));
    ASSERT_TRUE(archive.writeObject(1, 2, "three"));
    ASSERT_TRUE(archive.collectGarbage(1));
    EXPECT_EQ(readDataFile("t.oba"), record(2, 1, "two"));
    ASSERT_TRUE(archive.collectGarbage(2));
    EXPECT_EQ(hex(readDataFile("t.oba")), "00 00 00 00 00 00 00 00");
    PLA::CFlashFileArchive reloaded("t.oba");
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    EXPECT_FALSE(reloaded.getFirstObjectId(objectId, classId));
    EXPECT_FALSE(reloaded.isDamaged());
    ASSERT_TRUE(reloaded.writeObject(3, 3, "after"));
    EXPECT_EQ(read(reloaded, 3, 3).substr(0, 5), "after");
    EXPECT_TRUE(PLA::CFlashFileArchive("none.oba").collectGarbage(4));
}

TEST_F(ObjectArchive, interruptedSwap_isUndoneOrFinished)
{
    writeDataFile("yyt.oba", record(1, 1, "old"));
    PLA::CFlashFileArchive archive("t.oba");
    EXPECT_EQ(read(archive, 1, 1).substr(0, 3), "old");
    EXPECT_TRUE(dataFileExists("t.oba"));
    EXPECT_FALSE(dataFileExists("yyt.oba"));

    // A "yy" file beside the archive is left from a finished swap.
    writeDataFile("yyt.oba", record(1, 1, "older"));
    writeDataFile("xxt.oba", "half written");
    ASSERT_TRUE(archive.collectGarbage(2));
    EXPECT_FALSE(dataFileExists("yyt.oba"));
    EXPECT_FALSE(dataFileExists("xxt.oba"));
    EXPECT_EQ(read(archive, 1, 1).substr(0, 3), "old");
}

TEST_F(ObjectArchive, archivesInFolders_keepTheirTemporariesBeside)
{
    storagetest::makeFolder(dataFile("SEW_DATA"));
    PLA::CFlashFileArchive archive("SEW_DATA\\s.oba");
    ASSERT_TRUE(archive.writeObject(1, 1, "one"));
    ASSERT_TRUE(archive.writeObject(2, 1, "two"));
    ASSERT_TRUE(archive.collectGarbage(1));
    EXPECT_EQ(readDataFile("SEW_DATA/s.oba"), record(2, 1, "two"));
}

TEST_F(ObjectArchive, laterRecordOfAnObject_winsAndTheEarlierIsGarbage)
{
    // A crash after appending a grown object but before freeing its old record.
    writeDataFile("t.oba", record(1, 1, "old") + record(1, 2, "other") + record(1, 1, "new and longer"));
    PLA::CFlashFileArchive archive("t.oba");
    EXPECT_EQ(read(archive, 1, 1).substr(0, 14), "new and longer");
    EXPECT_EQ(archive.getGarbageBytes(), 16u);
    ASSERT_TRUE(archive.collectGarbage(3));
    EXPECT_EQ(readDataFile("t.oba"), record(1, 1, "new and longer") + record(1, 2, "other"));
}

TEST_F(ObjectArchive, damagedRecord_endsTheWalkAndIsDroppedBeforeTheNextWrite)
{
    const std::string sound = record(1, 1, "sound");
    const std::vector<std::pair<const char*, std::string>> damages{
        {"length below 8", std::string("\x01\x00\x02\x00\x03\x00\x00\x00", 8) + std::string(24, 'z')},
        {"length of 1 MiB", std::string("\x01\x00\x02\x00\x00\x00\x10\x00", 8) + std::string(24, 'z')},
    };
    for (const auto& [what, tail] : damages) {
        SCOPED_TRACE(what);
        writeDataFile("t.oba", sound + tail);
        takeTrace();
        PLA::CFlashFileArchive archive("t.oba");
        EXPECT_EQ(read(archive, 1, 1).substr(0, 5), "sound");
        EXPECT_TRUE(archive.isDamaged());
        EXPECT_NE(takeTrace().find("PLA/Error/Default> CFlashFileArchive: t.oba is damaged: record at offset 16"),
                  std::string::npos);
        std::string bytes;
        EXPECT_FALSE(archive.readObject(1, 2, bytes));
        ASSERT_TRUE(archive.writeObject(1, 3, "later"));
        EXPECT_FALSE(archive.isDamaged());
        EXPECT_EQ(readDataFile("t.oba"), sound + record(1, 3, "later"));
        PLA::CFlashFileArchive reloaded("t.oba");
        EXPECT_FALSE(reloaded.isDamaged());
        EXPECT_EQ(read(reloaded, 1, 3).substr(0, 5), "later");
    }
}

// What a failed append leaves at the end of the file (a record cut short,
// or only part of its header) is no damage: it is cut off before the next
// change, without a copy and without a rewrite.
TEST_F(ObjectArchive, recordCutShortAtTheEnd_isCutOffBeforeTheNextWrite)
{
    const std::string sound = record(1, 1, "sound");
    const std::vector<std::pair<const char*, std::string>> tails{
        {"beyond the end", std::string("\x01\x00\x02\x00\x40\x00\x00\x00", 8) + std::string(24, 'z')},
        {"cut header", std::string("\x01\x00\x02", 3)},
    };
    for (const auto& [what, tail] : tails) {
        SCOPED_TRACE(what);
        deleteDataFiles();
        writeDataFile("t.oba", sound + tail);
        takeTrace();
        PLA::CFlashFileArchive archive("t.oba");
        EXPECT_EQ(read(archive, 1, 1).substr(0, 5), "sound");
        EXPECT_FALSE(archive.isDamaged());
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("PLA/Warning/Default> CFlashFileArchive: t.oba ends in a record cut short at offset 16"),
                  std::string::npos)
            << trace;
        std::string bytes;
        EXPECT_FALSE(archive.readObject(1, 2, bytes));
        ASSERT_TRUE(archive.writeObject(1, 3, "later"));
        EXPECT_EQ(readDataFile("t.oba"), sound + record(1, 3, "later"));
        EXPECT_FALSE(dataFileExists("t.oba.damaged"));
        EXPECT_EQ(takeTrace().find("Error"), std::string::npos);
        PLA::CFlashFileArchive reloaded("t.oba");
        EXPECT_FALSE(reloaded.isDamaged());
        EXPECT_EQ(read(reloaded, 1, 3).substr(0, 5), "later");
    }
}

TEST_F(ObjectArchive, patchObjectIds_renumbersFoundObjectsOnly)
{
    PLA::CFlashFileArchive archive("t.oba");
    ASSERT_TRUE(archive.writeObject(1, 1, "one"));
    ASSERT_TRUE(archive.writeObject(1, 2, "two"));
    ASSERT_TRUE(archive.writeObject(2, 1, "other class"));
    EXPECT_FALSE(archive.patchObjectIds(1, {}));
    takeTrace();
    ASSERT_TRUE(archive.patchObjectIds(1, {{1, 10}, {3, 30}}));
    EXPECT_NE(takeTrace().find("CFlashFileArchive::patchObjectIds object id not found"), std::string::npos);
    EXPECT_EQ(read(archive, 1, 10).substr(0, 3), "one");
    EXPECT_EQ(read(archive, 1, 2).substr(0, 3), "two");
    EXPECT_EQ(read(archive, 2, 1).substr(0, 11), "other class");
    std::string bytes;
    EXPECT_FALSE(archive.readObject(1, 1, bytes));
}

TEST_F(ObjectArchive, idsOfZero_areRefused)
{
    PLA::CFlashFileArchive archive("t.oba");
    EXPECT_FALSE(archive.writeObject(0, 1, "x"));
    EXPECT_FALSE(archive.writeObject(1, 0, "x"));
    EXPECT_FALSE(dataFileExists("t.oba"));
}

// Raw content (a host's file) in an archive: every byte back exactly, across
// the records of at most 1 MB that hold it.
TEST_F(ObjectArchive, rawContent_comesBackExactly_whateverItsSize)
{
    using PLA::CRawRecords;
    const std::uint32_t chunk = CRawRecords::kChunkBytes;
    const std::vector<std::size_t> sizes{0,
                                         1,
                                         2048,
                                         chunk - CRawRecords::kHeadBytes,
                                         chunk - CRawRecords::kHeadBytes + 1,
                                         2 * chunk,
                                         4 * 1024 * 1024 + 3};
    PLA::CFlashFileArchive archive("raw.oba");
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>((i * 131 + size) & 0xFF);
        }
        ASSERT_TRUE(CRawRecords::write(archive, 7, 3, bytes));
        std::string back;
        ASSERT_TRUE(CRawRecords::read(archive, 7, 3, back));
        EXPECT_EQ(back.size(), bytes.size());
        EXPECT_TRUE(back == bytes);
        std::uint32_t measured = 0;
        ASSERT_TRUE(CRawRecords::size(archive, 7, 3, measured));
        EXPECT_EQ(measured, size);
        // A new archive object on the same file reads the same.
        PLA::CFlashFileArchive again("raw.oba");
        ASSERT_TRUE(CRawRecords::read(again, 7, 3, back));
        EXPECT_TRUE(back == bytes);
    }
    // The chunks of earlier contents went with them: only the last one's are left.
    std::size_t chunks = 0;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = archive.getFirstObjectId(objectId, classId); more;
         more = archive.getNextObjectId(objectId, classId)) {
        chunks += classId == CRawRecords::kChunkClassId ? 1U : 0U;
    }
    EXPECT_EQ(chunks, 5U);
    CRawRecords::deleteChunks(archive, 7, 3);
    ASSERT_TRUE(archive.deleteObject(7, 3));
    EXPECT_FALSE(archive.getFirstObjectId(objectId, classId)) << "nothing is left";
}

TEST_F(ObjectArchive, rawContent_withAChunkMissing_isNotRead_andAnObjectReadsAsItsStoredBytes)
{
    using PLA::CRawRecords;
    PLA::CFlashFileArchive archive("raw.oba");
    const std::string bytes(CRawRecords::kChunkBytes + 10, 'r');
    ASSERT_TRUE(CRawRecords::write(archive, 7, 3, bytes));
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = archive.getFirstObjectId(objectId, classId); more && classId != CRawRecords::kChunkClassId;
         more = archive.getNextObjectId(objectId, classId)) {
    }
    ASSERT_EQ(classId, CRawRecords::kChunkClassId);
    ASSERT_TRUE(archive.deleteObject(classId, objectId));
    std::string back;
    EXPECT_FALSE(CRawRecords::read(archive, 7, 3, back));
    EXPECT_NE(takeTrace().find("PLA/Error/Default> CRawRecords: a chunk of class 7 object 3 is missing"),
              std::string::npos);

    ASSERT_TRUE(archive.writeObject(7, 4, "ABCDE"));
    ASSERT_TRUE(CRawRecords::read(archive, 7, 4, back));
    EXPECT_EQ(back, std::string("ABCDE\0\0\0", 8));
    EXPECT_FALSE(CRawRecords::isRaw(back));
}

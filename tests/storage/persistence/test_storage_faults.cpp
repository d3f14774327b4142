// Failed writes are reported, never taken for stored: faults injected at every step of the archive's changes, superseded records, leftover copies and damaged archives.
#include "PersistenceFixture.h"

#include "PLA/CFlashFileArchive.h"
#include "PLA/CZIPClassClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using persistencetest::record;

namespace {

using Objects = std::map<std::pair<std::uint16_t, std::uint16_t>, std::string>;

// Every object of the archive file as a new run of the program finds it,
// without the record padding.
Objects objectsOf(const std::string& fileName)
{
    PLA::CFlashFileArchive archive(fileName);
    Objects objects;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = archive.getFirstObjectId(objectId, classId); more;
         more = archive.getNextObjectId(objectId, classId)) {
        std::string bytes;
        EXPECT_TRUE(archive.readObject(classId, objectId, bytes));
        bytes.erase(bytes.find_last_not_of('\0') + 1);
        objects[{classId, objectId}] = bytes;
    }
    return objects;
}

class StorageFaults : public persistencetest::CDataDirectoryTest {
protected:
    StorageFaults() { m_withFaults = true; }
};

// An archive change, the objects before it and after it.
struct CChange {
    const char* what;
    std::function<bool(PLA::CFlashFileArchive&)> change;
    Objects after;
};

const Objects kBefore{{{1, 1}, "first"}, {{1, 2}, std::string(300, 'b')}, {{2, 1}, "other class"}, {{1, 3}, "third"}};

Objects with(Objects objects, std::pair<std::uint16_t, std::uint16_t> key, const std::string& value)
{
    if (value.empty()) {
        objects.erase(key);
    } else {
        objects[key] = value;
    }
    return objects;
}

std::vector<CChange> changes()
{
    Objects renumbered = with(kBefore, {1, 3}, "");
    renumbered[{1, 30}] = "third";
    Objects collected = kBefore;
    collected.erase({2, 1});
    return {
        {"append a new object", [](auto& a) { return a.writeObject(1, 4, "fourth"); }, with(kBefore, {1, 4}, "fourth")},
        {"grow an object across a page", [](auto& a) { return a.writeObject(1, 1, std::string(5000, 'g')); },
         with(kBefore, {1, 1}, std::string(5000, 'g'))},
        {"rewrite in place", [](auto& a) { return a.writeObject(1, 2, "short"); },
         with(kBefore, {1, 2}, "short" + std::string(295, 'b'))},
        {"delete", [](auto& a) { return a.deleteObject(1, 1); }, with(kBefore, {1, 1}, "")},
        {"renumber",
         [](auto& a) {
             return a.patchObjectIds(1, {{3, 30}});
         },
         renumbered},
        {"collect a class (rewrite and swap)", [](auto& a) { return a.collectGarbage(2); }, collected},
    };
}

void writeBefore(const std::string& fileName)
{
    PLA::CFlashFileArchive archive(fileName);
    // The first object was grown once, so the file has garbage and a freed record.
    ASSERT_TRUE(archive.writeObject(1, 1, "x"));
    ASSERT_TRUE(archive.writeObject(1, 1, std::string(40, '\0')));
    ASSERT_TRUE(archive.writeObject(1, 1, "first"));
    for (const auto& [key, value] : kBefore) {
        if (key != std::pair<std::uint16_t, std::uint16_t>{1, 1}) {
            ASSERT_TRUE(archive.writeObject(key.first, key.second, value));
        }
    }
}

}  // namespace

// A change that fails at any of its steps answers false and leaves every
// object as it was; one that answers true has stored its result. Either way
// the archive takes the next change.
// A failed commit is tried both ways: with its bytes kept out of the file,
// and with them in the file (a sync that fails after the write).
TEST_F(StorageFaults, failureAtEveryStepOfAChange_isAnsweredAndLosesNothing)
{
    for (const bool reachTheFile : {false, true}) {
        SCOPED_TRACE(reachTheFile ? "failed commits reach the file" : "failed commits stay out of the file");
        m_faults->failedCommitsReachTheFile = reachTheFile;
        for (const CChange& c : changes()) {
            deleteDataFiles();
            writeBefore("t.oba");
            ASSERT_EQ(objectsOf("t.oba"), kBefore) << c.what;
            m_faults->steps = 0;
            {
                PLA::CFlashFileArchive archive("t.oba");
                archive.isDamaged();
                const std::int32_t first = m_faults->steps;
                ASSERT_TRUE(c.change(archive)) << c.what;
                const std::int32_t last = m_faults->steps;
                ASSERT_GT(last, first) << c.what;
                for (std::int32_t step = first + 1; step <= last; ++step) {
                    SCOPED_TRACE(testing::Message() << c.what << ", failing " << m_faults->log[step - 1]);
                    deleteDataFiles();
                    writeBefore("t.oba");
                    PLA::CFlashFileArchive faulty("t.oba");
                    faulty.isDamaged();
                    m_faults->steps = first;
                    m_faults->failAtStep = step;
                    const bool answered = c.change(faulty);
                    m_faults->failAtStep = 0;
                    EXPECT_EQ(objectsOf("t.oba"), answered ? c.after : kBefore);
                    ASSERT_TRUE(faulty.writeObject(7, 7, "next"));
                    EXPECT_EQ(objectsOf("t.oba"), with(answered ? c.after : kBefore, {7, 7}, "next"));
                }
            }
        }
    }
}

// The disk fills up in the middle of a record: the store is refused, and the
// cut record is never taken for the object.
TEST_F(StorageFaults, fullDiskWhileAppending_answersFalseAndKeepsTheOldObject)
{
    for (const std::int64_t room : {0, 4, 8, 100, 4096, 5000}) {
        SCOPED_TRACE(room);
        deleteDataFiles();
        writeBefore("t.oba");
        PLA::CFlashFileArchive archive("t.oba");
        archive.isDamaged();
        m_faults->bytesWritten = 0;
        m_faults->diskFullAt = room;
        EXPECT_FALSE(archive.writeObject(1, 1, std::string(5100, 'n')));
        m_faults->diskFullAt = -1;
        std::string bytes;
        ASSERT_TRUE(archive.readObject(1, 1, bytes));
        EXPECT_EQ(bytes.substr(0, 6), std::string("first", 6));
        EXPECT_EQ(objectsOf("t.oba"), kBefore);
        ASSERT_TRUE(archive.writeObject(1, 1, "stored later"));
        EXPECT_EQ(objectsOf("t.oba"), with(kBefore, {1, 1}, "stored later"));
    }
}

// A commit whose sync fails after the bytes reached the file is answered
// false; the old record stays the one a load takes, in place or appended.
TEST_F(StorageFaults, syncFailingAfterTheWrite_aLoadStillTakesTheOldRecord)
{
    const struct {
        const char* what;
        std::uint16_t objectId;
        std::string bytes;
        std::string after;
    } cases[] = {
        {"in place", 2, "short", "short" + std::string(295, 'b')},
        {"appended (grown)", 1, std::string(5000, 'g'), std::string(5000, 'g')},
        {"appended (new)", 9, "new", "new"},
    };
    m_faults->failedCommitsReachTheFile = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deleteDataFiles();
        writeBefore("t.oba");
        const std::string before = readDataFile("t.oba");
        PLA::CFlashFileArchive archive("t.oba");
        archive.isDamaged();
        m_faults->commitsToFail = 1;
        EXPECT_FALSE(archive.writeObject(1, c.objectId, c.bytes));
        EXPECT_EQ(m_faults->commitsToFail, 0);
        EXPECT_EQ(objectsOf("t.oba"), kBefore);
        EXPECT_EQ(readDataFile("t.oba"), before);
        ASSERT_TRUE(archive.writeObject(1, c.objectId, c.bytes));
        EXPECT_EQ(objectsOf("t.oba"), with(kBefore, {1, c.objectId}, c.after));
    }
}

// A full disk cuts an appended record short. Once space is given back (less
// than the headroom a rewrite needs), the next write works: the cut record
// is gone, by the failed append itself or, when that could not cut it off,
// at the next load; no copy is kept and the archive is not rewritten.
TEST_F(StorageFaults, fullDiskThenSpaceBelowTheRewriteHeadroom_nextWriteNeedsNoRewrite)
{
    for (const bool cutByTheAppend : {true, false}) {
        for (const std::int64_t room : {0, 4, 8, 100, 4096, 5000}) {
            SCOPED_TRACE(testing::Message()
                         << (cutByTheAppend ? "cut by the append" : "cut at the next load") << ", room " << room);
            deleteDataFiles();
            writeBefore("t.oba");
            const std::string before = readDataFile("t.oba");
            {
                PLA::CFlashFileArchive archive("t.oba");
                archive.isDamaged();
                m_faults->bytesWritten = 0;
                m_faults->diskFullAt = room;
                // The append's own commit fails anyway; with a second one
                // its cut-off fails too.
                m_faults->commitsToFail = cutByTheAppend ? 0 : 2;
                EXPECT_FALSE(archive.writeObject(1, 1, std::string(5100, 'n')));
                m_faults->diskFullAt = -1;
                m_faults->commitsToFail = 0;
                // What the full disk left: nothing more, or the cut record.
                if (cutByTheAppend || room == 0) {
                    EXPECT_EQ(readDataFile("t.oba"), before);
                } else {
                    EXPECT_EQ(readDataFile("t.oba").size(), before.size() + static_cast<std::size_t>(room));
                }
            }
            m_faults->freeSpace = 500000;
            m_faults->log.clear();
            takeTrace();
            PLA::CFlashFileArchive reloaded("t.oba");
            EXPECT_FALSE(reloaded.isDamaged());
            EXPECT_EQ(objectsOf("t.oba"), kBefore);
            ASSERT_TRUE(reloaded.writeObject(1, 4, "after the full disk"));
            ASSERT_TRUE(reloaded.writeObject(1, 1, std::string(5100, 'n')));
            EXPECT_EQ(objectsOf("t.oba"),
                      with(with(kBefore, {1, 4}, "after the full disk"), {1, 1}, std::string(5100, 'n')));
            EXPECT_FALSE(dataFileExists("t.oba.damaged"));
            for (const std::string& step : m_faults->log) {
                EXPECT_EQ(step.find("xxt.oba"), std::string::npos) << step;
            }
            const std::string trace = takeTrace();
            EXPECT_EQ(trace.find("is damaged"), std::string::npos) << trace;
            EXPECT_EQ(trace.find("not enough space"), std::string::npos) << trace;
            m_faults->freeSpace = -1;
        }
    }
}

// A kill between appending a grown object and freeing its old record leaves
// two records; deleting or renumbering the object must not bring the old one
// back at the next start.
TEST_F(StorageFaults, recordLeftByAnInterruptedGrowth_staysGoneAfterDeleteOrRenumber)
{
    const std::string twoRecords = record(1, 1, "old") + record(1, 2, "other") + record(1, 1, "new and longer");
    writeDataFile("t.oba", twoRecords);
    ASSERT_TRUE(PLA::CFlashFileArchive("t.oba").deleteObject(1, 1));
    EXPECT_EQ(objectsOf("t.oba"), (Objects{{{1, 2}, "other"}}));

    writeDataFile("t.oba", twoRecords);
    ASSERT_TRUE(PLA::CFlashFileArchive("t.oba").patchObjectIds(1, {{1, 9}}));
    EXPECT_EQ(objectsOf("t.oba"), (Objects{{{1, 2}, "other"}, {{1, 9}, "new and longer"}}));

    // Any change frees the earlier record first.
    writeDataFile("t.oba", twoRecords);
    ASSERT_TRUE(PLA::CFlashFileArchive("t.oba").writeObject(1, 2, "x"));
    ASSERT_TRUE(PLA::CFlashFileArchive("t.oba").deleteObject(1, 1));
    EXPECT_EQ(objectsOf("t.oba"), (Objects{{{1, 2}, "xther"}}));
}

// A copy left by a collection that crashed before its swap is never swapped
// in: not when the new copy cannot be written, not ever.
TEST_F(StorageFaults, leftoverCopyOfAnEarlierCollection_isNeverSwappedIn)
{
    writeBefore("t.oba");
    writeDataFile("xxt.oba", record(1, 1, "stale") + record(2, 1, "stale"));
    m_faults->failCommits = true;
    EXPECT_FALSE(PLA::CFlashFileArchive("t.oba").collectGarbage(2));
    m_faults->failCommits = false;
    EXPECT_EQ(objectsOf("t.oba"), kBefore);
    EXPECT_FALSE(dataFileExists("xxt.oba"));

    writeDataFile("xxt.oba", record(1, 1, "stale"));
    EXPECT_TRUE(PLA::CFlashFileArchive("t.oba").collectGarbage(2));
    EXPECT_EQ(objectsOf("t.oba"), with(kBefore, {2, 1}, ""));
}

// The records behind a damaged header are not the program's to delete: the
// original is kept aside (under a name of its own each time) before the
// archive is rewritten.
TEST_F(StorageFaults, damagedArchive_isKeptAsideBeforeItIsRewritten)
{
    const std::string damaged =
        record(1, 1, "sound") + std::string("\x01\x00\x02\x00\x03\x00\x00\x00", 8) + record(1, 2, "behind the damage");
    for (const char* kept : {"t.oba.damaged", "t.oba.damaged.2"}) {
        SCOPED_TRACE(kept);
        writeDataFile("t.oba", damaged);
        takeTrace();
        PLA::CFlashFileArchive archive("t.oba");
        ASSERT_TRUE(archive.writeObject(1, 3, "later"));
        EXPECT_EQ(readDataFile(kept), damaged);
        EXPECT_NE(takeTrace().find("PLA/Error/Default> CFlashFileArchive: t.oba is damaged; its original is kept as " +
                                   std::string(kept)),
                  std::string::npos);
        EXPECT_EQ(objectsOf("t.oba"), (Objects{{{1, 1}, "sound"}, {{1, 3}, "later"}}));
    }

    // When the original cannot be kept, the archive is not rewritten and
    // refuses changes.
    writeDataFile("t.oba", damaged);
    m_faults->failCommits = true;
    PLA::CFlashFileArchive archive("t.oba");
    EXPECT_FALSE(archive.writeObject(1, 3, "refused"));
    m_faults->failCommits = false;
    EXPECT_EQ(readDataFile("t.oba"), damaged);
}

TEST_F(StorageFaults, zipClassObjectWhoseFileCannotBeCommitted_isNotStored)
{
    PLA::CZIPClassClass zipClass;
    persistencetest::CConfigObject object("CFG", 4);
    object.speed = 12;
    ASSERT_TRUE(zipClass.storeObject(object));
    const std::string stored = readDataFile(zipClass.getFileName(object));
    ASSERT_FALSE(stored.empty());

    object.speed = 99;
    m_faults->failCommits = true;
    EXPECT_FALSE(zipClass.storeObject(object));
    m_faults->failCommits = false;
    EXPECT_EQ(readDataFile(zipClass.getFileName(object)), stored);
}

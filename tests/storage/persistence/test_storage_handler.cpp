// The storage handler: the class catalog, loading, storing, importing, deleting and renumbering objects by class.
#include "PersistenceFixture.h"

#include "PLA/CClassClass.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CSyncRequest.h"
#include "PLAI/CAccessSynch.h"
#include "PLAI/IInstanceUpdateOperator.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/IReference.h"
#include "SERI/ISerContext.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

using persistencetest::CConfigFactory;
using persistencetest::CConfigObject;

namespace {

// The helpers turn the handler's asynchronous requests into plain calls: store and removeObject
// hand in a CAccessSynch and block on it, while load uses a call that waits by itself. They use
// m_handler unchecked, so a test must have called startHandler first.
class StorageHandler : public persistencetest::CStorageHandlerTest {
protected:
    // The catalog of most tests: "CFG" (class 5) and "OTHER" (class 6) in
    // "cfg.oba", "PLAIN" (class 7, stored uncompressed) in "plain.oba".
    void writeStandardCatalog()
    {
        // CFG and OTHER share one file on purpose: it lets tests tell an operation on a class from
        // one on a whole archive, as when CFG is emptied and OTHER must stay.
        writeCatalogImport(archiveClass(5, "CFG", "cfg.oba", "CFG") + archiveClass(6, "OTHER", "cfg.oba", "OTHER") +
                           archiveClass(7, "PLAIN", "plain.oba", "PLAIN", false));
    }

    // For loads that must succeed. A failure is recorded but does not stop the test, and the
    // caller then compares the fields of an object that was never filled. Tests that expect a
    // failed load call loadObject themselves.
    CConfigObject load(const std::string& className, std::uint16_t objectId)
    {
        CConfigObject object(className, objectId);
        EXPECT_TRUE(m_handler->loadObject(&object)) << className << " " << objectId;
        return object;
    }

    // The object is taken by reference because storing can change it: one with id 0 comes back
    // with the id it was given.
    bool store(CConfigObject& object)
    {
        PLAI::CAccessSynch done;
        m_handler->storeObject(&object, &done);
        // The wait must come before the return: the handler answers into `done` and reads the
        // object from its own thread, and `done` is gone once this function ends.
        done.wait();
        return done.isSuccess();
    }

    // Answers the raw result code, so that a test can tell kResultSuccess from kResultFailure by
    // name, as for an id that is deleted twice.
    std::int32_t removeObject(const std::string& className, std::uint16_t objectId)
    {
        PLAI::CAccessSynch done;
        m_handler->deleteObject(className, objectId, &done);
        done.wait();
        return done.getResult();
    }
};

// Overlapping matches count, because the search goes on one character after the last hit: "aa" is
// found twice in "aaa", at 0 and at 1.
std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

TEST_F(StorageHandler, importFiles_areTakenIntoTheArchivesOnce)
{
    writeCatalogImport(archiveClass(5, "CFG", "cfg.oba", "CFG"));
    writeDataFile("CFG1.xml", configXml("CFG", 1, 1200, "fast"));
    startHandler();
    EXPECT_TRUE(dataFileExists("ClassCatalog.oba"));
    EXPECT_FALSE(dataFileExists("SimulatorVelmoraQ71_V38.01.40_1.xml"));

    CConfigObject first = load("CFG", 1);
    EXPECT_EQ(first.speed, 1200);
    EXPECT_EQ(first.label, "fast");
    EXPECT_TRUE(dataFileExists("cfg.oba"));
    EXPECT_FALSE(dataFileExists("CFG1.xml"));

    // Both import files are gone by now, so the values read after the restart can only come from
    // the archives.
    restartHandler();
    CConfigObject again = load("CFG", 1);
    EXPECT_EQ(again.speed, 1200);
    EXPECT_EQ(again.label, "fast");
}

TEST_F(StorageHandler, classNames_areFoundInAnyCase)
{
    writeCatalogImport(archiveClass(5, "MixedCase", "cfg.oba", "MixedCase"));
    startHandler();
    EXPECT_TRUE(m_handler->isPersistentClass("mixedcase"));
    EXPECT_TRUE(m_handler->isPersistentClass("MIXEDCASE"));
    // The object carries a class name that is not in the catalog. The store and the load can only
    // work if the name passed to the call is used in place of the object's own.
    CConfigObject object("whatever", 3);
    object.speed = 17;
    PLAI::CAccessSynch done;
    m_handler->storeObject(&object, &done, "mixedCASE");
    done.wait();
    ASSERT_TRUE(done.isSuccess());
    CConfigObject read("whatever", 3);
    ASSERT_TRUE(m_handler->loadObject(&read, "MIXEDcase"));
    EXPECT_EQ(read.speed, 17);
}

TEST_F(StorageHandler, unknownClass_answersFalseWithAWarning)
{
    writeStandardCatalog();
    startHandler();
    // The result is dropped on purpose: this clears the lines written during the start, so that
    // the next takeTrace holds only what the calls under test report.
    takeTrace();
    CConfigObject object("NOSUCH", 1);
    EXPECT_FALSE(m_handler->loadObject(&object));
    EXPECT_NE(takeTrace().find("PLA/Warning/Default> doLoadObject: class NOSUCH(NOSUCH) not in class catalog"),
              std::string::npos);
    EXPECT_FALSE(store(object));
    EXPECT_NE(takeTrace().find("doStoreObject: class NOSUCH failed"), std::string::npos);
}

TEST_F(StorageHandler, storedObjects_surviveARestart)
{
    writeStandardCatalog();
    startHandler();
    for (const char* className : {"CFG", "PLAIN"}) {
        SCOPED_TRACE(className);
        CConfigObject object(className, 4);
        object.speed = -7;
        // A long run of one letter serves both checks at the end: it appears as it is in an
        // uncompressed record, and compression is sure to break it up.
        object.label = std::string(300, 'q');
        ASSERT_TRUE(store(object));
    }
    restartHandler();
    for (const char* className : {"CFG", "PLAIN"}) {
        SCOPED_TRACE(className);
        CConfigObject read = load(className, 4);
        EXPECT_EQ(read.speed, -7);
        EXPECT_EQ(read.label, std::string(300, 'q'));
    }
    // Only the uncompressed record shows its text.
    EXPECT_NE(readDataFile("plain.oba").find(std::string(300, 'q')), std::string::npos);
    EXPECT_EQ(readDataFile("cfg.oba").find(std::string(300, 'q')), std::string::npos);
}

TEST_F(StorageHandler, newObject_getsAnIdThatIsDurableBeforeItIsUsed)
{
    // The last argument is the first free id of the class. Traced through the test: the store
    // takes 9, the call after the first restart takes 10, and the store after the second restart
    // takes 11.
    writeCatalogImport(archiveClass(5, "CFG", "cfg.oba", "CFG", true, "9"));
    startHandler();
    // Id 0 stands for "no id yet"; the store then picks one and writes it back into the object.
    CConfigObject object("CFG", 0);
    object.speed = 1;
    ASSERT_TRUE(store(object));
    EXPECT_EQ(object.getObjectId(), 9);
    // A restart without a stored catalog would hand out 9 again.
    restartHandler();
    // An id counts as used once it is handed out, even if no object is ever stored under it. That
    // is why the next new object gets 11 and not 10.
    EXPECT_EQ(m_handler->assignNewObjectId("CFG"), 10);
    restartHandler();
    CConfigObject next("CFG", 0);
    ASSERT_TRUE(store(next));
    EXPECT_EQ(next.getObjectId(), 11);
}

TEST_F(StorageHandler, newObject_isNotWrittenWhenItsIdCannotBeMadeDurable)
{
    writeStandardCatalog();
    startHandler();
    std::filesystem::remove(dataFile("ClassCatalog.oba"));
    // A folder under the catalog's name makes every write of that file fail. The handler has
    // already read its classes, so CFG is still known and only the saving of the new id goes
    // wrong.
    storagetest::makeFolder(dataFile("ClassCatalog.oba"));
    takeTrace();
    CConfigObject object("CFG", 0);
    EXPECT_FALSE(store(object));
    // The object must keep id 0. With an id left in it, a later store would write under a number
    // the stored catalog does not know as used.
    EXPECT_EQ(object.getObjectId(), 0);
    EXPECT_FALSE(dataFileExists("cfg.oba"));
    EXPECT_NE(takeTrace().find("the catalog could not be stored"), std::string::npos);
    // 0 is also the answer for "no id could be assigned", which works because no object is ever
    // given the id 0.
    EXPECT_EQ(m_handler->assignNewObjectId("CFG"), 0);
}

TEST_F(StorageHandler, deletedIds_areHandedOutAgainFirst)
{
    // Starting at 1, the three stores below take 1, 2 and 3. Deleting 2 leaves 1 and 3, and the
    // next two ids are then 2, the freed one, and 4, the first never used.
    writeCatalogImport(archiveClass(5, "CFG", "cfg.oba", "CFG", true, "1"));
    startHandler();
    for (int i = 0; i < 3; ++i) {
        CConfigObject object("CFG", 0);
        ASSERT_TRUE(store(object));
    }
    EXPECT_EQ(removeObject("CFG", 2), PLAI::kResultSuccess);
    EXPECT_EQ(removeObject("CFG", 2), PLAI::kResultFailure);
    PLAI::IStorageHandler::ObjectIds ids;
    ASSERT_TRUE(m_handler->getObjIdsOfClass("CFG", ids));
    EXPECT_EQ(ids, (PLAI::IStorageHandler::ObjectIds{1, 3}));
    // The restart shows that the freed id is part of the stored catalog and not just remembered by
    // the running handler.
    restartHandler();
    EXPECT_EQ(m_handler->assignNewObjectId("cfg"), 2);
    EXPECT_EQ(m_handler->assignNewObjectId("cfg"), 4);
}

TEST_F(StorageHandler, linkedPropertyStream_goesWithPersonalObjects)
{
    writeCatalogImport(archiveClass(20, "Personal", "personal.oba", "Personal") +
                       archiveClass(21, "PropertyStream", "personal.oba", "PropertyStream"));
    startHandler();
    CConfigObject combination("Personal", 5);
    // The two objects belong together only through their equal id, 5. Deleting the Personal object
    // must take this one along, though no request names it.
    CConfigObject properties("PropertyStream", 5);
    ASSERT_TRUE(store(combination));
    ASSERT_TRUE(store(properties));
    // The name is written in another case than in the catalog, so the rule for linked property
    // streams must hold for any spelling that finds the class.
    EXPECT_EQ(removeObject("PERSONAL", 5), PLAI::kResultSuccess);
    takeTrace();
    CConfigObject read("PropertyStream", 5);
    EXPECT_FALSE(m_handler->loadObject(&read));
    // A missing property stream is normal: no Error line.
    EXPECT_EQ(takeTrace().find("Error"), std::string::npos);
}

TEST_F(StorageHandler, recordOfAnotherClass_failsToLoad)
{
    writeStandardCatalog();
    startHandler();
    CConfigObject object("CFG", 1);
    object.speed = 5;
    ASSERT_TRUE(store(object));
    // The handler is stopped before the file is opened directly, as an archive keeps its own
    // index: a running handler would go on working with an index that does not know the record
    // added here.
    stopHandler();
    {
        PLA::CFlashFileArchive archive("cfg.oba");
        std::string record;
        ASSERT_TRUE(archive.readObject(5, 1, record));
        // The bytes of a CFG object are filed under class 6, so the archive finds a record for
        // OTHER 1 whose content names another class. The lookup succeeds and the check of the
        // content has to refuse it.
        ASSERT_TRUE(archive.writeObject(6, 1, record));
    }
    startHandler();
    takeTrace();
    CConfigObject other("OTHER", 1);
    EXPECT_FALSE(m_handler->loadObject(&other));
    // The record holds speed 5; a 0 here shows that the class is checked before any value is read
    // into the caller's object.
    EXPECT_EQ(other.speed, 0);
    EXPECT_NE(takeTrace().find("doLoadObject: PLA class OTHER could not be selected"), std::string::npos);
}

TEST_F(StorageHandler, selectObject_deliversTheFactoryObjectEvenWithoutData)
{
    writeStandardCatalog();
    startHandler();
    CConfigObject stored("CFG", 2);
    stored.label = "two";
    ASSERT_TRUE(store(stored));
    CConfigFactory factory;
    // Id 2 has a record and id 3 has none. Both must succeed, and the second delivers the
    // factory's object with its id set and an empty label.
    for (const auto& [objectId, label] : std::vector<std::pair<std::uint16_t, std::string>>{{2, "two"}, {3, ""}}) {
        PLAI::CAccessSynch done;
        m_handler->selectObject("cfg", objectId, &factory, &done);
        done.wait();
        ASSERT_TRUE(done.isSuccess());
        // The answer carries the object's address as a number. Ownership passes to the receiver,
        // so the pointer is wrapped at once and the object is freed even if a check fails.
        std::unique_ptr<CConfigObject> object(reinterpret_cast<CConfigObject*>(done.getValue()));
        EXPECT_EQ(object->getObjectId(), objectId);
        EXPECT_EQ(object->label, label);
    }
    // Only an unknown class makes the selection fail; a missing record, as with id 3 above, does
    // not.
    PLAI::CAccessSynch missing;
    m_handler->selectObject("NOSUCH", 1, &factory, &missing);
    missing.wait();
    EXPECT_EQ(missing.getResult(), PLAI::kResultFailure);
}

TEST_F(StorageHandler, deleteAllOfClass_removesOnlyThatClass)
{
    writeStandardCatalog();
    startHandler();
    CConfigObject first("CFG", 1);
    CConfigObject second("OTHER", 1);
    ASSERT_TRUE(store(first));
    ASSERT_TRUE(store(second));
    PLAI::CAccessSynch done;
    m_handler->deleteAllOfClass("CFG", &done);
    done.wait();
    EXPECT_EQ(done.getResult(), PLAI::kResultSuccess);
    PLAI::IStorageHandler::ObjectIds ids;
    ASSERT_TRUE(m_handler->getObjIdsOfClass("CFG", ids));
    // A class without objects is still a success: the call answers true and leaves the list empty.
    EXPECT_TRUE(ids.empty());
    // The check sits inside load, so the returned object is not needed.
    load("OTHER", 1);
}

TEST_F(StorageHandler, emptyOrDamagedCatalog_leavesNoClasses)
{
    writeDataFile("ClassCatalog.oba", "not an archive at all");
    startHandler();
    EXPECT_TRUE(m_handler->getClasses().empty());
    EXPECT_NE(takeTrace().find("CStorageHandler: no class catalog"), std::string::npos);
    CConfigObject object("CFG", 1);
    EXPECT_FALSE(m_handler->loadObject(&object));
}

TEST_F(StorageHandler, afterShutDown_synchronousCallsGiveUp)
{
    writeStandardCatalog();
    startHandler();
    m_handler->shutDown();
    // Nobody takes up requests after shutDown, so the load below waits out the whole deadline; a
    // short one keeps the test quick.
    m_handler->setSyncDeadline(100);
    takeTrace();
    CConfigObject object("CFG", 1);
    EXPECT_FALSE(m_handler->loadObject(&object));
    EXPECT_NE(takeTrace().find("CStorageHandler: a request of evPALLoadObject was not taken up within 100 ms"),
              std::string::npos);
}

// A gate the storage handler's thread stops at until the test opens it.
struct CGate {
    // Guards the three flags below, which the test and the handler's thread both use. The one
    // condition variable serves both directions: `entered` wakes the test and `open` wakes the
    // handler.
    std::mutex mutex;
    std::condition_variable changed;
    bool entered{false};
    bool open{false};
    bool objectGone{false};

    // Called on the handler's thread. It announces its arrival before it sleeps, and the wait
    // gives up the mutex, so the test can get in to open the gate. If the gate is already open, it
    // passes straight through.
    void enterAndWait()
    {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void waitUntilEntered()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    // Opening is final: nothing closes the gate again, so a thread that comes later is not held.
    void release()
    {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    bool isObjectGone()
    {
        std::lock_guard lock(mutex);
        return objectGone;
    }
};

// Its first write stops at the gate; its destruction is noted there.
class CGatedObject : public CConfigObject {
public:
    // The gate is shared, not borrowed, because the object can outlive the test's own use of it
    // and still needs the gate in its destructor.
    CGatedObject(std::shared_ptr<CGate> gate, std::int32_t value) : CConfigObject("CFG", 1), m_gate(std::move(gate))
    {
        speed = value;
    }
    ~CGatedObject() override
    {
        // The lock ends with the destructor's body, before the member m_gate is let go. The mutex
        // is therefore never destroyed while it is held, even if this object has the last share of
        // the gate.
        std::lock_guard lock(m_gate->mutex);
        m_gate->objectGone = true;
    }
    void describe(SERI::ISerContext& context) override
    {
        if (!m_stopped) {
            // Set before the wait, so that only the first pass stops; any further describe of the
            // same object runs through.
            m_stopped = true;
            m_gate->enterAndWait();
        }
        CConfigObject::describe(context);
    }

private:
    std::shared_ptr<CGate> m_gate;
    bool m_stopped{false};
};

// What a caller learns when its deadline runs out, by what its request
// touches and how far the handler got.
TEST_F(StorageHandler, syncRequestDeadline_givesUpOnlyWhatTouchesNothingOfTheCaller)
{
    using Outcome = PLA::CSyncRequest::Outcome;
    struct Case {
        bool selfContained;
        bool begun;
        bool answered;
        Outcome outcome;
        // What begin() answers after the wait. It is false in every row: a request that was given
        // up must not start any more, and one that has begun cannot begin twice.
        bool beginsLater;
    };
    // An answer without a begin is not listed. The telling pair is "begun, not answered": a
    // self-contained request ends as kNoAnswer and the caller may leave, while one that touches
    // the caller's data ends as kStillRunning, as leaving would pull that data away from the
    // handler.
    const Case cases[] = {
        {false, false, false, Outcome::kNotTakenUp, false},  {true, false, false, Outcome::kNotTakenUp, false},
        {false, true, false, Outcome::kStillRunning, false}, {true, true, false, Outcome::kNoAnswer, false},
        {false, true, true, Outcome::kAnswered, false},      {true, true, true, Outcome::kAnswered, false},
    };
    for (const Case& c : cases) {
        // A request made directly counts as touching the caller's data; only the selfContained()
        // factory marks it as free of that.
        auto slot = c.selfContained ? PLA::CSyncRequest::selfContained() : MMU::makeRc<PLA::CSyncRequest>();
        if (c.begun) {
            ASSERT_TRUE(slot->begin());
        }
        if (c.answered) {
            slot->receiveResult(PLAI::kResultSuccess);
        }
        EXPECT_EQ(slot->waitForAnswer(5), c.outcome) << c.selfContained << c.begun << c.answered;
        // A request given up before it began is skipped by the handler.
        EXPECT_EQ(slot->begin(), c.beginsLater) << c.selfContained << c.begun << c.answered;
    }
}

TEST_F(StorageHandler, sharedStoreBegunButStuck_failsAfterTheDeadline_andTheObjectOutlivesTheCaller)
{
    writeStandardCatalog();
    startHandler();
    m_handler->setSyncDeadline(50);
    takeTrace();
    auto gate = std::make_shared<CGate>();
    {
        // The scope holds the test's only reference. Once it closes, the object lives on solely
        // through the request that the stuck handler is working on.
        MMU::CRcPtr<SERI::IComplexType> object(new CGatedObject(gate, 42));
        EXPECT_FALSE(m_handler->storeSharedObject(object));
    }
    // Makes sure that the handler really is inside the object's describe, so the checks that
    // follow look at a store that has begun and not at one still waiting.
    gate->waitUntilEntered();
    EXPECT_NE(takeTrace().find("CStorageHandler: a request of evPALStoreObject was not answered within 50 ms"),
              std::string::npos);
    // The caller has let go; the request still holds the object it works on.
    EXPECT_FALSE(gate->isObjectGone());
    gate->release();

    // The load below has to wait until the released store is done, and 50 ms might be too short
    // for that.
    m_handler->setSyncDeadline(5000);
    // The store that was answered false is still carried out: the caller was only told that no
    // answer came in time, and the value 42 arrives all the same.
    EXPECT_EQ(load("CFG", 1).speed, 42);
    EXPECT_TRUE(gate->isObjectGone());
}

TEST_F(StorageHandler, selfContainedRequests_giveUpOnAStuckHandler)
{
    writeStandardCatalog();
    startHandler();
    auto gate = std::make_shared<CGate>();
    // This object and stuckDone live on the test's stack, so the gate must be released and
    // stuckDone awaited before the test ends.
    CGatedObject stuck(gate, 1);
    PLAI::CAccessSynch stuckDone;
    m_handler->storeObject(&stuck, &stuckDone);
    gate->waitUntilEntered();
    // The deadline is shortened only after the handler is known to be stuck. The store above is
    // not subject to it, as the test waits for that one through its own CAccessSynch.
    m_handler->setSyncDeadline(50);
    takeTrace();

    PLAI::IStorageHandler::ObjectIds ids;
    EXPECT_FALSE(m_handler->getObjIdsOfClass("CFG", ids));
    EXPECT_EQ(m_handler->assignNewObjectId("CFG"), 0);
    EXPECT_FALSE(m_handler->storeCatalog());
    EXPECT_FALSE(m_handler->storeSharedObject(MMU::CRcPtr<SERI::IComplexType>(new CConfigObject("CFG", 2))));
    const std::string trace = takeTrace();
    for (const char* request :
         {"evPALgetObjIdsOfClass", "evPALassignNewObjectId", "evPALStoreCatalog", "evPALStoreObject"}) {
        EXPECT_NE(
            trace.find(std::string("CStorageHandler: a request of ") + request + " was not taken up within 50 ms"),
            std::string::npos)
            << request;
    }

    gate->release();
    stuckDone.wait();
    EXPECT_TRUE(stuckDone.isSuccess());
    m_handler->setSyncDeadline(5000);
    ids.clear();
    ASSERT_TRUE(m_handler->getObjIdsOfClass("CFG", ids));
    // Only object 1 is there. The store of object 2 was given up before the handler took it up, so
    // it must be skipped once the handler runs again, not carried out late.
    EXPECT_EQ(ids, PLAI::IStorageHandler::ObjectIds{1});
}

TEST_F(StorageHandler, zipClass_readsTheArchiveMemberUntilALooseFileIsStored)
{
    storagetest::makeFolder(m_folder.file("zipsource"));
    storagetest::writeFile(m_folder.file("zipsource/ZCFG1.xml"), configXml("ZCFG", 1, 10, "shipped"));
    ASSERT_TRUE(storagetest::runZip(m_folder.file("zipsource"), {dataFile("config.zip"), "ZCFG1.xml"}));
    writeCatalogImport(zipClass("ZCFG", "config.zip"));
    startHandler();

    EXPECT_EQ(load("zcfg", 1).label, "shipped");
    CConfigObject changed("ZCFG", 1);
    changed.speed = 11;
    changed.label = "changed";
    // A store to a zip class writes a loose file and leaves the archive member as it is. From then
    // on the loose file wins over the member, also after a restart.
    ASSERT_TRUE(store(changed));
    EXPECT_TRUE(dataFileExists("ZCFG1.xml"));
    EXPECT_EQ(load("ZCFG", 1).label, "changed");
    restartHandler();
    EXPECT_EQ(load("ZCFG", 1).speed, 11);

    // The archive member and the stored loose file are one object.
    PLAI::IStorageHandler::ObjectIds ids;
    EXPECT_TRUE(m_handler->getObjIdsOfClass("ZCFG", ids));
    EXPECT_EQ(ids, PLAI::IStorageHandler::ObjectIds{1});
    takeTrace();
    CConfigObject missing("ZCFG", 2);
    EXPECT_FALSE(m_handler->loadObject(&missing));
    // The trace names the place that was searched last as archive, bar, member.
    EXPECT_NE(takeTrace().find("Failed to load File: config.zip|ZCFG2.xml"), std::string::npos);
}

TEST_F(StorageHandler, zipClass_listsTheObjectsOfItsArchiveAndFolder)
{
    storagetest::makeFolder(m_folder.file("zipsource"));
    storagetest::makeFolder(m_folder.file("zipsource/sub"));
    // The first three names count: the case is free and a folder inside the archive is ignored.
    // The others must be left out: no number, a letter before the number, 70000 above the 65535
    // that a 16-bit id can hold, another class, and another extension.
    for (const char* name : {"ZCFG2.xml", "zcfg12.XML", "sub/ZCFG4.xml", "ZCFG.xml", "ZCFGx1.xml", "ZCFG70000.xml",
                             "OTHER3.xml", "ZCFG5.txt"}) {
        storagetest::writeFile(m_folder.file(std::string("zipsource/") + name), configXml("ZCFG", 1, 1, name));
    }
    ASSERT_TRUE(storagetest::runZip(m_folder.file("zipsource"),
                                    {dataFile("config.zip"), "ZCFG2.xml", "zcfg12.XML", "sub/ZCFG4.xml", "ZCFG.xml",
                                     "ZCFGx1.xml", "ZCFG70000.xml", "OTHER3.xml", "ZCFG5.txt"}));
    storagetest::makeFolder(dataFile("cfgdir"));
    writeDataFile("cfgdir/ZCFG7.xml", configXml("ZCFG", 7, 1, "loose"));
    // Id 2 is in the archive too; the expected list below names it once.
    writeDataFile("cfgdir/ZCFG2.xml", configXml("ZCFG", 2, 1, "loose"));
    writeCatalogImport(zipClass("ZCFG", "config.zip", "cfgdir"));
    startHandler();
    PLAI::IStorageHandler::ObjectIds ids;
    ASSERT_TRUE(m_handler->getObjIdsOfClass("ZCFG", ids));
    EXPECT_EQ(ids, (PLAI::IStorageHandler::ObjectIds{2, 4, 7, 12}));
    // A class whose archive is missing lists its loose files only.
    stopHandler();
    // Removed while the handler is stopped, so that the next start meets the missing archive
    // without anything kept from before.
    std::filesystem::remove(dataFile("config.zip"));
    startHandler();
    ids.clear();
    ASSERT_TRUE(m_handler->getObjIdsOfClass("ZCFG", ids));
    EXPECT_EQ(ids, (PLAI::IStorageHandler::ObjectIds{2, 7}));
    takeTrace();
}

TEST_F(StorageHandler, zipClassInAFolder_storesWhereItLoads)
{
    storagetest::makeFolder(dataFile("cfgdir"));
    writeCatalogImport(zipClass("ZCFG", "config.zip", "cfgdir"));
    writeDataFile("cfgdir/ZCFG1.xml", configXml("ZCFG", 1, 3, "loose"));
    startHandler();
    CConfigObject object = load("ZCFG", 1);
    EXPECT_EQ(object.label, "loose");
    object.label = "stored";
    ASSERT_TRUE(store(object));
    // A class without a folder puts its loose file directly into the data folder; with "cfgdir"
    // given, nothing may appear there, or a load would go on reading the old file.
    EXPECT_FALSE(dataFileExists("ZCFG1.xml"));
    EXPECT_EQ(load("ZCFG", 1).label, "stored");
}

TEST_F(StorageHandler, serializableFiles_roundTripInBinary)
{
    writeStandardCatalog();
    startHandler();
    CConfigObject object("LOOSE", 2);
    object.label = "binary";
    ASSERT_TRUE(m_handler->storeSerializable(&object, "loose.bin"));
    // Created with id 0, so the 2 checked below can only have come from the file.
    CConfigObject read("LOOSE", 0);
    ASSERT_TRUE(m_handler->loadSerializable(&read, "", "loose.bin"));
    EXPECT_EQ(read.label, "binary");
    EXPECT_EQ(read.getObjectId(), 2);
    takeTrace();
    EXPECT_FALSE(m_handler->loadSerializable(&read, "", "missing.bin"));
    // Exactly one line: a failed load must not be reported a second time further up.
    EXPECT_EQ(countOf(takeTrace(), "doLoadSerializable: from v:\\ failed"), 1u);
}

namespace {

// Raises the speed of every stored object by one.
class CSpeedUp : public PLAI::IInstanceUpdateOperator {
public:
    // The load target and the store source are the same object, so what update() changes is what
    // gets written back. The object is reused for each record, and every load has to replace the
    // values of the one before.
    SERI::IComplexType* getLoadTarget() override { return &object; }
    SERI::IComplexType* getStoreSource() override { return &object; }
    bool update() override
    {
        ++object.speed;
        ++updates;
        return true;
    }

    CConfigObject object{"CFG", 0};
    int updates{0};
};

}  // namespace

TEST_F(StorageHandler, updateAllOfClass_visitsEveryStoredObject)
{
    writeStandardCatalog();
    startHandler();
    for (std::uint16_t id = 1; id <= 3; ++id) {
        CConfigObject object("CFG", id);
        // The speeds 10, 20 and 30 differ, so a value carried over from one record to the next
        // would show; the expected results are 11, 21 and 31.
        object.speed = id * 10;
        ASSERT_TRUE(store(object));
    }
    CConfigObject other("OTHER", 1);
    ASSERT_TRUE(store(other));
    // The test keeps its own reference, so the counter can still be read after the handler is done
    // with the operator.
    auto speedUp = MMU::makeRc<CSpeedUp>();
    PLAI::CAccessSynch done;
    m_handler->updateAllOfClass("CFG", speedUp, &done);
    done.wait();
    ASSERT_TRUE(done.isSuccess());
    EXPECT_EQ(speedUp->updates, 3);
    for (std::uint16_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(load("CFG", id).speed, id * 10 + 1);
    }
    EXPECT_EQ(load("OTHER", 1).speed, 0);
}

TEST_F(StorageHandler, accessSynch_reportsDataAndResults)
{
    PLAI::CAccessSynch none;
    // As data, 0 means "nothing delivered" and counts as a failure; any other value, such as the 7
    // below, is a success and can be read back.
    none.receiveData(0);
    EXPECT_FALSE(none.isSuccess());
    EXPECT_EQ(none.getResult(), PLAI::kResultFailure);
    PLAI::CAccessSynch seven;
    seven.receiveData(7);
    EXPECT_TRUE(seven.isSuccess());
    EXPECT_EQ(seven.getValue(), 7u);
    PLAI::CAccessSynch three;
    three.receiveResult(3);
    EXPECT_FALSE(three.isSuccess());
    // The answer is already there, so this must return at once; a wait that needed a new answer
    // would hang the test.
    seven.wait();
}

TEST_F(StorageHandler, archiveNamesOfOneFile_shareOneArchive)
{
    // "CFG.OBA" and "cfg.oba" name one file; the catalog's archive also holds objects.
    writeCatalogImport(archiveClass(5, "CFG", "ClassCatalog.oba", "CFG", false, "100") +
                       archiveClass(6, "OTHER", "CFG.OBA", "OTHER", false) +
                       archiveClass(7, "THIRD", "cfg.oba", "THIRD", false));
    startHandler();
    // Growing objects move to new records, leave garbage behind and make
    // each archive rewrite its file more than once.
    for (std::size_t round = 1; round <= 40; ++round) {
        for (const char* className : {"CFG", "OTHER", "THIRD"}) {
            CConfigObject object(className, 1);
            object.speed = static_cast<std::int32_t>(round);
            // The label grows by 20 letters per round, from 20 to 800, so no round fits into the
            // space of the one before. The last round is what the checks after the restart expect:
            // speed 40 and 800 letters.
            object.label = std::string(round * 20, className[0]);
            ASSERT_TRUE(store(object)) << className << " " << round;
        }
        // A new object's id is made durable first: the catalog is stored
        // into the same file.
        CConfigObject added("CFG", 0);
        // With 100 as the first free id, the 40 rounds give these objects the ids 100 to 139,
        // which are the ones the loop below deletes.
        added.label = std::string(200, 'a');
        ASSERT_TRUE(store(added));
    }
    // Deleting gives the ids back: the stored catalog grows and moves.
    for (std::uint16_t id = 100; id < 140; ++id) {
        ASSERT_EQ(removeObject("CFG", id), PLAI::kResultSuccess) << id;
    }
    // One archive per file collects its garbage; archives with indexes of
    // their own would find each other's records where theirs should be.
    EXPECT_EQ(takeTrace().find("garbage collection failed"), std::string::npos);
    // The growing labels of CFG alone add up to 20 + 40 + ... + 800 = 16400 bytes, so a file below
    // 4000 shows that old records were really dropped. CFG.OBA holds two such classes and has
    // twice the limit.
    EXPECT_LT(readDataFile("ClassCatalog.oba").size(), 4000u);
    EXPECT_LT(readDataFile("CFG.OBA").size(), 8000u);
    // The file keeps the spelling under which it was first named. On a file system that tells
    // upper from lower case, a second file here would mean that the two names had led to two
    // archives.
    EXPECT_FALSE(dataFileExists("cfg.oba"));
    restartHandler();
    ASSERT_EQ(m_handler->getClasses().size(), 3u);
    for (const char* className : {"CFG", "OTHER", "THIRD"}) {
        SCOPED_TRACE(className);
        const CConfigObject read = load(className, 1);
        EXPECT_EQ(read.speed, 40);
        EXPECT_EQ(read.label, std::string(800, className[0]));
    }
}

namespace {

// A reference to an object of the class "OTHER".
class COtherRef : public SERI::IReference {
public:
    COtherRef() : IReference("COtherRef", "OTHER") {}
    // Makes a new object on each call, and whoever loads the referring object has to free it;
    // takeTarget below is the way to do so.
    SERI::IComplexType* createTarget() override { return new CConfigObject("OTHER", 0); }
};

// An object of the class "CFG" that refers to an object of "OTHER".
class CLinkedConfig : public SERI::IComplexType {
public:
    explicit CLinkedConfig(std::uint16_t objectId) : m_objectId(objectId) {}

    const char* getClassName() const override { return "CFG"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Speed", speed));
        context.streamComplexAttribute(SERI::CComplexAttribute("Link", link));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The target the reader made for `link` (owned by the caller).
    std::unique_ptr<CConfigObject> takeTarget()
    {
        // The link is not cleared here, so call this once per loaded object: a second call could
        // make a second owner of the same target. The result is null if there is no target.
        return std::unique_ptr<CConfigObject>(dynamic_cast<CConfigObject*>(link.getTarget()));
    }

    std::uint16_t m_objectId{0};
    std::int32_t speed{0};
    COtherRef link;
};

// A reference whose target belongs to the referring object (as a parameter
// set packer's set does): it is never the reference's to delete.
class COwnedRef : public SERI::IReference {
public:
    explicit COwnedRef(CConfigObject& target) : IReference("COwnedRef", "OTHER"), m_owned(&target) {}
    // Hands out the same object each time instead of a new one, which is why deleteTarget must do
    // nothing: the target is a member of its owner and was not allocated on its own.
    SERI::IComplexType* createTarget() override { return m_owned; }
    void deleteTarget() override {}

private:
    CConfigObject* m_owned{nullptr};
};

class COwningConfig : public SERI::IComplexType {
public:
    explicit COwningConfig(std::uint16_t objectId) : m_objectId(objectId) {}

    const char* getClassName() const override { return "CFG"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamComplexAttribute(SERI::CComplexAttribute("Link", link));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::uint16_t m_objectId{0};
    CConfigObject owned{"OTHER", 7};
    // Declared after `owned`, because it is built from it; members are destroyed in reverse order,
    // so the reference also goes before its target.
    COwnedRef link{owned};
};

}  // namespace

// The record names an object of "OTHER" that is not stored: the failed load
// of the target leaves the object the reference handed out to its owner.
TEST_F(StorageHandler, loadObject_referencedObjectMissing_targetStaysWithItsOwner)
{
    writeStandardCatalog();
    startHandler();
    {
        COwningConfig owner(1);
        // Gives the record a reference to OTHER 7. An ordinary store writes just the reference, so
        // that object itself never reaches the archive.
        owner.link.setTarget(&owner.owned);
        PLAI::CAccessSynch stored;
        m_handler->storeObject(&owner, &stored);
        stored.wait();
        ASSERT_TRUE(stored.isSuccess());
    }
    COwningConfig read(1);
    read.owned.label = "mine";
    // The answer is left unchecked on purpose: the test is about what happens to the target, not
    // about whether the load as a whole counts as a success.
    m_handler->loadObject(&read);
    // The label was set before the load, so it also shows that the target was neither replaced nor
    // reset; had it been deleted, this line would read a destroyed object.
    EXPECT_EQ(read.owned.label, "mine");
    EXPECT_EQ(read.owned.getObjectId(), 7);
}

TEST_F(StorageHandler, xchangeObject_storesTheReferencedObjectsThroughTheirClass)
{
    writeStandardCatalog();
    startHandler();
    // Without an id, the linked object has to be stored first: the id it gets, 1, is what the
    // owner's record must name.
    CConfigObject linked("OTHER", 0);
    linked.label = "linked";
    CLinkedConfig owner(1);
    owner.speed = 3;
    owner.link.setTarget(&linked);
    PLAI::CAccessSynch done;
    m_handler->xchangeObject(&owner, &done, "");
    done.wait();
    ASSERT_TRUE(done.isSuccess());
    EXPECT_EQ(linked.getObjectId(), 1);
    EXPECT_EQ(owner.link.getTargetObjectId(), 1);

    // An ordinary store writes the reference only.
    CConfigObject notStored("OTHER", 0);
    CLinkedConfig second(2);
    second.link.setTarget(&notStored);
    PLAI::CAccessSynch stored;
    m_handler->storeObject(&second, &stored);
    stored.wait();
    ASSERT_TRUE(stored.isSuccess());
    PLAI::IStorageHandler::ObjectIds others;
    ASSERT_TRUE(m_handler->getObjIdsOfClass("OTHER", others));
    // Still just the object from the exchange above; the second owner's target was not stored
    // along with it.
    EXPECT_EQ(others, (PLAI::IStorageHandler::ObjectIds{1}));

    restartHandler();
    CLinkedConfig read(1);
    ASSERT_TRUE(m_handler->loadObject(&read));
    const std::unique_ptr<CConfigObject> target = read.takeTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(read.speed, 3);
    EXPECT_EQ(target->getObjectId(), 1);
    EXPECT_EQ(target->label, "linked");
}

TEST_F(StorageHandler, importFile_storesTheObjectsItRefersTo)
{
    writeStandardCatalog();
    {
        CConfigObject linked("OTHER", 0);
        linked.label = "imported link";
        CLinkedConfig owner(1);
        owner.speed = 8;
        owner.link.setTarget(&linked);
        SERI::CTextFileOutput output("CFG1.xml", SERI::kFormatXml);
        ASSERT_TRUE(output.isGood());
        output.streamComplexType(owner);
        output.streamObjectList();
        // The file has to be complete before startHandler, which is why it is written and closed
        // in a block of its own.
        ASSERT_TRUE(output.commit());
    }
    startHandler();
    CLinkedConfig imported(1);
    ASSERT_TRUE(m_handler->loadObject(&imported));
    // The returned pointer is dropped right away, which frees the target that the load created.
    imported.takeTarget();
    EXPECT_FALSE(dataFileExists("CFG1.xml"));
    PLAI::IStorageHandler::ObjectIds others;
    ASSERT_TRUE(m_handler->getObjIdsOfClass("OTHER", others));
    // The linked object was written with id 0 and received its id during the import, so the
    // owner's stored reference has to be the new id, as the check after the restart confirms.
    ASSERT_EQ(others, (PLAI::IStorageHandler::ObjectIds{1}));

    restartHandler();
    CLinkedConfig read(1);
    ASSERT_TRUE(m_handler->loadObject(&read));
    const std::unique_ptr<CConfigObject> target = read.takeTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(read.speed, 8);
    EXPECT_EQ(read.link.getTargetObjectId(), 1);
    EXPECT_EQ(target->label, "imported link");
}

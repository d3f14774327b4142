// Resetting stored stitch settings on a data directory of the test's own: one setting out of every stored
// property stream, or every stream on machines of the elongation variants.
#include "PersistenceFixture.h"

#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPropertyStream.h"
#include "USPModel/ElementParamIds.h"

#include "PLA/CStorageHandler.h"
#include "PLAI/CAccessSynch.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"
#include "support/CPersistenceStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <utility>
#include <string>
#include <vector>

namespace {

using USP::CElementRef;
namespace Param = USP::Param;

constexpr std::int32_t kThreadTension = Param::SEW_THREAD_TENSION;
constexpr std::int32_t kBalanceX = Param::SEW_BALANCE_X;

// The persistence manager of the test: its storage handler is the fixture's.
class CHandlerPersistence : public testsupport::CPersistenceStandIn {
public:
    // Keeps a reference and takes no ownership, so the handler has to exist before this object and
    // be there for as long as it is used.
    explicit CHandlerPersistence(PLAI::IStorageHandler& handler) : myHandler(handler) {}
    using testsupport::CPersistenceStandIn::loadObject;
    PLAI::IStorageHandler* getStorageHandler() override { return &myHandler; }
    // Declaring this overload would hide the others of the base class, which is why the using
    // declaration above brings them back.
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        return myHandler.loadObject(object, className);
    }

private:
    PLAI::IStorageHandler& myHandler;
};

// Connects the stitch manager of a real processor to the storage handler of the base fixture. The
// tests store streams, call resetSettings and read the streams back through the same handler.
class UspResetSettings : public persistencetest::CStorageHandlerTest {
protected:
    // The catalog import has to be written before the handler starts, and the persistence object
    // can be built only afterwards because it dereferences m_handler.
    void SetUp() override
    {
        CStorageHandlerTest::SetUp();
        writeCatalogImport(archiveClass(21, "PropertyStream", "props.oba", "PropertyStream"));
        startHandler();
        persistence = std::make_unique<CHandlerPersistence>(*m_handler);
        processor->getRoot().getStitchManager().setPersistence(persistence.get());
    }
    // The manager lets go of the persistence object first. Parameter 256 is then stored without a
    // value, because the current value table is a singleton and would carry the model of one test
    // into the next.
    void TearDown() override
    {
        processor->getRoot().getStitchManager().setPersistence(nullptr);
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(256)));
        CStorageHandlerTest::TearDown();
    }

    // A pattern with user settings of the thread tension and the balance.
    CElementRef makeTree(bool withUserValues)
    {
        // Both parameters start at 0 within -100 to 100. With withUserValues each also gets a user
        // value of 2.5; without it the tree has no user layer, which storedSettings relies on.
        USP::CElementFactory& factory = *processor->getRoot().getElementFactory();
        CElementRef root(factory.createCombination());
        CElementRef pattern(factory.createPattern());
        for (const std::int32_t id : {kThreadTension, kBalanceX}) {
            pattern->addOwnParameter(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(0.0F),
                                                         new PARI::CVariant(-100.0F), new PARI::CVariant(100.0F))));
            if (withUserValues) {
                pattern->findOwnParameter(id)->setUserValue(new PARI::CVariant(2.5F));
            }
        }
        root->addChild(pattern);
        return root;
    }

    // Writes the user layer of a full tree under the given id and returns when the handler has
    // answered. Storing an id again replaces its stream, so the number of streams does not grow.
    void storeStream(std::uint16_t objectId)
    {
        USP::CPropertyStream stream;
        stream.setObjectId(objectId);
        stream.fillFrom(makeTree(true), PARI::kLayerUser);
        PLAI::CAccessSynch synch;
        m_handler->storeObject(&stream, &synch, "PropertyStream");
        // The stream and the synch object are locals whose addresses the handler has been given,
        // so the function must not return before the answer is in.
        synch.wait();
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(synch.isSuccess());
    }

    // Whether the stored stream of the id sets each of the two settings.
    std::pair<bool, bool> storedSettings(std::uint16_t objectId)
    {
        // The id set on the empty stream selects what loadObject reads. The loaded stream is then
        // applied to a tree without user values, so a user layer found there can have come from
        // storage alone.
        USP::CPropertyStream stream;
        stream.setObjectId(objectId);
        // EXPECT instead of ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(m_handler->loadObject(&stream, "PropertyStream"));
        const CElementRef tree = makeTree(false);
        stream.applyTo(tree, PARI::kLayerUser);
        // A reference into the tree, valid because the local tree holds the pattern until the
        // return.
        const USP::AElement& pattern = *tree->getChild(0);
        return {pattern.findOwnParameter(kThreadTension)->hasLayer(PARI::kLayerUser),
                pattern.findOwnParameter(kBalanceX)->hasLayer(PARI::kLayerUser)};
    }

    PLAI::IStorageHandler::ObjectIds storedIds()
    {
        PLAI::IStorageHandler::ObjectIds ids;
        m_handler->getObjIdsOfClass("PropertyStream", ids);
        return ids;
    }

    // Declared before the processor and so destroyed after it: the stitch manager was given a
    // plain pointer to this object.
    std::unique_ptr<CHandlerPersistence> persistence;
    std::unique_ptr<USP::CUniversalSewingProcessor> processor = std::make_unique<USP::CUniversalSewingProcessor>();
};

TEST_F(UspResetSettings, kind16TakesTheThreadTensionOutOfEveryStoredStream)
{
    storeStream(1);
    storeStream(2);
    // Shows that both settings were stored, so a false after the reset is the work of the reset.
    ASSERT_EQ(storedSettings(1), std::make_pair(true, true));
    processor->getRoot().getStitchManager().resetSettings(16);
    for (const std::uint16_t id : {1, 2}) {
        // The tension is gone and the balance is still there, so the streams were rewritten
        // without one setting and not deleted.
        EXPECT_EQ(storedSettings(id), std::make_pair(false, true)) << id;
    }
}

TEST_F(UspResetSettings, kinds8And12DeleteEveryStreamOnlyOnTheElongationVariants)
{
    struct SCase {
        const char* name;
        std::int32_t kind;
        std::int32_t model;
        // The number of streams still stored after the reset: 2 when nothing was deleted, 0 when
        // the whole class was.
        std::size_t left;
    };
    // Kind 8 appears with models 1 and 2, so the model alone decides between 2 and 0 streams left.
    // Kind 4 on model 2 shows that the model is not enough without the kind.
    const std::vector<SCase> cases{
        {"kind 8, model 1", 8, 1, 2U},
        {"kind 4, model 2", 4, 2, 2U},
        {"kind 12, model 0", 12, 0, 2U},
        {"kind 8, model 2", 8, 2, 0U},
    };
    for (const SCase& item : cases) {
        // Both ids are stored anew for each row, so a row does not depend on what the one before
        // it left.
        storeStream(1);
        storeStream(2);
        // resetSettings depends on the model held in the current value table, so the model has to
        // be in place before the call.
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(256, new PARI::CVariant(item.model), nullptr, nullptr)));
        processor->getRoot().getStitchManager().resetSettings(item.kind);
        EXPECT_EQ(storedIds().size(), item.left) << item.name;
    }
}

// A storage handler that keeps every request and answers none, until the test answers them late.
class CSilentStorageHandler : public PLAI::IStorageHandler {
public:
    // Like the other requests with a callback, this one just records the callback, so the caller
    // is left waiting.
    void deleteAllOfClass(const std::string& /*className*/, PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    void deleteObject(const std::string& /*className*/, std::uint16_t /*objectId*/,
                      PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    // Calls without a callback have to answer at once. They report that there is no data, while
    // isPersistentClass agrees to any name.
    bool getObjIdsOfClass(const std::string& /*className*/, ObjectIds& /*ids*/) override { return false; }
    bool isPersistentClass(const std::string& /*className*/) override { return true; }
    bool loadObject(SERI::IComplexType* /*object*/, const std::string& /*className*/) override { return false; }
    bool loadObject(SERI::IComplexType* /*object*/) override { return false; }
    void patchObjectIds(const std::string& /*className*/, const IdPairs& /*ids*/,
                        PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    void registerCreator(const std::string& /*className*/, SERI::IComplexTypeFactory* /*creator*/) override {}
    void selectObject(const std::string& /*className*/, std::uint16_t /*objectId*/,
                      SERI::IComplexTypeFactory* /*factory*/, PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    void shutDown() override {}
    void storeObject(SERI::IComplexType* /*object*/, PLAI::IReceiveDataCB* callback,
                     const std::string& /*className*/) override
    {
        kept.push_back(callback);
    }
    void storeObject(SERI::IComplexType* /*object*/, PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    void updateAllOfClass(const std::string& /*className*/, MMU::CRcPtr<PLAI::IInstanceUpdateOperator> /*updater*/,
                          PLAI::IReceiveDataCB* callback) override
    {
        kept.push_back(callback);
    }
    void xchangeObject(SERI::IComplexType* /*object*/, PLAI::IReceiveDataCB* callback,
                       const std::string& /*className*/) override
    {
        kept.push_back(callback);
    }
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> /*object*/) override { return false; }

    // The list is swapped for an empty one before the loop. A callback that led to a new request
    // would append to the fresh list, not to the one being walked, and no callback is answered
    // twice.
    void answerAllLate()
    {
        for (PLAI::IReceiveDataCB* callback : std::exchange(kept, {})) {
            callback->receiveResult(PLAI::kResultFailure);
        }
    }

    // Plain pointers that are not owned here. They are used once more in answerAllLate, after the
    // caller has stopped waiting.
    std::vector<PLAI::IReceiveDataCB*> kept;
};

class CSilentPersistence : public testsupport::CPersistenceStandIn {
public:
    PLAI::IStorageHandler* getStorageHandler() override { return &handler; }
    CSilentStorageHandler handler;
};

// Runs the framework on a manual clock, so that a wait of ten seconds passes as fast as the test
// advances the time.
class UspResetSettingsSilentStorage : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The manual clock is chosen before the framework is initialized and started, and TearDown
        // goes back to the real one after the framework has ended.
        OMClock::useManual();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        processor.getRoot().getStitchManager().setPersistence(&persistence);
    }
    void TearDown() override
    {
        processor.getRoot().getStitchManager().setPersistence(nullptr);
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(256)));
        OXF::end();
        OMClock::useReal();
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // Members are destroyed in reverse order, so the persistence object goes before the processor.
    // TearDown has taken the pointer back by then.
    USP::CUniversalSewingProcessor processor;
    CSilentPersistence persistence;
};

TEST_F(UspResetSettingsSilentStorage, aStorageThatNeverAnswersEndsTheResetAfterTenSeconds)
{
    // Model 2 is the one on which kind 8 deletes streams, so both kinds of the loop send a request
    // to the storage.
    PARI::CCurrentValueTable::getInstance().store(
        PARI::CParameterRef(new PARI::CParameter(256, new PARI::CVariant(std::int32_t{2}), nullptr, nullptr)));
    for (const std::int32_t kind : {16, 8}) {
        SCOPED_TRACE(kind);
        takeTrace();
        // resetSettings blocks its caller, so it runs on a second thread while this one moves the
        // clock. The async policy matters: a deferred task would not start until get, after the
        // clock had stopped moving.
        auto waiting =
            std::async(std::launch::async, [&] { processor.getRoot().getStitchManager().resetSettings(kind); });
        std::uint32_t advanced = 0;
        // Each turn gives the other thread up to 5 ms of real time and then adds 500 to the manual
        // clock. Ten seconds take at least 20 turns, and the limit of 60000 ends the loop after
        // 120 turns if the reset hangs.
        while (waiting.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && advanced < 60000) {
            OMClock::advance(500);
            advanced += 500;
        }
        // get waits for the reset to return and passes on an exception from it. After it, the list
        // filled on the other thread can be read here.
        waiting.get();
        EXPECT_GE(advanced, 10000U);
        // The clock may already advance before the request is sent, so the total can exceed 10000;
        // the bound leaves room for that.
        EXPECT_LT(advanced, 30000U);
        EXPECT_NE(takeTrace().find("the storage did not answer"), std::string::npos);
        // One request per kind: nothing more was sent after the unanswered one. The second round
        // also counts 1 because answerAllLate emptied the list.
        ASSERT_EQ(persistence.handler.kept.size(), 1U);
        // The answer that comes after the caller gave up lands in the request, which then goes.
        persistence.handler.answerAllLate();
    }
}

}  // namespace

// Published parameter sets: change requests with limits and filters, reset, clear and save, and the stored form with its value streams.
#include "CChangeListener.h"
#include "ParamMsgFixture.h"
#include "StorageDoubles.h"
#include "support/StreamRoundTrip.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CParameterSetValueStreamer.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using streamroundtrip::readBinary;
using streamroundtrip::readXml;
using streamroundtrip::readXmlFile;
using streamroundtrip::writeBinary;
using streamroundtrip::writeXml;
using streamroundtrip::writeXmlFile;

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// Hands out a raw pointer that nothing in this file deletes; the callers pass it straight to a
// CParameter constructor or setter. For the archive, use `held` instead, since its `setValue`
// copies.
CVariant* longValue(std::int32_t value)
{
    return new CVariant(value);
}

// A held long; the archive's `setValue` takes a copy and leaves it to its holder.
PARI::CVariantRef held(std::int32_t value)
{
    return PARI::CVariantRef(new CVariant(value));
}

// The first value lands in the DEFAULT layer, not in TEMP: `fill` makes parameter 1 with 5 here
// and `expectFilled` finds the 5 under DEFAULT. Mind the order of the last two arguments, min
// before max.
CParameterRef makeLong(std::uint16_t id, std::int32_t value, std::int32_t min, std::int32_t max)
{
    return CParameterRef(new CParameter(id, longValue(value), longValue(min), longValue(max)));
}

// With `fall` true the lookup may go on to the layers below, which gives the effective value; with
// false it reads the named layer alone. Tests that ask where a value is held must pass false, or a
// DEFAULT value could pass for a missing TEMP one.
std::int32_t longOf(const CParameterRef& parameter, PARI::EParamLayer layer = PARI::kLayerTemp, bool fall = true)
{
    const CVariant* value = parameter->getValue(layer, fall);
    // A missing value becomes -99999, which lies outside the ranges used in these tests, so a
    // comparison fails with a readable number instead of dereferencing null.
    return value != nullptr ? value->getLong() : -99999;
}

// A callback with a configurable filter; logs what it is asked.
class CCallback : public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB {
public:
    // The log is kept by reference, so several callbacks can write to one list and show their
    // relative order. The list has to outlive the callback; the fixture's `m_log` outlives the
    // callbacks that the tests declare as locals.
    CCallback(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    CParameterRef filterRequest(const CParameterRef& requested) override
    {
        // Logged before the filter runs, so the entry shows the value this callback received,
        // including what an earlier filter made of it.
        m_log.push_back(m_name + " filter " + std::to_string(longOf(requested)));
        // An empty `filter` passes the request on as it came, so a test that doesn't set one still
        // gets the log entries.
        return filter ? filter(requested) : requested;
    }
    bool mayClearLayer(const CParameterRef& parameter, PARI::EParamLayer /*layer*/) override
    {
        return parameter->getId() != refuseClearOf;
    }
    void onParameterChanged(const CParameterRef& parameter) override
    {
        m_log.push_back(m_name + " changed " + std::to_string(parameter->getId()));
    }
    bool mayPersist() override { return persist; }

    std::function<CParameterRef(const CParameterRef&)> filter;
    // Parameter ids are made from unsigned 16-bit numbers, so -1 matches none of them and by
    // default no clearing is refused.
    std::int32_t refuseClearOf{-1};
    // The answer to `mayPersist`; when false, a save still commits TEMP to USER but nothing
    // reaches the persistence.
    bool persist{true};

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// Runs a published set on one thread and a listener on another, with requests sent from the test's
// own thread. Work that touches the set from outside goes through `publish` or `onOwner`, and
// results are read after `settle`, so that the test doesn't look while the owner is still handling
// a message.
class PublishedSetTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        m_persistence = &CMemoryPersistence::install();
        // Installing a manager asks for the system manager, which these tests do not have.
        takeAssertions("CSystemMGR");
        m_owner = makeOwnerThread("OWN");
        m_listenerThread = makeOwnerThread("LIS");
        m_listener = makeOn<CChangeListener>(m_listenerThread);
        // The listener must be listening before a test publishes its set, because publishing
        // itself broadcasts; `publish` then drops those first broadcasts.
        m_listener->setListeningAll(true);
    }
    void TearDown() override
    {
        // The set and the listener are each destroyed on the thread they were made on, and before
        // the base fixture is torn down.
        destroyOn(m_owner, m_published);
        destroyOn(m_listenerThread, m_listener);
        // The archive is one instance for the whole program. Dropping it here keeps EEPROM values
        // written by one test from turning up in the next.
        PARI::CParameterEEPromArchive::destroyInstance();
        ParamMsgFixture::TearDown();
    }

    // A published set "TST" made on the owner's thread, holding `parameters`,
    // published; answers what `loadAndPublish` answered.
    bool publish(const std::vector<CParameterRef>& parameters)
    {
        bool loaded = false;
        // The lambda writes `loaded` and reads `parameters` by reference, so `publish` relies on
        // `runOn` returning after the work is done.
        runOn(m_owner, [&] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("TST");
            for (const CParameterRef& parameter : parameters) {
                // Insertion has to come before `loadAndPublish`: the ids the set serves are those
                // it holds when it is published. An id added later gets no receiver, as the test
                // with 17 shows.
                m_published->getPacker().getSet().insertParameter(parameter);
            }
            loaded = m_published->loadAndPublish();
        });
        // Throws away the broadcasts made by publishing, so that a test's first `take` holds what
        // its own requests caused.
        m_listener->take();
        return loaded;
    }

    void onOwner(const std::function<void()>& work) { runOn(m_owner, work); }

    void request(std::uint16_t id, std::int32_t value)
    {
        // The cast selects the sender's form with a plain id and value; another form, used for the
        // request with a text value, takes a whole parameter.
        m_requester.sendMsgPARChangeParameter(static_cast<std::int32_t>(id), value);
        settle();
    }

    // Points to the installed persistence and isn't deleted here. It keeps stored sets while
    // `m_published` is destroyed and made again, which is how a test plays a restart.
    CMemoryPersistence* m_persistence{nullptr};
    OMThread* m_owner{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CChangeListener> m_listener;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_published;
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_requester;
    // Shared by the callbacks of one test, so the entries appear in the order in which the set
    // called them.
    std::vector<std::string> m_log;
};

// A request beyond the fixed maximum is cut to it: 150 against 0..100 becomes 100, and the change
// is broadcast like any other.
TEST_F(PublishedSetTest, requestAboveMax_isClamped_andTheBroadcastBecomesTheCurrentParameter)
{
    publish({makeLong(1, 50, 0, 100)});

    request(1, 150);

    const auto received = m_listener->take();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(longOf(received[0]), 100);
    // Read without falling through, so the 100 is known to be in the TEMP layer of the broadcast
    // parameter itself.
    EXPECT_EQ(longOf(received[0], PARI::kLayerTemp, false), 100);
    // Compares addresses: the current value table holds the very object that was broadcast, not an
    // equal copy.
    EXPECT_EQ(PARI::getParameter(1).get(), received[0].get());
    EXPECT_EQ(longOf(m_published->getParameter(1)), 100);
}

// A runtime limit refuses where the fixed limit clamps. With a fixed maximum of 100 and a runtime
// maximum of 50, a request for 80 is neither taken nor cut to 50; the earlier 40 stays.
TEST_F(PublishedSetTest, requestOutsideARuntimeLimit_changesNothing)
{
    publish({makeLong(1, 50, 0, 100)});
    // Puts 40 into TEMP first, so the test can tell a refused request from one that cleared or
    // replaced the layer.
    request(1, 40);
    onOwner([&] { m_published->getParameter(1)->setRuntimeMax(longValue(50)); });
    m_listener->take();

    request(1, 80);

    EXPECT_EQ(longOf(m_published->getParameter(1), PARI::kLayerTemp, false), 40);
    // The test leaves open whether a refused request is answered with a broadcast; if there is
    // one, it must carry the old 40.
    for (const CParameterRef& broadcast : m_listener->take()) {
        EXPECT_EQ(longOf(broadcast), 40);
    }
    EXPECT_EQ(longOf(PARI::getParameter(1)), 40);
}

// Each filter gets the result of the one before: 10 enters the first, which answers 11, and the
// second sees 11. The change notices follow once all filters have agreed, in the same order.
TEST_F(PublishedSetTest, filters_runInOrder_andANullResultStopsTheRequest)
{
    publish({makeLong(1, 50, 0, 100)});
    CCallback first("first", m_log);
    CCallback second("second", m_log);
    first.filter = [](const CParameterRef& requested) {
        // Works on a copy, because the requested parameter is passed as shared and the filter
        // shouldn't alter the sender's object.
        const CParameterRef replaced(new CParameter(*requested));
        replaced->setValue(longValue(longOf(requested) + 1));
        return replaced;
    };
    onOwner([&] {
        m_published->addCallback(&first);
        m_published->addCallback(&second);
        // Adding the same callback again has no effect: the expected log has one filter entry and
        // one change entry for "first".
        m_published->addCallback(&first);
    });

    request(1, 10);
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"first filter 10", "second filter 11", "first changed 1", "second changed 1"}));
    EXPECT_EQ(longOf(m_listener->take().at(0)), 11);

    m_log.clear();
    // A null reference from a filter ends the request. The second filter still logs the 21 it was
    // given, but no change notice, broadcast or new value follows, and the set keeps 11.
    second.filter = [](const CParameterRef&) { return CParameterRef(); };
    request(1, 20);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first filter 20", "second filter 21"}));
    EXPECT_TRUE(m_listener->take().empty());
    EXPECT_EQ(longOf(m_published->getParameter(1)), 11);

    // The callbacks are locals while the set lives until `TearDown`, so they must be removed
    // before the test returns; otherwise the set would keep pointers to dead objects.
    onOwner([&] {
        m_published->removeCallback(&first);
        m_published->removeCallback(&second);
    });
}

// A filter may replace the request, but not make it one for another parameter:
// the set would change a parameter nobody asked to change.
TEST_F(PublishedSetTest, filterAnsweringAnotherId_isIgnoredWithAnErrorLine)
{
    publish({makeLong(1, 50, 0, 100), makeLong(2, 60, 0, 100)});
    CCallback callback("cb", m_log);
    callback.filter = [](const CParameterRef&) { return makeLong(2, 70, 0, 100); };
    onOwner([&] { m_published->addCallback(&callback); });

    request(1, 10);

    EXPECT_TRUE(m_listener->take().empty());
    EXPECT_EQ(longOf(m_published->getParameter(1)), 50);
    EXPECT_EQ(longOf(m_published->getParameter(2)), 60);
    EXPECT_EQ(countErrors("a filter turned a request for SEW_MAX_SPEED into one for another id"), 1U);
    onOwner([&] { m_published->removeCallback(&callback); });
}

// Publishing registers one receiver for each id and fills the current value table, so 7 can be
// read for parameter 2 without a request.
TEST_F(PublishedSetTest, publishing_servesTheIdsOfTheSetAndBroadcastsThem)
{
    publish({makeLong(1, 5, 0, 100), makeLong(2, 7, 0, 100)});
    EXPECT_EQ(PARI::countChangeParameterReceivers(1), 1U);
    EXPECT_EQ(PARI::countChangeParameterReceivers(2), 1U);
    EXPECT_EQ(longOf(PARI::getParameter(2)), 7);

    // An id the set did not hold when it was published has no owner.
    onOwner([&] { m_published->getPacker().getSet().insertParameter(makeLong(17, 1, 0, 9)); });
    // The sender reports the lack of a receiver by answering false.
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(17, std::int32_t{3}));

    // Destroying the set takes its receivers away again, so another set can serve the ids later.
    destroyOn(m_owner, m_published);
    EXPECT_EQ(PARI::countChangeParameterReceivers(1), 0U);
}

// The request carries a string where the parameter holds a long, types 4 and 2 in the error line.
// It is dropped rather than converted, and parameter 1 isn't broadcast.
TEST_F(PublishedSetTest, requestWithoutUsableValue_isRefusedWithoutBroadcast)
{
    publish({makeLong(1, 5, 0, 100)});
    m_requester.sendMsgPARChangeParameter(CParameterRef(new CParameter(1, new CVariant("text"))));
    settle();
    EXPECT_TRUE(m_listener->take().empty());
    EXPECT_EQ(countErrors("request: value of type 4 for SEW_MAX_SPEED (type 2) dropped"), 1U);
}

// Ids by attribute mask: 1 is 11, 522 is 4, 17 is 0, 2 is 7 (USER clearable), 99 is 12.
TEST_F(PublishedSetTest, resetWithScope12_clearsTempInScope_andUserOnlyWhereClearable)
{
    std::vector<CParameterRef> parameters{makeLong(1, 0, 0, 1000), makeLong(522, 0, 0, 1000), makeLong(17, 0, 0, 1000)};
    for (const CParameterRef& parameter : parameters) {
        parameter->setUserValue(longValue(10));
        parameter->setValue(longValue(20));
    }
    publish(parameters);
    CCallback callback("cb", m_log);
    onOwner([&] { m_published->addCallback(&callback); });

    PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender reset;
    reset.sendMsgPARResetParameterToFactory(12);
    settle();

    const auto sewing = m_published->getParameter(1);
    const auto embroidery = m_published->getParameter(522);
    const auto outside = m_published->getParameter(17);
    EXPECT_FALSE(sewing->hasLayer(PARI::kLayerTemp));
    EXPECT_FALSE(sewing->hasLayer(PARI::kLayerUser));
    EXPECT_FALSE(embroidery->hasLayer(PARI::kLayerTemp));
    // 522 is in scope but not USER clearable, so it loses 20 and keeps 10.
    EXPECT_EQ(longOf(embroidery, PARI::kLayerUser, false), 10);
    EXPECT_EQ(longOf(outside, PARI::kLayerTemp, false), 20);

    std::vector<std::uint16_t> broadcastIds;
    for (const CParameterRef& broadcast : m_listener->take()) {
        broadcastIds.push_back(broadcast->getId());
    }
    // One broadcast per parameter that was reset; 17 has none because nothing about it changed.
    EXPECT_EQ(broadcastIds, (std::vector<std::uint16_t>{1, 522}));
    EXPECT_EQ(m_log, (std::vector<std::string>{"cb changed 1", "cb changed 522"}));
    // With TEMP gone, the effective value of 522 falls back to its USER value.
    EXPECT_EQ(longOf(PARI::getParameter(522)), 10);
    onOwner([&] { m_published->removeCallback(&callback); });
}

// Three parameters with the same USER value meet three outcomes: cleared, not clearable by mask,
// and refused by the callback. Clearing 2 takes its effective value from 10 to 0, and that is the
// one change broadcast.
TEST_F(PublishedSetTest, clearLayer_clearsWhereAllowed_andBroadcastsOnlyWhatChanged)
{
    std::vector<CParameterRef> parameters{makeLong(2, 0, 0, 1000), makeLong(522, 0, 0, 1000), makeLong(1, 0, 0, 1000)};
    for (const CParameterRef& parameter : parameters) {
        parameter->setUserValue(longValue(10));
    }
    publish(parameters);
    CCallback callback("cb", m_log);
    // Parameter 1 may lose USER by its mask, as the reset test shows, so its surviving value here
    // is due to the callback alone.
    callback.refuseClearOf = 1;
    onOwner([&] { m_published->addCallback(&callback); });
    PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerSender clear;

    clear.sendMsgPARClearParameterLayer(PARI::kLayerUser);
    settle();
    // 2 may lose USER; 522 lacks the clearable bit; the callback keeps 1.
    EXPECT_FALSE(m_published->getParameter(2)->hasLayer(PARI::kLayerUser));
    EXPECT_TRUE(m_published->getParameter(522)->hasLayer(PARI::kLayerUser));
    EXPECT_TRUE(m_published->getParameter(1)->hasLayer(PARI::kLayerUser));
    const auto received = m_listener->take();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]->getId(), 2);

    // DEFAULT is never cleared by request; an unknown layer neither.
    clear.sendMsgPARClearParameterLayer(PARI::kLayerDefault);
    clear.sendMsgPARClearParameterLayer(7);
    settle();
    // Both requests are answered with an error line, so the count covers DEFAULT and the unknown
    // layer 7 together.
    EXPECT_EQ(countErrors("cannot be cleared"), 2U);
    EXPECT_TRUE(m_listener->take().empty());
    onOwner([&] { m_published->removeCallback(&callback); });
}

// Saving commits TEMP to USER, but depends on the modified flag: after a request the 300 moves,
// while after a write the flag is down and a new TEMP value stays where it is.
TEST_F(PublishedSetTest, save_movesTempToUser_onlyWhenTheSetChangedSinceItsLastWrite)
{
    publish({makeLong(1, 0, 0, 1000)});
    request(1, 300);
    PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender save;

    save.sendMsgPARSaveParameterSettings();
    settle();
    const CParameterRef parameter = m_published->getParameter(1);
    EXPECT_FALSE(parameter->hasLayer(PARI::kLayerTemp));
    EXPECT_EQ(longOf(parameter, PARI::kLayerUser, false), 300);
    // Saving changes no effective value: nothing is broadcast.
    EXPECT_EQ(m_listener->take().size(), 1U);

    // Written since: a TEMP value made meanwhile is not committed.
    onOwner([&] {
        parameter->setValue(longValue(400));
        std::string bytes;
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        // Streaming the packer out clears the modified flag even though the bytes go to a local
        // buffer and not to the persistence.
        out.streamComplexType(m_published->getPacker());
    });
    EXPECT_FALSE(m_published->getPacker().isModified());
    save.sendMsgPARSaveParameterSettings();
    settle();
    // The save left both layers as they were: 400 still waits in TEMP above the committed 300.
    EXPECT_EQ(longOf(parameter, PARI::kLayerTemp, false), 400);
    EXPECT_EQ(longOf(parameter, PARI::kLayerUser, false), 300);
}

// With autosave on, no save message is needed: 77 goes through TEMP into USER within the request,
// and the listener still gets the effective value.
TEST_F(PublishedSetTest, autosave_commitsEveryRequest)
{
    publish({makeLong(1, 0, 0, 1000)});
    onOwner([&] { m_published->setAutosave(true); });
    request(1, 77);
    const CParameterRef parameter = m_published->getParameter(1);
    EXPECT_FALSE(parameter->hasLayer(PARI::kLayerTemp));
    EXPECT_EQ(longOf(parameter, PARI::kLayerUser, false), 77);
    EXPECT_EQ(longOf(m_listener->take().at(0)), 77);
}

TEST_F(PublishedSetTest, storedSet_isLoadedAndPublishedWithItsSavedValues)
{
    // The first publishing answers false because the persistence has no stored set yet; the set is
    // served all the same.
    EXPECT_FALSE(publish({makeLong(1, 0, 0, 1000)}));
    request(1, 250);
    PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender save;
    save.sendMsgPARSaveParameterSettings();
    settle();
    EXPECT_EQ(m_persistence->getStoreCount(), 1);
    // The first set has to go before the second is published, so that its receiver for id 1 is
    // withdrawn and the count at the end is one.
    destroyOn(m_owner, m_published);

    // The next start: an empty set, filled from storage.
    EXPECT_TRUE(publish({}));
    const CParameterRef loaded = m_published->getParameter(1);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(longOf(loaded, PARI::kLayerUser, false), 250);
    // The second set started with no parameters, so the limit can have come from storage only, as
    // did the value.
    EXPECT_EQ(loaded->getMax()->getLong(), 1000);
    EXPECT_EQ(longOf(PARI::getParameter(1)), 250);
    EXPECT_EQ(PARI::countChangeParameterReceivers(1), 1U);
}

// The answer of `loadAndPublish` tells whether a stored set was found, not whether publishing
// worked: here it is false, yet parameter 2 has a receiver and a current value.
TEST_F(PublishedSetTest, failedLoad_stillServesAndBroadcastsWhatTheSetHolds)
{
    EXPECT_FALSE(publish({makeLong(2, 7, 0, 100)}));
    EXPECT_EQ(PARI::countChangeParameterReceivers(2), 1U);
    EXPECT_EQ(longOf(PARI::getParameter(2)), 7);
}

TEST_F(PublishedSetTest, storing_happensOnlyWhenSomethingChanged_andTheCallbacksAllowIt)
{
    publish({makeLong(1, 0, 0, 1000), makeLong(522, 0, 0, 1000)});
    PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender save;
    PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender reset;

    // Nothing has been requested and there is no TEMP or USER value to clear, so neither the save
    // nor the reset leads to a store.
    save.sendMsgPARSaveParameterSettings();
    reset.sendMsgPARResetParameterToFactory(12);
    settle();
    EXPECT_EQ(m_persistence->getStoreCount(), 0);

    CCallback callback("cb", m_log);
    // Vetoes the store but not the commit: 5 ends up in USER while the store count stays at zero.
    callback.persist = false;
    onOwner([&] { m_published->addCallback(&callback); });
    request(1, 5);
    save.sendMsgPARSaveParameterSettings();
    settle();
    EXPECT_EQ(m_persistence->getStoreCount(), 0);
    // Committed all the same.
    EXPECT_EQ(longOf(m_published->getParameter(1), PARI::kLayerUser, false), 5);

    callback.persist = true;
    request(522, 6);
    // Scope 4 meets 522, whose mask is 4, and misses 1, since 11 & 4 is 0. The reset clears the 6
    // just requested and stores the set itself, without a save message.
    reset.sendMsgPARResetParameterToFactory(4);
    settle();
    EXPECT_EQ(m_persistence->getStoreCount(), 1);

    // A disabled set stores nothing, so the count stays at one after another request and save.
    onOwner([&] { m_published->setEnabled(false); });
    request(1, 7);
    save.sendMsgPARSaveParameterSettings();
    settle();
    EXPECT_EQ(m_persistence->getStoreCount(), 1);
    onOwner([&] { m_published->removeCallback(&callback); });
}

TEST_F(PublishedSetTest, failedStore_isReported)
{
    publish({makeLong(1, 0, 0, 1000)});
    // Set after publishing, so that the failure hits the store made by autosave and must show up
    // as one error line.
    m_persistence->failStores = true;
    onOwner([&] { m_published->setAutosave(true); });
    request(1, 5);
    EXPECT_EQ(countErrors("parameter set TST could not be stored"), 1U);
}

// --- The stored form -----------------------------------------------------

class PackerStreamTest : public ParamMsgFixture {
protected:
    void TearDown() override
    {
        PARI::CParameterEEPromArchive::destroyInstance();
        ParamMsgFixture::TearDown();
    }

    // A packer "TST" holding 1 (long, DEFAULT 5, USER 6, TEMP 7, 0..1000),
    // 3 (float, DEFAULT 1.5, TEMP 2.5) and 50 (string, USER "foot").
    static void fill(PARI::CParamSetPacker& packer)
    {
        const CParameterRef speed = makeLong(1, 5, 0, 1000);
        speed->setUserValue(longValue(6));
        speed->setValue(longValue(7));
        const CParameterRef scale(new CParameter(3, new CVariant(1.5f)));
        scale->setValue(new CVariant(2.5f));
        const CParameterRef foot(new CParameter(50, new CVariant("none")));
        foot->setUserValue(new CVariant("foot"));
        packer.getSet().insertParameter(speed);
        packer.getSet().insertParameter(scale);
        packer.getSet().insertParameter(foot);
    }
    static void expectFilled(PARI::CParamSetPacker& packer)
    {
        // A failed ASSERT leaves this helper, not the calling test, but it does prevent the
        // lookups below from meeting missing parameters.
        ASSERT_EQ(packer.getSet().size(), 3U);
        const CParameterRef speed = packer.getParameter(1);
        EXPECT_EQ(longOf(speed, PARI::kLayerDefault), 5);
        EXPECT_EQ(longOf(speed, PARI::kLayerUser, false), 6);
        EXPECT_EQ(longOf(speed, PARI::kLayerTemp, false), 7);
        EXPECT_EQ(speed->getMax()->getLong(), 1000);
        EXPECT_FLOAT_EQ(packer.getParameter(3)->getValue(PARI::kLayerTemp, false)->getFloat(), 2.5f);
        EXPECT_EQ(packer.getParameter(50)->getValue(PARI::kLayerUser, false)->getString(), "foot");
        // A set just read equals its stored form, so it must not ask to be stored again.
        EXPECT_FALSE(packer.isModified());
    }
};

// Writes and reads the same packer in three encodings, with a new pair of packers for each so that
// no state carries over.
TEST_F(PackerStreamTest, storedForm_roundTripsEveryLayer_inEachEncoding)
{
    struct SCase {
        const char* name;
        std::function<std::string(SERI::IComplexType&)> write;
        std::function<std::int32_t(const std::string&, SERI::IComplexType&)> read;
    };
    const SCase cases[] = {
        {"binary", writeBinary, readBinary}, {"xml", writeXml, readXml}, {"xml file", writeXmlFile, readXmlFile}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        PARI::CParamSetPacker written("TST");
        fill(written);
        EXPECT_FALSE(written.isModified());
        // Goes to 8 and back to 7: the contents end as `fill` made them, so `expectFilled` still
        // fits, yet the set counts as modified.
        written.getParameter(1)->setValue(longValue(8));
        written.getParameter(1)->setValue(longValue(7));
        EXPECT_TRUE(written.isModified());
        const std::string stored = c.write(written);
        EXPECT_FALSE(written.isModified());

        PARI::CParamSetPacker read("TST");
        EXPECT_EQ(c.read(stored, read), SERI::kStateGood) << stored;
        expectFilled(read);
    }
}

// Checks the layout of the file form by its text. The packer does hold TEMP values, and the round
// trip above shows that they survive this form, so they are carried somewhere other than in a
// `<Temp>` element.
TEST_F(PackerStreamTest, xmlFileForm_holdsTheSetItself)
{
    PARI::CParamSetPacker packer("TST");
    fill(packer);
    const std::string text = writeXmlFile(packer);
    EXPECT_NE(text.find("<TST ID=\"1\""), std::string::npos) << text;
    EXPECT_NE(text.find("<ParameterSet"), std::string::npos) << text;
    EXPECT_EQ(text.find("ParameterSetRef"), std::string::npos) << text;
    EXPECT_EQ(text.find("<Temp>"), std::string::npos) << text;
}

// The streamer could collect objects in the list it is given. It stays empty, so the set is
// written within the packer and leaves nothing to be stored separately.
TEST_F(PackerStreamTest, storedForm_keepsTheSetOutOfTheObjectList)
{
    PARI::CParamSetPacker packer("TST");
    fill(packer);
    SERI::IStreamer::ObjectList objects;
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer, &objects);
    out.streamComplexType(packer);
    EXPECT_TRUE(objects.empty());
}

// Reads the elements of a binary value stream: the ids, fillers included.
std::vector<std::int16_t> streamIds(const std::string& bytes)
{
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    std::int32_t count = 0;
    reader.readLong(count);
    std::vector<std::int16_t> ids;
    // The state check ends the loop on a short or damaged stream, so a wrong count can't keep it
    // running over failed reads.
    for (std::int32_t i = 0; i < count && reader.isGood(); ++i) {
        std::int16_t id = 0;
        std::string className;
        std::uint16_t type = 0;
        reader.readShort(id).readString(className).readUShort(type);
        EXPECT_EQ(className, "VARIANT");
        if (type == PARI::kVarLong) {
            std::int32_t value = 0;
            reader.readLong(value);
        } else {
            // A null variant has no value after its type. Any other type would leave its bytes
            // unread and shift the elements that follow, so it fails here.
            EXPECT_EQ(type, PARI::kVarNull);
        }
        ids.push_back(id);
    }
    // Being at the end shows that the count matched the elements and that nothing follows them.
    EXPECT_TRUE(reader.isAtEnd());
    return ids;
}

// The count stays that of the whole set, five. The three persisted parameters come first and the
// places of 99 and 866 are made up by two null elements with id -1 at the end.
TEST_F(PackerStreamTest, userStream_writesPersistedValues_andFillsUpForTheOthers)
{
    // Masks: 861 and 862 are 1, 731 is 64; 99 is 12 and 866 is 0.
    PARI::CRwParamSet set;
    for (std::uint16_t id : {99, 731, 861, 862, 866}) {
        const CParameterRef parameter(new CParameter(id, longValue(0)));
        // Each USER value equals its id, so the archive check can tell the value of 731 from the
        // others.
        parameter->setUserValue(longValue(id));
        set.insertParameter(parameter);
    }
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        PARI::CParameterSetValueStreamer values(PARI::kLayerUser, set);
        out.streamCollection(values);
        // The buffer is flushed and the writer gone before `bytes` is examined.
        writer.flush();
    }
    EXPECT_EQ(streamIds(bytes), (std::vector<std::int16_t>{731, 861, 862, -1, -1}));
    // The EEPROM-resident value went to the archive.
    EXPECT_EQ(PARI::CParameterEEPromArchive::getInstance().getValue(731)->getLong(), 731);
}

// For an EEPROM-resident parameter the archive has the last word: the packer was written with 5,
// the archive holds 42 when it is read back, and 42 ends up in USER.
TEST_F(PackerStreamTest, userStreamRead_takesTheArchivedValueOverTheStoredOne)
{
    PARI::CParameterEEPromArchive::getInstance().setValue(731, held(42).get());
    PARI::CParamSetPacker written("TST");
    const CParameterRef resident(new CParameter(731, longValue(0)));
    resident->setUserValue(longValue(5));
    written.getSet().insertParameter(resident);
    const std::string bytes = writeBinary(written);
    // Writing handed 5 to the archive; the EEPROM then holds 42 again.
    PARI::CParameterEEPromArchive::getInstance().setValue(731, held(42).get());

    PARI::CParamSetPacker read("TST");
    ASSERT_EQ(readBinary(bytes, read), SERI::kStateGood);
    EXPECT_EQ(longOf(read.getParameter(731), PARI::kLayerUser, false), 42);
}

TEST_F(PackerStreamTest, storedValueOfTheWrongType_isDroppedWithAnError)
{
    // A USER stream written for the string parameter 50, its id then changed
    // to the long parameter 1.
    PARI::CRwParamSet stringSet;
    const CParameterRef text(new CParameter(50, new CVariant("x")));
    text->setUserValue(new CVariant("y"));
    stringSet.insertParameter(text);
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        PARI::CParameterSetValueStreamer values(PARI::kLayerUser, stringSet);
        out.streamCollection(values);
        writer.flush();
    }
    // Bytes 0 to 3 hold the element count, so the id of the first element is in bytes 4 and 5, low
    // byte first. Writing 1 and 0 turns 50 into 1 and leaves the string value behind it as it was.
    bytes[4] = 1;
    bytes[5] = 0;

    PARI::CRwParamSet longSet;
    longSet.insertParameter(makeLong(1, 0, 0, 10));
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    PARI::CParameterSetValueStreamer longValues(PARI::kLayerUser, longSet);
    in.streamCollection(longValues);

    // A value of the wrong type is a matter for one parameter, not a broken stream: the state
    // stays good, the USER layer stays empty, and the error names the parameter.
    EXPECT_EQ(in.getState(), SERI::kStateGood);
    EXPECT_FALSE(longSet.find(1)->hasLayer(PARI::kLayerUser));
    EXPECT_EQ(countErrors("SEW_MAX_SPEED"), 1U);
}

}  // namespace
}  // namespace paramstest

// Parameter messages: the current-value table, delivery by id to listeners and servers, the senders' forms and the requests without an id.
#include "ParamMsgFixture.h"

#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageDelivery.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CReadParamSet.h"
#include "PARI/MessageCreators.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CObj2ByteStream.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

constexpr std::int32_t kSewMaxSpeed = 1;  // long
constexpr std::int32_t kLongId5 = 2;      // long, EBY_MAX_SPEED
constexpr std::int32_t kFloatId = 3;      // float
constexpr std::int32_t kStringId = 18;    // string

CParameterRef makeLong(std::int32_t id, std::int32_t value, std::int32_t min, std::int32_t max)
{
    return CParameterRef(
        new CParameter(static_cast<std::uint16_t>(id), new CVariant(value), new CVariant(min), new CVariant(max)));
}

// The ids and effective values of what it received, in order.
class CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        received.push_back(message.getParameter());
    }
    std::vector<std::uint16_t> ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::uint16_t> result;
        for (const CParameterRef& p : received) {
            result.push_back(p->getId());
        }
        return result;
    }

    std::mutex m_mutex;
    std::vector<CParameterRef> received;
};

class CServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        received.push_back(message.getParameter());
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return received.size();
    }

    std::mutex m_mutex;
    std::vector<CParameterRef> received;
};

class CBroadcaster : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {};
class CRequester : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {};

class ParamMessagesTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        m_owner = makeOwnerThread("OWN");
    }

    void broadcast(const CParameterRef& parameter)
    {
        m_broadcaster.sendMsgPARParameterChanged(parameter);
        settle();
    }

    OMThread* m_owner{nullptr};
    CBroadcaster m_broadcaster;
    CRequester m_requester;
};

TEST_F(ParamMessagesTest, currentValue_isNullUntilBroadcast_thenTheBroadcastsOwnClone)
{
    EXPECT_TRUE(PARI::getParameter(kSewMaxSpeed).isNull());
    const CParameterRef sent = makeLong(kSewMaxSpeed, 700, 0, 1000);

    broadcast(sent);

    const CParameterRef current = PARI::getParameter(kSewMaxSpeed);
    ASSERT_FALSE(current.isNull());
    EXPECT_NE(current.get(), sent.get());
    EXPECT_EQ(current->getValue()->getLong(), 700);
    // Every reader gets the same object.
    EXPECT_EQ(PARI::getParameter(kSewMaxSpeed).get(), current.get());
    std::int32_t value = 0;
    EXPECT_TRUE(PARI::getLongParameterValue(kSewMaxSpeed, value));
    EXPECT_EQ(value, 700);
}

// Only a number can be read as long; anything else answers false, never an assertion.
TEST_F(ParamMessagesTest, longValueOfTheCurrentParameter_needsANumber)
{
    const CParameterRef emptyDefault(new CParameter(kLongId5));
    emptyDefault->setDefault(nullptr);
    const struct {
        const char* name;
        CParameterRef broadcast;  // none: the id was never broadcast
        std::int32_t id;
        bool found;
        std::int32_t value;
    } cases[] = {
        {"never broadcast", CParameterRef(), kSewMaxSpeed, false, 0},
        {"long", makeLong(kSewMaxSpeed, 7, 0, 10), kSewMaxSpeed, true, 7},
        {"float, truncated", CParameterRef(new CParameter(kFloatId, new CVariant(2.75f))), kFloatId, true, 2},
        {"string", CParameterRef(new CParameter(kStringId, new CVariant("7"))), kStringId, false, 0},
        {"null default", CParameterRef(new CParameter(kLongId5, new CVariant())), kLongId5, false, 0},
        {"no value at all", emptyDefault, kLongId5, false, 0},
        {"outside the table", CParameterRef(), 900, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.broadcast.isNull()) {
            broadcast(c.broadcast);
        }
        std::int32_t value = -1;
        EXPECT_EQ(PARI::getLongParameterValue(c.id, value), c.found);
        EXPECT_EQ(value, c.found ? c.value : -1);
    }
    EXPECT_EQ(countErrors("id 900"), 1U);
}

TEST_F(ParamMessagesTest, secondBroadcast_replacesTheEntry_firstLivesWhileHeld)
{
    broadcast(makeLong(kSewMaxSpeed, 1, 0, 10));
    const CParameterRef first = PARI::getParameter(kSewMaxSpeed);
    broadcast(makeLong(kSewMaxSpeed, 2, 0, 10));

    EXPECT_EQ(PARI::getParameter(kSewMaxSpeed)->getValue()->getLong(), 2);
    EXPECT_EQ(first->getValue()->getLong(), 1);
    EXPECT_EQ(first->getRefCount(), 1);
}

TEST_F(ParamMessagesTest, listener_getsOnlyTheIdsItListensTo)
{
    auto listener = makeOn<CListener>(m_owner);
    listener->setListening(5, true);
    listener->setListening(7, true);

    for (std::uint16_t id : {4, 5, 6, 7, 8}) {
        m_broadcaster.sendMsgPARParameterChanged(CParameterRef(new CParameter(id, new CVariant(1.0f))));
    }
    settle();
    EXPECT_EQ(listener->ids(), (std::vector<std::uint16_t>{5, 7}));
    // The table holds every id, listened to or not.
    EXPECT_FALSE(PARI::getParameter(4).isNull());

    listener->setListening(5, false);
    broadcast(CParameterRef(new CParameter(5, new CVariant(2.0f))));
    EXPECT_EQ(listener->ids().size(), 2U);
    destroyOn(m_owner, listener);
}

TEST_F(ParamMessagesTest, listenAll_andDestruction_leaveNoStaleEntries)
{
    auto listener = makeOn<CListener>(m_owner);
    listener->setListeningAll(true);
    broadcast(makeLong(kSewMaxSpeed, 3, 0, 10));
    broadcast(CParameterRef(new CParameter(868, new CVariant(1.0f))));
    EXPECT_EQ(listener->ids(), (std::vector<std::uint16_t>{1, 868}));
    destroyOn(m_owner, listener);

    // Nobody listens any more: the broadcast still updates the table.
    broadcast(makeLong(kSewMaxSpeed, 4, 0, 10));
    EXPECT_EQ(PARI::getParameter(kSewMaxSpeed)->getValue()->getLong(), 4);
}

// Leaving every id after joins and leaves of single ids in any order (an id
// joined twice, an id left that was never joined) leaves the receiver in no
// list, and another receiver keeps its ids.
TEST_F(ParamMessagesTest, leavingAll_afterMixedJoinsAndLeaves_leavesTheReceiverInNoList)
{
    struct Step {
        std::int32_t id;
        bool on;
    };
    const std::vector<std::vector<Step>> cases = {
        {{5, true}, {5, true}, {868, true}},
        {{868, true}, {5, false}},
        {{5, true}, {7, true}, {5, false}, {5, false}, {868, true}},
        {{0, true}, {868, true}, {0, false}, {0, true}},
    };
    auto other = makeOn<CListener>(m_owner);
    other->setListening(868, true);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        auto listener = makeOn<CListener>(m_owner);
        for (const Step& step : cases[index]) {
            listener->setListening(step.id, step.on);
        }
        listener->setListeningAll(false);
        for (std::int32_t id : {0, 5, 7, 868}) {
            EXPECT_FALSE(listener->isListening(id)) << id;
        }
        EXPECT_EQ(PARI::countParameterChangedListeners(868), 1U);
        broadcast(CParameterRef(new CParameter(868, new CVariant(1.0f))));
        EXPECT_EQ(listener->ids(), std::vector<std::uint16_t>{});
        destroyOn(m_owner, listener);
    }
    EXPECT_TRUE(other->isListening(868));
    destroyOn(m_owner, other);
}

TEST_F(ParamMessagesTest, changeRequest_reachesOnlyTheServersOfItsId)
{
    auto server = makeOn<CServer>(m_owner);
    auto other = makeOn<CServer>(m_owner);
    auto second = makeOn<CServer>(m_owner);
    server->setServing(kSewMaxSpeed, true);
    second->setServing(kSewMaxSpeed, true);
    other->setServing(kLongId5, true);
    EXPECT_EQ(PARI::countChangeParameterReceivers(kSewMaxSpeed), 2U);

    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(kSewMaxSpeed, std::int32_t{5}));
    settle();

    EXPECT_EQ(server->count(), 1U);
    EXPECT_EQ(second->count(), 1U);
    EXPECT_EQ(other->count(), 0U);
    // The value travels as DEFAULT without limits; the owner reads the effective value.
    const CParameterRef& request = server->received.front();
    EXPECT_EQ(request->getValue()->getLong(), 5);
    EXPECT_TRUE(request->hasLayer(PARI::kLayerDefault));
    EXPECT_EQ(request->getMin(), nullptr);
    EXPECT_EQ(request->getMax(), nullptr);

    destroyOn(m_owner, server);
    destroyOn(m_owner, second);
    EXPECT_EQ(PARI::countChangeParameterReceivers(kSewMaxSpeed), 0U);
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(kSewMaxSpeed, std::int32_t{6}));
    destroyOn(m_owner, other);
}

TEST_F(ParamMessagesTest, changeRequest_withoutServer_answersFalse_andNoteOnTheChannel)
{
    auto& channel = PARI::CMsgPARChangeParameter::getClassChannel().getTraceChannel();
    channel.setCurrentLevel(TCSI::kInfo);
    auto unrelated = makeOn<CServer>(m_owner);

    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(kSewMaxSpeed, std::int32_t{5}));
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(kFloatId, 1.5f));
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(20, true));
    settle();
    channel.setCurrentLevel(TCSI::kWarning);

    EXPECT_EQ(unrelated->count(), 0U);
    EXPECT_EQ(m_trace.countLines(channel, TCSI::kInfo, " No receiver!"), 3U);
    destroyOn(m_owner, unrelated);
}

TEST_F(ParamMessagesTest, changeRequestBySet_isTrueOnlyWhenEveryRequestWasTaken)
{
    auto server = makeOn<CServer>(m_owner);
    server->setServing(kSewMaxSpeed, true);
    PARI::CReadParamSet set;
    set.addParameter(makeLong(kSewMaxSpeed, 1, 0, 10));
    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(set));
    set.addParameter(makeLong(kLongId5, 1, 0, 10));
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(set));
    settle();
    EXPECT_EQ(server->count(), 2U);
    destroyOn(m_owner, server);
}

TEST_F(ParamMessagesTest, broadcastBySet_sendsEveryParameterInIdOrder)
{
    auto listener = makeOn<CListener>(m_owner);
    listener->setListeningAll(true);
    PARI::CReadParamSet set;
    set.addParameter(makeLong(kLongId5, 1, 0, 10));
    set.addParameter(makeLong(kSewMaxSpeed, 1, 0, 10));
    m_broadcaster.sendMsgPARParameterChanged(set);
    settle();
    EXPECT_EQ(listener->ids(), (std::vector<std::uint16_t>{1, 2}));
    destroyOn(m_owner, listener);
}

struct SIncrementCase {
    const char* name;
    CParameter* current;  // broadcast first when not null
    bool floatStep;
    std::int32_t longStep;
    float floatStepValue;
    bool sent;
    float expected;
};

TEST_F(ParamMessagesTest, increment_addsTheStepToTheCurrentValue_clampedToItsLimits)
{
    auto server = makeOn<CServer>(m_owner);
    server->setServing(kSewMaxSpeed, true);
    server->setServing(kFloatId, true);
    server->setServing(kStringId, true);
    server->setServing(kLongId5, true);

    const SIncrementCase cases[] = {
        {"long 9 + 3, Max 10",
         new CParameter(kSewMaxSpeed, new CVariant(std::int32_t{9}), new CVariant(std::int32_t{0}),
                        new CVariant(std::int32_t{10})),
         false, 3, 0.0f, true, 10.0f},
        {"long 9 - 3",
         new CParameter(kSewMaxSpeed, new CVariant(std::int32_t{9}), new CVariant(std::int32_t{0}),
                        new CVariant(std::int32_t{10})),
         false, -3, 0.0f, true, 6.0f},
        {"float 1.5 + 0.25", new CParameter(kFloatId, new CVariant(1.5f)), true, 0, 0.25f, true, 1.75f},
        {"string", new CParameter(kStringId, new CVariant("text")), false, 1, 0.0f, false, 0.0f},
        {"never broadcast", nullptr, false, 1, 0.0f, false, 0.0f},
    };
    for (const SIncrementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = c.current != nullptr ? c.current->getId() : kLongId5;
        if (c.current != nullptr) {
            broadcast(CParameterRef(c.current));
        }
        const std::size_t before = server->count();
        if (c.floatStep) {
            m_requester.incrementParameter(id, c.floatStepValue);
        } else {
            m_requester.incrementParameter(id, c.longStep);
        }
        settle();
        ASSERT_EQ(server->count(), before + (c.sent ? 1U : 0U));
        if (c.sent) {
            EXPECT_FLOAT_EQ(server->received.back()->getValue()->getFloat(), c.expected);
        }
    }
    destroyOn(m_owner, server);
}

TEST_F(ParamMessagesTest, broadcastBeforeDeliveryStarts_updatesTheTableWhenDelivered)
{
    MSGI::resetMessageDelivery();
    broadcast(makeLong(kSewMaxSpeed, 42, 0, 100));
    EXPECT_TRUE(PARI::getParameter(kSewMaxSpeed).isNull());

    MSGI::startMessageDelivery();
    settle();
    ASSERT_FALSE(PARI::getParameter(kSewMaxSpeed).isNull());
    EXPECT_EQ(PARI::getParameter(kSewMaxSpeed)->getValue()->getLong(), 42);
}

TEST_F(ParamMessagesTest, saveRequest_isNotSentWhileEveryMessageOfItsPoolIsInUse)
{
    // Queued messages stay in use until delivery starts.
    MSGI::resetMessageDelivery();
    PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender sender;
    const std::uint32_t free = PARI::CMsgPARSaveParameterSettings::getClassPool().getFreeCount();
    for (std::uint32_t i = 0; i < free; ++i) {
        EXPECT_GT(sender.sendMsgPARSaveParameterSettings(), 0);
    }
    EXPECT_EQ(sender.sendMsgPARSaveParameterSettings(), -1);
    MSGI::startMessageDelivery();
    settle();
    EXPECT_GT(sender.sendMsgPARSaveParameterSettings(), 0);
}

struct SRequestLog : PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                     PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
                     PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerReceiver {
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*m*/) override
    {
        entries.push_back("save");
    }
    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& m) override
    {
        entries.push_back("reset " + std::to_string(m.getAppScope()));
    }
    void onMsgPARClearParameterLayer(const PARI::CMsgPARClearParameterLayer& m) override
    {
        entries.push_back("clear " + std::to_string(m.getLayer()));
    }
    std::vector<std::string> entries;
};

TEST_F(ParamMessagesTest, requestsWithoutId_reachEveryReceiverOfTheirChannel)
{
    auto first = makeOn<SRequestLog>(m_owner);
    auto second = makeOn<SRequestLog>(makeOwnerThread("TWO"));
    PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender save;
    PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender reset;
    PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerSender clear;

    save.sendMsgPARSaveParameterSettings();
    reset.sendMsgPARResetParameterToFactory(12);
    clear.sendMsgPARClearParameterLayer(PARI::kLayerUser);
    settle();

    const std::vector<std::string> expected{"save", "reset 12", "clear 1"};
    EXPECT_EQ(first->entries, expected);
    EXPECT_EQ(second->entries, expected);
    first.reset();
    second.reset();
}

TEST_F(ParamMessagesTest, idsOutsideTheTable_areRefusedWithAnError)
{
    auto listener = makeOn<CListener>(m_owner);
    listener->setListening(869, true);
    listener->setListening(-1, true);
    EXPECT_TRUE(PARI::getParameter(869).isNull());
    EXPECT_TRUE(PARI::getParameter(-5).isNull());
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(900, std::int32_t{1}));
    // A parameter object can carry any id; its broadcast is refused.
    broadcast(CParameterRef(new CParameter(1000, new CVariant(std::int32_t{1}))));

    EXPECT_EQ(countErrors("id 869"), 2U);
    EXPECT_EQ(countErrors("id -"), 2U);
    EXPECT_EQ(countErrors("900"), 1U);
    EXPECT_EQ(countErrors("1000"), 1U);
    EXPECT_EQ(listener->ids().size(), 0U);
    destroyOn(m_owner, listener);
}

TEST_F(ParamMessagesTest, messagesMadeByNameWithoutParameter_areRefusedWithoutAssertion)
{
    PARI::registerMessageCreators();
    auto listener = makeOn<CListener>(m_owner);
    listener->setListeningAll(true);
    MSGI::IMessage* changed = MSGI::IMsgFactory::getInstance()->createMessage("CMsgPARParameterChanged");
    MSGI::IMessage* request = MSGI::IMsgFactory::getInstance()->createMessage("CMsgPARChangeParameter");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(request, nullptr);

    bool delivered = true;
    m_broadcaster.send(changed, nullptr, &delivered);
    EXPECT_FALSE(delivered);
    m_requester.send(request, nullptr, &delivered);
    EXPECT_FALSE(delivered);
    settle();

    EXPECT_EQ(countErrors("without a parameter"), 2U);
    EXPECT_TRUE(listener->ids().empty());
    destroyOn(m_owner, listener);
}

TEST_F(ParamMessagesTest, messagesMadeByNameWithoutParameter_areWrittenWithoutAssertion)
{
    PARI::registerMessageCreators();
    for (const char* name : {"CMsgPARParameterChanged", "CMsgPARChangeParameter"}) {
        SCOPED_TRACE(name);
        const MSGI::CMsgRef message(MSGI::IMsgFactory::getInstance()->createMessage(name));
        ASSERT_TRUE(message);
        std::string bytes;
        {
            SERI::CBinaryBufferWriter writer(bytes);
            SERI::CObj2ByteStream out(writer);
            out.streamComplexType(const_cast<MSGI::IMessage&>(*message));
            out.flush();
        }
        EXPECT_NE(bytes.find("Parameter"), std::string::npos);
        EXPECT_EQ(m_trace.getAssertions().size(), 0U);
    }
}

TEST_F(ParamMessagesTest, sendLines_nameTheParameterAndItsValues)
{
    auto& changedChannel = PARI::CMsgPARParameterChanged::getClassChannel().getTraceChannel();
    auto& requestChannel = PARI::CMsgPARChangeParameter::getClassChannel().getTraceChannel();
    changedChannel.setCurrentLevel(TCSI::kInfo);
    requestChannel.setCurrentLevel(TCSI::kInfo);

    const CParameterRef parameter = makeLong(kSewMaxSpeed, 500, 0, 1000);
    parameter->setValue(new CVariant(std::int32_t{800}));
    m_broadcaster.sendMsgPARParameterChanged(parameter);
    m_requester.sendMsgPARChangeParameter(parameter);
    settle();
    changedChannel.setCurrentLevel(TCSI::kWarning);
    requestChannel.setCurrentLevel(TCSI::kWarning);

    // The test's senders belong to no framework thread, so they are named
    // after their channel; values keep their text form (numbers end with a
    // blank).
    EXPECT_EQ(m_trace.countLines(changedChannel, TCSI::kInfo,
                                 " >>> CMsgPARParameterChangedSender: SEW_MAX_SPEED=800  Default=500  "
                                 "Min=0  Max=1000 "),
              1U);
    EXPECT_EQ(m_trace.countLines(requestChannel, TCSI::kInfo, " >>> CMsgPARChangeParameterSender: SEW_MAX_SPEED=800 "),
              1U);
    EXPECT_EQ(m_trace.countLines(requestChannel, TCSI::kInfo, "Default="), 0U);
}

}  // namespace
}  // namespace paramstest

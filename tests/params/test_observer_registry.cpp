// The parameter observer registry: chains per id, serving and listening through its receivers, and the current value on switching on.
#include "ParamMsgFixture.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameterObserverRegistry.h"
#include "PARI/IParamObserver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// Every call, as "<name> request|changed <id>=<long value>", in one log per test.
class CObserver : public PARI::IParamObserver {
public:
    // The log is held by reference and shared, so the order of calls across several observers can
    // be checked in one comparison.
    CObserver(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void onChangeRequest(const CParameterRef& parameter) override { add("request", parameter); }
    void onParameterChanged(const CParameterRef& parameter) override { add("changed", parameter); }

private:
    void add(const char* what, const CParameterRef& parameter)
    {
        // The value is dereferenced unchecked, so parameters sent to this observer need one. A
        // request for id 9 with value 90 seen by "b" is logged as "b request 9=90".
        m_log.push_back(m_name + " " + what + " " + std::to_string(parameter->getId()) + "=" +
                        std::to_string(parameter->getValue()->getLong()));
    }

    std::string m_name;
    std::vector<std::string>& m_log;
};

CParameterRef makeLong(std::uint16_t id, std::int32_t value)
{
    return CParameterRef(new CParameter(id, new CVariant(value)));
}

class ObserverRegistryTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        m_owner = makeOwnerThread("SWC");
        // The registry is built on the test's thread, but the tests switch its receivers on and
        // off through `runOn(m_owner, ...)`, so these work on the owner's thread.
        m_registry = std::make_unique<PARI::CParameterObserverRegistry>();
    }
    // The registry goes before the base fixture is torn down, because its destruction still needs
    // the owner's thread.
    void TearDown() override
    {
        // The receivers belong to the owner's thread.
        destroyOn(m_owner, m_registry);
        ParamMsgFixture::TearDown();
    }

    using Log = std::vector<std::string>;

    OMThread* m_owner{nullptr};
    std::unique_ptr<PARI::CParameterObserverRegistry> m_registry;
    // Declared before the observers, which bind to it in their initialisers, so it also outlives
    // them.
    Log m_log;
    CObserver m_a{"a", m_log};
    CObserver m_b{"b", m_log};
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_requester;
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender m_broadcaster;
};

TEST_F(ObserverRegistryTest, sameObserverTwice_leavesOneNode_unregisterEndsServingAndListening)
{
    runOn(m_owner, [&] {
        m_registry->enableChangeRequests(true);
        m_registry->enableChangeNotifications(true);
    });
    // The node pool belongs to the class and not to one registry, so the test compares against a
    // starting count instead of a fixed number.
    const std::uint32_t freeBefore = PARI::CParameterObserverRegistry::CLinkNode::getClassPool().getFreeCount();

    EXPECT_TRUE(m_registry->registerObserver(7, &m_a));
    // Registering again succeeds without taking a node: the free count below has dropped by one,
    // not two. One unregistration is therefore enough to end the observation.
    EXPECT_TRUE(m_registry->registerObserver(7, &m_a));
    EXPECT_EQ(m_registry->countObservers(7), 1U);
    EXPECT_EQ(PARI::CParameterObserverRegistry::CLinkNode::getClassPool().getFreeCount(), freeBefore - 1);
    EXPECT_EQ(PARI::countChangeParameterReceivers(7), 1U);

    EXPECT_TRUE(m_registry->unregisterObserver(7, &m_a));
    EXPECT_FALSE(m_registry->unregisterObserver(7, &m_a));
    EXPECT_FALSE(m_registry->isObserved(7));
    EXPECT_EQ(PARI::CParameterObserverRegistry::CLinkNode::getClassPool().getFreeCount(), freeBefore);
    // With the last observer of id 7 gone, the registry no longer receives requests for it
    // although change requests are still enabled. That is why the send below returns false.
    EXPECT_EQ(PARI::countChangeParameterReceivers(7), 0U);

    m_broadcaster.sendMsgPARParameterChanged(makeLong(7, 1));
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(7, std::int32_t{2}));
    // Delivery runs through the owner's thread, so an empty log proves something only after the
    // pending messages have been worked off.
    settle();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ObserverRegistryTest, idOutsideTheChains_isRefused)
{
    EXPECT_FALSE(m_registry->registerObserver(-1, &m_a));
    EXPECT_FALSE(m_registry->registerObserver(869, &m_a));
    EXPECT_FALSE(m_registry->unregisterObserver(-1, &m_a));
    // Walking the valid ids shows that a refused registration did not end up in some other chain.
    for (std::int32_t id = 0; id <= PARI::kParamIdMax; ++id) {
        ASSERT_FALSE(m_registry->isObserved(id));
    }
}

TEST_F(ObserverRegistryTest, switchingNotificationsOn_passesTheCurrentValueOfObservedIds)
{
    m_registry->registerObserver(3, &m_a);
    m_registry->registerObserver(9, &m_b);
    // Notifications are still off, so nobody is told, but the value is kept as the current one of
    // id 9 and is passed on when they are switched on.
    m_broadcaster.sendMsgPARParameterChanged(makeLong(9, 90));
    settle();
    EXPECT_TRUE(m_log.empty());

    runOn(m_owner, [&] { m_registry->enableChangeNotifications(true); });
    // Only id 9 has a current value; id 3 is observed too but has had no broadcast, so "a" stays
    // silent. The value arrives as a request, because what comes in through the receivers goes to
    // `onChangeRequest`. No `settle` is needed, as the call is made inside `runOn`.
    EXPECT_EQ(m_log, (Log{"b request 9=90"}));

    m_broadcaster.sendMsgPARParameterChanged(makeLong(3, 30));
    settle();
    EXPECT_EQ(m_log, (Log{"b request 9=90", "a request 3=30"}));
}

TEST_F(ObserverRegistryTest, changeRequest_reachesEveryObserverInRegistrationOrder)
{
    // "b" is registered first so that the expected order differs from the order of the names and
    // of the fixture's members. The entry for id 2 must not bring "a" a second call for id 1.
    m_registry->registerObserver(1, &m_b);
    m_registry->registerObserver(1, &m_a);
    m_registry->registerObserver(2, &m_a);
    runOn(m_owner, [&] { m_registry->enableChangeRequests(true); });

    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(1, std::int32_t{11}));
    settle();
    EXPECT_EQ(m_log, (Log{"b request 1=11", "a request 1=11"}));

    // Off: nobody serves the ids any more.
    runOn(m_owner, [&] { m_registry->enableChangeRequests(false); });
    // The observers are still registered; switching requests off is enough to make the sender
    // return false.
    EXPECT_FALSE(m_requester.sendMsgPARChangeParameter(1, std::int32_t{12}));
}

// A keeper gets each served request's handled notice once the observers ran: the sender's `whenHandled`
// runs when the keeper lets it go, not when the message goes. Without a keeper the request is handled then.
TEST_F(ObserverRegistryTest, aKeeper_holdsTheRequestHandledUntilItLetsTheNoticeGo)
{
    // Atomic because the callback runs on the owner's thread while the test's thread reads the
    // count.
    std::atomic<int> handled{0};
    PARI::CMsgPARChangeParameter::CHandledNotice held;
    m_registry->registerObserver(1, &m_a);
    m_registry->setHandledKeeper([&](std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice) {
        m_log.push_back("keeper " + std::to_string(id));
        // Moving the notice out keeps it alive after the keeper returns. If it ended with this
        // call, the request would count as handled at once.
        held = std::move(notice);
    });
    runOn(m_owner, [&] { m_registry->enableChangeRequests(true); });

    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(makeLong(1, 11), [&] { ++handled; }));
    settle();
    EXPECT_EQ(m_log, (Log{"a request 1=11", "keeper 1"}));
    EXPECT_EQ(handled.load(), 0);
    // Letting go runs the sender's callback directly, so the count is 1 as soon as `runOn`
    // returns.
    runOn(m_owner, [&] { held.release(); });
    EXPECT_EQ(handled.load(), 1);

    // Removing the keeper also drops the lambda that refers to the local `held`, which is gone
    // before the registry is destroyed.
    runOn(m_owner, [&] { m_registry->setHandledKeeper(nullptr); });
    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(makeLong(1, 12), [&] { ++handled; }));
    settle();
    EXPECT_EQ(handled.load(), 2);
}

TEST_F(ObserverRegistryTest, registeringLater_extendsServingButPassesNoCurrentValue)
{
    m_broadcaster.sendMsgPARParameterChanged(makeLong(5, 50));
    settle();
    runOn(m_owner, [&] {
        m_registry->enableChangeRequests(true);
        m_registry->enableChangeNotifications(true);
    });
    m_registry->registerObserver(5, &m_a);
    // The 50 broadcast earlier is not passed on: current values are handed out at the moment of
    // switching on, and observers joining afterwards hear only of what follows, here 51 and 52.
    EXPECT_TRUE(m_log.empty());

    EXPECT_TRUE(m_requester.sendMsgPARChangeParameter(5, std::int32_t{51}));
    m_broadcaster.sendMsgPARParameterChanged(makeLong(5, 52));
    settle();
    EXPECT_EQ(m_log, (Log{"a request 5=51", "a request 5=52"}));
}

TEST_F(ObserverRegistryTest, notifyParameterChanged_isTheOwnersOwnCall)
{
    m_registry->registerObserver(4, &m_a);
    m_registry->registerObserver(4, &m_b);
    // This call needs neither receivers nor `settle`: it walks the chain in the caller's thread
    // and reaches `onParameterChanged`, the callback that incoming messages do not use.
    m_registry->notifyParameterChanged(makeLong(4, 40));
    EXPECT_EQ(m_log, (Log{"a changed 4=40", "b changed 4=40"}));
}

// Unregisters a given observer when it is told.
class CUnregistering : public PARI::IParamObserver {
public:
    // The victim is a reference to the caller's pointer, so a test can choose another one after
    // the observer has been registered.
    CUnregistering(PARI::CParameterObserverRegistry& registry, PARI::IParamObserver*& victim,
                   std::vector<std::string>& log)
        : m_registry(registry), m_victim(victim), m_log(log)
    {
    }
    void onChangeRequest(const CParameterRef& parameter) override
    {
        m_log.push_back("unregistering");
        // This changes the chain while the registry is walking it, so the walk has to cope with
        // the next node or the current one disappearing.
        m_registry.unregisterObserver(parameter->getId(), m_victim);
    }
    void onParameterChanged(const CParameterRef& /*parameter*/) override {}

private:
    PARI::CParameterObserverRegistry& m_registry;
    PARI::IParamObserver*& m_victim;
    std::vector<std::string>& m_log;
};

TEST_F(ObserverRegistryTest, observerLeavingWhileTold_isNotCalledAfterwards)
{
    PARI::IParamObserver* victim = &m_b;
    CUnregistering first(*m_registry, victim, m_log);
    m_registry->registerObserver(6, &first);
    m_registry->registerObserver(6, &m_b);
    m_registry->notifyChangeRequest(makeLong(6, 1));
    // `m_b` was still on the chain when the walk began, but its node was removed before its turn,
    // so nothing from "b" is logged.
    EXPECT_EQ(m_log, (Log{"unregistering"}));

    // The first one removes itself.
    victim = &first;
    // Now the node being visited is the one removed. Afterwards the chain is empty, so the
    // registry keeps no pointer to the local `first`.
    m_registry->notifyChangeRequest(makeLong(6, 2));
    EXPECT_EQ(m_registry->countObservers(6), 0U);
}

TEST_F(ObserverRegistryTest, usedUpLinkNodes_refuseFurtherRegistrations)
{
    std::vector<std::unique_ptr<CObserver>> observers;
    const std::uint32_t free = PARI::CParameterObserverRegistry::CLinkNode::getClassPool().getFreeCount();
    bool allTaken = true;
    // Every round uses a new observer, because a repeated one on the same id would take no node.
    // The remainder keeps the ids within the chains: round 800 puts a second observer on id 0. The
    // pool is shared by all ids, so spreading them does not matter to the limit.
    for (std::uint32_t i = 0; i < free; ++i) {
        observers.push_back(std::make_unique<CObserver>("o", m_log));
        // The registration stands to the left of `&&`, so it is carried out even after an earlier
        // one has failed.
        allTaken = m_registry->registerObserver(static_cast<std::int32_t>(i % 800), observers.back().get()) && allTaken;
    }
    EXPECT_TRUE(allTaken);
    EXPECT_FALSE(m_registry->registerObserver(10, &m_a));
    EXPECT_EQ(countErrors("no link node left"), 1U);

    // Clearing returns every node to the pool, which the count proves, and it also removes the
    // pointers to observers that die with the local vector.
    m_registry->clear();
    EXPECT_EQ(PARI::CParameterObserverRegistry::CLinkNode::getClassPool().getFreeCount(), free);
    EXPECT_TRUE(m_registry->registerObserver(10, &m_a));
}

}  // namespace
}  // namespace paramstest

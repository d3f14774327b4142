// The pending condition items of the pop-up: which announcements are listed, what a fulfilled state, the thread
// exceptions, OK, cancel and a new combination send, the faces the window binds, and the model's chart.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "UICUtil/CUIModelViolatedConditions.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EXMI/CMsgEXMThrowException.h"
#include "MSB/CMsgBusMGR.h"
#include "MSBI/IMsgBusMGR.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "THM/CThreadMGR.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace violatedtest {
namespace {

using Lines = std::vector<std::string>;
using Model = UICUtil::CUIModelViolatedConditions;

// What the model sends, in order: "confirmed <id>", "cancelled <id>",
// "state <id> <fulfilled> <needs>", "param <id> <bool>".
class CSent : public CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedReceiver,
              public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver,
              public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
              public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Marks this receiver as serving the feed dog monitor's parameter, whose changes the cancel
    // test expects as "param 91" lines.
    CSent() { setServing(Model::kFeedDogMonitorId, true); }
    void onMsgCCVConditionItemUserConfirmed(const CCVI::CMsgCCVConditionItemUserConfirmed& message) override
    {
        add("confirmed " + std::to_string(message.getItemId()));
    }
    void onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message) override
    {
        add("cancelled " + std::to_string(message.getItemId()));
    }
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        add("state " + std::to_string(message.getItemId()) + " " + std::to_string(message.isFulFilled()) + " " +
            std::to_string(message.getNeedsUserConfirmation()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // A missing parameter gives id -1 and a missing or non-boolean value gives "?", so a
        // malformed request shows as a wrong line and not as a crash.
        const PARI::CVariant* value = parameter ? parameter->getValue(PARI::kLayerDefault) : nullptr;
        add("param " + std::to_string(parameter ? parameter->getId() : -1) + " " +
            (value != nullptr && value->isBool() ? std::to_string(value->getBool()) : "?"));
    }
    // Hands out the lines since the last call and empties the list. Tests call it before the
    // action they check, because the states that publish() sends arrive here as well.
    Lines take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        Lines out;
        out.swap(m_lines);
        return out;
    }

private:
    void add(std::string line)
    {
        // The receiver is made on the host thread while the tests call take() from their own, so
        // both sides go through the mutex.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    std::mutex m_mutex;
    Lines m_lines;
};

// Counts the notifications of one model face.
class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// A combination to load: its contents do not matter here.
class CNoBytesReader final : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    // Reports success without touching the object; the load message just needs a reader to carry.
    bool read(SERI::IComplexType& /*object*/) override { return true; }
};

// The confirmation tokens are built with a manager to report to; the tests read the outcome from
// the recorded states, so both answers are ignored.
class CWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

class ViolatedConditionsModel : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The published states live in static tables, so without this an item from an earlier test
        // would still count as published.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        m_bus = std::make_unique<MSB::CMsgBusMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_bus.get());
        MSBI::IMsgBusMGR::setInstance(m_bus.get());
        // The bus sets itself up on its own thread, first creating and then initialising, after it
        // was registered and made the instance that others find.
        runOn(m_bus->getThread(), [this] {
            m_bus->doCreateSubSystem();
            m_bus->doInitialize(SYMI::CTokenRef());
        });
        m_ui = makeOwnerThread("WinThread", 30);
        m_host = makeOwnerThread("Host", 15);
        m_sent = makeOn<CSent>(m_host);
        // The test's own reference, given back at its end.
        runOn(m_ui, [this] {
            m_model = new Model(m_ui);
            m_model->retain();
        });
        // Watched before the life cycle starts, so that the recorder sees the chart from its first
        // state.
        m_states.watch(*m_model);
        runOn(m_ui, [this] {
            EXPECT_TRUE(m_model->isReady());
            m_model->addObserver(&m_list);
            m_model->getModelNeedsUserConfirmation()->addObserver(&m_needs);
        });
        clearAssertions();
    }
    void TearDown() override
    {
        // Observers go first: ending the model empties the list and notifies, and the counters
        // belong to the fixture.
        runOn(m_ui, [this] {
            m_model->removeObserver(&m_list);
            // Null after a test that has ended the model itself, as the chart test does.
            if (auto* needs = m_model->getModelNeedsUserConfirmation()) {
                needs->removeObserver(&m_needs);
            }
        });
        // The end gives the build step's reference back (once), then the test's goes.
        runOn(m_ui, [this] {
            m_model->terminateThings();
            m_model->release();
        });
        destroyOn(m_host, m_sent);
        runOn(m_bus->getThread(), [this] { m_bus->doTerminate(); });
        // The instance pointer is cleared before the bus is deleted, so that it does not dangle in
        // between.
        MSBI::IMsgBusMGR::clearInstance();
        m_bus.reset();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        MessageThreadsFixture::TearDown();
    }

    void initialize()
    {
        // The model is given its thread before initialize(); the call itself then comes from the
        // test's thread, and settle() waits until the chart has come to rest.
        runOn(m_ui, [this] { EXPECT_TRUE(m_model->attachThread(m_ui)); });
        auto* token = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        token->addRef();
        m_model->initialize(token);
        settle();
    }
    // The condition component's side: a published state, an announcement.
    void publish(std::int32_t item, bool fulfilled, bool needs = false)
    {
        runOn(m_host, [&] {
            CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender()
                .sendMsgCCVConditionItemStateChanged(item, fulfilled, needs);
        });
        settle();
    }
    void violate(std::int32_t item)
    {
        runOn(m_host, [&] {
            CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender().sendMsgCCVConditionItemViolated(
                item);
        });
        settle();
    }
    // Violated while its published state is not fulfilled: listed.
    void pend(std::int32_t item, bool needs = false)
    {
        // The state has to come first: an item never published counts as fulfilled, and its
        // announcement would be ignored.
        publish(item, false, needs);
        violate(item);
    }
    void exception(std::int32_t id)
    {
        runOn(m_host,
              [&] { EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender().sendMsgEXMThrowException(id, 1, ""); });
        settle();
    }
    void newCombination()
    {
        runOn(m_host, [&] {
            SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender().sendMsgSWCLoadNewCombination(
                SDDI::CDeviceCatalogReaderRef(new CNoBytesReader()));
        });
        settle();
    }
    void onUi(const std::function<void()>& work)
    {
        runOn(m_ui, work);
        settle();
    }
    // The item ids the list face shows, entries 1 to the maximum.
    std::vector<int> listed()
    {
        std::vector<int> ids;
        runOn(m_ui, [&] {
            EXPECT_EQ(m_model->minimum(), 1.0f);
            // Entries count from 1, so the maximum is also the number of items; for an empty list
            // the loop does not run.
            for (int entry = 1; entry <= static_cast<int>(m_model->maximum()); ++entry) {
                // An entry that is missing or of another type is listed as -1, which fails the
                // comparison in the test and avoids a null access.
                auto* item = dynamic_cast<UIF::CUIFValueModel*>(m_model->itemModel(static_cast<float>(entry)));
                ids.push_back(item != nullptr ? static_cast<int>(item->value()) : -1);
            }
        });
        return ids;
    }
    void resetCounts()
    {
        m_list.count = 0;
        m_needs.count = 0;
    }

    std::unique_ptr<MSB::CMsgBusMGR> m_bus;
    OMThread* m_ui{nullptr};
    OMThread* m_host{nullptr};
    std::unique_ptr<CSent> m_sent;
    Model* m_model{nullptr};
    CStateRecorder m_states;
    CWaiter m_waiter;
    CCounter m_list;
    CCounter m_needs;
};

TEST_F(ViolatedConditionsModel, announcements_listOnlyPendingItems_onceEach_butAlwaysNotify)
{
    struct SCase {
        const char* what;
        std::function<void()> act;
        std::vector<int> listed;
        int notifications;
    };
    // The cases build on each other: 23 is announced first without a published state, then listed,
    // then announced again. In pend() the unfulfilled state notifies nobody, so its count of 1
    // comes from the announcement.
    const SCase cases[] = {
        {"item 4 is never listed", [&] { pend(4); }, {}, 1},
        {"item 9 is never listed", [&] { pend(9); }, {}, 1},
        {"an item never published counts as fulfilled", [&] { violate(23); }, {}, 0},
        // Only the fulfilled state notifies (it removes nothing); the announcement is ignored.
        {"an item published fulfilled",
         [&] {
             publish(24, true);
             violate(24);
         },
         {},
         1},
        {"a pending item", [&] { pend(23); }, {23}, 1},
        {"the same item again: listed once, notified again", [&] { violate(23); }, {23}, 1},
        {"a second item goes to the end", [&] { pend(20); }, {23, 20}, 1},
    };
    for (const SCase& c : cases) {
        // Counts are per case while the list is kept, so the last case expects one notification
        // but two items.
        resetCounts();
        c.act();
        EXPECT_EQ(listed(), c.listed) << c.what;
        EXPECT_EQ(m_list.count, c.notifications) << c.what;
        EXPECT_EQ(m_needs.count, c.notifications) << c.what;
    }
    // The states published by the cases reach this receiver too, so there is something to take
    // even though nothing was confirmed or cancelled.
    EXPECT_TRUE(m_sent->take().size() > 0);
}

TEST_F(ViolatedConditionsModel, stateChanges_onlyAFulfilledOneRemovesTheFirstMatch)
{
    pend(23);
    pend(20, true);
    resetCounts();
    // Not fulfilled (needing confirmation now): nothing changes, nobody is told.
    publish(23, false, true);
    EXPECT_EQ(listed(), (std::vector<int>{23, 20}));
    EXPECT_EQ(m_list.count, 0);
    EXPECT_EQ(m_needs.count, 0);
    publish(23, true);
    EXPECT_EQ(listed(), (std::vector<int>{20}));
    EXPECT_EQ(m_list.count, 1);
    EXPECT_EQ(m_needs.count, 1);
    // Fulfilled for an item not pending: still notified.
    publish(19, true);
    // The count was not reset, so 2 is the removal of 23 plus this notice, which removed nothing.
    EXPECT_EQ(m_list.count, 2);
    EXPECT_EQ(listed(), (std::vector<int>{20}));
}

TEST_F(ViolatedConditionsModel, entries_holdTheirIdAndName_theListFaceAnswersNothingOutside)
{
    pend(23);
    runOn(m_ui, [this] {
        auto* entry = dynamic_cast<Model::CCondition*>(m_model->itemModel(1.0f));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value(), 23.0f);
        ASSERT_NE(entry->textProvider(), nullptr);
        EXPECT_STREQ(entry->textProvider()->text(), "PresserFootLowered");
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_TRUE(entry->isVisible());
        EXPECT_FALSE(entry->isSelected());
        EXPECT_EQ(entry->maximum(), 0.0f);
        // With one item the only entry is 1; 0.5 shows that a position below the minimum is not
        // rounded up to it.
        for (const float outside : {0.0f, 2.0f, -1.0f, 0.5f}) {
            EXPECT_EQ(m_model->itemModel(outside), nullptr) << outside;
        }
        EXPECT_EQ(m_model->value(), 0.0f);
        EXPECT_EQ(m_model->maximum(), 1.0f);
    });
}

TEST_F(ViolatedConditionsModel, needsConfirmation_followsThePublishedFlagOfAnyPendingItem)
{
    pend(23);
    runOn(m_ui, [this] {
        auto* needs = m_model->getModelNeedsUserConfirmation();
        EXPECT_EQ(needs->value(), 0.0f);
        EXPECT_FALSE(needs->isEnabled());
        EXPECT_EQ(needs->maximum(), 1.0f);
    });
    // One item that needs confirmation is enough: 23 does not, 36 does, and the value goes from 0
    // to 1 and enables the face.
    pend(36, true);
    runOn(m_ui, [this] {
        auto* needs = m_model->getModelNeedsUserConfirmation();
        EXPECT_EQ(needs->value(), 1.0f);
        EXPECT_TRUE(needs->isEnabled());
    });
}

TEST_F(ViolatedConditionsModel, threadBreak_addsTheUpperThreadOnce_andAlwaysSendsItsState)
{
    exception(19);
    // Item 34 is listed without any published state or announcement from the test: exception 19
    // adds it directly, and the model itself sends it as not fulfilled.
    EXPECT_EQ(listed(), (std::vector<int>{34}));
    EXPECT_EQ(m_sent->take(), (Lines{"state 34 0 0"}));
    // Pending, published otherwise meanwhile (not fulfilled): the second break adds nothing and sends again.
    publish(34, false, true);
    // Takes away the test's own "state 34 0 1", so that the next line seen is the model's.
    m_sent->take();
    resetCounts();
    exception(19);
    EXPECT_EQ(listed(), (std::vector<int>{34}));
    EXPECT_EQ(m_sent->take(), (Lines{"state 34 0 0"}));
    // The break notifies although the list is unchanged, like a repeated announcement.
    EXPECT_EQ(m_list.count, 1);
    EXPECT_EQ(m_needs.count, 1);
    // The run-out adds the lower thread without a state; other exceptions do nothing.
    exception(20);
    exception(20);
    exception(7);
    EXPECT_EQ(listed(), (std::vector<int>{34, 36}));
    EXPECT_EQ(m_sent->take(), (Lines{}));
}

TEST_F(ViolatedConditionsModel, ok_confirmsWhatNeedsIt_keepsTheList_andReleasesTheUpperThread)
{
    pend(23);
    pend(20, true);
    pend(24);
    m_sent->take();
    onUi([this] { m_model->getActionConfirmOK()->run(0.0f); });
    // Of 23, 20 and 24 only 20 was published as needing confirmation. Confirming alone does not
    // shorten the list; that takes a fulfilled state.
    EXPECT_EQ(m_sent->take(), (Lines{"confirmed 20"}));
    EXPECT_EQ(listed(), (std::vector<int>{23, 20, 24}));
    // After a thread break the model publishes the upper thread itself, which takes it off the list.
    exception(19);
    m_sent->take();
    onUi([this] { m_model->confirmConditions(); });
    // 20 is still pending, so it is confirmed a second time. The list was 23, 20, 24, 34; the
    // model's own fulfilled state for 34 comes back to it and removes that entry.
    EXPECT_EQ(m_sent->take(), (Lines{"confirmed 20", "state 34 1 0"}));
    EXPECT_EQ(listed(), (std::vector<int>{23, 20, 24}));
}

TEST_F(ViolatedConditionsModel, cancel_cancelsEveryItem_switchesTheFeedDogMonitorOff_andANewCombinationOnOnce)
{
    pend(20);
    pend(23);
    m_sent->take();
    resetCounts();
    onUi([this] { m_model->getActionConfirmCancel()->run(0.0f); });
    // Items are cancelled in list order and the parameter follows them; it is sent because 20 was
    // in the list.
    EXPECT_EQ(m_sent->take(), (Lines{"cancelled 20", "cancelled 23", "param 91 0"}));
    EXPECT_EQ(listed(), (std::vector<int>{}));
    EXPECT_EQ(m_list.count, 1);
    // Unlike an announcement or a fulfilled state, cancelling tells only the list's observers.
    EXPECT_EQ(m_needs.count, 0);
    newCombination();
    // The model remembers that it switched the monitor off. The first new combination switches it
    // on and uses that up, so the second sends nothing.
    EXPECT_EQ(m_sent->take(), (Lines{"param 91 1"}));
    newCombination();
    EXPECT_EQ(m_sent->take(), (Lines{}));
    // Without item 20 the monitor is left alone; an empty list still notifies.
    pend(23);
    m_sent->take();
    onUi([this] { m_model->cancelConditions(); });
    EXPECT_EQ(m_sent->take(), (Lines{"cancelled 23"}));
    resetCounts();
    onUi([this] { m_model->cancelConditions(); });
    EXPECT_EQ(m_sent->take(), (Lines{}));
    EXPECT_EQ(m_list.count, 1);
    newCombination();
    EXPECT_EQ(m_sent->take(), (Lines{}));
}

TEST_F(ViolatedConditionsModel, chart_readyAfterInitialisation_takesBusIds1And24_andListsInEveryState)
{
    // Listed before the life cycle began.
    pend(23);
    EXPECT_EQ(listed(), (std::vector<int>{23}));
    m_states.take();
    initialize();
    // The state "initialized" lies inside "ready": it is entered after it here, and left before it
    // when the model is deinitialised.
    EXPECT_EQ(m_states.take(),
              (Lines{"Enter CUIModelViolatedConditions", "Enter uninitialized",
                     "Transition uninitialized->initializing", "Exit uninitialized", "Enter initializing",
                     "Transition initializing->ready", "Exit initializing", "Enter ready", "Enter initialized"}));
    EXPECT_TRUE(m_model->isSubscribed());
    // These are ids of bus messages, not of condition items, although 24 and 36 are used as items
    // elsewhere.
    EXPECT_TRUE(m_model->acceptsId(1));
    EXPECT_TRUE(m_model->acceptsId(24));
    EXPECT_FALSE(m_model->acceptsId(36));
    EXPECT_STREQ(m_model->getName(), "CUIModelViolatedConditions");
    auto* token = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
    token->addRef();
    m_model->deinitialize(token);
    settle();
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition ready->uninitializing", "Exit initialized", "Exit ready", "Enter uninitializing",
                     "Transition uninitializing->uninitialized", "Exit uninitializing", "Enter uninitialized"}));
    EXPECT_FALSE(m_model->isSubscribed());
    // The end lets the actions go and empties the list, telling the list's observers.
    resetCounts();
    m_model->terminate();
    settle();
    // The list face still answers after the end, with no entries; the test's own reference keeps
    // the object alive.
    EXPECT_EQ(listed(), (std::vector<int>{}));
    EXPECT_EQ(m_list.count, 1);
    runOn(m_ui, [this] {
        EXPECT_EQ(m_model->getActionConfirmOK(), nullptr);
        EXPECT_EQ(m_model->getActionConfirmCancel(), nullptr);
        EXPECT_EQ(m_model->getModelNeedsUserConfirmation(), nullptr);
    });
}

TEST_F(ViolatedConditionsModel, actionsAndNeedsModel_withoutAModel_assertWithTheirLines)
{
    // With no model to act on, each of the three asserts and returns; the needs model answers 0.
    Model::CActionConfirmOK ok(nullptr);
    Model::CActionConfirmCancel cancel(nullptr);
    Model::CModelNeedsUserConfirmation needs(nullptr);
    ok.run(0.0f);
    cancel.run(0.0f);
    EXPECT_EQ(needs.value(), 0.0f);
    std::vector<std::int32_t> lines;
    // Keeps the assertions of one source file alone. The numbers are its source lines in the order
    // of the calls above, so edits there move them.
    for (const auto& [file, line] : assertions()) {
        if (file == "CUIModelViolatedConditions") {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::int32_t>{131, 156, 181}));
}

}  // namespace
}  // namespace violatedtest

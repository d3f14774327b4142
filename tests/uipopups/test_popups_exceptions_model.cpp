// The exceptions model: which codes are listed, the low-memory reaction, the kept text, the acknowledgement of the whole list, and its chart.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "EXMI/CMsgEXMThrowException.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICUtil/CUIModelExceptions.h"
#include "UIF/CUIFModel.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace popupstest {
namespace {

using Lines = std::vector<std::string>;
using UICUtil::CUIModelExceptions;

// Ignores both outcomes, since the chart test waits with settle() and needs a callback only to
// build its confirmation tokens.
class CWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

// Every box request, as "<type> <text>".
class CBoxRequests : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    // Runs on the host thread, where SetUp makes this receiver, while the tests call take() from
    // their own thread, so both methods hold the mutex.
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_requests.push_back(std::to_string(message.getBoxType()) + " " + message.getText());
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines taken;
        // The swap empties the store, so a second take() returns only the requests that came after
        // the first.
        taken.swap(m_requests);
        return taken;
    }

private:
    std::mutex m_mutex;
    Lines m_requests;
};

// The count has no lock of its own: notifications() reads it on m_ui, the thread the model lives
// on.
class CNotifications : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class PopupsExceptionsModel : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_ui = makeOwnerThread("WinThread", 30);
        m_host = makeOwnerThread("Host", 15);
        m_boxes = makeOn<CBoxRequests>(m_host);
        // The first m_ui names the thread the model is built on, the second is the argument its
        // constructor takes.
        m_model = makeOn<CUIModelExceptions>(m_ui, m_ui);
        runOn(m_ui, [&] {
            EXPECT_TRUE(m_model->isReady());
            m_model->addObserver(&m_notifications);
        });
    }
    // The observer goes first, while the model still exists, and each object is then destroyed on
    // the thread it was made on. The base fixture goes down last because the threads are needed
    // until then.
    void TearDown() override
    {
        runOn(m_ui, [&] { m_model->removeObserver(&m_notifications); });
        destroyOn(m_ui, m_model);
        destroyOn(m_host, m_boxes);
        MessageThreadsFixture::TearDown();
    }
    // Sends the exception and settles, so the model has dealt with it when this returns and the
    // next raise() cannot overtake it.
    void raise(std::int32_t code, const std::string& info, std::int32_t severity = 1)
    {
        EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender().sendMsgEXMThrowException(code, severity, info);
        settle();
    }
    // The listed entries as "<code>/<severity>/<shown text>", oldest first.
    Lines entries()
    {
        Lines shown;
        runOn(m_ui, [&] {
            const auto count = static_cast<int>(m_model->maximum());
            // Items count from 1, with maximum() as the last index: four entries are read as 1 to
            // 4, and an empty list skips the loop.
            for (int index = 1; index <= count; ++index) {
                auto* entry =
                    static_cast<CUIModelExceptions::CException*>(m_model->itemModel(static_cast<float>(index)));
                UIF::IUIFTextProvider* const text = entry != nullptr ? entry->textProvider() : nullptr;
                // A missing entry is written as "(none)" instead of being dereferenced, so a gap
                // in the list shows up in the comparison.
                shown.push_back(entry == nullptr ? "(none)"
                                                 : std::to_string(entry->code()) + "/" +
                                                       std::to_string(entry->severity()) + "/" + text->text());
            }
        });
        return shown;
    }
    int notifications()
    {
        int count = 0;
        runOn(m_ui, [&] { count = m_notifications.count; });
        return count;
    }

    OMThread* m_ui{nullptr};
    OMThread* m_host{nullptr};
    std::unique_ptr<CBoxRequests> m_boxes;
    std::unique_ptr<CUIModelExceptions> m_model;
    CNotifications m_notifications;
};

// Listed and ignored codes sit side by side in the table, for example 7 listed and 8 not. Code 31
// is not listed either, but it asks for a box, unlike 8, 19, 20 and 28. The values -1 and 40 check
// that codes at the outer ends are listed too.
TEST_F(PopupsExceptionsModel, codes_listedOrIgnored_byTheTable)
{
    struct SCase {
        std::int32_t code;
        bool listed;
    };
    const SCase cases[] = {{-1, true}, {0, true},   {3, true},   {7, true},  {8, false}, {9, true},
                           {18, true}, {19, false}, {20, false}, {21, true}, {27, true}, {28, false},
                           {29, true}, {30, true},  {31, false}, {32, true}, {40, true}};
    for (const SCase& one : cases) {
        EXPECT_EQ(CUIModelExceptions::isListed(one.code), one.listed) << one.code;
    }
}

// The first and third exceptions are equal in code, severity and text, and still give two entries
// and two notifications.
TEST_F(PopupsExceptionsModel, listedExceptions_keepArrivalOrder_equalOnesNotMerged_eachNotifies)
{
    raise(3, "X", 2);
    raise(-1, "Error! Please restart machine.", 2);
    raise(3, "X", 2);
    raise(40, "beyond the table", 0);
    EXPECT_EQ(entries(), (Lines{"3/2/X", "-1/2/Error! Please restart machine.", "3/2/X", "40/0/beyond the table"}));
    EXPECT_EQ(notifications(), 4);
    runOn(m_ui, [&] {
        EXPECT_EQ(m_model->minimum(), 1.0f);
        EXPECT_EQ(m_model->maximum(), 4.0f);
        // With four entries the valid indexes are 1 to 4, so 0 and 5 are the nearest ones outside
        // and both give null.
        EXPECT_EQ(m_model->itemModel(0.0f), nullptr);
        EXPECT_EQ(m_model->itemModel(5.0f), nullptr);
        // Setting the value has no effect.
        m_model->setValue(2.0f);
        EXPECT_EQ(m_model->value(), 0.0f);
    });
}

// A host can inject exceptions in a loop: the list keeps the first ones that wait for OK and drops the rest.
TEST_F(PopupsExceptionsModel, beyondTheLimit_newExceptionsAreDropped)
{
    const std::size_t limit = UICUtil::CUIModelExceptions::kMaxPending;
    // Five more than the limit are raised. The surplus ones must neither enter the list nor
    // notify, so both counts stop at the limit.
    for (std::size_t i = 0; i < limit + 5; ++i) {
        raise(3, "X", 2);
    }
    EXPECT_EQ(entries().size(), limit);
    EXPECT_EQ(notifications(), static_cast<int>(limit));
}

// The box requests are checked as well, because a code left out of the list could still have an
// effect of its own, as 31 has.
TEST_F(PopupsExceptionsModel, ignoredCodes_changeNothing_andNotifyNobody)
{
    for (const std::int32_t code : {8, 19, 20, 28}) {
        raise(code, "ignored");
    }
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(notifications(), 0);
    EXPECT_TRUE(m_boxes->take().empty());
}

// Repeats are not merged: two exceptions with code 31 give two requests of box type 2. The single
// entry and the single notification both come from code 3, raised before them.
TEST_F(PopupsExceptionsModel, lowMemory_asksForTheHelpBoxEachTime_andListsNothing)
{
    raise(3, "before");
    raise(31, "low");
    raise(31, "low");
    EXPECT_EQ(m_boxes->take(), (Lines{"2 htm://w4742.htm", "2 htm://w4742.htm"}));
    EXPECT_EQ(entries(), (Lines{"3/1/before"}));
    EXPECT_EQ(notifications(), 1);
}

TEST_F(PopupsExceptionsModel, longText_isCutTo99Characters)
{
    std::string text;
    for (int i = 0; i < 150; ++i) {
        // The letters cycle through the alphabet, so the comparison catches a cut at the wrong
        // place as well as a wrong length. The last character kept has index 98, and 98 % 26 = 20
        // makes it a 'u'.
        text.push_back(static_cast<char>('a' + i % 26));
    }
    raise(4, text);
    EXPECT_EQ(entries(), (Lines{"4/1/" + text.substr(0, 99)}));
}

TEST_F(PopupsExceptionsModel, confirmOK_removesEveryEntry_andNotifiesAlsoWhenEmpty)
{
    raise(5, "one");
    raise(5, "one");
    runOn(m_ui, [&] {
        ASSERT_NE(m_model->getActionConfirmOK(), nullptr);
        m_model->getActionConfirmOK()->run(0.0f);
    });
    EXPECT_TRUE(entries().empty());
    // Two arrivals and one acknowledgement make three notifications. The second acknowledgement
    // finds the list empty and still adds the fourth.
    EXPECT_EQ(notifications(), 3);
    runOn(m_ui, [&] { m_model->getActionConfirmOK()->run(0.0f); });
    EXPECT_EQ(notifications(), 4);
}

TEST_F(PopupsExceptionsModel, confirmActionWithoutModel_isReported_andDoesNothing)
{
    runOn(m_ui, [&] {
        auto* action = new CUIModelExceptions::CActionConfirmOK(nullptr);
        // The action is counted by references: the test holds one across run() and gives it up
        // with release() instead of deleting the object.
        action->retain();
        action->run(0.0f);
        action->release();
    });
    const auto reported = assertions();
    // Exactly one report is expected, naming the class and the position 95. It is cleared once
    // checked.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "CUIModelExceptions");
    EXPECT_EQ(reported[0].second, 95);
    clearAssertions();
}

// Holds no model: the test builds its own, so that it can attach the state recorder before the
// chart is driven.
class PopupsExceptionsChart : public testsupport::MessageThreadsFixture {
protected:
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        // The token is handed out with one reference already taken. It keeps the address of
        // m_waiter, which therefore has to outlive it.
        made->addRef();
        return made;
    }
    CWaiter m_waiter;
};

TEST_F(PopupsExceptionsChart, lifeCycle_initialiseStartDeinitialise_andExceptionsListedInEveryState)
{
    OMThread* const ui = makeOwnerThread("WinThread", 30);
    CStateRecorder states;
    auto model = makeOn<CUIModelExceptions>(ui, ui);
    states.watch(*model);
    states.take();
    // The same exception is raised before initialising, while started and after de-initialising,
    // to show that listing does not depend on the chart's state.
    auto raise = [&](const char* text) {
        EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender().sendMsgEXMThrowException(3, 1, text);
        settle();
    };
    raise("before");
    runOn(ui, [&] {
        EXPECT_TRUE(model->isReady());
        EXPECT_TRUE(model->attachThread(ui));
    });
    model->initialize(token());
    // Settling after each request lets its transitions finish before the next one is sent, which
    // gives the recorded lines a fixed order.
    settle();
    model->start();
    settle();
    raise("started");
    model->deinitialize(token());
    settle();
    raise("after");
    // De-initialising from "started" leaves the inner state first and then "ready" around it, and
    // the chart ends in "uninitialized", where it began.
    EXPECT_EQ(states.take(),
              (Lines{"Enter CUIModelExceptions", "Enter uninitialized", "Transition uninitialized->initializing",
                     "Exit uninitialized", "Enter initializing", "Transition initializing->ready", "Exit initializing",
                     "Enter ready", "Enter initialized", "Transition initialized->started", "Exit initialized",
                     "Enter started", "Transition ready->uninitializing", "Exit started", "Exit ready",
                     "Enter uninitializing", "Transition uninitializing->uninitialized", "Exit uninitializing",
                     "Enter uninitialized"}));
    // All three exceptions are still pending, so de-initialising does not empty the list.
    runOn(ui, [&] { EXPECT_EQ(model->pendingCount(), 3u); });
    destroyOn(ui, model);
    clearAssertions();
}

}  // namespace
}  // namespace popupstest

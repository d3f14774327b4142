// Boxes other components ask for: `CMsgUICMessageBoxShow` and `CMsgUICMessageBoxClose` by message, bus messages 36 and 37, the answers with their opposite senses, requests in order while others are closed, and the receiver's chart.
#include "MsgBoxFixture.h"

#include "support/CStateRecorder.h"

#include "UICUtil/CUIMsgBusMsgBox.h"
#include "UICUtil/UICUtilEvents.h"

#include "MSB/CMsgBusMGR.h"
#include "MSBI/CMsgHandler.h"
#include "MSBI/CMsgUIMessageBox.h"
#include "MSBI/CMsgUIMessageBoxResult.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "THM/CThreadMGR.h"
#include "UICI/CUIConfirmationToken.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace msgboxtest {
namespace {

using Lines = std::vector<std::string>;
using Answers = std::vector<std::pair<std::int32_t, std::int32_t>>;
using UICUtil::CUIMsgBusMsgBox;
using UICUtil::IUIWinMsgBox;

// The message-box window's factory, noting each box it is asked for.
class CNotingFactory : public UIM43::CUIWinMsgBox::CFactory {
public:
    // Notes the call, runs the hook and then lets the real factory open the box, so the tests work
    // with genuine windows. The noted number is the factory's box type, not the type in the
    // request: request type 3 is noted as "2 Hello".
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                IUIWinMsgBox** boxOut, const char* allowedCharacters) override
    {
        // A null text is replaced because appending a null pointer to a std::string is undefined.
        shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : "(none)"));
        // Runs before the box exists, so the hook sees the locks as they are at the moment of
        // opening.
        if (onShow) {
            onShow();
        }
        return CFactory::showMessageBox(boxType, text, value, boxOut, allowedCharacters);
    }
    std::vector<std::string> shown;
    std::function<void()> onShow;
};

class CResults : public UICI::CMsgUICMessageBoxResult::CMsgUICMessageBoxResultReceiver {
public:
    void onMsgUICMessageBoxResult(const UICI::CMsgUICMessageBoxResult& message) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        answers.emplace_back(message.getBoxId(), message.getResult());
    }
    Answers take()
    {
        // Answers arrive on the host thread while the test takes them from its own, hence the lock
        // in both methods.
        const std::lock_guard<std::mutex> lock(mutex);
        Answers out;
        // Swapping empties the store, so a later call returns just the answers that came since;
        // tests rely on this to check one request after another.
        out.swap(answers);
        return out;
    }
    std::mutex mutex;
    Answers answers;
};

// Bus message 37 as the requester sees it.
class CBusAnswers : public MSBI::CMsgHandler {
public:
    // The handler has to accept the answer's id itself before the bus messages it waits for can
    // reach it.
    CBusAnswers() { setAcceptedId(MSBI::CMsgUIMessageBoxResult::kId, true); }
    // Leaves the bus here, while the mutex and the list still exist and the override is still in
    // force.
    ~CBusAnswers() override { leaveBus(); }
    void onMsgUIMessageBoxResult(const MSBI::CMsgUIMessageBoxResult& message) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        answers.emplace_back(message.getBoxId(), message.getResult());
    }
    const char* getName() const override { return "BusAnswers"; }
    Answers take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        Answers out;
        out.swap(answers);
        return out;
    }
    std::mutex mutex;
    Answers answers;
};

// The confirmation tokens need a callback, but these tests wait with `settle()` instead, so both
// outcomes are ignored.
class CWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

class MsgBoxRequests : public MsgBoxFixtureT<testsupport::MessageThreadsFixture> {
protected:
    void SetUp() override
    {
        MsgBoxFixtureT::SetUp();
        m_factory = new CNotingFactory();
        // The factory already installed goes first, so that the noting one takes its place for
        // every box opened afterwards.
        IUIWinMsgBox::deleteFactory();
        IUIWinMsgBox::setFactory(m_factory);
        m_bus = std::make_unique<MSB::CMsgBusMGR>();
        // Registration comes before `getThread()` is used below: the manager's own steps run on
        // its own thread, creation before initialisation.
        THM::CThreadMGR::getInstance()->registerOwner(m_bus.get());
        MSBI::IMsgBusMGR::setInstance(m_bus.get());
        runOn(m_bus->getThread(), [this] {
            m_bus->doCreateSubSystem();
            m_bus->doInitialize(SYMI::CTokenRef());
        });
        // Has to follow the manager's initialisation, since it dereferences the bus.
        m_busAnswers.subscribeTo(*m_bus->getMsgBus(), 0);
        m_ui = makeOwnerThread("WinThread", 30);
        m_host = makeOwnerThread("Host", 15);
        m_results = makeOn<CResults>(m_host);
        // The receiver is created on the window thread and also given that thread. Its lists are
        // therefore read through `runOn(m_ui, ...)` or from steps that already run there.
        m_busBox = makeOn<CUIMsgBusMsgBox>(m_ui, m_ui);
        m_states.watch(*m_busBox);
        // Drops what has been recorded so far, so the chart test's list begins with the entries
        // caused by `attachThread`.
        m_states.take();
        runOn(m_ui, [&] { EXPECT_TRUE(m_busBox->attachThread(m_ui)); });
        auto* token = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        token->addRef();
        m_busBox->initialize(token);
        settle();
        // Installing a manager without a system manager is reported; not what these tests look at.
        clearAssertions();
    }
    void TearDown() override
    {
        auto* token = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        token->addRef();
        // Taken down in reverse: the receiver is deinitialised first, objects are destroyed on the
        // threads that made them, and the bus goes last.
        m_busBox->deinitialize(token);
        settle();
        destroyOn(m_ui, m_busBox);
        destroyOn(m_host, m_results);
        // Must happen before the bus is deleted: `m_busAnswers` is a member and is destroyed only
        // after TearDown.
        m_busAnswers.unsubscribeFrom(*m_bus->getMsgBus());
        runOn(m_bus->getThread(), [this] { m_bus->doTerminate(); });
        // The global pointer is cleared before the manager is deleted, so it never points at a
        // dead object.
        MSBI::IMsgBusMGR::clearInstance();
        m_bus.reset();
        MsgBoxFixtureT::TearDown();
    }
    // Sends a request and sees it through to its end. The taps that close the box must be queued
    // beforehand, because the box runs its dialog loop inside this call. The returned sequence
    // number is the box id the answer will carry.
    std::int32_t request(std::int32_t boxType, const char* text)
    {
        const auto id = static_cast<std::int32_t>(
            UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender().sendMsgUICMessageBoxShow(boxType, text));
        settle();
        runKitLoop();
        return id;
    }
    // The window thread's kit loop takes what the handlers handed it: the
    // boxes open there, each in its dialog loop.
    void runKitLoop()
    {
        // Boxes nest their loops inside this pump, so it returns once they have ended; the
        // `settle()` after it lets their answers reach the other threads.
        runOn(m_ui, [this] { pump(); });
        settle();
    }
    // A Show request handed to the receiver on the window thread, as its delivery would.
    MSGI::CMsgRef showRequest(std::int32_t boxType, const char* text)
    {
        // The returned reference keeps the message alive; `asShow` merely borrows from it, so the
        // caller must hold the reference during the handler call.
        auto* message = new UICI::CMsgUICMessageBoxShow();
        message->setBoxType(boxType);
        message->setText(text);
        return MSGI::CMsgRef(message);
    }
    // The same number the Show sender returns, cast the same way, so it can be compared with the
    // box ids in answers.
    static std::int32_t idOf(const MSGI::CMsgRef& message)
    {
        return static_cast<std::int32_t>(message->getSequenceNumber());
    }
    static const UICI::CMsgUICMessageBoxShow& asShow(const MSGI::CMsgRef& message)
    {
        // An unchecked downcast, valid only for references made by `showRequest`.
        return static_cast<const UICI::CMsgUICMessageBoxShow&>(*message);
    }

    // Kept for reading `shown` and setting `onShow`; TearDown does not delete it here, as it was
    // handed over with `setFactory`.
    CNotingFactory* m_factory{nullptr};
    std::unique_ptr<MSB::CMsgBusMGR> m_bus;
    CBusAnswers m_busAnswers;
    OMThread* m_ui{nullptr};
    OMThread* m_host{nullptr};
    std::unique_ptr<CResults> m_results;
    std::unique_ptr<CUIMsgBusMsgBox> m_busBox;
    CStateRecorder m_states;
    // The tokens hold its address, so it has to outlive both initialisation and deinitialisation.
    CWaiter m_waiter;
};

TEST_F(MsgBoxRequests, chart_readyAfterItsInitialisation_thenOnTheBus)
{
    // "initialized" is entered without leaving "ready", so it is a state inside it. The order is
    // part of the expectation.
    EXPECT_EQ(m_states.take(),
              (Lines{"Enter CUIMsgBusMsgBox", "Enter uninitialized", "Transition uninitialized->initializing",
                     "Exit uninitialized", "Enter initializing", "Transition initializing->ready", "Exit initializing",
                     "Enter ready", "Enter initialized"}));
    EXPECT_TRUE(m_busBox->isSubscribed());
    EXPECT_TRUE(m_busBox->acceptsId(MSBI::CMsgUIMessageBox::kId));
    // The receiver sends the answers itself and must not take them in as requests.
    EXPECT_FALSE(m_busBox->acceptsId(MSBI::CMsgUIMessageBoxResult::kId));
}

TEST_F(MsgBoxRequests, requestTypes_mapToBoxTypes)
{
    // Types 0 to 4 have a mapping of their own, for example 3 to 2; the values just outside that
    // range, 5 and -1, fall back to box type 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 9}, {1, 0}, {2, 1}, {3, 2}, {4, 10}, {5, 0}, {-1, 0}};
    for (const auto& [request, box] : cases) {
        EXPECT_EQ(CUIMsgBusMsgBox::boxTypeOfRequest(request), box) << request;
    }
}

TEST_F(MsgBoxRequests, show3_opensAQuestion_confirmedAnswersResult1WithTheSequenceNumber)
{
    thenTap(kConfirmX, kConfirmY);
    const std::int32_t id = request(3, "Hello");
    EXPECT_EQ(m_factory->shown, (Lines{"2 Hello"}));
    EXPECT_EQ(m_results->take(), (Answers{{id, 1}}));
    // Once the box has answered, its record must be gone, or a later close could still find it.
    runOn(m_ui, [&] { EXPECT_TRUE(m_busBox->records().empty()); });
    // Cancelled: Result 0.
    thenTap(kCancelX, kCancelY);
    const std::int32_t second = request(3, "Again");
    EXPECT_EQ(m_results->take(), (Answers{{second, 0}}));
}

TEST_F(MsgBoxRequests, closeWhileOpen_answers0Once_aShowMeanwhileWaits_andOneClosedBeforeItsBoxGetsNothing)
{
    // The messages are built in advance so that their ids are known, and handed straight to the
    // handlers so that their order is fixed.
    const MSGI::CMsgRef first = showRequest(3, "First");
    const MSGI::CMsgRef second = showRequest(2, "Second");
    const MSGI::CMsgRef third = showRequest(0, "Third");
    // This step runs inside the first box's dialog loop, on the window thread, which is why it may
    // call the handlers and read the records directly.
    then([&] {
        const auto& records = m_busBox->records();
        ASSERT_EQ(records.size(), 1u);
        // Stops the step before the box is dereferenced further down.
        ASSERT_NE(records.front().box, nullptr);
        // Close every request: the open box ends as not confirmed.
        m_busBox->onMsgUICMessageBoxClose(asClose(closeRequest(0)));
        // A closed record stays on the list until its box's show has returned; until then it
        // counts as closed.
        EXPECT_EQ(m_busBox->closedCount(), 1);
        EXPECT_FALSE(records.front().box->isShown());
        // Requests that come while closed ones are on the list wait.
        m_busBox->onMsgUICMessageBoxShow(asShow(second));
        m_busBox->onMsgUICMessageBoxShow(asShow(third));
        // The closed first request plus the two that wait. Closing the third by its id then raises
        // the closed count from 1 to 2, though it never had a box.
        EXPECT_EQ(records.size(), 3u);
        m_busBox->onMsgUICMessageBoxClose(asClose(closeRequest(idOf(third))));
        EXPECT_EQ(m_busBox->closedCount(), 2);
    });
    // Meant for the second box: the first is ended by the close and needs no tap.
    thenTap(kCancelX, kCancelY);
    runOn(m_ui, [&] { m_busBox->onMsgUICMessageBoxShow(asShow(first)); });
    runKitLoop();
    // The second request was put aside while the first was closing, so its box may not reach the
    // kit's loop until after the first pass.
    runKitLoop();
    EXPECT_EQ(m_factory->shown, (Lines{"2 First", "1 Second"}));
    // One box, one answer: the close answered the first, its show's end adds none.
    EXPECT_EQ(m_results->take(), (Answers{{idOf(first), 0}, {idOf(second), 0}}));
    runOn(m_ui, [&] {
        EXPECT_TRUE(m_busBox->records().empty());
        EXPECT_EQ(m_busBox->closedCount(), 0);
    });
}

TEST_F(MsgBoxRequests, boxesOpenInTheKitsLoop_neverInsideAHandlerOfTheReceiver)
{
    // Whether another thread could take the receiver's lock while each box opens.
    std::vector<bool> lockFree;
    m_factory->onShow = [&] {
        // The attempt is made from another thread because a recursive lock would let its owner in
        // again and prove nothing.
        std::thread other([&] {
            const bool taken = m_busBox->getLock().tryLock();
            if (taken) {
                m_busBox->getLock().unlock();
            }
            lockFree.push_back(taken);
        });
        // Joining before the box opens makes the result complete and keeps the vector from being
        // used by two threads at once.
        other.join();
    };
    // A request handled at once only hands its box to the kit's loop.
    UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender().sendMsgUICMessageBoxShow(3, "First");
    settle();
    // The handler has run but the kit's loop has not, so the factory has not been asked yet and
    // one box is waiting.
    EXPECT_TRUE(m_factory->shown.empty());
    runOn(m_ui, [&] { EXPECT_EQ(m_busBox->waitingBoxCount(), 1u); });
    // Inside the first box every request is closed; a Show meanwhile waits
    // in the receiver's queue, whose handler hands it on in turn.
    const MSGI::CMsgRef second = showRequest(2, "Second");
    then([&] {
        m_busBox->onMsgUICMessageBoxClose(asClose(closeRequest(0)));
        m_busBox->onMsgUICMessageBoxShow(asShow(second));
    });
    thenTap(kCancelX, kCancelY);
    runKitLoop();
    runKitLoop();
    EXPECT_EQ(m_factory->shown, (Lines{"2 First", "1 Second"}));
    EXPECT_EQ(lockFree, (std::vector<bool>{true, true}));
    runOn(m_ui, [&] {
        EXPECT_EQ(m_busBox->waitingBoxCount(), 0u);
        EXPECT_TRUE(m_busBox->records().empty());
    });
    // The hook refers to local variables, while the factory lives on into TearDown.
    m_factory->onShow = nullptr;
}

TEST_F(MsgBoxRequests, withoutAKitQueue_aRequestEndsUnanswered_andABusRequestIsAnsweredNotConfirmed)
{
    // Without a queue the handler has nowhere to hand its box.
    runOn(m_ui, [] { PegThing::setMessageQueue(nullptr); });
    UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender().sendMsgUICMessageBoxShow(3, "Nowhere");
    m_bus->getMsgBus()->send(new MSBI::CMsgUIMessageBox(1, 77, "Nowhere", ""));
    settle();
    runOn(m_ui, [&] {
        // A failed hand-over must take its record back out; one left behind would hold up later
        // requests.
        EXPECT_TRUE(m_busBox->records().empty());
        EXPECT_EQ(m_busBox->closedCount(), 0);
        EXPECT_EQ(m_busBox->waitingBoxCount(), 0u);
        PegThing::setMessageQueue(&m_queue);
    });
    EXPECT_TRUE(m_factory->shown.empty());
    EXPECT_TRUE(m_results->take().empty());
    // The bus answers in the opposite sense: 1 is not confirmed, 0 is confirmed. The Show request
    // has no answer at all.
    EXPECT_EQ(m_busAnswers.take(), (Answers{{77, 1}}));
}

TEST_F(MsgBoxRequests, requestsBeyondTheWaitingBoxes_areRefused_busOnesAnsweredNotConfirmed)
{
    const auto most = static_cast<std::int32_t>(CUIMsgBusMsgBox::kMaxWaitingBoxes);
    // Nobody runs the kit's loop while the requests come.
    for (std::int32_t boxId = 1; boxId <= most + 3; ++boxId) {
        m_bus->getMsgBus()->send(new MSBI::CMsgUIMessageBox(0, boxId, "Note", ""));
    }
    settle();
    // The list is already full, so this one is refused too; unlike the bus requests it gets no
    // answer, as the empty results further down confirm.
    UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender().sendMsgUICMessageBoxShow(3, "Late");
    settle();
    runOn(m_ui, [&] {
        EXPECT_EQ(m_busBox->waitingBoxCount(), CUIMsgBusMsgBox::kMaxWaitingBoxes);
        EXPECT_TRUE(m_busBox->records().empty());
        EXPECT_EQ(m_busBox->closedCount(), 0);
    });
    // The three requests over the limit are answered at once and in order, before any box has
    // opened.
    EXPECT_EQ(m_busAnswers.take(), (Answers{{most + 1, 1}, {most + 2, 1}, {most + 3, 1}}));
    // The boxes that waited are all shown and answered (each opens inside
    // the dialog loop of the one before, so the last is answered first).
    for (std::int32_t one = 0; one < most; ++one) {
        // One tap for each waiting box; a missing one would leave a dialog loop without its end.
        thenTap(kConfirmX, kConfirmY);
    }
    runKitLoop();
    EXPECT_EQ(m_factory->shown.size(), CUIMsgBusMsgBox::kMaxWaitingBoxes);
    Answers answered = m_busAnswers.take();
    // Sorted because nested boxes answer from the innermost outwards, while the expected list
    // counts upwards.
    std::sort(answered.begin(), answered.end());
    Answers expected;
    for (std::int32_t boxId = 1; boxId <= most; ++boxId) {
        expected.emplace_back(boxId, 0);
    }
    EXPECT_EQ(answered, expected);
    EXPECT_TRUE(m_results->take().empty());
    // With room again, a request is shown.
    thenTap(kConfirmX, kConfirmY);
    // Shows that finished boxes give their places back and that the limit is not reached for good.
    const std::int32_t id = request(3, "Room");
    EXPECT_EQ(m_results->take(), (Answers{{id, 1}}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MsgBoxRequests, closeOfAnUnknownBox_changesNothing)
{
    then([&] {
        // No record has this id. The count stays 0 and the box stays open, so the same step has to
        // tap it shut.
        m_busBox->onMsgUICMessageBoxClose(asClose(closeRequest(999999)));
        EXPECT_EQ(m_busBox->closedCount(), 0);
        postTap(kConfirmX, kConfirmY);
    });
    const std::int32_t id = request(2, "Stay");
    // This box type answers 0 even when the tap is at the confirm position, so the value alone
    // would not reveal a wrong close; the count checked above does.
    EXPECT_EQ(m_results->take(), (Answers{{id, 0}}));
}

struct SBusRequest {
    std::int32_t kind;
    const char* text;
    const char* page;
    int tapX;
    int tapY;
    const char* shown;
    std::int32_t answer;
};

TEST_F(MsgBoxRequests, busMessage36_showsNoticesAndQuestions_andAnswersWithMessage37)
{
    const SBusRequest cases[] = {
        {1, "ignored", "m2", kCancelX, kCancelY, "2 htm://m2.htm", 1},
        {1, "Sure?", "", kConfirmX, kConfirmY, "2 Sure?", 0},
        {0, "Note", "", kConfirmX, kConfirmY, "0 Note", 0},
    };
    std::int32_t boxId = 40;
    for (const SBusRequest& one : cases) {
        SCOPED_TRACE(one.shown);
        m_factory->shown.clear();
        thenTap(one.tapX, one.tapY);
        // A new id for each case (41, 42, 43), so an answer left from an earlier case cannot pass
        // for this one.
        m_bus->getMsgBus()->send(new MSBI::CMsgUIMessageBox(one.kind, ++boxId, one.text, one.page));
        settle();
        runKitLoop();
        EXPECT_EQ(m_factory->shown, (Lines{one.shown}));
        EXPECT_EQ(m_busAnswers.take(), (Answers{{boxId, one.answer}}));
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MsgBoxRequests, busKindOtherThan0Or1_asserts109_andShowsANotice)
{
    m_factory->shown.clear();
    thenTap(kConfirmX, kConfirmY);
    // Kind 7 is reported and then handled like kind 0, so the requester still gets its box and,
    // once confirmed, the answer 0.
    m_bus->getMsgBus()->send(new MSBI::CMsgUIMessageBox(7, 3, "Odd", ""));
    settle();
    runKitLoop();
    EXPECT_EQ(m_factory->shown, (Lines{"0 Odd"}));
    EXPECT_EQ(m_busAnswers.take(), (Answers{{3, 0}}));
    const auto reported = assertions();
    // Guards the indexing below, and demands that the odd kind is reported exactly once.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "CUIMsgBusMsgBox");
    EXPECT_EQ(reported[0].second, 109);
}

// Serves the change requests of one id and keeps the last one.
class CChangeServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // Appends, so the list's size also shows how many requests were made.
        requests.push_back(message.getParameter());
    }
    std::vector<PARI::CParameterRef> requests;
};

TEST_F(MsgBoxRequests, actionChangeParam_confirmedRequestsTheEnteredText_cancelledNothing)
{
    const std::unique_ptr<CChangeServer> server = makeOn<CChangeServer>(m_host);
    // Serving starts before the action runs, so that its change request finds a receiver.
    server->setServing(259, true);
    auto* action = IUIWinMsgBox::createActionChangeParam(259);
    // The test's own reference keeps the action alive over both runs; it is given back on the
    // window thread at the end.
    action->retain();
    EXPECT_EQ(action->boxType(), 5);
    // The first tap types the page's first key, "A", and the second confirms. Both are queued
    // first because `execute` returns only after the box has closed.
    thenTap(pageKeyX(0), pageKeyY(0));
    thenTap(kKbConfirmX, kKbConfirmY);
    runOn(m_ui, [&] { action->execute(nullptr); });
    // An empty script proves that the box opened and used both taps.
    EXPECT_TRUE(m_queue.steps.empty());
    ASSERT_EQ(server->requests.size(), 1u);
    // A parameter of the id without values took the entered text in TEMP.
    EXPECT_EQ(server->requests[0]->getId(), 259);
    EXPECT_EQ(server->requests[0]->getValue()->getString(), "A");
    thenTap(kKbCancelX, kKbCancelY);
    runOn(m_ui, [&] { action->execute(nullptr); });
    EXPECT_TRUE(m_queue.steps.empty());
    // Still the one request from the first run: cancelling sends nothing.
    EXPECT_EQ(server->requests.size(), 1u);
    runOn(m_ui, [&] { action->release(); });
    // Serving ends on the thread the server was made on, before the server is destroyed at the end
    // of the test.
    runOn(m_host, [&] { server->setServing(259, false); });
}

}  // namespace
}  // namespace msgboxtest

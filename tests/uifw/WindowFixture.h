// A window thread with a headless window adapter on the manual clock, and probes for what reaches the kit.
#pragma once

#include "support/MessageThreadsFixture.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UUII/CUUIWinThread.h"
#include "UUII/IUUIMGR.h"
#include "UUIWin32/CWinMsgAdapter.h"
#include "kit/PegPresentationManager.h"
#include "window/CHeadlessWindow.h"

#include <memory>
#include <mutex>
#include <vector>

namespace uifwtest {

// Drives the shared window thread through its message loop and notes what comes out: kit messages
// in a record list, pointing messages and the outcome of the loop start in small receivers. SetUp
// resets state that outlives a test, startWindow starts the loop and then lays the kit probe over
// the root, and kitInput reads the records on the window thread, where the probe was added too.
// TearDown ends the loop if an adapter is still there.
struct SKitRecord {
    std::uint16_t type{0};
    std::int32_t data{0};
    int x{0};
    int y{0};
    int dx{0};
    int dy{0};
    bool operator==(const SKitRecord&) const = default;
};

// Covers the screen and records every kit message it gets.
class CKitProbe : public PegThing {
public:
    // Only a reference is kept, so the vector must outlive the probe.
    CKitProbe(const PegRect& rect, std::vector<SKitRecord>& records) : PegThing(rect), m_records(records) {}
    int message(const PegMessage& message) override
    {
        // The kit's own notices of the tree (shown, hidden, pointer over) are no input.
        if (message.type == PegMsg::kShow || message.type == PegMsg::kHide || message.type == PegMsg::kPointerEnter ||
            message.type == PegMsg::kPointerExit) {
            return PegThing::message(message);
        }
        m_records.push_back(SKitRecord{message.type, message.data, message.point.x, message.point.y, message.rect.right,
                                       message.rect.bottom});
        // Input ends here: the base class does not see it, so its own handling cannot change what
        // a test observes.
        return 1;
    }

private:
    std::vector<SKitRecord>& m_records;
};

struct SPointing {
    std::int32_t action{0};
    std::int32_t button{0};
    std::int32_t x{0};
    std::int32_t y{0};
    std::int32_t dx{0};
    std::int32_t dy{0};
    bool operator==(const SPointing&) const = default;
};

class CPointingProbe : public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver {
public:
    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override
    {
        // Both methods take the same mutex, so a test may read the list while messages still
        // arrive; seen() hands out a copy made under the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(SPointing{message.getAction(), message.getButton(), message.getPositionX(),
                                   message.getPositionY(), message.getDeltaX(), message.getDeltaY()});
    }
    std::vector<SPointing> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::vector<SPointing> m_seen;
};

// The flags are plain and are not reset: they tell that a step has ended at some time, not how
// often.
class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { done = true; }
    void stepFailed() override { failed = true; }
    bool done{false};
    bool failed{false};
};

class WindowFixture : public testsupport::MessageThreadsFixture {
protected:
    WindowFixture() = default;
    // Trace lines and assertions go to `controller` (it must outlive the test).
    explicit WindowFixture(testsupport::CTestTraceController& controller) : MessageThreadsFixture(controller) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The pointing state is static and would carry over from test to test, so it is reset at
        // both ends.
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        UUII::setSharedScreenSize(480, 272);
        m_thread = &UUII::CUUIWinThread::instance();
    }
    void TearDown() override
    {
        // A test that did not start the window, or has already ended its loop, has no adapter and
        // nothing to stop.
        if (m_thread->hasAdapter()) {
            m_thread->terminateWinLoop();
            settle();
        }
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        MessageThreadsFixture::TearDown();
    }

    // Starts the window loop with an adapter on `window` and puts a probe over the screen.
    void startWindow(std::unique_ptr<IWindowBackend> window = std::make_unique<CHeadlessWindow>())
    {
        auto* token = new SYMI::CConfirmationToken(&m_waiter);
        runOn(m_thread,
              [&] { m_thread->startWinLoop(new UUIWin32::CWinMsgAdapter(std::move(window)), SYMI::CTokenRef(token)); });
        // The start must have settled before the next step, which needs the root that
        // presentation() returns.
        settle();
        runOn(m_thread, [&] {
            PegPresentationManager* root = PegThing::presentation();
            root->add(new CKitProbe(root->getRect(), m_kit));
        });
    }
    void onWindow(std::function<void(UUIWin32::CWinMsgAdapter&)> work)
    {
        // The adapter is looked up on the window thread when the work runs, so startWindow must
        // have come first.
        runOn(m_thread, [&] { work(*UUIWin32::CWinMsgAdapter::current()); });
    }
    static SWindowEvent pointer(SWindowEvent::EKind kind, int x, int y)
    {
        SWindowEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        return event;
    }
    // Kit messages the probe got, without the draw and timer traffic.
    std::vector<SKitRecord> kitInput()
    {
        // Nothing is cleared here: each call gives all the input recorded so far, in order of
        // arrival.
        std::vector<SKitRecord> input;
        runOn(m_thread, [&] {
            for (const SKitRecord& record : m_kit) {
                if (record.type != PegMsg::kTimer && record.type != PegMsg::kDraw) {
                    input.push_back(record);
                }
            }
        });
        return input;
    }

    UUII::CUUIWinThread* m_thread{nullptr};
    CStepWaiter m_waiter;
    std::vector<SKitRecord> m_kit;
};

}  // namespace uifwtest

// Objects destroyed while a modal dialog runs its own message loop inside a message handler: each goes after the
// message that destroyed it, unless it holds what the outer message is delivered to or the running dialog.
#include "KitRootFixture.h"

#include "kit/PegDialog.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_log;

// Destroys `victim` when it gets message type `destroyOn`; opens `dialog` modally when pressed.
class CProbe : public PegThing {
public:
    CProbe(const char* name, const PegRect& rect) : PegThing(rect), m_name(name) {}
    ~CProbe() override { g_log.push_back(m_name + " deleted"); }

    int message(const PegMessage& message) override
    {
        if (message.type == PegMsg::kPointerDown && m_dialog != nullptr) {
            g_log.push_back(m_name + " opens the dialog");
            presentation()->add(m_dialog);
            m_dialog->execute();
            g_log.push_back(m_name + " after the dialog");
            return 1;
        }
        if (message.type == m_destroyOn && m_victim != nullptr) {
            presentation()->destroy(std::exchange(m_victim, nullptr));
            return 1;
        }
        return PegThing::message(message);
    }

    PegDialog* m_dialog{nullptr};
    std::uint16_t m_destroyOn{0};
    PegThing* m_victim{nullptr};

private:
    std::string m_name;
};

class CLoggedDialog : public PegDialog {
public:
    explicit CLoggedDialog(const PegRect& rect) : PegDialog(rect) {}
    ~CLoggedDialog() override { g_log.push_back("dialog deleted"); }
};

class KitModal : public KitRootFixture {
protected:
    void SetUp() override
    {
        g_log.clear();
        KitRootFixture::SetUp();
    }
    // A probe that destroys `victim` on a cut message, in the tree.
    CProbe* closerOf(PegThing* victim)
    {
        auto* closer = new CProbe("closer", PegRect(60, 60, 70, 70));
        closer->m_destroyOn = PegMsg::kCut;
        closer->m_victim = victim;
        m_root->add(closer);
        return closer;
    }
    // Presses the opener at (5, 5): its dialog's loop takes the closer's cut, one more message and the dialog's
    // close.
    void openDialogAndClose(CProbe* closer, PegDialog* dialog)
    {
        m_queue.push(PegMessage(PegMsg::kCut, closer));
        m_queue.push(PegMessage(PegMsg::kCopy, closer));
        m_queue.push(PegMessage(PegMsg::kClose, dialog));
        m_root->dispatch(pointer(PegMsg::kPointerDown, 5, 5));
    }
};

}  // namespace

// A window closed while a dialog waits for its answer (an area switch under a message box) goes at once, not when
// the dialog is answered: windows closed again and again under one box would otherwise pile up.
TEST_F(KitModal, aWindowDestroyedUnderARunningDialog_goesAfterTheMessageThatDestroyedIt)
{
    auto* opener = new CProbe("opener", PegRect(0, 0, 9, 9));
    auto* window = new CProbe("window", PegRect(50, 50, 90, 90));
    window->add(new CProbe("window's child", PegRect(60, 60, 70, 70)));
    opener->m_dialog = new CLoggedDialog(PegRect(10, 10, 40, 40));
    m_root->add(opener);
    m_root->add(window);

    openDialogAndClose(closerOf(window), opener->m_dialog);

    EXPECT_EQ(g_log, (std::vector<std::string>{"opener opens the dialog", "window deleted", "window's child deleted",
                                               "opener after the dialog"}));
}

// What the outer message is delivered to stays until that message ends, also when a message of the dialog's loop
// destroyed a window that holds it: its handler still runs.
TEST_F(KitModal, aWindowHoldingTheOpenerOfTheDialog_goesOnlyAfterTheOpenersMessage)
{
    auto* window = new CProbe("window", PegRect(0, 0, 49, 49));
    auto* opener = new CProbe("opener", PegRect(0, 0, 9, 9));
    window->add(opener);
    opener->m_dialog = new CLoggedDialog(PegRect(10, 10, 40, 40));
    m_root->add(window);

    openDialogAndClose(closerOf(window), opener->m_dialog);

    EXPECT_EQ(g_log, (std::vector<std::string>{"opener opens the dialog", "opener after the dialog", "window deleted",
                                               "opener deleted"}));
}

// The running dialog itself, destroyed by a message of its own loop, stays until its loop has ended.
TEST_F(KitModal, theRunningDialogDestroyedFromItsOwnLoop_goesAfterItsLoop)
{
    auto* opener = new CProbe("opener", PegRect(0, 0, 9, 9));
    auto* dialog = new CLoggedDialog(PegRect(10, 10, 40, 40));
    opener->m_dialog = dialog;
    m_root->add(opener);

    // Its close message goes with it: the loop ends when its messages ran out.
    openDialogAndClose(closerOf(dialog), dialog);

    EXPECT_EQ(g_log,
              (std::vector<std::string>{"opener opens the dialog", "opener after the dialog", "dialog deleted"}));
}

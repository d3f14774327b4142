// The touch click command: a press and a release at the command's position, in that order.
#include "CommandsFixture.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "PDCI/MessageCreators.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace cmdtest {
namespace {

// Records each pointing message as a row of action, button, X and Y, in order of arrival. The lock
// is needed because messages can arrive on another thread than the one on which the test reads the
// rows.
class CTouchListener : public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver {
public:
    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({message.getAction(), message.getButton(), message.getPositionX(), message.getPositionY()});
    }
    std::vector<std::vector<int>> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Answers a copy made under the lock, so the caller can compare it while further messages
        // come in.
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::vector<std::vector<int>> m_seen;
};

class ClickCommand : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        PDCI::registerMessageCreators();
        PDCI::registerCommandCreators();
        // The pointing state is static and outlives a test, so it is reset here and again in
        // TearDown.
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        m_touchThread = makeOwnerThread("TOUCH");
    }
    void TearDown() override
    {
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        CommandsFixture::TearDown();
    }

    OMThread* m_touchThread{nullptr};
};

TEST_F(ClickCommand, pressThenReleaseAtItsPosition)
{
    auto listener = makeOn<CTouchListener>(m_touchThread);
    EXPECT_EQ(runScript(makeScript({element("CCmdPDCClick",
                                            "<Button>1</Button><PositionX>100</PositionX>"
                                            "<PositionY>50</PositionY>")})),
              "successful");
    settle();
    // The first row is the press (action 1), the second the release (action 0), both with button 1
    // at 100, 50. Comparing the whole vector also fails on a swapped order or an extra message.
    EXPECT_EQ(listener->seen(), (std::vector<std::vector<int>>{{1, 1, 100, 50}, {0, 1, 100, 50}}));
    // Destroyed on the thread it was made on, before the fixture is torn down.
    destroyOn(m_touchThread, listener);
}

TEST_F(ClickCommand, badPosition_failsTheLoad)
{
    // The text "left" is no number, so loading answers false and runScript returns before anything
    // is run.
    EXPECT_EQ(runScript(makeScript({element("CCmdPDCClick", "<PositionX>left</PositionX>")})), "not loaded");
}

}  // namespace
}  // namespace cmdtest

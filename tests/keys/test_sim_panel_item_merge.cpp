// Item values for a busy panel thread: values of one item merge into the message still waiting unread, other items
// and messages already being read stay apart.
#include "KeyInputFixture.h"

#include "PFEI/CMsgPFEItemValueChanged.h"

#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records "<item>=<value>" for every value it reads.
class CValueLog : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver {
public:
    CValueLog()
    {
        for (const char* item : {"NeedleBar", "FeedDogXPosition"}) {
            PFEI::CMsgPFEItemValueChanged::enterReceiver(item, this, true);
        }
    }
    void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override
    {
        seen.push_back(message.getItemId() + "=" + std::to_string(static_cast<int>(message.getValue())));
    }
    std::vector<std::string> seen;
};

class SimPanelItemMergeTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        KeyInputFixture::SetUp();
        m_log = makeOn<CValueLog>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_log);
        KeyInputFixture::TearDown();
    }
    // The panel thread waits on a flag until `release`.
    void block()
    {
        OMOSEventFlag& flag = makeFlag();
        m_release = &flag;
        postTo(m_thread, [&flag] { flag.wait(); });
        settle();
    }
    void release()
    {
        m_release->signal();
        settle();
    }
    void send(const char* item, int value) { m_sender.sendMsgPFEItemValueChanged(item, value); }
    std::vector<std::string> seen()
    {
        std::vector<std::string> copy;
        runOn(m_thread, [&] { copy = m_log->seen; });
        return copy;
    }

    std::unique_ptr<CValueLog> m_log;
    OMOSEventFlag* m_release{nullptr};
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_sender;
};

TEST_F(SimPanelItemMergeTest, valuesWhileThePanelIsBusy_eachItemReadOnceWithItsNewest)
{
    block();
    for (int value = 1; value <= 200; ++value) {
        send("NeedleBar", value);
        send("FeedDogXPosition", -value);
    }
    release();
    EXPECT_EQ(seen(), (std::vector<std::string>{"NeedleBar=200", "FeedDogXPosition=-200"}));
}

TEST_F(SimPanelItemMergeTest, aValueAfterTheLastWasRead_comesAsItsOwnMessage)
{
    send("NeedleBar", 1);
    settle();
    send("NeedleBar", 2);
    settle();
    block();
    send("NeedleBar", 3);
    send("NeedleBar", 4);
    release();
    EXPECT_EQ(seen(), (std::vector<std::string>{"NeedleBar=1", "NeedleBar=2", "NeedleBar=4"}));
}

}  // namespace

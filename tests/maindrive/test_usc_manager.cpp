// The upper-shaft control manager: one controller at a time, handed out and released only by the thread that made it.
#include "support/MessageThreadsFixture.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/IUpperShaftControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Adds one to a counter outside itself when it is destroyed, so a test can count deletions after
// the object is gone. The counter must therefore outlive it.
class CFakeController : public USCI::IUpperShaftControl {
public:
    CFakeController(std::uint32_t type, OMThread* thread, int& deleted)
        : m_type(type), m_thread(thread), m_deleted(deleted)
    {
    }
    ~CFakeController() override { ++m_deleted; }
    CFakeController(const CFakeController&) = delete;
    CFakeController& operator=(const CFakeController&) = delete;
    void disableStart() override {}
    void enableStart() override {}
    std::uint32_t type() const { return m_type; }
    OMThread* thread() const { return m_thread; }

private:
    std::uint32_t m_type;
    OMThread* m_thread;
    int& m_deleted;
};

// Makes a fake controller for every kind it is asked for.
class CFakeMakingMGR : public USC::CUpperShaftControlMGR {
public:
    int deleted{0};
    // Types in the order makeController got them. A request refused earlier leaves no entry, which
    // tells a refusal from a controller made and then thrown away.
    std::vector<std::uint32_t> made;

protected:
    // Takes the place of the manager's own choice of class and refuses nothing, so a null result
    // in these tests comes from the manager's checks before this call.
    std::unique_ptr<USCI::IUpperShaftControl> makeController(std::uint32_t type, OMThread* thread) override
    {
        made.push_back(type);
        return std::make_unique<CFakeController>(type, thread, deleted);
    }
};

// The threads serve only as identities here: the tests call the manager directly from the test's
// own thread and pass the owner as a pointer.
class USCManager : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_first = makeOwnerThread("USC1");
        m_second = makeOwnerThread("USC2");
    }

    OMThread* m_first{nullptr};
    OMThread* m_second{nullptr};
    CFakeMakingMGR m_manager;
};

TEST_F(USCManager, OneControllerAtATimeBoundToItsThread)
{
    USCI::IUpperShaftControl* controller = m_manager.createUpperShaftControl(0, m_first);
    ASSERT_NE(controller, nullptr);
    auto* fake = dynamic_cast<CFakeController*>(controller);
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->type(), 0u);
    EXPECT_EQ(fake->thread(), m_first);

    // The same thread asking again gets null, not its controller; so does another.
    EXPECT_EQ(m_manager.createUpperShaftControl(0, m_first), nullptr);
    EXPECT_EQ(m_manager.createUpperShaftControl(2, m_second), nullptr);
    // Still one entry: neither refused request got as far as makeController.
    EXPECT_EQ(m_manager.made.size(), 1u);

    EXPECT_EQ(m_manager.getUpperShaftControl(m_first), controller);
    EXPECT_EQ(m_manager.getUpperShaftControl(m_second), nullptr);
    EXPECT_EQ(m_manager.getUpperShaftControl(nullptr), nullptr);

    // A release by another thread changes nothing.
    EXPECT_FALSE(m_manager.releaseUpperShaftControl(m_second));
    EXPECT_FALSE(m_manager.releaseUpperShaftControl(nullptr));
    EXPECT_EQ(m_manager.deleted, 0);
    EXPECT_EQ(m_manager.getUpperShaftControl(m_first), controller);

    // The owner's release deletes it and frees the manager for any thread.
    EXPECT_TRUE(m_manager.releaseUpperShaftControl(m_first));
    EXPECT_EQ(m_manager.deleted, 1);
    EXPECT_EQ(m_manager.getUpperShaftControl(m_first), nullptr);
    // The former owner cannot release twice; the count of 1 above becomes 2 only when the second
    // thread's controller goes.
    EXPECT_FALSE(m_manager.releaseUpperShaftControl(m_first));

    USCI::IUpperShaftControl* next = m_manager.createUpperShaftControl(5, m_second);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(m_manager.getUpperShaftControl(m_second), next);
    EXPECT_EQ(m_manager.getUpperShaftControl(m_first), nullptr);
    EXPECT_TRUE(m_manager.releaseUpperShaftControl(m_second));
    EXPECT_EQ(m_manager.deleted, 2);
}

TEST_F(USCManager, TypesWithoutAControllerGiveNullAndLeaveTheManagerFree)
{
    struct Case {
        std::uint32_t type;
        bool made;
    };
    // The rows cover both sides of the gap at 4, the first type above 5 and the largest 32-bit
    // value.
    const Case cases[] = {{0, true},  {1, true}, {2, true},  {3, true},
                          {4, false}, {5, true}, {6, false}, {0xFFFFFFFFu, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        USCI::IUpperShaftControl* controller = m_manager.createUpperShaftControl(c.type, m_first);
        EXPECT_EQ(controller != nullptr, c.made);
        // For a type that gives null, this also proves that no half-made entry was kept: both
        // sides are null.
        EXPECT_EQ(m_manager.getUpperShaftControl(m_first), controller);
        // Needed in each round as well as checked: a controller still held would make the next
        // create return null.
        EXPECT_EQ(m_manager.releaseUpperShaftControl(m_first), c.made);
        EXPECT_EQ(m_manager.getUpperShaftControl(m_first), nullptr);
    }
    EXPECT_EQ(m_manager.made, (std::vector<std::uint32_t>{0, 1, 2, 3, 5}));
}

TEST_F(USCManager, NoThreadGetsNoController)
{
    // The null owner is refused before anything is made, although type 0 is served for a real
    // thread.
    EXPECT_EQ(m_manager.createUpperShaftControl(0, nullptr), nullptr);
    EXPECT_TRUE(m_manager.made.empty());
}

}  // namespace

// The setup window without its sub-application: made all the same after the reported precondition; its close on a
// window never built, after a build, and once more.
#include "SetupStylesFixture.h"

#include "UIM43/setup/CUIWinSetup.h"

namespace setupstyletest {
namespace {

class SetupWindow : public SetupStylesFixture {
protected:
    // The redraw requests (kit message 14 to the presentation manager)
    // queued since the last pump; dispatches every queued message.
    int redrawsQueued()
    {
        int count = 0;
        PegMessage message;
        while (m_queue.pop(message)) {
            count += message.type == PegMsg::kDraw && message.target == m_root.get() ? 1 : 0;
            m_root->dispatch(message);
        }
        return count;
    }
    std::size_t shown() const
    {
        std::size_t count = 0;
        for (PegThing* child = m_root->getFirstChild(); child != nullptr; child = child->getNext()) {
            ++count;
        }
        return count;
    }
};

TEST_F(SetupWindow, withoutOwner_reportsLine127Once_andIsMadeWithoutOwnerOrRoot)
{
    UIM43::CUIWinSetup window(nullptr);
    EXPECT_EQ(m_assertions.count("CUIWinSetup", 127), 1u);
    EXPECT_EQ(m_assertions.getAssertions().size(), 1u);
    EXPECT_EQ(window.subApp(), nullptr);
    EXPECT_EQ(window.root(), nullptr);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.getCalibrateTouchAction(), nullptr);
    EXPECT_EQ(window.getModelCalculatorText(), nullptr);
}

TEST_F(SetupWindow, close_onAWindowNeverBuilt_afterABuild_andASecondTime_leavesNothingAndDoesNothingMore)
{
    UIM43::CUIWinSetup window(nullptr);
    m_assertions.clear();
    const std::size_t before = shown();
    window.close();
    EXPECT_EQ(redrawsQueued(), 0);
    pump();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(shown(), before);

    window.createWindow(m_root.get());
    pump();
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(shown(), before + 1);
    window.close();
    EXPECT_EQ(redrawsQueued(), 1);
    pump();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.root(), nullptr);
    EXPECT_EQ(shown(), before);
    window.close();
    EXPECT_EQ(redrawsQueued(), 0);
    pump();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(shown(), before);
    for (const auto& [source, line] : m_assertions.getAssertions()) {
        ADD_FAILURE() << "assertion " << source << " " << line;
    }
}

}  // namespace
}  // namespace setupstyletest

// The service window without its sub-application: made all the same after the reported precondition; its close on a
// window never built, and once more.
#include "ServiceStylesFixture.h"

#include "UIM43/service/CUIWinService.h"

namespace servicestyletest {
namespace {

class ServiceWindow : public ServiceStylesFixture {
protected:
    std::size_t shown() const
    {
        std::size_t count = 0;
        for (PegThing* child = m_root->getFirstChild(); child != nullptr; child = child->getNext()) {
            ++count;
        }
        return count;
    }
};

TEST_F(ServiceWindow, withoutOwner_reportsLine127Once_andIsMadeWithoutOwnerOrRoot)
{
    UIM43::CUIWinService window(nullptr);
    EXPECT_EQ(m_assertions.count("CUIWinService", 127), 1u);
    EXPECT_EQ(window.subApp(), nullptr);
    EXPECT_EQ(window.root(), nullptr);
    EXPECT_FALSE(window.isOpen());
}

// Building the tree needs the framework's message threads (its models listen
// to parameters): its build and close are tested with the application
// (tests/servicewin).
TEST_F(ServiceWindow, close_onAWindowNeverBuilt_andASecondTime_doesNothing)
{
    UIM43::CUIWinService window(nullptr);
    m_assertions.clear();
    const std::size_t before = shown();
    for (int round = 0; round < 2; ++round) {
        window.close();
        pump();
        EXPECT_FALSE(window.isOpen());
        EXPECT_EQ(window.root(), nullptr);
        EXPECT_EQ(shown(), before);
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

}  // namespace
}  // namespace servicestyletest

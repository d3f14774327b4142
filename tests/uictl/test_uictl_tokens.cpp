// Confirmation tokens: completion on the last release, child callbacks before the parent, assertions on misuse.
#include "UictlFixture.h"

#include "SYMI/CTokenRef.h"
#include "UICI/IUICMGR.h"

namespace uictltest {
namespace {

using UICI::CUIConfirmationToken;

class CChildOwner : public UICI::IUIConfirmationCB {
public:
    void onUIConfirmDone() override { journal().push_back("child done"); }
    void onUIConfirmFailed() override { journal().push_back("child failed"); }
};

class UictlTokens : public UictlFixture {};

TEST_F(UictlTokens, rootTokenNobodyKeeps_completesTheSystemStepOnRelease)
{
    CUIConfirmationToken* token = rootToken();
    EXPECT_TRUE(journal().empty());
    token->release();
    EXPECT_EQ(journal(), (std::vector<std::string>{"step done"}));
}

TEST_F(UictlTokens, tokenHandedToThreeHolders_completesAfterTheThirdRelease)
{
    CUIConfirmationToken* token = rootToken();
    CUIConfirmationToken* holders[3] = {token, token, token};
    for (CUIConfirmationToken*& holder : holders) {
        holder->addRef();
    }
    token->release();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(journal().empty()) << i;
        CUIConfirmationToken::releaseConfirmationTokenHolder(holders[i]);
        EXPECT_EQ(holders[i], nullptr);
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"step done"}));
    CUIConfirmationToken* none = nullptr;
    CUIConfirmationToken::releaseConfirmationTokenHolder(none);
}

TEST_F(UictlTokens, childToken_tellsItsOwnerOnce_beforeTheParentIsReleased)
{
    CUIConfirmationToken* root = rootToken();
    CChildOwner owner;
    auto* child = new CUIConfirmationToken(root, &owner);
    child->addRef();
    root->release();
    EXPECT_EQ(root->count(), 1);
    child->release();
    EXPECT_EQ(journal(), (std::vector<std::string>{"child done", "step done"}));
}

TEST_F(UictlTokens, failedToken_completesSilently)
{
    CUIConfirmationToken* root = rootToken();
    CChildOwner owner;
    auto* child = new CUIConfirmationToken(root, &owner);
    child->addRef();
    child->markFailed();
    child->release();
    root->release();
    EXPECT_EQ(journal(), (std::vector<std::string>{"step done"}));
}

TEST_F(UictlTokens, releaseWithoutAReference_asserts_andChangesNothing)
{
    CUIConfirmationToken* token = rootToken();
    token->addRef();
    token->release();
    token->release();
    EXPECT_EQ(m_assertions.count("CUIConfirmationToken", 83), 0u);
    // A child without references of its own: releasing it is the misuse.
    CUIConfirmationToken* root = rootToken();
    auto* child = new CUIConfirmationToken(root, nullptr);
    child->release();
    EXPECT_EQ(m_assertions.count("CUIConfirmationToken", 83), 1u);
    child->addRef();
    child->release();
    root->release();
    EXPECT_EQ(journal(), (std::vector<std::string>{"step done", "step done"}));
}

}  // namespace
}  // namespace uictltest

namespace uictltest {
namespace {

// A UI controller manager without a main application.
class CBareManager : public UICI::IUICMGR {
public:
    std::uint32_t getDefaultPriority() const override { return 30; }
    void doCreateSubSystem() override {}
    UICI::IUIMainApp* mainApp() override { return nullptr; }
};

class CStepResult : public SYMI::IManagerCB {
public:
    void stepDone() override { journal().push_back("done"); }
    void stepFailed() override { journal().push_back("failed"); }
};

TEST_F(UictlTokens, managerWithoutMainApp_refusesItsSteps_andFailsEveryToken)
{
    CBareManager manager;
    EXPECT_FALSE(manager.doResolveRelations());
    EXPECT_FALSE(manager.doReadConfiguration());
    EXPECT_STREQ(manager.getName(), "UIC");
    EXPECT_TRUE(manager.runsInWinThread());
    CStepResult result;
    manager.doInitialize(SYMI::CTokenRef(new SYMI::CConfirmationToken(&result)));
    manager.doEnterRunMode(0, 0, SYMI::CTokenRef(new SYMI::CConfirmationToken(&result)));
    manager.prepareTermination(SYMI::CTokenRef(new SYMI::CConfirmationToken(&result)));
    manager.doStart();
    manager.doTerminate();
    EXPECT_EQ(journal(), (std::vector<std::string>{"failed", "failed", "failed"}));
}

}  // namespace
}  // namespace uictltest

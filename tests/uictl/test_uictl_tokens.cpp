// Confirmation tokens: completion on the last release, child callbacks before the parent, assertions on misuse.
#include "UictlFixture.h"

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

// Things, behaviours and their containers; user-interface actions and action containers.
#include "UictlFixture.h"

#include "UICI/CUIActionAction.h"
#include "UICI/CUIActionContainer.h"
#include "UICI/CUIThingContainer.h"

namespace uictltest {
namespace {

using UICI::CUIConfirmationToken;
using UICI::CUIThingContainer;

// Answers as told, logs its calls, and keeps the tokens it gets until told to let go.
class CThing : public UICI::IUIThing {
public:
    CThing(std::string name, bool answer = true) : m_name(std::move(name)), m_answer(answer) {}
    bool isReady() override { return note("isReady"); }
    bool prepare() override { return note("prepare"); }
    bool activate() override { return note("activate"); }
    void initialize(CUIConfirmationToken* token) override
    {
        note("initialize");
        kept.push_back(token);
    }
    void deinitialize(CUIConfirmationToken* token) override
    {
        note("deinitialize");
        token->release();
    }
    void terminate() override { note("terminate"); }
    void letGo()
    {
        for (CUIConfirmationToken*& token : kept) {
            CUIConfirmationToken::releaseConfirmationTokenHolder(token);
        }
    }
    std::vector<CUIConfirmationToken*> kept;

private:
    bool note(const char* call)
    {
        journal().push_back(m_name + " " + call);
        return m_answer;
    }
    std::string m_name;
    bool m_answer;
};

class CBehavior : public UICI::IUIBehavior {
public:
    explicit CBehavior(bool attaches) : m_attaches(attaches) {}
    ~CBehavior() override = default;
    bool attachThread(OMThread* /*thread*/) override
    {
        journal().push_back("attach");
        return m_attaches;
    }
    void start() override { journal().push_back("start"); }

private:
    bool m_attaches;
};

class CRun : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    int runs{0};
};

class UictlThings : public UictlFixture {};

TEST_F(UictlThings, emptyContainer_answersTrue_andReleasesATokenAtOnce)
{
    CUIThingContainer container;
    EXPECT_TRUE(container.isReady());
    EXPECT_TRUE(container.prepare());
    EXPECT_TRUE(container.activate());
    EXPECT_TRUE(container.attachThread(nullptr));
    container.initialize(rootToken());
    EXPECT_EQ(journal(), (std::vector<std::string>{"step done"}));
}

TEST_F(UictlThings, secondOfThreeAnsweringFalse_allAreAsked_andTheAnswerIsFalse)
{
    CThing a("a");
    CThing b("b", false);
    CThing c("c");
    CUIThingContainer container;
    container.add(&a);
    container.add(&b);
    container.add(&c);
    EXPECT_FALSE(container.prepare());
    EXPECT_EQ(journal(), (std::vector<std::string>{"a prepare", "b prepare", "c prepare"}));
}

TEST_F(UictlThings, tokenThroughAThing_completesWhenEveryThingLetGo)
{
    CThing a("a");
    CThing b("b");
    UICI::IUIThing owner;
    owner.container().add(&a);
    owner.container().add(&b);
    owner.initialize(rootToken());
    EXPECT_EQ(journal(), (std::vector<std::string>{"a initialize", "b initialize"}));
    a.letGo();
    EXPECT_EQ(journal().size(), 2u);
    b.letGo();
    EXPECT_EQ(journal().back(), "step done");
    owner.deinitialize(rootToken());
    EXPECT_EQ(journal().back(), "step done");
}

TEST_F(UictlThings, thingAddedTwice_assertsAndIsHeldOnce_behavioursAreInBothLists)
{
    CThing a("a");
    CBehavior yes(true);
    CBehavior no(false);
    CUIThingContainer container;
    container.add(&a);
    container.add(&a);
    container.add(nullptr);
    container.add(&yes);
    container.add(&no);
    EXPECT_EQ(m_assertions.count("CUIThingContainer", 2), 1u);
    EXPECT_EQ(m_assertions.count("CUIThingContainer", 1), 1u);
    EXPECT_EQ(container.thingCount(), 3u);
    EXPECT_EQ(container.behaviorCount(), 2u);
    EXPECT_FALSE(container.attachThread(nullptr));
    container.start();
    EXPECT_EQ(journal(), (std::vector<std::string>{"attach", "attach", "start", "start"}));
    container.terminate();
    EXPECT_EQ(container.thingCount(), 0u);
    EXPECT_EQ(container.behaviorCount(), 0u);
}

TEST_F(UictlThings, actionContainer_holdsEachActionOnce_andItsLastReleaseDropsThem)
{
    auto* first = new CRun;
    auto* second = new CRun;
    first->retain();
    second->retain();
    auto* container = new UICI::CUIActionContainer;
    container->add(first);
    container->add(first);
    container->add(second);
    container->add(nullptr);
    EXPECT_EQ(m_assertions.count("CUIActionContainer", 1), 1u);
    EXPECT_EQ(first->referenceCount(), 2);
    container->execute(nullptr);
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
    EXPECT_TRUE(container->isReady());
    EXPECT_EQ(container->referenceCount(), 1);
    container->terminate();
    EXPECT_EQ(container->actionCount(), 0u);
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(second->referenceCount(), 1);
    delete container;
    first->release();
    second->release();
}

TEST_F(UictlThings, actionAction_runsItsActionOrNothing)
{
    auto* inner = new CRun;
    inner->retain();
    auto* wrapped = new UICI::CUIActionAction(inner);
    wrapped->retain();
    wrapped->execute(nullptr);
    EXPECT_EQ(inner->runs, 1);
    wrapped->release();
    EXPECT_EQ(inner->referenceCount(), 1);
    inner->release();
    auto* empty = new UICI::CUIActionAction(nullptr);
    empty->retain();
    empty->run(0.0f);
    empty->release();
}

}  // namespace
}  // namespace uictltest

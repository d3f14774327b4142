// The processor's registrations on the sewing side: control-link observers once each, one user callback.
#include "CPlainUserCB.h"
#include "USP/CControlLinkObservers.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"

#include "USPI/IUniversalSewingProcessorParameterObserver.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using USP::CControlLinkObservers;

// Several observers write to one shared list, which makes the order in which they are told
// visible. The list is held by reference and must outlive them.
class CNamedObserver : public USPI::IUniversalSewingProcessorParameterObserver {
public:
    CNamedObserver(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(calls) {}
    void onCLChangeValue(std::int32_t paramId) override
    {
        m_calls.push_back(m_name + " value " + std::to_string(paramId));
    }
    void onCLEnterScope(std::int32_t paramId) override
    {
        m_calls.push_back(m_name + " enter " + std::to_string(paramId));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

class UspObserversTest : public testsupport::CConsoleTraceTest {};

TEST_F(UspObserversTest, anObserverRegisteredTwiceIsToldOnceAfterTheOthers)
{
    std::vector<std::string> calls;
    // Declared before the processor, so they are destroyed after it and the registered pointers
    // stay valid for its whole life.
    CNamedObserver a("a", calls);
    CNamedObserver b("b", calls);
    CNamedObserver c("c", calls);
    USP::CUniversalSewingProcessor processor;
    processor.registerControlInputObserver(&a);
    processor.registerControlInputObserver(&b);
    processor.registerControlInputObserver(&c);
    // Registering again moves the observer to the end instead of adding a second entry: a, b, c
    // and then a gives b, c, a.
    processor.registerControlInputObserver(&a);
    // Puts b in a second list as well. The lists are separate, so the state event below reaches b
    // alone.
    processor.registerStateOutputObserver(&b);

    // A reference to the processor's own observers, so the later unregistering through the
    // processor shows up here.
    CControlLinkObservers& observers = processor.getRoot().getUspProcessor()->getControlLinkObservers();
    observers.notify(CControlLinkObservers::EList::kControlInputs, CControlLinkObservers::EEvent::kChangeValue, 215);
    EXPECT_EQ(calls, (std::vector<std::string>{"b value 215", "c value 215", "a value 215"}));
    calls.clear();
    observers.notify(CControlLinkObservers::EList::kStateOutputs, CControlLinkObservers::EEvent::kEnterScope, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b enter 7"}));

    calls.clear();
    processor.unregisterControlInputObserver(&c);
    // Taking out an observer that is no longer registered must leave the others and their order as
    // they are.
    processor.unregisterControlInputObserver(&c);
    observers.notify(CControlLinkObservers::EList::kControlInputs, CControlLinkObservers::EEvent::kChangeValue, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b value 1", "a value 1"}));
}

TEST_F(UspObserversTest, anObserverTakenOutWhileOthersAreToldIsNotCalled)
{
    std::vector<std::string> calls;
    CControlLinkObservers observers;
    CNamedObserver b("b", calls);
    // Removes the victim from inside its own callback, so the list changes while notify is still
    // going through it.
    struct CRemover : USPI::IUniversalSewingProcessorParameterObserver {
        CControlLinkObservers* list{nullptr};
        USPI::IUniversalSewingProcessorParameterObserver* victim{nullptr};
        void onCLChangeValue(std::int32_t /*paramId*/) override
        {
            list->unregisterObserver(CControlLinkObservers::EList::kControlInputs, victim);
        }
    } remover;
    remover.list = &observers;
    remover.victim = &b;
    // The remover has to be registered before b. In the other order b would be told first and
    // calls would not be empty.
    observers.registerObserver(CControlLinkObservers::EList::kControlInputs, &remover);
    observers.registerObserver(CControlLinkObservers::EList::kControlInputs, &b);
    // A null observer is not stored: only the remover is left in the final count of 1.
    observers.registerObserver(CControlLinkObservers::EList::kControlInputs, nullptr);
    observers.notify(CControlLinkObservers::EList::kControlInputs, CControlLinkObservers::EEvent::kChangeValue, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(observers.getObservers(CControlLinkObservers::EList::kControlInputs).size(), 1U);
}

TEST_F(UspObserversTest, aSecondUserCallbackReplacesTheFirstAndNullKeepsIt)
{
    USP::CUniversalSewingProcessor processor;
    testsupport::CPlainUserCB first;
    testsupport::CPlainUserCB second;
    processor.registerUserCB(&first);
    processor.registerUserCB(&second);
    EXPECT_EQ(processor.getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB(), &second);
    // Passing null raises exactly one assertion and leaves the second callback in place, so this
    // call cannot be used to remove a callback.
    processor.registerUserCB(nullptr);
    ASSERT_EQ(assertions().size(), 1U);
    assertions().clear();
    EXPECT_EQ(processor.getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB(), &second);
}

}  // namespace

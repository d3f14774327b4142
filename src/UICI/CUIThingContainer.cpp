#include "UICI/CUIThingContainer.h"

#include "UICI/CUIConfirmationToken.h"

#include "OSSI/Assert.h"

#include <algorithm>

namespace UICI {

namespace {

constexpr const char* kCUIThingContainerSource = "CUIThingContainer";
constexpr std::int32_t kAssertNullThing = 1;
constexpr std::int32_t kAssertThingTwice = 2;

}  // namespace

CUIThingContainer::~CUIThingContainer()
{
    m_behaviors.clear();
    m_things.clear();
}

void CUIThingContainer::remove(IUIThing* thing)
{
    m_things.erase(std::remove(m_things.begin(), m_things.end(), thing), m_things.end());
    if (auto* behavior = dynamic_cast<IUIBehavior*>(thing)) {
        m_behaviors.erase(std::remove(m_behaviors.begin(), m_behaviors.end(), behavior), m_behaviors.end());
    }
}

void CUIThingContainer::add(IUIThing* thing)
{
    if (!VXK_CHECK(thing != nullptr, kCUIThingContainerSource, kAssertNullThing)) {
        return;
    }
    const bool known = std::find(m_things.begin(), m_things.end(), thing) != m_things.end();
    if (!VXK_CHECK(!known, kCUIThingContainerSource, kAssertThingTwice)) {
        return;
    }
    m_things.push_back(thing);
    if (auto* behavior = dynamic_cast<IUIBehavior*>(thing)) {
        m_behaviors.push_back(behavior);
    }
}

template <typename Call> bool CUIThingContainer::askAll(Call call)
{
    bool all = true;
    // A copy: a thing may register further things while it is asked.
    const std::vector<IUIThing*> things = m_things;
    for (IUIThing* thing : things) {
        all = call(*thing) && all;
    }
    return all;
}

template <typename Call> void CUIThingContainer::passToken(CUIConfirmationToken* token, Call call)
{
    const std::vector<IUIThing*> things = m_things;
    for (IUIThing* thing : things) {
        if (token != nullptr) {
            token->addRef();
        }
        call(*thing, token);
    }
    if (token != nullptr) {
        token->release();
    }
}

bool CUIThingContainer::isReady()
{
    return askAll([](IUIThing& thing) { return thing.isReady(); });
}

void CUIThingContainer::deinitialize(CUIConfirmationToken* token)
{
    passToken(token, [](IUIThing& thing, CUIConfirmationToken* shared) { thing.deinitialize(shared); });
}

void CUIThingContainer::initialize(CUIConfirmationToken* token)
{
    passToken(token, [](IUIThing& thing, CUIConfirmationToken* shared) { thing.initialize(shared); });
}

bool CUIThingContainer::prepare()
{
    return askAll([](IUIThing& thing) { return thing.prepare(); });
}

bool CUIThingContainer::activate()
{
    return askAll([](IUIThing& thing) { return thing.activate(); });
}

void CUIThingContainer::terminate()
{
    const std::vector<IUIThing*> things = m_things;
    for (IUIThing* thing : things) {
        thing->terminate();
    }
    m_behaviors.clear();
    m_things.clear();
}

bool CUIThingContainer::attachThread(OMThread* thread)
{
    bool all = true;
    const std::vector<IUIBehavior*> behaviors = m_behaviors;
    for (IUIBehavior* behavior : behaviors) {
        all = behavior->attachThread(thread) && all;
    }
    return all;
}

void CUIThingContainer::start()
{
    const std::vector<IUIBehavior*> behaviors = m_behaviors;
    for (IUIBehavior* behavior : behaviors) {
        behavior->start();
    }
}

}  // namespace UICI

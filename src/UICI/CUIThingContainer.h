// The sub-things of a user-interface thing, each called in registration order; neither retained nor deleted.
#pragma once

#include "UICI/IUIBehavior.h"

#include <vector>

namespace UICI {

// The boolean calls ask every thing, also after a false answer, and answer
// true only when all did (an empty container answers true). A token is
// handed to every thing with a reference of its own, then the container's
// reference is released. `terminate` empties both lists after calling it on
// every thing.
class CUIThingContainer : public IUIBehavior {
public:
    CUIThingContainer() = default;
    ~CUIThingContainer() override;

    // A null or an already registered thing asserts and is not added; a
    // behaviour is also entered in the list of behaviours.
    void add(IUIThing* thing);
    // Takes `thing` out of both lists without calling it (its owner is
    // about to delete it); nothing when it is not registered.
    void remove(IUIThing* thing);

    bool isReady() override;
    void deinitialize(CUIConfirmationToken* token) override;
    void initialize(CUIConfirmationToken* token) override;
    bool prepare() override;
    bool activate() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    std::size_t thingCount() const { return m_things.size(); }
    std::size_t behaviorCount() const { return m_behaviors.size(); }
    // The registered things in their order (null past the end).
    IUIThing* thingAt(std::size_t index) const { return index < m_things.size() ? m_things[index] : nullptr; }

private:
    template <typename Call> bool askAll(Call call);
    template <typename Call> void passToken(CUIConfirmationToken* token, Call call);

    std::vector<IUIBehavior*> m_behaviors;
    std::vector<IUIThing*> m_things;
};

}  // namespace UICI

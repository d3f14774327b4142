// A user-interface action that runs a list of actions in the order they were added; also a thing that holds itself while it is part of the life cycle.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <vector>

namespace UICI {

// Its owner deletes it: the last release only drops the held actions.
class CUIActionContainer : public IUIAction, public IUIThing {
public:
    CUIActionContainer() = default;
    ~CUIActionContainer() override;

    // A null action asserts; an action already held is not added again;
    // otherwise it is retained and appended.
    void add(IUIAction* action);
    void run(float context) override;
    // Releases every held action and empties the list (the object stays).
    void destroySelf() override;

    // Holds a reference to itself until `terminate`.
    bool isReady() override;
    void terminate() override;

    std::size_t actionCount() const { return m_actions.size(); }

private:
    void dropActions();

    std::vector<IUIAction*> m_actions;
    bool m_holdsItself{false};
};

}  // namespace UICI

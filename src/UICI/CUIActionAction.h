// A user-interface action that runs one toolkit action.
#pragma once

#include "UICI/IUIAction.h"

namespace UICI {

class CUIActionAction : public IUIAction {
public:
    // Retains `action` (may be null: then running does nothing).
    explicit CUIActionAction(UIF::IUIFActionCB* action);
    ~CUIActionAction() override;

    void run(float context) override;

private:
    UIF::IUIFActionCB* m_action{nullptr};
};

}  // namespace UICI

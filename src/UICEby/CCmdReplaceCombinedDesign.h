// The undoable change of many designs at once: the whole combined design before and after it.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

namespace UEPI {
class ICombinedDesign;
}

namespace UICEby {

// Recorded after the change: `execute` does nothing. Holds one reference to
// the model's combined design when it is built (the state after the change)
// and one to the previous combined design (the state before it).
class CCmdReplaceCombinedDesign : public CCmdBaseDesign {
public:
    CCmdReplaceCombinedDesign(CUICEbyCombinedDesign* model, UEPI::ICombinedDesign* previous);
    ~CCmdReplaceCombinedDesign() override;

    bool execute() override { return true; }
    // The state after the change becomes the model's combined design; false when there is none.
    bool redo() override;
    // The state before it; false when there is none.
    bool undo() override;

    // The change was a resequencing of the colour layers (pressed again, it is undone).
    void markResequence() { m_resequence = true; }
    bool isResequence() const { return m_resequence; }

private:
    bool replaceWith(UEPI::ICombinedDesign* design);

    UEPI::ICombinedDesign* m_current;
    UEPI::ICombinedDesign* m_previous;
    bool m_resequence{false};
};

}  // namespace UICEby

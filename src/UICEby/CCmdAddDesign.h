// The undoable addition of one design to the combined design.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

#include <cstdint>

namespace UEPI {
class IDesign;
}

namespace UICEby {

// Recorded after the design was added: `execute` does nothing. Holds one
// reference to the design. The insertion place is the one the design was
// added at: the id of the design it follows, 0 for the end, below 0 for the
// front.
class CCmdAddDesign : public CCmdBaseDesign {
public:
    CCmdAddDesign(CUICEbyCombinedDesign* model, UEPI::IDesign* design, std::int32_t place);
    ~CCmdAddDesign() override;

    bool execute() override { return true; }
    // Inserts the design into the model's current combined design; false
    // without one or when the design cannot be inserted.
    bool redo() override;
    // Removes the design, found by its id, from the current combined design;
    // false without one.
    bool undo() override;

    UEPI::IDesign* getAddedDesign() const { return m_design; }
    std::int32_t getPlace() const { return m_place; }

private:
    UEPI::IDesign* m_design;
    std::int32_t m_place;
};

}  // namespace UICEby

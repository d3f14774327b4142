// The undoable removal of one design from the combined design.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

#include <cstdint>

namespace UEPI {
class IDesign;
}

namespace UICEby {

// Recorded after the design was removed: `execute` does nothing. Holds one
// reference to the design. The re-insertion place is the id of the design it
// followed, -1 when it was the first.
class CCmdRemoveDesign : public CCmdBaseDesign {
public:
    static constexpr std::int32_t kFirst = -1;

    CCmdRemoveDesign(CUICEbyCombinedDesign* model, UEPI::IDesign* design, std::int32_t place);
    ~CCmdRemoveDesign() override;

    bool execute() override { return true; }
    // Removes the design, found by its id; false without a combined design.
    bool redo() override;
    // Puts the design back after the design of the re-insertion place; false
    // without a combined design or when it cannot be inserted.
    bool undo() override;

    std::int32_t getPlace() const { return m_place; }

private:
    UEPI::IDesign* m_design;
    std::int32_t m_place;
};

}  // namespace UICEby

// The undoable change of the chosen hoop.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

#include <cstdint>

namespace UICEby {

// Recorded after the change: `execute` does nothing. Redo and undo hand the
// new or the previous index to the model's `setHoopPosition`, which does
// nothing when the index is the present one.
class CCmdHoopDesign : public CCmdBaseDesign {
public:
    CCmdHoopDesign(CUICEbyCombinedDesign* model, std::int32_t previousIndex, std::int32_t newIndex);

    bool execute() override { return true; }
    bool redo() override;
    bool undo() override;

private:
    std::int32_t m_previous;
    std::int32_t m_new;
};

}  // namespace UICEby

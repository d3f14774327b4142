// The undoable change of one stop layer's thread.
#pragma once

#include "UICEby/CCmdBaseDesign.h"
#include "UICEby/CThreadData.h"

#include <cstdint>

namespace UEPI {
class IStopLayer;
}

namespace UICEby {

// The stop layer is found again each time by the id of the design that holds
// it and its place in that design, in the model's combined design of the
// moment: after a whole combined design was replaced, a kept pointer could
// belong to a released one. Redo and undo copy red, green, blue, the chart
// name and the thread number (never the colour name).
class CCmdChangeColorDesign : public CCmdBaseDesign {
public:
    // Where a stop layer is: the id of the design (of the designs held
    // directly) and the layer's index within it.
    struct SAddress {
        std::int32_t designId{0};
        std::int32_t layerIndex{-1};
        auto operator<=>(const SAddress&) const = default;
    };

    // New value `thread`, old value the layer's present thread.
    CCmdChangeColorDesign(CUICEbyCombinedDesign* model, UEPI::IStopLayer* layer, const UEPI::IThreadData& thread);
    // The layer's present thread as both values.
    CCmdChangeColorDesign(CUICEbyCombinedDesign* model, UEPI::IStopLayer* layer);

    // Copies the new thread.
    bool execute() override { return redo(); }
    // False when the stop layer is not there.
    bool redo() override;
    bool undo() override;

    // The layer's present thread becomes the new value.
    void captureNewColor();
    const SAddress& getAddress() const { return m_address; }
    const CThreadData& getNewThread() const { return m_new; }
    const CThreadData& getOldThread() const { return m_old; }

private:
    bool apply(const CThreadData& thread);

    SAddress m_address;
    CThreadData m_new;
    CThreadData m_old;
};

}  // namespace UICEby

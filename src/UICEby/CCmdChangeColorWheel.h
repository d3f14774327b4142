// The undoable change of the colours of many stop layers at once (a turn of the colour wheel).
#pragma once

#include "UICEby/CCmdBaseDesign.h"
#include "UICEby/CCmdChangeColorDesign.h"

#include <map>
#include <memory>

namespace UEPI {
class IStopLayer;
}

namespace UICEby {

// One colour change per stop layer, in the order of the layers' addresses.
// Recorded after the turn: `execute` does nothing.
class CCmdChangeColorWheel : public CCmdBaseDesign {
public:
    explicit CCmdChangeColorWheel(CUICEbyCombinedDesign* model) : CCmdBaseDesign(model) {}

    bool execute() override { return true; }
    // Every entry is visited, also after one failed; true only when all succeeded.
    bool redo() override;
    bool undo() override;

    // Before the turn: a change whose old and new values are the layer's
    // present thread, unless the layer has one already (or is not found).
    void addStopLayer(UEPI::IStopLayer* layer);
    // After the turn: the layer's present thread becomes its change's new value.
    void captureNewColor(UEPI::IStopLayer* layer);
    std::size_t getCount() const { return m_changes.size(); }

private:
    std::map<CCmdChangeColorDesign::SAddress, std::unique_ptr<CCmdChangeColorDesign>> m_changes;
};

}  // namespace UICEby

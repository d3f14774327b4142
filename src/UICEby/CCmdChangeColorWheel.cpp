#include "UICEby/CCmdChangeColorWheel.h"

#include "UICEby/CUICEbyCombinedDesign.h"

namespace UICEby {

void CCmdChangeColorWheel::addStopLayer(UEPI::IStopLayer* layer)
{
    CCmdChangeColorDesign::SAddress address;
    if (getDesign() == nullptr || !getDesign()->locateStopLayer(layer, address.designId, address.layerIndex)) {
        return;
    }
    if (m_changes.find(address) == m_changes.end()) {
        m_changes.emplace(address, std::make_unique<CCmdChangeColorDesign>(getDesign(), layer));
    }
}

void CCmdChangeColorWheel::captureNewColor(UEPI::IStopLayer* layer)
{
    CCmdChangeColorDesign::SAddress address;
    if (getDesign() == nullptr || !getDesign()->locateStopLayer(layer, address.designId, address.layerIndex)) {
        return;
    }
    if (const auto found = m_changes.find(address); found != m_changes.end()) {
        found->second->captureNewColor();
    }
}

bool CCmdChangeColorWheel::redo()
{
    bool all = true;
    for (const auto& [address, change] : m_changes) {
        all = change->redo() && all;
    }
    return all;
}

bool CCmdChangeColorWheel::undo()
{
    bool all = true;
    for (const auto& [address, change] : m_changes) {
        all = change->undo() && all;
    }
    return all;
}

}  // namespace UICEby

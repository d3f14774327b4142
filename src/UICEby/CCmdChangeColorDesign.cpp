#include "UICEby/CCmdChangeColorDesign.h"

#include "UICEby/CUICEbyCombinedDesign.h"

#include "UEPI/IStopLayer.h"

namespace UICEby {

namespace {

CCmdChangeColorDesign::SAddress addressOf(CUICEbyCombinedDesign* model, UEPI::IStopLayer* layer)
{
    CCmdChangeColorDesign::SAddress address;
    if (model != nullptr) {
        model->locateStopLayer(layer, address.designId, address.layerIndex);
    }
    return address;
}

}  // namespace

CCmdChangeColorDesign::CCmdChangeColorDesign(CUICEbyCombinedDesign* model, UEPI::IStopLayer* layer,
                                             const UEPI::IThreadData& thread)
    : CCmdBaseDesign(model), m_address(addressOf(model, layer)), m_new(thread)
{
    if (layer != nullptr && layer->getThreadData() != nullptr) {
        m_old = CThreadData(*layer->getThreadData());
    }
}

CCmdChangeColorDesign::CCmdChangeColorDesign(CUICEbyCombinedDesign* model, UEPI::IStopLayer* layer)
    : CCmdBaseDesign(model), m_address(addressOf(model, layer))
{
    if (layer != nullptr && layer->getThreadData() != nullptr) {
        m_old = CThreadData(*layer->getThreadData());
        m_new = m_old;
    }
}

bool CCmdChangeColorDesign::apply(const CThreadData& thread)
{
    UEPI::IStopLayer* const layer =
        getDesign() != nullptr ? getDesign()->findStopLayer(m_address.designId, m_address.layerIndex) : nullptr;
    UEPI::IThreadData* const target = layer != nullptr ? layer->getThreadData() : nullptr;
    if (target == nullptr) {
        return false;
    }
    CThreadData::copyThread(thread, *target);
    return true;
}

bool CCmdChangeColorDesign::redo()
{
    return apply(m_new);
}

bool CCmdChangeColorDesign::undo()
{
    return apply(m_old);
}

void CCmdChangeColorDesign::captureNewColor()
{
    UEPI::IStopLayer* const layer =
        getDesign() != nullptr ? getDesign()->findStopLayer(m_address.designId, m_address.layerIndex) : nullptr;
    if (layer != nullptr && layer->getThreadData() != nullptr) {
        m_new = CThreadData(*layer->getThreadData());
    }
}

}  // namespace UICEby

#include "UICSim/CUICSimModelPFEItem.h"

#include <utility>

namespace UICSim {

CUICSimModelPFEItem::CUICSimModelPFEItem(std::string itemId) : m_itemId(std::move(itemId))
{
    setKey(m_itemId);
    // Shown once a frame: the value need not wake the window at once.
    CMsgPFEItemValueChangedReceiver::setDeferrable(true);
    PFEI::CMsgPFEItemValueChanged::enterReceiver(m_itemId, this, true);
}

CUICSimModelPFEItem::~CUICSimModelPFEItem()
{
    PFEI::CMsgPFEItemValueChanged::enterReceiver(m_itemId, this, false);
}

void CUICSimModelPFEItem::setValue(float value)
{
    sendMsgPFEChangeItemValue(m_itemId, static_cast<double>(value));
}

void CUICSimModelPFEItem::notifyObservers()
{
    if (!m_quiet) {
        UIF::CUIFDefaultValueModel::notifyObservers();
    }
}

void CUICSimModelPFEItem::onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields)
{
    // A factor of 0 would show every value as 0: such an announcement is not
    // taken at all.
    if (fields.factor == 0.0 || fields.itemId != m_itemId) {
        return;
    }
    m_value = fields.value;
    m_factor = fields.factor;
    if (minimum() == 0.0f && maximum() == 1.0f) {
        m_quiet = true;
        setMinimum(static_cast<float>(fields.rangeMin));
        setMaximum(static_cast<float>(fields.rangeMax));
        m_quiet = false;
    }
    notifyObservers();
}

void CUICSimModelPFEItem::onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message)
{
    if (message.getValue() == m_value) {
        return;
    }
    m_value = message.getValue();
    notifyObservers();
}

}  // namespace UICSim

// One item of the platform emulator as a value model of the simulator panel: shows the item's value and asks the emulator to change it.
#pragma once

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"

#include "UIF/CUIFValueModel.h"

#include <string>

namespace UICSim {

// Setting a value changes nothing here: the emulator answers with the new
// value, which is what the model then shows. The item's announcement gives
// value and factor, and its range unless the panel's builder set one.
class CUICSimModelPFEItem : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender,
                            public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver,
                            public UIF::CUIFDefaultValueModel,
                            public PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver {
public:
    explicit CUICSimModelPFEItem(std::string itemId);
    ~CUICSimModelPFEItem() override;
    CUICSimModelPFEItem(const CUICSimModelPFEItem&) = delete;
    CUICSimModelPFEItem& operator=(const CUICSimModelPFEItem&) = delete;

    float value() override { return static_cast<float>(m_value); }
    // What numeric texts show: the value in the item's unit.
    float displayValue() override { return static_cast<float>(m_value * m_factor); }
    void setValue(float value) override;
    void notifyObservers() override;

    void onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields) override;
    void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override;

    const std::string& itemId() const { return m_itemId; }
    double factor() const { return m_factor; }

private:
    std::string m_itemId;
    double m_value{0.0};
    double m_factor{1.0};
    // While an announcement sets several fields, observers hear of it once.
    bool m_quiet{false};
};

}  // namespace UICSim

// The type of the hoop the embroidery module reported last, as a value model that picks a hoop picture.
#pragma once

#include "EBYI/CMsgEBYHoopStatus.h"
#include "UIF/CUIFValueModel.h"

namespace UICSrc {

// Made on the window thread, where its receiver runs; 0 until the module
// reports a hoop. Stands in for the embroidery screens' hoop-type model,
// which the hoop model does not offer: it follows the same report.
class CUICSrcModelHoopType : public UIF::CUIFValueModel, public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver {
public:
    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;

    float value() override { return m_type; }
    float minimum() override { return 0.0f; }
    float maximum() override { return kHighestType; }
    // Only the module's report changes it.
    void setValue(float /*value*/) override {}

private:
    static constexpr float kHighestType = 65535.0f;
    float m_type{0.0f};
};

}  // namespace UICSrc

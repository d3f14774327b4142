// The button action that throws away the temporary or the user values of every parameter.
#pragma once

#include "UICUtil/CUIActionParamSettings.h"

#include "PARI/CMsgPARClearParameterLayer.h"

#include <cstdint>

namespace UICUtil {

class CUIActionParamClearSettings : public CUIActionParamSettings,
                                    public PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerSender {
public:
    static constexpr std::int32_t kLayerUser = 1;
    static constexpr std::int32_t kLayerTemp = 2;

    // `layer`: 1 USER or 2 TEMP; the owners refuse other values.
    explicit CUIActionParamClearSettings(std::int32_t layer) : m_layer(layer) {}

    // Asks the owners to clear the layer.
    void run(float context) override;

    std::int32_t layer() const { return m_layer; }
    const char* getClassName() const override { return "CUIActionParamClearSettings"; }

private:
    std::int32_t m_layer;
};

}  // namespace UICUtil

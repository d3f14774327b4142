// The button action that throws away the temporary or the user values of every parameter.
#pragma once

#include "UICUtil/CUIActionParamSettings.h"

#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/EParamLayer.h"

#include <cstdint>

namespace UICUtil {

class CUIActionParamClearSettings : public CUIActionParamSettings,
                                    public PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerSender {
public:
    // `layer`: `PARI::kLayerUser` or `PARI::kLayerTemp`; the owners refuse other values.
    explicit CUIActionParamClearSettings(std::int32_t layer) : m_layer(layer) {}

    // Asks the owners to clear the layer.
    void run(float context) override;

    std::int32_t layer() const { return m_layer; }
    const char* getClassName() const override { return "CUIActionParamClearSettings"; }

private:
    std::int32_t m_layer;
};

}  // namespace UICUtil

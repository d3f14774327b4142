// Announces the parameters that belong to a layer's mode when the hoop is moved to a stitch of that layer.
#pragma once

#include "EBYI/CEBYStitches.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

// The layer sets are stored parameter sets named "EBY_LAYER_SET_..." by
// layer mode; a set that cannot be loaded leaves the parameters as they are.
class CLayerSetAnnouncer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClearSettingsSet = "EBY_LAYER_SET_CLEAR_SETTINGS";

    // The set of a layer mode; empty for a mode that has none.
    static std::string getLayerSetName(std::int32_t mode);

    // Requests the tie flags (`EBY_AUTO_TIE_ON`, `VXK_TIE_UP_STITCHES`),
    // broadcasts `EBY_LAYER_MODE` and the parameters of the mode's set; a
    // gem layer also requests the parameters of its own set.
    void announceLayer(const EBYI::CEBYStitches::CLayer& layer);
    // Loads the named set and broadcasts every parameter of it; false when
    // there is no persistence manager or it cannot load the set.
    bool announceSet(const std::string& setName);
};

}  // namespace EMMCmd

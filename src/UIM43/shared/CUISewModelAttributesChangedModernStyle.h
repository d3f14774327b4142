// Whether the stitch settings of the selected pattern differ from their defaults: the "modified" mark of the sewing and stitch-regulator screens.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

namespace UIM43 {

// One instance, made on the window thread by its first user and kept to the
// end of the program. Selected while the attributes are modified, worked out
// on each request; every change of a watched parameter notifies.
class CUISewModelAttributesChangedModernStyle : public UIF::CUIFPresentationModel,
                                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kModeIsCombinationId = 81;
    // The stitch-regulator sub modes, where the securing stitches do not count.
    static constexpr std::int32_t kSubModeFreeHand = 5;
    static constexpr std::int32_t kSubModeZrgSewing = 6;

    static CUISewModelAttributesChangedModernStyle* getInstance();
    // Shut-down and tests: releases the instance's reference.
    static void destroyInstance();

    bool isSelected() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUISewModelAttributesChangedModernStyle"; }

private:
    CUISewModelAttributesChangedModernStyle();
    ~CUISewModelAttributesChangedModernStyle() override;
};

}  // namespace UIM43

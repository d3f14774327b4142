// Whether a punch tool is fitted: the stitch plate or the needle is named exactly "PUNCH".
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// One instance, made on the window thread by its first user and kept to the
// end of the program. Value 1 and selected while a punch tool is fitted.
class CUIModelIsPunchToolActive : public UIF::CUIFValueModel,
                                  public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kStitchPlateId = 525;
    static constexpr std::int32_t kNeedleId = 534;
    static constexpr const char* kPunch = "PUNCH";

    static CUIModelIsPunchToolActive* getInstance();
    // Shut-down and tests: releases the instance's reference.
    static void destroyInstance();

    float value() override { return isSelected() ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    float minimum() override { return 0.0f; }
    bool isSelected() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelIsPunchToolActive"; }

private:
    CUIModelIsPunchToolActive();
    ~CUIModelIsPunchToolActive() override;
};

}  // namespace UICUtil

// The bobbin-winder speed pop-up: the speed field with minus and plus, the knobs, the slider display, close and OK.
#pragma once

#include "UICUtil/IUIWinBobbinWinderSpeed.h"

namespace UIF {
class CUIFPanel;
class CUIFValueModel;
}  // namespace UIF

namespace UIM43 {

// Window thread only; opened and closed by its adapter. Every closing asks
// for the parameter settings to be saved (the root's hide action).
class CUIWinBobbinWinderSpeed : public UICUtil::IUIWinBobbinWinderSpeed {
public:
    static constexpr std::int32_t kSpeedId = 258;
    static constexpr float kSpeedStep = 5.0f;
    // The knobs sweep the speed's range in this many degrees.
    static constexpr float kKnobDegreesPerRange = 380.0f;
    static constexpr const char* kSpeedHelpPage = "w4744.htm";

    explicit CUIWinBobbinWinderSpeed(UICUtil::CUIModelBobbinWinderSpeed* model) : IUIWinBobbinWinderSpeed(model) {}

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFWidget* createSpeedField(UIF::CUIFValueModel* speed);
    UIF::CUIFWidget* createStepButton(UIF::CUIFValueModel* speed, std::int16_t x, float step, const char* side);
    UIF::CUIFPanel* createSlider(UIF::CUIFValueModel* speed);
};

}  // namespace UIM43

// The sewing window's buttonhole cutting-length screen (card 14 of the main deck): beside the status bar a dialog with the buttonhole's dimensions and its two lengths, a short placement animation that ends on the length gauge, from when on both encoders change the length, and a dial that sets the length back to its default.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree.
// Builds after the main deck and the main sewing screen's right-hand deck
// exist.
class CSewCuttingLengthScreen {
public:
    static constexpr std::int32_t kScreen = 14;
    static constexpr std::int32_t kCuttingLengthId = 167;
    // The placement animation's next card every 5 kit ticks (250 ms).
    static constexpr std::int32_t kAnimationTicks = 5;
    static constexpr float kLengthStep = 0.5f;
    // The upper label, the dial text and the gauge show the length less
    // this; the gauge's range is fixed.
    static constexpr float kReduction = -2.0f;
    static constexpr float kGaugeMaximum = 31.0f;

    CSewCuttingLengthScreen(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The screen: status bar, dialog panel.
    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* contentArea();
    UIF::CUIFCardDeck* placementAnimation();

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
};

}  // namespace UIM43

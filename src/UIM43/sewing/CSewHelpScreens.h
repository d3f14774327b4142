// The sewing window's help screens beside the status bar: presser-foot pressure (card 9 of the main deck), feed dog (card 10) and lower bobbin (card 13), each a help page scrolled by both encoders in a panel that slides in from the right.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFPanel;
}

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree.
// Builds after the main deck exists.
class CSewHelpScreens {
public:
    static constexpr std::int32_t kPressureScreen = 9;
    static constexpr std::int32_t kFeedDogScreen = 10;
    static constexpr std::int32_t kLowerBobbinScreen = 13;

    CSewHelpScreens(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The screen of main-deck card `card` (one of the three above).
    UIF::CUIFPanel* build(std::int32_t card);

private:
    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
};

}  // namespace UIM43

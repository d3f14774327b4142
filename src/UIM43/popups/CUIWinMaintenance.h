// The maintenance pop-up: the oiling page with OK, the service page, or the two-step thread-cutter cleaning guide, by the due reminder.
#pragma once

#include "UICUtil/IUIWinMaintenance.h"

#include <cstdint>

namespace UIF {
class CUIFActionButton;
class CUIFPanel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Made by the main application over its maintenance model; the tree is
// built anew on every opening, so the cleaning guide starts at its first step.
class CUIWinMaintenance : public UICUtil::IUIWinMaintenance {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;

    explicit CUIWinMaintenance(UICUtil::CUIModelMaintenance* model);

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFPanel* createOilingCard();
    UIF::CUIFPanel* createServiceCard();
    UIF::CUIFPanel* createCleaningCard();
    UIF::CUIFPanel* createCleaningGuide();
    // The 39 x 39 close button at (x, y).
    UIF::CUIFActionButton* createCloseButton(std::int16_t x, std::int16_t y);
};

}  // namespace UIM43

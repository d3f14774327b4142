// The pop-up of the pending condition items: one page per item with its picture or animation, the close button, the OK or cancel button and the paging bar.
#pragma once

#include "UICUtil/IUIWinViolatedConditions.h"

#include <cstddef>
#include <cstdint>

namespace UIF {
class CUIFPanel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread only. Each opening builds a fresh tree, starting on the
// first page (the oldest pending item).
class CUIWinViolatedConditions : public UICUtil::IUIWinViolatedConditions {
public:
    // How a card shows its item.
    enum class ELayout : std::uint8_t {
        kPicture,
        kFootUp,
        kFootDown,
        kModule,
        kStitchRegulatorFoot,
        kText,
        kTool,
        kHelp,
    };
    // Transparent colour of a picture.
    enum class ETransparency : std::uint8_t { kWhite, kBlack, kNone };

    // One card of the picture deck.
    struct SCard {
        std::int32_t itemId;
        ELayout layout;
        // The picture, the tool's plate icon or null.
        const char* picture;
        std::uint32_t frameStyle;
        ETransparency transparency;
        // "_noPlayPauseDecoration" on the card.
        bool named;
        // The picture lies on an inner panel of a one-card deck.
        bool inner;
        // Tool layouts: the foot's picture, the plate's place (x -1: no plate) and the foot's place.
        const char* foot;
        std::int16_t plateX, plateY, footX, footY;
    };

    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int16_t kCardWidth = 468;
    static constexpr std::int16_t kCardHeight = 260;
    static constexpr std::int32_t kFootTicks = 16;
    static constexpr std::int32_t kModuleTicks = 12;
    static constexpr float kKnobDegrees = 720.0f;
    static constexpr const char* kModulePage = "m29.htm";
    static constexpr const char* kHelpPage = "m22.htm";
    static constexpr const char* kNoPlayPause = "_noPlayPauseDecoration";

    explicit CUIWinViolatedConditions(UICUtil::CUIModelViolatedConditions* model);

    // The 56 cards in deck order.
    static const SCard* cards(std::size_t& count);

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFWidget* createCard(const SCard& card);
    UIF::CUIFWidget* createCloseButton();
    UIF::CUIFWidget* createAnswerDeck();
    UIF::CUIFWidget* createPagingDeck(UIF::CUIFWidget* list);
};

}  // namespace UIM43

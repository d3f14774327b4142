// The simulator panel's window: the 1124 x 735 picture of the simulated machine with its touch screen at (327, 74)
// and the operating elements around it, built when the program's window exists.
#pragma once

#include "UICSim/CUISimWin.h"

#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "PFEI/CMsgPFEChangeItemValue.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
class CUIFValueButton;
class CUIFWidget;
}  // namespace UIF

namespace UICSimCorvel {

// Made and used on the window thread. As the program window's manager it
// gives the window the panel's size and, once the panel is built, the
// machine-screen panel as the root the machine's screens go into; pop-ups
// then belong to that panel too. The tree is built once and lives as long as
// the program (the panel is never closed).
class CUIWinSimulation : public UICSim::CUISimWin,
                         public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedReceiver,
                         public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender {
public:
    static constexpr int kWidth = 1124;
    static constexpr int kHeight = 735;
    static constexpr std::int16_t kScreenX = 327;
    static constexpr std::int16_t kScreenY = 74;
    static constexpr std::int16_t kScreenWidth = 480;
    static constexpr std::int16_t kScreenHeight = 272;
    // The machine model parameter the panel's decks compare.
    static constexpr std::int32_t kModelId = 256;
    // The close button, which ends the program.
    static constexpr std::int16_t kCloseX = 1070;
    static constexpr std::int16_t kCloseY = 0;
    static constexpr std::int16_t kCloseSize = 54;

    explicit CUIWinSimulation(UICSim::CUISimulation& app);
    ~CUIWinSimulation() override;

    bool installWindowManager() override;

    // The window manager's side.
    const char* caption() override { return nullptr; }
    void screenSize(int& width, int& height) override;
    PegThing* rootWidget() override;
    PegThing* popupParent() override { return nullptr; }
    // Builds the panel and adds it to the kit's presentation manager.
    void windowCreated() override;
    // Everything but the close button: a host may tap the machine's screen
    // and the panel's operating elements, but only the user at the window
    // ends the program.
    bool takesOutsideTouchAt(const PegPoint& point) override;

    void onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& /*message*/) override {}

    // Null until the panel is built and after its tree went with the window.
    UIF::CUIFPanel* screenPanel() const;
    UIF::CUIFPanel* root() const;

    // The tree, without adding it anywhere (the builder's work).
    UIF::CUIFPanel* createPanel();

private:
    UIF::CUIFWidget* createBackground();
    UIF::CUIFWidget* createFootControl();
    UIF::CUIFWidget* createKey(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                               std::uint16_t keyCode, int look, const char* helpPage);
    UIF::CUIFWidget* createKnob(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                std::uint16_t encoder, std::int32_t delta, const char* helpPage);
    UIF::CUIFWidget* createLED(std::int32_t ledId, bool red);
    UIF::CUIFWidget* createFootTypeDeck(std::int16_t x, std::int16_t y, float footType, int modelCard);
    UIF::CUIFWidget* createFabricArea();
    UIF::CUIFWidget* createInformation(UIF::CUIFCardDeck*& deck);
    UIF::CUIFWidget* createHoops();
    UIF::CUIFWidget* createFeedDog();
    UIF::CUIFWidget* createSpeedSlider(UIF::CUIFPanel* root);
    UIF::CUIFWidget* createPresserFoot(UIF::CUIFPanel* root);
    // A card deck showing card 1 while the machine model is `model`, card 0 otherwise.
    UIF::CUIFCardDeck* createModelDeck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                       float model);
    // A value button over its own model of the emulator item.
    UIF::CUIFValueButton* createItemButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                           const char* itemId, float minimum, float maximum, float step);
    // A button that sets the item to `value`.
    UIF::CUIFValueButton* createFixedButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                            const char* itemId, float value);

    UIF::CUIFPanel* m_screenPanel{nullptr};
    UIF::CUIFPanel* m_root{nullptr};
};

}  // namespace UICSimCorvel

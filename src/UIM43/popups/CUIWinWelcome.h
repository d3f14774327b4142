// The welcome window: the hourglass, the logo with the user's welcome text, and the short debug sequence that confirms or ends the debug mode.
#pragma once

#include "UICUtil/IUIWinWelcome.h"

#include <string>

class PegThing;

namespace UIF {
class CUIFCardDeck;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread only. Built once on the screen's root widget; the status
// deck shows the card of the application status.
class CUIWinWelcome : public UICUtil::IUIWinWelcome {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // Kit timer ticks (50 ms) each card of the debug sequence stays.
    static constexpr std::int32_t kDebugCardTicks = 60;
    static constexpr const char* kConfirmText = "Confirm Debug Mode!";
    static constexpr const char* kDeactivatedText = "Debug Mode deactivated!";
    static constexpr const char* kStartingText = "Starting...";

    CUIWinWelcome() = default;
    ~CUIWinWelcome() override;

    // Builds the tree and adds its root to `parent` (none: nothing); nothing
    // when it is built already.
    void createWindow(PegThing* parent);
    // Removes the tree, asks for the redraw and forgets the root.
    void close() override;

    PegThing* root() const { return m_root; }
    UIF::CUIFCardDeck* debugDeck() const { return m_debugDeck; }
    // The script that clears the welcome text and saves the settings.
    static std::string debugEndScript();

private:
    UIF::CUIFWidget* createStatusCard(std::int32_t status);
    UIF::CUIFWidget* createDebugDeck();

    PegThing* m_root{nullptr};
    UIF::CUIFCardDeck* m_debugDeck{nullptr};
};

}  // namespace UIM43

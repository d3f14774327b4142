// The welcome window's adapter: the start-up status that chooses its card, the user's welcome text and the action that leaves the welcome screen.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace UICUtil {

class CUIActionEnterInitialMode;

// Window thread only. The status starts at 0 (the hourglass); the main
// application moves it on as the start-up proceeds. The text "VORNA" turns
// it to the debug sequence (4), which only 2 and 3 replace.
class IUIWinWelcome : public UICI::IUIWinAdapter {
public:
    static constexpr std::int32_t kStatusStarting = 0;
    static constexpr std::int32_t kStatusWelcome = 1;
    static constexpr std::int32_t kStatusWaiting = 2;
    static constexpr std::int32_t kStatusStarted = 3;
    static constexpr std::int32_t kStatusDebug = 4;
    // Characters kept of a welcome text.
    static constexpr std::size_t kMaxTextLength = 99;

    // The status as a value (upper limit 4); the window's card deck selects by it.
    class CModelAppStatus : public UIF::CUIFValueModel {
    public:
        explicit CModelAppStatus(IUIWinWelcome& window) : m_window(window) {}
        float value() override { return static_cast<float>(m_window.appStatus()); }
        float maximum() override { return static_cast<float>(kStatusDebug); }

    private:
        IUIWinWelcome& m_window;
    };

    IUIWinWelcome();
    ~IUIWinWelcome() override;

    // Stores `status` and notifies when it differs, unless the debug sequence
    // is shown and `status` is 0 or 1.
    void setAppStatus(std::int32_t status);
    // Keeps at most 99 characters of `text` (null: keeps the text); "VORNA"
    // exactly switches to the debug sequence. Always notifies the text's observers.
    void setWelcomeText(const char* text);

    std::int32_t appStatus() const { return m_status; }
    const std::string& welcomeText() const { return m_text; }
    CModelAppStatus* statusModel() const { return m_statusModel; }
    // Observers of the welcome text.
    UIF::CUIFModel* welcomeTextModel() const { return m_textModel; }
    UICI::IUIAction* enterInitialModeAction() const;

private:
    std::int32_t m_status{kStatusStarting};
    std::string m_text;
    CModelAppStatus* m_statusModel;
    UIF::CUIFModel* m_textModel;
    CUIActionEnterInitialMode* m_enterInitialMode;
};

}  // namespace UICUtil

// The kit's message window: a titled box with a text and an OK button over the whole of its parent, which it keeps from taking touches while it shows.
#pragma once

#include "kit/PegWindow.h"

#include <functional>
#include <string>

// Made with the parent's rectangle; the box is centred in it. Style bit
// `kStyleOk` gives the OK button: a click on it closes the window. Closing
// calls the close handler with the button's result and hands the window to
// the presentation manager's destroy (deferred while the kit dispatches).
class PegMessageWindow : public PegWindow {
public:
    static constexpr std::uint16_t kStyleOk = 0x0020;
    static constexpr int kResultOk = 1;
    static constexpr int kBoxWidth = 280;
    static constexpr int kBoxHeight = 120;
    static constexpr int kButtonWidth = 80;
    static constexpr int kButtonHeight = 28;

    PegMessageWindow(const PegRect& rect, std::string title, std::string text, std::uint16_t style);

    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    PegRect getBoxRect() const;
    // Empty without `kStyleOk`.
    PegRect getOkRect() const;
    void setCloseHandler(std::function<void(int)> handler) { m_onClose = std::move(handler); }
    // Calls the close handler once and destroys the window.
    void close(int result);

    int message(const PegMessage& message) override;
    void draw(const PegRect& invalid) override;

private:
    std::string m_title;
    std::string m_text;
    std::function<void(int)> m_onClose;
    bool m_closing{false};
    bool m_okPressed{false};
};

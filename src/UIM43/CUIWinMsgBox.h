// The message-box window: one card per box type over the box's card selector, with its text, the text entry and the buttons that end the box.
#pragma once

#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CMsgPARSaveParameterSettings.h"

#include <cstdint>

namespace UIF {
class CUIFWidget;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

// Window thread only. The builder is a plain stand-in until the window's
// generated builder comes: per card the text area, the entry's display and
// the digit keys for the text-entry types, and the buttons with their
// results at the window's places.
class CUIWinMsgBox : public UICUtil::IUIWinMsgBox {
public:
    // The card values, one per box type that has a card.
    static constexpr std::int32_t kCardTypes[] = {0, 1, 2, 5, 6, 7, 9, 10, 11, 12, 13, 16};
    static constexpr std::int32_t kTextFont = 5;

    // What `IUIWinMsgBox::show` runs: one box per call.
    class CFactory : public UICUtil::IUIWinMsgBox::IFactory {
    public:
        std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                    UICUtil::IUIWinMsgBox** boxOut, const char* allowedCharacters) override;
    };

    CUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                 const char* allowedCharacters);

    // The whole screen: the card deck "default" over the card selector.
    UIF::CUIFWidget* createWindow() override;

private:
    // The initial user setup saves the settings when its card goes.
    class CActionSaveSettings : public UIF::IUIFActionCB,
                                public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
    public:
        void execute(UIF::CUIFWidget* widget) override;
    };

    UIF::CUIFWidget* createCard(std::int32_t type);
    void addButton(UIF::CUIFPanel* card, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                   const char* label, std::int32_t result);
    void addEntry(UIF::CUIFPanel* card, std::int32_t type);
};

}  // namespace UIM43

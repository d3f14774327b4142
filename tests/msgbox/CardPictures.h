// Solid test pictures under the names of the message cards' looks, a help page and a thumbnail, for drawing the
// message box over a headless kit; a font provider that tells fonts 1, 4 and 5 apart.
#pragma once

#include "../uifw/CTestBitmapFactory.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace msgboxtest {

// Supplies flat-coloured pictures in place of the real resources, so that a drawn pixel tells
// which picture was used. The constructor builds every picture once into the inherited `streams`,
// under the name it is looked up by. `install()` then makes the object the global bitmap source
// and `uninstall()` puts the earlier one back; both empty the bitmap cache, as decoded pictures
// would otherwise outlive the switch. The same object answers requests for help pages and keeps a
// list of them. The colour constants serve both for making the pictures and, through `colour()`,
// for comparing pixels.
struct SRgb {
    std::uint8_t red, green, blue;
};
constexpr SRgb kWallpaper{90, 90, 90};
constexpr SRgb kPopup{20, 40, 90};
constexpr SRgb kAlternate{20, 80, 40};
constexpr SRgb kConfirmNormal{0, 160, 0};
constexpr SRgb kConfirmPressed{0, 90, 0};
// Also the colour of the backspace key, so on the keyboard card position, not colour, tells cancel
// from backspace.
constexpr SRgb kCancelNormal{200, 0, 0};
constexpr SRgb kCancelPressed{120, 0, 0};
constexpr SRgb kCloseNormal{200, 200, 0};
constexpr SRgb kClosePressed{120, 120, 0};
constexpr SRgb kBack{0, 0, 255};
constexpr SRgb kAlert{255, 128, 0};
constexpr SRgb kIconFirst{128, 0, 128};
constexpr SRgb kIconSecond{0, 128, 128};
constexpr SRgb kThumbnail{250, 60, 60};
// The text-entry cards.
constexpr SRgb kKeyboardPlate{30, 30, 60};
constexpr SRgb kInputField{10, 10, 10};
constexpr SRgb kKeyNormal{220, 220, 220};
constexpr SRgb kKeyDisabled{150, 150, 150};
// Shared by the letter keys and the space key, which differ in colour only while not pressed.
constexpr SRgb kKeyPressed{40, 40, 200};
constexpr SRgb kSpaceNormal{210, 210, 230};
constexpr SRgb kPagingNormal{0, 200, 200};
constexpr SRgb kPagingDisabled{0, 100, 100};
constexpr SRgb kPagingPressed{0, 60, 60};
constexpr SRgb kModeNormal{200, 100, 0};
constexpr SRgb kModeDisabled{100, 50, 0};
constexpr SRgb kModePressed{255, 160, 60};
// The numeric entry card.
constexpr SRgb kDigitPadPlate{40, 20, 60};
constexpr SRgb kNumberField{5, 5, 40};
constexpr SRgb kDeleteNormal{180, 0, 180};
constexpr SRgb kDigitNormal{230, 230, 180};
constexpr SRgb kDigitPressed{90, 90, 40};

// Fonts 1, 4 and 5 told apart (the built-in set gives 4 and 5 one font).
class CThreeFonts : public UIF::IUIFFontProvider {
public:
    const PegFont* fontByIndex(std::int32_t index) override
    {
        switch (index) {
        case 1:
            return &m_small;
        case 4:
            return &m_mediumBold;
        // Font 5 lands here, together with every index other than 1 and 4, so the answer is never
        // null.
        default:
            return &m_default;
        }
    }

private:
    PegFont m_small{1};
    // Built with the same argument as `m_default`; the two are told apart as objects, by the
    // pointer that `fontByIndex` returns. Those pointers refer to members, so the provider must
    // outlive their use.
    PegFont m_mediumBold{2};
    PegFont m_default{2};
};

inline PegColor colour(const SRgb& rgb)
{
    // Packs the parts as 0xRRGGBB: `kPopup` {20, 40, 90} becomes 0x14285A. Red and green are
    // widened to `PegColor` before the shift, and the bits above red stay zero.
    return (static_cast<PegColor>(rgb.red) << 16) | (static_cast<PegColor>(rgb.green) << 8) | rgb.blue;
}

// Solid pictures under the card's names, a help page "m2.htm" and the
// thumbnail "THUMB".
class CCardPictures : public uifwtest::CTestBitmapFactory {
public:
    CCardPictures()
    {
        // As large as the whole 480 x 272 screen, while the popup plates below are smaller and
        // leave a border of it visible.
        add("SWGBACKGROUND", 480, 272, kWallpaper);
        add("PANELPOPUPANIMATION", 440, 250, kPopup);
        add("PANELPOPUPALTERNATE", 440, 250, kAlternate);
        add("BUTTONPANELCONFIRMATIONBIGNORMAL", 82, 44, kConfirmNormal);
        add("BUTTONPANELCONFIRMATIONBIGPRESSED", 82, 44, kConfirmPressed);
        add("BUTTONPANELCANCELATIONBIGNORMAL", 82, 44, kCancelNormal);
        add("BUTTONPANELCANCELATIONBIGPRESSED", 82, 44, kCancelPressed);
        add("BUTTONPANELCLOSENORMAL", 39, 39, kCloseNormal);
        add("BUTTONPANELCLOSEPRESSED", 39, 39, kClosePressed);
        add("BACK", 21, 12, kBack);
        add("I_SMALL_ALERT", 9, 9, kAlert);
        // The two icons have the same size and differ only in colour, so exchanging one for the
        // other changes pixels but not the layout.
        add("ICON_07_014_01ALTERNATE", 166, 171, kIconFirst);
        add("ICON_07_015_01ALTERNATE", 166, 171, kIconSecond);
        add("THUMB", 60, 50, kThumbnail);
        add("PANELPOPUPKEYBOARD", 472, 264, kKeyboardPlate);
        add("INPUTFIELDTEXT", 300, 40, kInputField);
        add("BUTTONPANELKEYBOARDNORMAL", 50, 40, kKeyNormal);
        add("BUTTONPANELKEYBOARDDISABLED", 50, 40, kKeyDisabled);
        add("BUTTONPANELKEYBOARDPRESSED", 50, 40, kKeyPressed);
        add("BUTTONPANELKEYBOARDSPACENORMAL", 150, 40, kSpaceNormal);
        // There is no pressed colour for space alone; it takes that of the letter keys at three
        // times their width.
        add("BUTTONPANELKEYBOARDSPACEPRESSED", 150, 40, kKeyPressed);
        add("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL", 75, 40, kConfirmNormal);
        add("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED", 75, 40, kConfirmPressed);
        add("BUTTONPANELKEYBOARDCANCELATIONNORMAL", 75, 40, kCancelNormal);
        add("BUTTONPANELKEYBOARDCANCELATIONPRESSED", 75, 40, kCancelPressed);
        // Takes the cancel colours at the width of a letter key, 50 instead of 75.
        add("BUTTONPANELKEYBOARDBACKSPACENORMAL", 50, 40, kCancelNormal);
        add("BUTTONPANELKEYBOARDBACKSPACEPRESSED", 50, 40, kCancelPressed);
        add("PANELPOPUPDIGIPAD", 228, 264, kDigitPadPlate);
        add("INPUTFIELDNUMBER", 113, 40, kNumberField);
        add("INPUTFIELDACTIONBARDELSMALLNORMAL", 56, 51, kDeleteNormal);
        add("INPUTFIELDACTIONBARDELSMALLPRESSED", 56, 51, kCancelPressed);
        // The names ending in 02 are the confirm and cancel keys of the digit pad: the same
        // colours, but in the 56 x 40 size of the digit keys.
        add("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", 56, 40, kConfirmNormal);
        add("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED02", 56, 40, kConfirmPressed);
        add("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", 56, 40, kCancelNormal);
        add("BUTTONPANELKEYBOARDCANCELATIONPRESSED02", 56, 40, kCancelPressed);
        // The loop variable is a `char`, so the digit itself is appended, giving names such as
        // BUTTONPANELKEYBOARD7NORMAL: 20 pictures for ten digits in two states.
        for (char digit = '0'; digit <= '9'; ++digit) {
            add(std::string("BUTTONPANELKEYBOARD") + digit + "NORMAL", 56, 40, kDigitNormal);
            add(std::string("BUTTONPANELKEYBOARD") + digit + "PRESSED", 56, 40, kDigitPressed);
        }
        for (const char* paging : {"PREVIOUS", "NEXT"}) {
            add(std::string("BUTTONPANELKEYBOARD") + paging + "NORMAL", 50, 40, kPagingNormal);
            add(std::string("BUTTONPANELKEYBOARD") + paging + "DISABLED", 50, 40, kPagingDisabled);
            add(std::string("BUTTONPANELKEYBOARD") + paging + "PRESSED", 50, 40, kPagingPressed);
        }
        for (const char* mode : {"UPPER", "LOWER", "NUM", "SPECIAL", "UPPERCYRIILIC", "LOWERCYRIILIC"}) {
            add(std::string("BUTTONPANELKEYBOARD") + mode + "NORMAL", 75, 40, kModeNormal);
            add(std::string("BUTTONPANELKEYBOARD") + mode + "DISABLED", 75, 40, kModeDisabled);
            add(std::string("BUTTONPANELKEYBOARD") + mode + "PRESSED", 75, 40, kModePressed);
        }
    }
    UIF::IUIFTextProvider* streamForName(const char* page) override
    {
        // Noted before the name is compared, so pages that are answered with null are listed too.
        // `page` must not be null, as a string is built from it.
        asked.emplace_back(page);
        // Each request for m2.htm gets a new provider and no pointer to it is kept here. The page
        // text is a static constant and so outlives any provider.
        return std::string(page) == "m2.htm" ? new UIF::CUIFSimpleTextProvider(kPage, false) : nullptr;
    }
    std::vector<std::string> asked;

    // In place of the resources until `uninstall`; decoded pictures of
    // earlier tests are dropped, so that these are drawn.
    void install()
    {
        UIF::bitmapCache().releaseAllBitmaps(false);
        // Must be saved before the switch. Two `install()` calls without an `uninstall()` between
        // them would save this object as its own predecessor and lose the real source.
        m_previous = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(this);
    }
    void uninstall()
    {
        // The source is switched back before the cache is emptied, so anything decoded from then
        // on comes from the earlier factory. Until this call the global setting points at this
        // object, which therefore has to stay alive.
        UIF::setBitmapStreamFactory(m_previous);
        UIF::bitmapCache().releaseAllBitmaps(false);
    }

private:
    // Null until `install()` has run, so `uninstall()` is only meaningful after it.
    UIF::IUIFBitmapStreamFactory* m_previous{nullptr};
    static constexpr const char* kPage = "<html><body><p>Page two</p></body></html>";
    void add(const std::string& name, std::uint16_t width, std::uint16_t height, const SRgb& rgb)
    {
        // Encodes the picture straight away; adding a name a second time replaces the earlier
        // picture.
        streams[name] = uifwtest::solidPeg(width, height, rgb.red, rgb.green, rgb.blue);
    }
};

}  // namespace msgboxtest

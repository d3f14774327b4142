// The system-mode window: the energy-saving screen with its slide shows, the firmware and thread-cutting pictures, and the machine-state view with observables, parameters and tracks.
#pragma once

#include "UICUtil/IUIWinSystemMode.h"

#include <cstdint>

namespace UIF {
class CUIFList;
class CUIFPanel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Made by the main application as the last of its shared objects; the tree
// is built anew on every opening.
class CUIWinSystemMode : public UICUtil::IUIWinSystemMode {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // Cards of the main deck by sub mode.
    static constexpr std::int32_t kCardMachineLocked = 181;
    static constexpr std::int32_t kCardFirmwareUpdate = 120;
    static constexpr std::int32_t kCardCutAndRaise = 175;
    // The key a touch of the energy-saving screen presses.
    static constexpr std::int32_t kWakeKey = 523;
    static constexpr std::int32_t kModelId = 256;
    static constexpr std::int32_t kSlideTicks = 40;
    static constexpr std::int32_t kFirmwareTicks = 16;

protected:
    UIF::CUIFWidget* createWindow() override;

private:
    UIF::CUIFWidget* createEnergySaving();
    UIF::CUIFWidget* createSlideShows();
    UIF::CUIFWidget* createMachineState();
    UIF::CUIFWidget* createObservablesPage(UIF::CUIFValueModel* pages);
    UIF::CUIFWidget* createParametersPage(UIF::CUIFValueModel* pages);
    UIF::CUIFWidget* createTracksPage(UIF::CUIFValueModel* pages);
    // The bar at the page's foot; a page index below 0 leaves out that paging button.
    UIF::CUIFPanel* createDialogBar(UIF::CUIFValueModel* pages, std::int32_t previous, std::int32_t next,
                                    UIF::CUIFList* list, const char* label, std::int16_t labelX,
                                    std::int16_t labelWidth);
};

}  // namespace UIM43

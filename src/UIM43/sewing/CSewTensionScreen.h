// The sewing window's thread tension screen (card 7 of the main deck): beside the status bar a content panel with the user form (slider, dial and steps of the tension, the offset dial while an offset is set), the service form (calibration drawing and step offsets in expert mode, the scripts that lower or raise all offsets) or the debug form (drawing with the actuator's readout, tension and step offsets).
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UICI {
class CUIParamAdapter;
}

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree and
// is dropped after it (the widgets hold what they are bound to). Builds
// after the main deck exists.
class CSewTensionScreen {
public:
    static constexpr std::int32_t kScreen = 7;
    // The form deck: the run mode's form, or the debug form in debug mode.
    static constexpr std::int32_t kRunModeForms = 0;
    static constexpr std::int32_t kDebugForm = 1;
    // The run mode whose card is the service form; every other shows the
    // user form.
    static constexpr std::int32_t kServiceRunMode = 2;
    static constexpr float kTensionStep = 0.025f;
    static constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";
    static constexpr const char* kLowerAllScript = "servicescriptsstandard.zip|_dec_tta_service_offset.xml";
    static constexpr const char* kRaiseAllScript = "servicescriptsstandard.zip|_inc_tta_service_offset.xml";

    CSewTensionScreen(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The screen: status bar, content panel with the form deck, back button.
    UIF::CUIFPanel* build();

private:
    // The form in run mode 2, the form of every other run mode, the debug form.
    UIF::CUIFPanel* serviceForm();
    UIF::CUIFPanel* userForm();
    UIF::CUIFPanel* debugForm();
    // Dial (with the value text), minus and plus of the tension on `parent`;
    // the row layout puts them in their grey row, the loose one on the card.
    void tensionEditor(UIF::CUIFWidget* parent, bool row);
    UIF::CUIFPanel* tensionRow();
    // The three step offsets: labels, then minus and plus of each row, or
    // (`keysFirst`) minus and plus of each row, then the labels.
    void offsetRows(UIF::CUIFWidget* parent, bool keysFirst);
    // The keys running the scripts that lower or raise all offsets, with
    // their caption.
    void allOffsetsRow(UIF::CUIFWidget* parent);
    UIF::CUIFPanel* calibrationDrawing();
    // The close button and the breadcrumb icon of a form.
    UIF::CUIFWidget* closeButton();
    static UIF::CUIFPanel* breadcrumb();
    UIF::CUIFValueModel* runModeModel();

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
};

}  // namespace UIM43

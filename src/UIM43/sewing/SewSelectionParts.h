// The small building steps the sewing window's stitch-selection and memory screens share: panels and buttons in their place, the deck of the two sources, select and held actions, the main deck's screens and stand-ins for the models of a screen area that was never entered.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "PARI/CParameter.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UIM43::sewparts {

using SPlace = CUIWinSewing::SPlace;
using Look = CTreeBuilder::Look;
using EWhen = CTreeBuilder::EWhen;

constexpr std::int16_t kScreenWidth = 480;
constexpr std::int16_t kScreenHeight = 272;
constexpr std::int32_t kCategories = 6;
constexpr std::int32_t kPersonalCategory = 6;
// The category the back columns' sixth tab chooses: no stitch device.
constexpr std::int32_t kNoDeviceCategory = 8;
// The selection types the screens set and the decks show.
constexpr float kTypeRestore = 0.0f;
constexpr std::int32_t kTypePatternList = 1;
constexpr std::int32_t kTypeFolderList = 3;
constexpr std::int32_t kTypeAlphabet = 4;
constexpr std::int32_t kTypeSearch = 5;
// The main deck's screens the selection and memory screens open.
constexpr std::int32_t kMainSewing = 0;
constexpr std::int32_t kMainFullScreen = 1;
constexpr std::int32_t kMainPersonalDelete = 2;
constexpr std::int32_t kMainPersonalSave = 3;
constexpr std::int32_t kMainCombinationOpen = 4;
constexpr std::int32_t kMainCombinationSave = 5;
constexpr std::int32_t kMainCombinationDelete = 6;
// The sewing controller's action codes.
constexpr std::int32_t kBeginSave = 1;
constexpr std::int32_t kSave = 2;
constexpr std::int32_t kLeaveSave = 4;
constexpr std::int32_t kBeginDelete = 5;
constexpr std::int32_t kLeaveDelete = 6;
// Breadcrumb icons slide in from 64 pixels left.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
// The personal memory's device, the stick's, and how the catalogs open them.
constexpr const char* kPersonalDevice = "Personal";
constexpr const char* kStickDevice = "SEW_PC_CARD";
constexpr std::int32_t kOpenNotify = -1;
constexpr std::int32_t kCombinationModeId = 81;
constexpr const char* kTabHelp[kCategories] = {"w0269", "w0270", "w0271", "w0272", "w0273", "w0274"};
constexpr std::int16_t kTabTops[kCategories] = {2, 45, 91, 135, 182, 225};

inline UIF::CUIFPanel* panel(const SPlace& place, Look look, bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(place.x, place.y, place.width, place.height), look, container, help);
}

inline UIF::CUIFActionButton* button(const SPlace& place, Look look, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFActionButton(place.x, place.y, place.width, place.height), look, false,
                               help);
}

// The deck of a screen's two sources, the machine's card (0) and the
// stick's (1), to which the cards are attached once built.
inline UIF::CUIFCardDeck* sourcesDeck()
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kScreenWidth, kScreenHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

inline void clickSelect(UIF::CUIFWidget* widget, UIF::CUIFValueModel* model, float value)
{
    widget->addClickAction(new UIF::CUIFActionSelectValue(model, value));
}

// Adds an action that came with one reference for the caller (null:
// nothing), then lets that reference go: the widget holds its own.
inline void addHeld(UIF::CUIFWidget* widget, EWhen when, UIF::IUIFActionCB* action)
{
    if (action == nullptr) {
        return;
    }
    switch (when) {
    case EWhen::kClick:
        widget->addClickAction(action);
        break;
    case EWhen::kShow:
        widget->addShowAction(action);
        break;
    case EWhen::kHide:
        widget->addHideAction(action);
        break;
    }
    action->release();
}

// A plain model for a model the window cannot reach (a screen area never
// entered); the widget that takes it holds it.
inline UIF::CUIFValueModel* orPlain(UIF::CUIFValueModel* model)
{
    return model != nullptr ? model : new UIF::CUIFDefaultValueModel;
}

inline UIF::CUIFValueModel* parentFolderModel(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    return orPlain(catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr);
}

// Opens device `name` on `catalog` when `widget` is clicked (nothing
// without a catalog).
inline void clickOpenDevice(UIF::CUIFWidget* widget, UICUtil::CUIStorageDeviceCatalog* catalog, const char* name)
{
    if (catalog != nullptr) {
        widget->addClickAction(catalog->createActionOpenDevice(name, PARI::CParameterRef(), kOpenNotify));
    }
}

inline void clickOpenPersonal(UIF::CUIFWidget* widget, UICUtil::CUIStorageDeviceCatalog* catalog)
{
    clickOpenDevice(widget, catalog, kPersonalDevice);
}

}  // namespace UIM43::sewparts

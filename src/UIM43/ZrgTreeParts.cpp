#include "UIM43/ZrgTreeParts.h"

#include "UIM43/SewingLooks.h"
#include "UIM43/ZrgLooks.h"

#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43::zrgparts {

UIF::CUIFPanel* slider(const SSlider& at, UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model)
{
    return slider(at, styleZrgSliderDefaultMark, styleZrgSliderHandle, shown, model);
}

UIF::CUIFPanel* slider(const SSlider& at, CTreeBuilder::Look markLook, CTreeBuilder::Look handleLook,
                       UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model)
{
    auto* scale = CTreeBuilder::shape(new UIF::CUIFPanel(at.scale.x, at.scale.y, at.scale.width, at.scale.height),
                                      at.scaleLook, true);
    auto* value = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(at.valueBar.x, at.valueBar.y, at.valueBar.width, at.valueBar.height, shown),
        at.valueBarLook, false);
    value->setMarker(static_cast<std::int16_t>(kHandleId));
    CTreeBuilder::attach(scale, value);
    auto* reference = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(at.defaultBar.x, at.defaultBar.y, at.defaultBar.width, at.defaultBar.height, shown),
        at.defaultBarLook, false);
    reference->setShowReferenceValue(true);
    reference->setMarker(static_cast<std::int16_t>(kDefaultMarkId));
    CTreeBuilder::attach(scale, reference);
    CTreeBuilder::attach(scale, CTreeBuilder::shape(new UIF::CUIFPanel(at.mark.x, at.mark.y, at.mark.width,
                                                                       at.mark.height, kDefaultMarkId),
                                                    markLook, false));
    CTreeBuilder::attach(scale, CTreeBuilder::shape(new UIF::CUIFPanel(at.handle.x, at.handle.y, at.handle.width,
                                                                       at.handle.height, kHandleId),
                                                    handleLook, false));
    auto* touch = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(at.touchBar.x, at.touchBar.y, at.touchBar.width, at.touchBar.height, model),
        styleNormalSelectedFlat, false);
    touch->setMode(true);
    touch->setOwnDrawing(true);
    CTreeBuilder::attach(scale, touch);
    return scale;
}

UIF::CUIFValueButton* stepKey(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, float step,
                              CTreeBuilder::Look look)
{
    auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, 52, 48, model), look, false);
    key->setStep(step);
    key->setPressMode(UIF::CUIFClickable::kModeRepeat);
    key->setWrapAround(false);
    return key;
}

}  // namespace UIM43::zrgparts

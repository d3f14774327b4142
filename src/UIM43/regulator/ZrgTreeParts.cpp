/*
 * Builds small widget groups from the boxes, looks and models the caller supplies. Each function
 * allocates new widgets, shapes them and returns the topmost one unattached, so the caller still
 * has to place it in a tree. Nothing is kept between calls.
 */
#include "UIM43/regulator/ZrgTreeParts.h"

#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIWinAdapter.h"
#include "UICUtil/CUIModelObservables.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43::zrgparts {

UIF::CUIFPanel* slider(const SSlider& at, UIF::CUIFValueModel* shown, UIF::CUIFValueModel* model)
{
    auto* scale = CTreeBuilder::shape(new UIF::CUIFPanel(at.scale.x, at.scale.y, at.scale.width, at.scale.height),
                                      at.scaleLook, true);
    auto* value = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(at.valueBar.x, at.valueBar.y, at.valueBar.width, at.valueBar.height, shown),
        at.valueBarLook, false);
    // The bar names the handle by identifier, not by pointer, so this works before the handle
    // panel exists; that panel must carry the same constant.
    value->setMarker(static_cast<std::int16_t>(kHandleId));
    CTreeBuilder::attach(scale, value);
    auto* reference = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(at.defaultBar.x, at.defaultBar.y, at.defaultBar.width, at.defaultBar.height, shown),
        at.defaultBarLook, false);
    // Both bars read `shown`; without this switch the default mark would follow the current value
    // instead of the reference value.
    reference->setShowReferenceValue(true);
    reference->setMarker(static_cast<std::int16_t>(kDefaultMarkId));
    CTreeBuilder::attach(scale, reference);
    CTreeBuilder::attach(
        scale,
        CTreeBuilder::shape(new UIF::CUIFPanel(at.mark.x, at.mark.y, at.mark.width, at.mark.height, kDefaultMarkId),
                            at.markLook != nullptr ? at.markLook : styleZrgSliderDefaultMark, false));
    // Attached after the mark, so the handle lies in front where the two overlap.
    CTreeBuilder::attach(
        scale,
        CTreeBuilder::shape(new UIF::CUIFPanel(at.handle.x, at.handle.y, at.handle.width, at.handle.height, kHandleId),
                            at.handleLook != nullptr ? at.handleLook : styleZrgSliderHandle, false));
    // Touches go to `model` while the handle follows `shown`: if the caller passes two different
    // models, the handle moves only once `shown` takes up the change.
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
    // The sign makes the key a plus or a minus: from 3.0, a step of 0.5 leads to 3.5 and one of
    // -0.5 to 2.5.
    key->setStep(step);
    key->setPressMode(UIF::CUIFClickable::kModeRepeat);
    // With wrap-around, a key held down would run past one limit and go on from the other.
    key->setWrapAround(false);
    return key;
}

UIF::CUIFPanel* tensionDiagnostics(const SDiagnostics& at, const SDiagnosticValues& values)
{
    auto* diagnostics = CTreeBuilder::shape(new UIF::CUIFPanel(at.panel.x, at.panel.y, at.panel.width, at.panel.height,
                                                               UICI::IUIWinAdapter::createDebugVisibleModel()),
                                            at.panelLook, true);
    auto* position =
        CTreeBuilder::shape(new UIF::CUIFList(2, 15, at.positionWidth, 17, new UICUtil::CUIModelObservables("TTA-Pos")),
                            styleNormalFrame7Grey, true);
    position->setPageSize(1);
    auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 143, 17), at.positionLook, false);
    item->setName("self");
    position->addItem(item);
    CTreeBuilder::attach(diagnostics, position);
    // Attach order differs from screen order: the raw tension at y 35 sits right under the list,
    // which ends at 15 + 17 = 32, then come the offset at 54 and the adjustment at 73.
    CTreeBuilder::attach(diagnostics, CTreeBuilder::shape(new UIF::CUIFPanel(1, 54, at.valueWidth, 17, values.offset),
                                                          at.offsetLook, false));
    CTreeBuilder::attach(
        diagnostics,
        CTreeBuilder::shape(new UIF::CUIFPanel(1, 73, at.valueWidth, 17, values.adjustment), at.adjustmentLook, false));
    CTreeBuilder::attach(
        diagnostics,
        CTreeBuilder::shape(new UIF::CUIFPanel(1, 35, at.valueWidth, 17, values.rawTension), at.rawTensionLook, false));
    return diagnostics;
}

}  // namespace UIM43::zrgparts

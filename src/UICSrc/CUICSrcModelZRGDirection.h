// A direction dial of the stitch regulator on the service screen: the direction parameter in degrees as a value model, drawn as a hand from the centre.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>

class PegThing;

namespace UICSrc {

// Selector 0 shows `ZRG_DIRECTION` (247), 1 `ZRG_DIRECTION_2` (680). The
// build step takes and observes the parameter's adapter and makes the
// drawer; `terminate` lets both go. A null parameter set asserts
// ("CUICSrcModelZRGDirection" 107) and the dial shows 0.
class CUICSrcModelZRGDirection : public UICI::IUIThing, public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kDirectionId = 247;
    static constexpr std::int32_t kDirection2Id = 680;

    // Draws the hand: a line from the centre in (0, 0, 191), a dot at the
    // centre in (0, 191, 0) and one at the end in (191, 0, 0). 0 degrees
    // points right, angles grow counter-clockwise.
    class CAngleDrawer : public UIF::IUIFBitmapProvider {
    public:
        explicit CAngleDrawer(CUICSrcModelZRGDirection* model) : m_model(model) {}
        const PegBitmap* bitmap() override { return nullptr; }
        void drawWithoutBitmap(PegThing* widget) override;
        void forgetModel() { m_model = nullptr; }

    private:
        CUICSrcModelZRGDirection* m_model;
    };

    CUICSrcModelZRGDirection(UICI::CUIParameters* parameters, std::int32_t selector);
    ~CUICSrcModelZRGDirection() override;

    bool isReady() override;
    void terminate() override;
    void modelChanged() override { notifyObservers(); }

    float value() override { return m_adapter != nullptr ? m_adapter->value() : 0.0f; }
    float maximum() override { return m_adapter != nullptr ? m_adapter->maximum() : 0.0f; }
    float minimum() override { return m_adapter != nullptr ? m_adapter->minimum() : 0.0f; }
    UIF::IUIFBitmapProvider* bitmapProvider() override { return m_drawer; }
    std::int32_t parameterId() const { return m_selector != 0 ? kDirection2Id : kDirectionId; }

    // The end point of the hand of `degrees` (truncated) with radius
    // `radius` from (`cx`, `cy`): the sine and cosine scaled by 1024, the
    // divisions truncating toward zero.
    static void handEnd(std::int32_t cx, std::int32_t cy, std::int32_t radius, float degrees, std::int32_t& x,
                        std::int32_t& y);

private:
    void dropAll();

    UICI::CUIParameters* m_parameters;
    std::int32_t m_selector;
    UICI::CUIParamAdapter* m_adapter{nullptr};
    CAngleDrawer* m_drawer{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSrc

// The colour wheel of the embroidery window: one per process; its angle turns the hue of every stop layer (or of the selected design's), its brightness makes them lighter or darker, and apply records the whole turn as one undoable change; it draws its hue ring and its knob.
#pragma once

#include "UICEby/CWidgetBitmapPool.h"

#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <vector>

class PegThing;

namespace UIF {
class CUIFDefaultValueModel;
}

namespace UICEby {

class CCmdChangeColorWheel;
class CUICEbyCombinedDesign;
class CUICEbyThreadBrand;

// The value is the angle (0 to below 360); limits -1000 to 1000, reference
// 0. Both the combined design and the thread brand are required (assertion
// "CUICEbyColorWheel"); neither is owned. Window thread only.
class CUICEbyColorWheel : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    class CAction;
    class CActionTurnWheel;
    class CDrawer;

    static constexpr const char* kSource = "CUICEbyColorWheel";
    // The wheel's buttons.
    static constexpr std::int32_t kBegin = 0;
    static constexpr std::int32_t kApply = 1;
    static constexpr std::int32_t kCancel = 2;
    // The brightness model's range.
    static constexpr float kBrightnessLimit = 0.4f;

    // A colour as hue, lightness and saturation, each 0 to 252.
    struct SHls {
        std::int32_t hue;
        std::int32_t lightness;
        std::int32_t saturation;
    };

    CUICEbyColorWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand);
    ~CUICEbyColorWheel() override;

    float value() override { return m_angle; }
    // A new angle (brought into 0 to below 360) turns the colours; the same
    // one does nothing.
    void setValue(float value) override;
    float maximum() override { return 1000.0f; }
    float minimum() override { return -1000.0f; }
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The brightness moved: the colours follow.
    void modelChanged() override;

    // New actions (count 0) of the wheel's buttons.
    CAction* createAction(std::int32_t code);
    // -0.4 to 0.4, made on the first call and held.
    UIF::CUIFDefaultValueModel* getModelBrightness();
    // Runs the button of `code` (begin, apply, cancel; any other: nothing).
    void runAction(std::int32_t code);
    // The ring, or on a widget with a state-8 picture the knob at the angle.
    void draw(PegThing* widget);

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    // Tests: the change apply would record (null before begin and after apply).
    CCmdChangeColorWheel* pendingCommand() const { return m_pending; }

    static SHls toHls(std::int32_t red, std::int32_t green, std::int32_t blue);
    // Red in bits 16-23, green 8-15, blue 0-7.
    static std::uint32_t toRgb(const SHls& colour);

    // The process's wheel: made over `design` and `brand` by the first call,
    // which takes the process's reference; later calls answer it whatever
    // they pass.
    static CUICEbyColorWheel* processWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand);
    // Tests only: lets the process's wheel go.
    static void destroyProcessWheel();

private:
    void begin();
    void apply();
    void cancel();
    void updateColours();
    void releaseRing();

    CUICEbyCombinedDesign* m_design;
    CUICEbyThreadBrand* m_brand;
    float m_angle{0.0f};
    float m_lastBrightness{0.0f};
    std::vector<std::uint32_t> m_saved;
    UIF::CUIFDefaultValueModel* m_brightness{nullptr};
    CDrawer* m_drawer{nullptr};
    PegOwnedBitmap* m_ring{nullptr};
    CWidgetBitmapPool m_pool;
    CCmdChangeColorWheel* m_pending{nullptr};
};

class CUICEbyColorWheel::CAction : public UIF::IUIFActionCB {
public:
    CAction(CUICEbyColorWheel* wheel, std::int32_t code) : m_wheel(wheel), m_code(code) {}
    void execute(UIF::CUIFWidget* widget) override;

private:
    CUICEbyColorWheel* m_wheel;
    std::int32_t m_code;
};

// Turns the wheel by the pointer's movement around the widget's centre.
class CUICEbyColorWheel::CActionTurnWheel : public UIF::IUIFActionPosCB {
public:
    explicit CActionTurnWheel(UIF::CUIFValueModel* wheel);
    ~CActionTurnWheel() override;
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;

private:
    UIF::CUIFValueModel* m_wheel;
};

// Draws the wheel into the widgets that show it.
class CUICEbyColorWheel::CDrawer : public UIF::IUIFBitmapProvider {
public:
    explicit CDrawer(CUICEbyColorWheel* wheel) : m_wheel(wheel) {}
    const PegBitmap* bitmap() override { return nullptr; }
    void drawWithoutBitmap(PegThing* widget) override;

private:
    CUICEbyColorWheel* m_wheel;
};

}  // namespace UICEby

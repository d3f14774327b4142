// A needle pointer that shows a value model's value as an angle, drawn as a line from the widget's centre.
#pragma once

#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include "kit/PegTypes.h"

#include <cstdint>

namespace UICUtil {

// The angle in whole degrees is offset - value + 90 (0 points right, 90 up).
// Follows its source: every change of the source notifies, and it is
// visible exactly when the source is.
class CUIModelPointer : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kAssertNoSource = 120;
    // Without a foreground colour of the widget's look: the needle and the axis square.
    static constexpr PegColor kNeedleColor = 191;
    static constexpr PegColor kAxisColor = 48896;

    class CAngleDrawer : public UIF::IUIFBitmapProvider {
    public:
        static constexpr std::int32_t kAssertNoSource = 33;

        CAngleDrawer(UIF::CUIFValueModel* source, float offset);
        ~CAngleDrawer() override;
        CAngleDrawer(const CAngleDrawer&) = delete;
        CAngleDrawer& operator=(const CAngleDrawer&) = delete;

        const PegBitmap* bitmap() override { return nullptr; }
        void drawWithoutBitmap(PegThing* widget) override;
        // The angle drawn for the source's current value.
        std::int32_t angle() const;

    private:
        UIF::CUIFValueModel* m_source;
        float m_offset;
    };

    CUIModelPointer(UIF::CUIFValueModel* source, float offset);
    ~CUIModelPointer() override;
    CUIModelPointer(const CUIModelPointer&) = delete;
    CUIModelPointer& operator=(const CUIModelPointer&) = delete;

    float value() override;
    bool isVisible() override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    void modelChanged() override { notifyObservers(); }

private:
    UIF::CUIFValueModel* m_source{nullptr};
    float m_offset;
    CAngleDrawer* m_drawer{nullptr};
};

}  // namespace UICUtil

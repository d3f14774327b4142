// The plain container widget: shows a presentation model, can scroll its background bitmap and scroll itself inside a smaller parent.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include <cstddef>

namespace UIF {

// Objects come from a paged pool of this class's size (derived panels bring
// their own allocation).
class CUIFPanel : public CUIFWidget, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 0;

    // With a plain presentation model of its own.
    CUIFPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
              std::uint16_t style = 0);
    CUIFPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFPresentationModel* model,
              std::uint16_t id = 0, std::uint16_t style = 0);
    CUIFPanel(const CUIFPanel& other);
    ~CUIFPanel() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CUIFWidget* clone() override;
    // With a bitmap scroll model the background is drawn moved up by its value.
    void drawBitmap(PegThing* target, CUIFBitmapDescriptor* descriptor, IUIFBitmapProvider* fallback,
                    const PegRect& rect, const PegRect& clip) override;
    CUIFPresentationModel* model() override { return m_model; }
    std::int32_t widgetKind() override { return kKind; }
    void updateRect() override;
    // Made on first request.
    virtual CUIFValueModel* bitmapScrollModel();
    virtual CUIFValueModel* scrollModel();

    void modelChanged() override;
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* model) override;
    // Replaces the scroll model.
    void setValueModel(CUIFValueModel* model);
    void setBitmapScrollModel(CUIFValueModel* model);

private:
    // Replaces `held` by `next`, observing it.
    void replaceObserved(CUIFPresentationModel*& held, CUIFPresentationModel* next);
    // The height of the parent's client area, or 0 without a parent.
    int parentClientHeight() const;
    void limitScrollModel();

    CUIFPresentationModel* m_model{nullptr};
    CUIFPresentationModel* m_bitmapScrollModel{nullptr};
    CUIFPresentationModel* m_scrollModel{nullptr};
};

}  // namespace UIF

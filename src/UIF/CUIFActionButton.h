// A button that shows a presentation model and runs its click actions.
#pragma once

#include "UIF/CUIFButton.h"

#include <cstddef>

namespace UIF {

// Objects come from a paged pool of this class's size.
class CUIFActionButton : public CUIFButton, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 4;

    // With a plain presentation model of its own.
    CUIFActionButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                     std::uint16_t style = 0);
    CUIFActionButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                     CUIFPresentationModel* model, std::uint16_t id = 0, std::uint16_t style = 0);
    CUIFActionButton(const CUIFActionButton& other);
    ~CUIFActionButton() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CUIFWidget* clone() override;
    CUIFPresentationModel* model() override { return m_model; }
    std::int32_t widgetKind() override { return kKind; }
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* model) override;
    CUIFPresentationModel* presentationModel() const { return m_model; }

private:
    CUIFPresentationModel* m_model{nullptr};
};

}  // namespace UIF

// A panel taller than its parent that the finger drags up and down: it glides on after release, springs back past its ends, shows an indicator while it moves and shades the hidden edges.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPanel.h"

#include <cstddef>
#include <cstdint>

namespace UIF {

// Position 0 shows the top of the content; it is negative when the content
// is scrolled down. Kit timer 143 ticks every 50 ms from the first drag until
// the content comes to rest. Clickables inside click on release and hand a
// vertical drag over to the panel. Objects come from the fixed-block pool
// "CUIFScrollablePanel" of 150.
class CUIFScrollablePanel : public CUIFPanel {
public:
    static constexpr std::uint16_t kScrollTimer = 143;
    static constexpr std::uint32_t kPoolBlocks = 150;

    CUIFScrollablePanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                        std::uint16_t style = 0);
    CUIFScrollablePanel(const CUIFScrollablePanel& other);
    ~CUIFScrollablePanel() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CUIFWidget* clone() override;
    int message(const PegMessage& message) override;
    // The indicator and the edge shadows.
    void drawOverlay() override;
    void updateRect() override;
    bool scrollsContent() const override { return true; }

    void setIndicatorAlwaysShown(bool shown) { m_indicatorAlways = shown ? 1 : 0; }
    float scrollPosition() const { return m_position; }
    float velocity() const { return m_velocity; }
    std::int32_t maximumScroll() const { return m_maxScroll; }
    std::int32_t overscrollLimit() const { return m_overscrollLimit; }
    bool isMoving() const { return m_timerRunning != 0; }

private:
    void tick();
    void stop();
    void applyPosition();
    void showArea(std::int32_t y, std::int32_t height);
    void drawIndicator(const PegRect& parentClient);
    void drawShadows(const PegRect& parentClient);

    float m_tickTime{0.05f};
    float m_springDeceleration{4000.0f};
    std::int32_t m_overscrollLimit{0};
    float m_friction{200.0f};
    std::uint8_t m_dragging{0};
    float m_position{0.0f};
    float m_springFactor{4.0f};
    std::int32_t m_dragAccumulator{0};
    std::int32_t m_maxScroll{0};
    std::uint8_t m_timerRunning{0};
    float m_velocity{0.0f};
    CUIFColor m_shadowColor;
    std::uint32_t m_shadowHeight{7};
    std::uint32_t m_shadowAlpha{40};
    std::uint16_t m_indicatorInset{5};
    std::uint8_t m_indicatorAlways{0};
};

}  // namespace UIF

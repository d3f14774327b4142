// Shows a value model as a bar or a moving bitmap, horizontally or vertically, and as a slider sets the value where the finger touches it; can move a marker widget along the bar.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include <cstdint>

namespace UIF {

// Horizontal when wider than high, else vertical (growing upwards). The
// display range is the own range, or the model's while both own ends are
// equal; its lower end is the start.
class CUIFBarGraph : public CUIFWidget, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 2;
    // A finger sliding onto the bar is taken within this distance of an end.
    static constexpr std::int32_t kCaptureZone = 40;

    // With a plain value model of its own (range 0 to 1).
    CUIFBarGraph(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                 std::uint16_t style = 0);
    CUIFBarGraph(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFValueModel* model,
                 std::uint16_t id = 0, std::uint16_t style = 0);
    CUIFBarGraph(const CUIFBarGraph& other);
    ~CUIFBarGraph() override;

    int message(const PegMessage& message) override;
    CUIFWidget* clone() override;
    CUIFPresentationModel* model() override { return m_model; }
    std::int32_t widgetKind() override { return kKind; }
    void drawContent() override;
    void drawFrame() override;
    virtual void drawBar();
    void modelChanged() override;
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* /*model*/) override {}

    // Interactive: the finger sets the value.
    void setMode(bool interactive);
    void setShowRange(bool on);
    // Bitmaps instead of a filled bar.
    void setOwnDrawing(bool on);
    void setMarker(std::int16_t id);
    // Shows the model's default value.
    void setShowReferenceValue(bool on);
    // Stored without a redraw.
    void setRange(float minimum, float maximum);

    // The kit object the marker id names: the first child with it among the
    // parent's children, then the grandparent's, and so on.
    PegThing* findMarker() const;

private:
    struct SRange {
        float start{0.0f};
        float end{0.0f};
        float range() const { return end - start; }
    };
    CUIFValueModel* values() const { return static_cast<CUIFValueModel*>(m_model); }
    bool isHorizontal() const { return width() > height(); }
    SRange displayRange() const;
    float clamped(float value) const;
    float shownValue() const;
    void setValueFromPoint(PegPoint point);
    bool nearAnEnd(PegPoint point) const;
    void placeMarker();
    void drawBitmapMarks();
    void changeSetting(std::uint8_t& setting, bool on);

    std::uint8_t m_interactive{0};
    std::uint8_t m_showRange{0};
    std::uint8_t m_bitmapMode{0};
    float m_ownMinimum{0.0f};
    std::int16_t m_markerId{0};
    std::uint8_t m_showDefault{0};
    float m_ownMaximum{0.0f};
    CUIFPresentationModel* m_model{nullptr};
};

}  // namespace UIF

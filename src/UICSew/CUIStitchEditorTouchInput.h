// How touches on the stitch editor's view become needle points: placing, drawing a freehand stroke (filtered
// once at release), panning the view and moving the selected points.
#pragma once

#include "UICSew/CUIStitchEditor.h"

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UICSew {

class CUICSewStitchView;

// Window thread only. Attached to the widget that shows the editor as its
// press, release and pointer-move action; it finds its stitch view by the
// widget's name and maps through that view's mapping.
class CUIStitchEditor::CTouchInput : public UIF::IUIFActionPosCB {
public:
    enum EMode : std::int32_t { kModePlace = 0, kModeDraw = 1, kModePan = 2, kModeSelectMove = 3 };
    enum EPress : std::int32_t { kIdle = 0, kPressed = 1, kDragging = 2 };

    // A press this close (in pixels, per axis, less than) to the selected
    // point takes that axis of the selected point.
    static constexpr std::int32_t kAxisSnapPixels = 8;
    // Movement beyond this (pixels, either axis) from the press is a drag.
    static constexpr std::int32_t kDragPixels = 5;
    // Around a new stroke step, redrawn.
    static constexpr std::int32_t kRedrawMargin = 10;
    // The stroke simplification keeps points farther than this from the line.
    static constexpr double kSimplifyTolerance = 350.0;
    // Longer stroke steps (squared micrometres: 4 mm) are halved.
    static constexpr std::int64_t kMaxStepSquared = 16000000;

    // The touch mode, 0 to 3 (set from the float by truncation).
    class CModelTouchMode : public UIF::CUIFValueModel {
    public:
        float value() override { return static_cast<float>(m_mode); }
        float maximum() override { return 3.0f; }
        float minimum() override { return 0.0f; }
        void setValue(float value) override;
        std::int32_t mode() const { return m_mode; }

    private:
        std::int32_t m_mode{kModeDraw};
    };

    explicit CTouchInput(CUIStitchEditor& editor);
    ~CTouchInput() override;
    CTouchInput(const CTouchInput&) = delete;
    CTouchInput& operator=(const CTouchInput&) = delete;

    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
    // Simplifies the selected range (the stroke just drawn), splits its long
    // steps and snaps its new points.
    void filterStroke();

    CModelTouchMode* getModelTouchMode() const { return m_mode; }
    std::int32_t mode() const { return m_mode->mode(); }
    std::int32_t pressState() const { return m_state; }

private:
    void press(const CUICSewStitchView& view, std::int32_t px, std::int32_t py, std::int32_t mx, std::int32_t my);
    void drag(UIF::CUIFWidget* widget, CUICSewStitchView& view, const UIF::SUIFPointerRecord& record, std::int32_t mx,
              std::int32_t my);
    void endPress();
    void drawStroke(UIF::CUIFWidget* widget, const CUICSewStitchView& view, std::int32_t mx, std::int32_t my);
    // Marks the kept points of the range (first, last and those that leave
    // the line by more than the tolerance).
    static void markKept(const std::vector<CEditorPoint*>& range);

    CUIStitchEditor& m_editor;
    std::int32_t m_state{kIdle};
    std::int32_t m_lastX{0};
    std::int32_t m_lastY{0};
    std::int32_t m_pressX{0};
    std::int32_t m_pressY{0};
    CModelTouchMode* m_mode;
};

}  // namespace UICSew

// The named stitch views: how a stitch snapshot is drawn into the widget that carries the view's name (placement, scale, colours, highlighting), kept in one registry for the whole program.
#pragma once

#include "UICSew/CSnapshotMapping.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>
#include <optional>

namespace UIF {
class CUIFWidget;
}

namespace UICSew {

class CUICSewStitchSnapshotCombination;

// Window thread only. Views are made on first use of their name and live
// for the rest of the program; nothing removes them.
class CUICSewStitchView {
public:
    // Placements: fit each time drawn, fit once on focus, fit sideways,
    // sideways with one scale, fixed scale, fixed scale following the needle.
    enum class EPlacement : std::int32_t { kFit = 0, kFitOnFocus, kSideways, kSidewaysSameScale, kFixed, kFollow };
    // Highlighted stitches: none, current pattern, sewn part, current segment.
    enum class EHighlight : std::int32_t { kNone = 0, kCurrentPattern, kSewnPart, kCurrentSegment };

    // The zoom factor as a value model (minimum 0.1): a new value changes the
    // factor, notifies and redraws the focused widget.
    class CModelZoom : public UIF::CUIFDefaultValueModel {
    public:
        static constexpr float kMinimum = 0.1f;
        explicit CModelZoom(CUICSewStitchView& view);
        float value() override;
        void setValue(float value) override;

    private:
        CUICSewStitchView& m_view;
    };

    // Makes its widget the view's focused widget, or clears it.
    class CActionFocus : public UIF::IUIFActionCB {
    public:
        CActionFocus(CUICSewStitchView& view, bool capture) : m_view(view), m_capture(capture) {}
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICSewStitchView& m_view;
        bool m_capture;
    };

    // The view of `name`, made and registered the first time; null for a
    // null name.
    static CUICSewStitchView* getView(const char* name);
    // The view of `name` when registered, else null (registers nothing).
    static CUICSewStitchView* findView(const char* name);
    // The zoom model of a registered view, made on first use; null for a
    // name that is not registered.
    static CModelZoom* getZoomModel(const char* name);

    CUICSewStitchView(const CUICSewStitchView&) = delete;
    CUICSewStitchView& operator=(const CUICSewStitchView&) = delete;
    ~CUICSewStitchView();

    // New actions (count 0) for the show and hide actions of the widget
    // that shows the view.
    UIF::IUIFActionCB* createActionCaptureFocus() { return new CActionFocus(*this, true); }
    UIF::IUIFActionCB* createActionReleaseFocus() { return new CActionFocus(*this, false); }

    // Settings; the defaults are those of a fresh view.
    // The stitches drawn (none: the editor views get theirs elsewhere).
    CUICSewStitchSnapshotCombination* source{nullptr};
    EPlacement placement{EPlacement::kFit};
    // Pixels per stitch units for the fixed placements.
    std::int32_t scalePixels{1};
    std::int32_t scaleUnits{1};
    float zoom{1.0f};
    std::int32_t topOffset{0};
    std::int32_t horizontalCorrection{0};
    UIF::CUIFColor stitchColor{50, 50, 50, 0};
    UIF::CUIFColor highlightColor{0, 0, 255, 0};
    // 0 nothing behind the stitches, 1 the view's area in the background
    // colour at transparency 180, 2 in the second background colour when set.
    std::int32_t backgroundMode{0};
    UIF::CUIFColor backgroundColor{50, 50, 50, 0};
    std::optional<UIF::CUIFColor> secondBackgroundColor;
    EHighlight highlight{EHighlight::kNone};
    std::int32_t highlightWidth{1};
    // 0 none, 1 soft edge on the stitch colour, 2 on the highlight colour.
    std::int32_t edgePass{0};
    std::int32_t repeatCount{1};
    bool joined{false};
    bool multiMove{false};
    bool needleMarker{false};
    std::int32_t patternRepeat{1};
    // 0 no icon, 1 always, 2 for the current pattern only.
    std::int32_t specialPatternIcons{0};
    std::optional<UIF::CUIFColor> gridColor;
    std::optional<UIF::CUIFColor> currentPatternLineColor;
    std::int32_t currentPatternLineInset{0};
    // The placement a drawing through the view uses.
    CSnapshotMapping mapping;
    // The segment drawn highlighted by the current-segment highlight (-1: none).
    std::int32_t highlightSegment{-1};

    const char* name() const { return m_name; }
    UIF::CUIFWidget* focusedWidget() const { return m_focused; }
    // Makes `widget` the focused widget (null clears it).
    void setFocusedWidget(UIF::CUIFWidget* widget) { m_focused = widget; }
    // Sets the zoom factor (not below the zoom model's minimum); answers
    // whether it changed, and then redraws the focused widget.
    bool setZoom(float factor);

private:
    explicit CUICSewStitchView(const char* name);

    const char* m_name;
    UIF::CUIFWidget* m_focused{nullptr};
    CModelZoom* m_zoomModel{nullptr};
};

}  // namespace UICSew

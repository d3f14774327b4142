// The picture of the stitch editor: the view kept on the selected point, the width-lock band, the millimetre
// grid, the steps between the points and the needle markers.
#pragma once

#include "UICSew/CUIStitchEditor.h"

#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>

namespace UIF {
class CUIFWidget;
}

namespace UICSew {

class CUICSewStitchView;

// Window thread only. The editor's bitmap provider: it has no bitmap, so
// the widget asks it to draw; it draws through the stitch view named like
// the widget ("EditorView", the preview "EditorPreviewView") and nothing
// without one. A view shows the band (and the grid) when it has a grid
// colour, which is also the band's colour, and the markers when it shows
// the needle position.
class CUIStitchEditor::CDrawer : public UIF::IUIFBitmapProvider {
public:
    static constexpr const char* kEditorViewName = "EditorView";
    static constexpr const char* kMarkerName = "sew_penetration_marker";
    // The selected or playing point is kept this far inside the widget.
    static constexpr std::int32_t kRecentreMarginX = 15;
    static constexpr std::int32_t kRecentreMarginY = 30;
    // The grid needs more than this many pixels per millimetre.
    static constexpr std::int32_t kGridPixelsPerMillimetre = 10;
    static constexpr std::int32_t kTripleLineWidth = 2;
    // Half the size of a point marker, of the anchor's square and of a grid cross.
    static constexpr std::int32_t kPointMarkerHalf = 1;
    static constexpr std::int32_t kAnchorMarkerHalf = 5;
    static constexpr std::int32_t kGridCrossHalf = 2;

    explicit CDrawer(CUIStitchEditor& editor) : m_editor(editor) {}
    const PegBitmap* bitmap() override { return nullptr; }
    bool isAnimated() override { return false; }
    void drawWithoutBitmap(PegThing* widget) override;
    // The whole drawing into `widget` through `view`.
    void drawInto(UIF::CUIFWidget* widget, CUICSewStitchView& view);

private:
    void recentre(const PegRect& rect, CUICSewStitchView& view);
    void anchor(const PegRect& rect, CUICSewStitchView& view, bool editorView);
    void drawBand(const PegRect& rect, const CUICSewStitchView& view);
    // Answers whether the scale allows the grid and the point markers.
    bool drawBackground(const PegRect& rect, const CUICSewStitchView& view);
    void drawPattern(const PegRect& rect, const CUICSewStitchView& view, bool smallMarkers);
    void drawMarkers(const CUICSewStitchView& view);
    void drawPenetrationMarker(const CUICSewStitchView& view, const CEditorPoint& point);

    CUIStitchEditor& m_editor;
};

}  // namespace UICSew

// The positioning overlay of one design: the nine handles of its bounding box with their six lines and the two selection markers, their touch states, and the knob mappings that move or stretch the design.
#pragma once

#include "UICEby/CCoordinateMapping.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct PegBitmap;

namespace UICI {
class IUIAction;
}
namespace UIF {
class CUIFWidget;
}

namespace UICEby {

class CDesignTransformationShare;
class CUICEbyCombinedDesign;
class CUICEbyDrawer;
class CUIActionEbyTransformDesign;

// Made and held by the design's transformation share (one drawer per share),
// on the window thread, where its parameter receiver delivers. Bounding-box
// positioning ("EBY_DESIGN_BOUNDING_BOX") uses the handles, selection-point
// positioning ("EBY_POSITION_DESIGN_USING_SELECTION_POINTS_IS_ACTIVE") the
// markers; each is drawn and used only while its parameter is on. A handle
// or marker is normal (0), pressed (1: touched, not confirmed) or changed
// (2: confirmed as a reference point); the first confirmed one is the
// share's first reference point, the second lets the knobs stretch the
// design about it. While one is pressed the knobs move the design (kinds 18
// and 19, 100 a revolution), after one is confirmed they stretch it (kinds 12
// and 15, 20 a revolution); popping returns them to what they did before.
// Handles, lines and markers are made on first use.
class CDesignPositioningDrawer : public UIF::CUIFDefaultPresentationModel,
                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kReferencePointCount = 2;
    static constexpr std::int32_t kHandleCount = 9;
    static constexpr std::int32_t kLineCount = 6;
    static constexpr std::int32_t kMarkerCount = 2;
    static constexpr std::int32_t kNormal = 0;
    static constexpr std::int32_t kPressed = 1;
    static constexpr std::int32_t kChanged = 2;
    static constexpr std::int32_t kParamBoundingBox = 779;  // "EBY_DESIGN_BOUNDING_BOX"
    static constexpr std::int32_t kParamSelectionPoints =
        803;  // "EBY_POSITION_DESIGN_USING_SELECTION_POINTS_IS_ACTIVE"
    // A handle reaches this far around its point.
    static constexpr std::int32_t kHandleReach = 10;
    // The cross of a marker's picture lies this far from its lower or upper edge.
    static constexpr std::int32_t kCrossInset = 10;
    static constexpr std::int32_t kEncoder1 = 1;
    static constexpr std::int32_t kEncoder2 = 2;
    static constexpr float kMoveFactor = 100.0F;
    static constexpr float kStretchFactor = 20.0F;
    static constexpr std::uint8_t kLineGrey = 128;

    struct SHandle {
        std::int16_t left{0};
        std::int16_t top{0};
        std::int16_t right{0};
        std::int16_t bottom{0};
        std::int32_t state{kNormal};
    };
    struct SLine {
        std::int16_t endX{0};
        std::int16_t endY{0};
        std::int16_t startX{0};
        std::int16_t startY{0};
    };
    struct SMarker {
        bool up{false};
        std::int32_t x{0};
        std::int32_t y{0};
        std::int32_t state{kNormal};
    };

    // Makes the knob actions through the main application's encoder mapping
    // (none without one) and listens to both parameters.
    CDesignPositioningDrawer(CDesignTransformationShare* share, CUICEbyCombinedDesign* design);
    ~CDesignPositioningDrawer() override;
    CDesignPositioningDrawer(const CDesignPositioningDrawer&) = delete;
    CDesignPositioningDrawer& operator=(const CDesignPositioningDrawer&) = delete;

    // Draws the handles and lines (779 on) and the markers (803 on) of the
    // selected design over the design drawer's picture of `widget`.
    virtual void drawOverlay(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer);
    // A touch at (x, y) on the screen: presses the handle there and moves the
    // hoop so that the needle stands over its point; outside every handle
    // the knobs are returned. Nothing while two handles are pressed.
    void selectHandleAt(std::int32_t x, std::int32_t y);
    // The pressed handle (and the next marker) becomes a reference point.
    void confirmReference();
    void popEncoderActions();
    void pushEncoderActions();
    void mapMoveActions();
    void mapStretchActions();
    // The knobs returned, every handle and marker normal, the view redrawn.
    void resetStates();
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // The markers (made on first need), for the share's selection-point placement.
    std::int32_t getMarkerCount() const { return static_cast<std::int32_t>(m_markers.size()); }
    void setMarkerState(std::int32_t index, std::int32_t state);
    std::int32_t countMarkers(std::int32_t state) const;
    std::int32_t countHandles(std::int32_t state) const;
    const std::vector<SHandle>& handles() const { return m_handles; }
    const std::vector<SLine>& lines() const { return m_lines; }
    const std::vector<SMarker>& markers() const { return m_markers; }
    std::int32_t getSelectedHandle() const { return m_selectedHandle; }
    CDesignTransformationShare* getShare() const { return m_share; }
    CUICEbyCombinedDesign* getCombinedDesign() const { return m_design; }
    // The parameter as a flag; false when it cannot be read.
    static bool isOn(std::int32_t id);

protected:
    // The design drawer's mapping of `widget`; false when it draws nothing there.
    virtual bool fillMapping(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer, CCoordinateMapping& mapping);
    // The picture of `name`, or null when there is none.
    virtual const PegBitmap* findBitmap(const char* name);
    virtual void drawLine(UIF::CUIFWidget* widget, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    virtual void drawBitmap(UIF::CUIFWidget* widget, std::int32_t x, std::int32_t y, const PegBitmap& bitmap);
    // The design drawer of the last draw pass tells its observers (redraw).
    void redraw();

private:
    // The handle and marker pictures found so far, each held while the
    // drawer lives (the bitmap cache keeps only what someone holds).
    std::map<std::string, UIF::IUIFBitmapProvider*> m_bitmaps;
    void updateHandles();
    void updateMarkers();
    void makeMarkers();
    // Runs every action of the list.
    static void runAll(const std::vector<UICI::IUIAction*>& actions);
    // The pop actions when a handle or marker is pressed or changed (or `force`).
    void pop(bool force);

    std::int32_t m_selectedHandle{-1};
    std::vector<SHandle> m_handles;
    std::vector<SLine> m_lines;
    CDesignTransformationShare* m_share;
    CUICEbyCombinedDesign* m_design;
    CUICEbyDrawer* m_designDrawer{nullptr};
    CCoordinateMapping m_mapping;
    std::vector<UICI::IUIAction*> m_popActions;
    std::vector<UICI::IUIAction*> m_moveActions;
    std::vector<UICI::IUIAction*> m_stretchActions;
    std::vector<SMarker> m_markers;
    std::vector<CUIActionEbyTransformDesign*> m_transformActions;
};

}  // namespace UICEby

// The drawing of the hoop and the combined design into every hoop and design view of the embroidery window, and the touch editing of those views.
#pragma once

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/IUIEbyDesignCB.h"
#include "UICEby/IUIEbyHoopCB.h"

#include "UICUtil/CThingReference.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>
#include <map>
#include <string>

class PegThing;

namespace UIF {
class IUIFBitmapProvider;
}  // namespace UIF

namespace UICEby {

class CActionMoveDesign;
class CActionSelectBorderRefEndPoint;
class CActionSelectBorderRefStartPoint;
class CActionSelectHoopPosInMiddleOfDesign;
class CActionSelectStitch;
class CDrawer;
class CModelBoundingBox;
class CModelGrid;
class CModelPan;
class CModelSelectionPoints;
class CModelZoom;
class CUICEbyCombinedDesign;
class CUICEbyModelHoop;
class CView;

// One per embroidery application, made and used on the window thread (its
// receivers deliver there). Each view widget binds the drawer's presentation
// model, whose bitmap provider runs the draw pass for that widget; the
// widget's style word carries the drawing options below and its user value,
// when above 0, forces a drawing mode. Registered as a thing of the
// application, it holds a reference to itself from `isReady` to `terminate`;
// the actions it makes for widgets hold it too, so the last of them deletes
// it. The named zoomable views live as long as the drawer.
class CUICEbyDrawer : public UICI::IUIThing,
                      public UIF::CUIFDefaultPresentationModel,
                      public IUIEbyDesignCB,
                      public IUIEbyHoopCB,
                      public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kSource = "CUICEbyDrawer";
    static constexpr std::int32_t kAssertNoWidget = 1;
    static constexpr std::int32_t kAssertNoDesign = 2;

    // Drawing options of a view widget's style word.
    static constexpr std::uint16_t kUseCache = 0x0010;
    static constexpr std::uint16_t kReference1 = 0x0020;
    static constexpr std::uint16_t kReference2 = 0x0040;
    static constexpr std::uint16_t kEndless = 0x0080;
    static constexpr std::uint16_t kBoundingBox = 0x0100;
    static constexpr std::uint16_t kHoopOutline = 0x0200;
    static constexpr std::uint16_t kNeedle = 0x0400;
    static constexpr std::uint16_t kNoGrid = 0x0800;
    static constexpr std::uint16_t kVisibleArea = 0x2000;
    static constexpr std::uint16_t kPositioning = 0x4000;

    // Drawing modes: what a view fits.
    static constexpr std::int32_t kModeHoop = 0;
    static constexpr std::int32_t kModeDesigns = 1;
    static constexpr std::int32_t kModeStopLayer = 2;
    static constexpr std::int32_t kModeCloseUp = 3;
    static constexpr std::int32_t kModeReference = 4;
    static constexpr std::int32_t kModeSelectedDesign = 5;
    static constexpr std::int32_t kModePanned = 6;
    static constexpr std::int32_t kModeRotatedHoop = 7;
    static constexpr std::int32_t kModeWholeHoop = 8;

    // Grid modes: none, cross-hair, grid and cross-hair.
    static constexpr std::int32_t kGridOff = 0;
    static constexpr std::int32_t kGridCrossHair = 1;
    static constexpr std::int32_t kGridFull = 2;
    static constexpr std::int32_t kParamGridMode = 591;  // "EBY_GRID_MODE"

    // The pan offset of the panned view stays within this many pixels.
    static constexpr std::int32_t kPanLimit = 30000;
    // Designs reaching beyond the hoop are shown this far beyond it at most.
    static constexpr std::int32_t kHoopReach = 200;
    // The stitch search radius in pixels: on a screen wider than `kWideScreen`, else.
    static constexpr std::int32_t kWideScreen = 500;
    static constexpr std::int32_t kPickRadiusWide = 20;
    static constexpr std::int32_t kPickRadius = 12;

    struct SOffset {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SOffset&) const = default;
    };

    // Listens to "EBY_GRID_MODE".
    CUICEbyDrawer();
    ~CUICEbyDrawer() override;
    CUICEbyDrawer(const CUICEbyDrawer&) = delete;
    CUICEbyDrawer& operator=(const CUICEbyDrawer&) = delete;

    // Each observes and retains the new object and lets go of the one it replaces.
    void setCombinedDesign(CUICEbyCombinedDesign* design);
    void setHoopModel(CUICEbyModelHoop* hoop);
    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyCombinedDesign* getCombinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }

    // Makes the bitmap provider, the models and the two border actions.
    bool isReady() override;
    void terminate() override;

    // The fit of `widget` (its options, user value and the drawing mode);
    // false when nothing is to be drawn.
    bool computeMapping(PegThing* widget, CCoordinateMapping& mapping);
    // The draw pass of `widget`.
    void draw(PegThing* widget);

    // A change clears the pan offset and notifies the models and the views;
    // the same mode changes nothing.
    void setDrawMode(std::int32_t mode);
    std::int32_t getDrawMode() const { return m_drawMode; }
    void setPanMode(bool on);
    bool getPanMode() const { return m_panMode; }
    // Pan mode on in drawing mode 6.
    bool isPanning() const { return m_panMode && m_drawMode == kModePanned; }
    // "EBY_GRID_MODE" (0 when it has no value).
    std::int32_t getGridMode() const;
    // Asks the parameter's owner for the value.
    void setGridMode(std::int32_t mode);
    SOffset getPanOffset() const { return m_panOffset; }
    SOffset getStoredPosition() const { return m_storedPosition; }
    bool isMoving() const { return m_moving; }

    // Touch input on a view (pixels on the screen).
    // Pans the panned view, else moves the selected design by the movement.
    void moveBy(PegThing* widget, std::int32_t dx, std::int32_t dy);
    void setReferencePoint1At(PegThing* widget, std::int32_t x, std::int32_t y);
    void setReferencePoint2At(PegThing* widget, std::int32_t x, std::int32_t y);
    void setHoopPositionMode(bool on);
    // The stitch nearest the point becomes the current one.
    void selectStitchAt(PegThing* widget, std::int32_t x, std::int32_t y);
    // The stitch search radius in design units for a mapping.
    static std::int32_t pickRadius(const CCoordinateMapping& mapping);

    // New actions (count 0) for the window builder.
    CActionMoveDesign* createActionMoveDesign();
    CActionSelectHoopPosInMiddleOfDesign* createActionSelectHoopPosInMiddleOfDesign();
    CActionSelectStitch* createActionSelectStitch();
    // The named view (made on first request) makes the action.
    UIF::IUIFActionCB* createActionExitView(const std::string& view);
    UIF::IUIFActionGestureCB* createActionGesture(const std::string& view);
    UIF::IUIFActionCB* createActionInitView(const std::string& view);
    UIF::IUIFActionPosCB* createActionMoveOrPan(const std::string& view);
    UIF::IUIFActionPosCB* createActionPan(const std::string& view);
    // The named view's models (not retained for the caller).
    UIF::CUIFValueModel* getModelIsPanning(const std::string& view);
    UIF::CUIFValueModel* getModelZoomIn(const std::string& view);
    // The view of that name, made on first request.
    CView& getView(const std::string& name);
    std::size_t getViewCount() const { return m_views.size(); }

    // What `isReady` made (null before it and after `terminate`); not retained for the caller.
    CModelGrid* getModelGrid() const { return m_grid; }
    CModelPan* getModelPan() const { return m_pan; }
    CModelBoundingBox* getModelBoundingBox() const { return m_boundingBox; }
    CModelSelectionPoints* getModelSelectionPoints() const { return m_selectionPoints; }
    CModelZoom* getModelZoom() const { return m_zoom; }
    CActionSelectBorderRefEndPoint* getActionSelectBorderRefEndPoint() const { return m_endPoint; }
    CActionSelectBorderRefStartPoint* getActionSelectBorderRefStartPoint() const { return m_startPoint; }
    UIF::IUIFBitmapProvider* bitmapProvider() override;

    // The design observer: a design change redraws every view.
    void onDesignChanged(bool full, std::int32_t reason) override;
    // The hoop observer.
    void onHoopDataChanged() override;
    void onHoopPosChanged() override;
    void onSelectedHoopChanged() override;

    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    struct SMargins {
        std::int32_t side{0};
        std::int32_t top{0};
        std::int32_t bottom{0};
    };
    bool outOfHoop();
    // The design point a fixed-scale view centres on without a reference point.
    void needleOrDesignCentre(std::int32_t& x, std::int32_t& y);
    void drawCrossMarker(std::int32_t x, std::int32_t y);
    void notifyModels();
    void releaseMade();

    CUICEbyCombinedDesign* m_design{nullptr};
    CUICEbyModelHoop* m_hoop{nullptr};
    SOffset m_storedPosition;
    bool m_moving{false};
    bool m_panMode{false};
    std::int32_t m_drawMode{kModeHoop};
    SOffset m_panOffset;
    CActionSelectBorderRefEndPoint* m_endPoint{nullptr};
    CActionSelectBorderRefStartPoint* m_startPoint{nullptr};
    CDrawer* m_drawer{nullptr};
    CModelGrid* m_grid{nullptr};
    CModelPan* m_pan{nullptr};
    CModelBoundingBox* m_boundingBox{nullptr};
    CModelSelectionPoints* m_selectionPoints{nullptr};
    CModelZoom* m_zoom{nullptr};
    std::map<std::string, CView*> m_views;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby

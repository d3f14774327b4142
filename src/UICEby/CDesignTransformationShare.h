// The transformation state of one design in the hoop (or of all of them together): position, rotation, scales, mirroring, stitch settings and the reference points of the positioning screens.
#pragma once

#include "UEPI/CDesignTransformation.h"
#include "UEPI/CRecalculationSettings.h"

#include <atomic>
#include <cstdint>

namespace UEPI {
class IDesign;
}
namespace UIF {
class CUIFWidget;
}

namespace UICEby {

class CDesignPositioningDrawer;
class CUICEbyCombinedDesign;
class CUICEbyDrawer;

// Every change of a design's geometry on the embroidery screens goes through
// `applyTransformation`: it changes the design, keeps its own bookkeeping,
// keeps the other shares of the combined design in step and tells the
// combined design that its designs changed. Counted: the last `release`
// deletes it. Window thread only.
class CDesignTransformationShare {
public:
    // The kinds of `applyTransformation` (a and b are its two arguments).
    enum EKind : std::int32_t {
        kMoveXTo = 0,
        kMoveXBy = 1,
        kMoveYTo = 2,
        kMoveYBy = 3,
        kMoveBy = 4,
        kRotateTo = 5,
        kRotateBy = 6,
        kRotateQuarter = 7,
        kScaleTo = 8,
        kScaleBy = 9,
        kScaleXTo = 10,
        kScaleXBy = 11,
        kStretchX = 12,
        kScaleYTo = 13,
        kScaleYBy = 14,
        kStretchY = 15,
        kMirrorX = 16,
        kMirrorY = 17,
        kPositionX = 18,
        kPositionY = 19,
        kPositionXY = 20,
        kStitchSplit = 21,
        kStitchLength = 22,
        kStitchDensity = 23,
        kLetteringBy = 24,
        kLetteringTo = 25,
        kLetteringCountBy = 26,
        kLetteringCountTo = 27,
    };
    static constexpr std::int32_t kLastKind = kLetteringCountTo;
    static constexpr std::int32_t kAssertKind = 1;
    static constexpr std::int32_t kNoPoint = -1;
    static constexpr double kLetteringLimit = 100.0;
    static constexpr std::int32_t kLetteringCountLimit = 500;
    // Percent; a scale never reaches it.
    static constexpr double kScaleFloor = 1.0;
    static constexpr float kDefaultStitchLength = 8.0F;
    // The lettering's shaping mode that takes a fraction -1 .. 1.
    static constexpr std::int32_t kLetteringShapeMode = 1;

    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPoint& other) const = default;
    };

    // Takes a reference on `design`, makes the positioning drawer and adopts
    // the design's state (centre and position) without touching the start.
    CDesignTransformationShare(CUICEbyCombinedDesign* combined, UEPI::IDesign* design);
    CDesignTransformationShare(const CDesignTransformationShare&) = delete;
    CDesignTransformationShare& operator=(const CDesignTransformationShare&) = delete;

    void addRef() { m_refCount.fetch_add(1); }
    // Deletes the share at the last release.
    void release();

    virtual void drawPositioningOverlay(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer);
    // Places the next selection marker at the hoop's target position; only
    // while the drawer has markers.
    virtual void placeSelectionMarker();

    // One step of `kind` (0 to 27); answers the step's transformation, the
    // identity for the kinds that move nothing or for an argument that is no
    // number. A kind outside 0 to 27 is a fault of the caller: an assertion,
    // nothing else.
    const UEPI::CDesignTransformation& applyTransformation(std::int32_t kind, float a, float b = 0.0F);
    // Every other share follows a step of the combined design's share; a
    // design's step makes the combined design's share look again.
    void propagateStep(bool recompute);
    void adoptDesignState(bool recomputeCentre, bool keepStart);
    // Undoes everything done to the design through this share.
    void resetShare();
    void resetPositioning();

    bool hasPositioningChange() const;
    bool isCombinedDesignShare() const;
    void setSelected(bool selected);

    void setReferencePoint(std::int32_t x, std::int32_t y);
    void setSecondReferencePoint(std::int32_t x, std::int32_t y) { m_secondReference = {x, y}; }
    void setStretchPoint(std::int32_t x, std::int32_t y) { m_stretchPoint = {x, y}; }
    void clearReferencePoints();

    // Stored without transforming the design (endless embroidery).
    void setHorizontalScale(float percent) { m_scaleX = percent; }
    void setUniformScale(float percent) { m_scale = percent; }
    void setVerticalScale(float percent) { m_scaleY = percent; }

    UEPI::IDesign* getDesign() const { return m_design; }
    const UEPI::CDesignTransformation& getTotalTransformation() const { return m_total; }
    const UEPI::CDesignTransformation& getPositioningTransformation() const { return m_positioning; }
    const UEPI::CDesignTransformation& getStepTransformation() const { return m_step; }
    SPoint getStartPosition() const { return m_start; }
    SPoint getPosition() const { return m_position; }
    SPoint getCentre() const { return m_centre; }
    SPoint getReferencePoint() const { return m_reference; }
    SPoint getSecondReferencePoint() const { return m_secondReference; }
    SPoint getStretchPoint() const { return m_stretchPoint; }
    bool isMirroredHorizontally() const { return m_mirrorX; }
    bool isMirroredVertically() const { return m_mirrorY; }
    double getLetteringValue() const { return m_lettering; }
    std::int32_t getLetteringCount() const { return m_letteringCount; }
    float getRotationAngle() const { return m_angle; }
    float getHorizontalScale() const { return m_scaleX; }
    float getUniformScale() const { return m_scale; }
    float getVerticalScale() const { return m_scaleY; }
    const UEPI::CRecalculationSettings& getStitchSettings() const { return m_stitch; }
    CDesignPositioningDrawer* getPositioningDrawer() const { return m_drawer; }

protected:
    // Through `release` only.
    virtual ~CDesignTransformationShare();

private:
    void moveBy(double dx, double dy);
    void rotateBy(double delta);
    void scaleUniformBy(double points);
    // The horizontal (`horizontal`) or vertical scale by `points`.
    void scaleAxisBy(bool horizontal, double points);
    void stretch(std::int32_t dx, std::int32_t dy);
    void mirror(bool horizontal, bool on);
    void positioningMove(double dx, double dy);
    void setStitchSettings(float factor);
    void shapeLettering(double value);
    void countLettering(double value);
    // Applies `step` to the total and the design.
    void applyStep(const UEPI::CDesignTransformation& step);
    // The common end of a geometric step.
    void finishStep(std::int32_t reason);
    // Moves the design so that its box is centred on the centre again.
    void recentreDesign();
    void updatePosition();

    UEPI::CDesignTransformation m_total;
    UEPI::IDesign* m_design;
    SPoint m_start;
    bool m_mirrorX{false};
    bool m_mirrorY{false};
    double m_lettering{0.0};
    std::int32_t m_letteringCount{0};
    SPoint m_centre;
    SPoint m_position;
    SPoint m_reference{kNoPoint, kNoPoint};
    float m_angle{0.0F};
    SPoint m_secondReference{kNoPoint, kNoPoint};
    SPoint m_stretchPoint{kNoPoint, kNoPoint};
    UEPI::CDesignTransformation m_positioning;
    float m_scaleX{100.0F};
    float m_scale{100.0F};
    float m_scaleY{100.0F};
    UEPI::CRecalculationSettings m_stitch{kDefaultStitchLength, 0, 1.0F, 0};
    std::atomic<std::int32_t> m_refCount{0};
    CDesignPositioningDrawer* m_drawer{nullptr};
    CUICEbyCombinedDesign* m_combined;
    UEPI::CDesignTransformation m_step;
    double m_lastLetteringRequest{0.0};
};

}  // namespace UICEby

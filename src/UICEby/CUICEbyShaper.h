// The design shaper: copies of the selected design placed along the path of a shape design, each turned to follow the path, as one new combined design.
#pragma once

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CDesignFileBytes.h"
#include "UICEby/IUIEbyHoopCB.h"

#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UEPI {
class ICombinedDesign;
class IDesign;
}  // namespace UEPI

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;

// The controller reaches the shaper through the process-wide pointer
// (`getInstance`) and does nothing while it is empty; nothing in the program
// sets it. Shaping runs from `start` to one of the outcomes. Counted like
// every model (its observers are told after every new shaping); window thread
// only. Neither the combined design nor the controller is owned.
class CUICEbyShaper : public UIF::CUIFDefaultPresentationModel, public IUIEbyHoopCB {
public:
    static constexpr const char* kSource = "CUICEbyShaper";
    static constexpr std::int32_t kAssertNoManager = 1;
    // The name the copies carry while they are shaped.
    static constexpr const char* kCopyName = "$shaping";
    static constexpr std::int32_t kMaxCopies = 50;
    // A copy costs its stitches and this much more.
    static constexpr std::int32_t kStitchesPerCopyReserve = 1000;
    // The last point within this of the first (in x and in y) closes the shape.
    static constexpr std::int32_t kClosingDistance = 50;
    // The points before and after a copy's point that give its direction.
    static constexpr std::int32_t kDirectionReach = 50;
    // The shape fills this share of the hoop in its tighter direction (in tenths).
    static constexpr std::int32_t kFitTenths = 8;

    // The outcomes (`outcome`).
    static constexpr std::int32_t kOutcomeOK = 0;
    static constexpr std::int32_t kOutcomeConfirm = 1;
    static constexpr std::int32_t kOutcomeCancel = 2;
    static constexpr std::int32_t kOutcomeLeave = 3;

    struct SPoint {
        float x{0.0f};
        float y{0.0f};
    };
    // Where one copy stands: its number from 0, its point (design units) and its turn (degrees).
    struct SPlacement {
        double angle{0.0};
        bool valid{false};
        bool mirrored{false};
        std::int32_t number{0};
        std::int32_t x{0};
        std::int32_t y{0};
    };

    // The shapes to choose from: the design files' bytes, as whoever fills the
    // list read them from their catalog entries. The value is the chosen
    // shape's index; one outside the list chooses none.
    class CModelShapeList : public UIF::CUIFDefaultValueModel {
    public:
        void addShape(const std::string& name, const std::string& bytes);
        std::size_t shapeCount() const { return m_shapes.size(); }
        // Null when the value is no shape's index.
        const CDesignFileBytes* chosenShape();
        const std::string& shapeName(std::size_t index) const { return m_names[index]; }

    private:
        std::vector<std::unique_ptr<CDesignFileBytes>> m_shapes;
        std::vector<std::string> m_names;
    };

    CUICEbyShaper(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    ~CUICEbyShaper() override;
    CUICEbyShaper(const CUICEbyShaper&) = delete;
    CUICEbyShaper& operator=(const CUICEbyShaper&) = delete;

    // The shaper the controller uses; null when there is none.
    static CUICEbyShaper* getInstance();
    static void setInstance(CUICEbyShaper* shaper);

    // Shaping begins: the backup of the combined design and the design to
    // shape are taken, a combined design without that design takes their
    // place, the options are reset, the copies limited, the shape loaded and
    // fitted into the hoop, the copies placed and made.
    virtual void start();
    // 0 asks the controller for OK; 1 confirm, 2 cancel, 3 leave (when the
    // controller's shaping ends). Others change nothing.
    virtual void outcome(std::int32_t kind);
    // The copies placed again (after an option changed) and made.
    void reshape();

    // The steps of `start`, each on its own.
    void limitCopies();
    void loadShape(bool fit);
    void computeSpacing();
    void placeCopies();
    void buildShapedDesign();

    // The offset by which a confirmed shaping moves, in screen pixels, turned
    // into design units through the mapping.
    void setScreenOffset(std::int16_t dx, std::int16_t dy);
    void setCoordinateMapping(const CCoordinateMapping& mapping) { m_mapping = mapping; }

    // Not retained for the caller.
    CModelShapeList* getModelShapeList() const { return m_shapes; }
    UIF::CUIFDefaultValueModel* getModelCopies() const { return m_copies; }
    UIF::CUIFDefaultValueModel* getModelClosedShape() const { return m_closed; }
    UIF::CUIFDefaultValueModel* getModelQuarterTurns() const { return m_quarterTurns; }
    UIF::CUIFDefaultValueModel* getModelAlternateMirroring() const { return m_mirroring; }
    UIF::CUIFDefaultValueModel* getModelScale() const { return m_scale; }

    const std::vector<SPlacement>& placements() const { return m_placements; }
    // The shape's path in design units, as fitted.
    const std::vector<SPoint>& path() const { return m_path; }
    float getSpacing() const { return m_spacing; }
    float getFitFactor() const { return m_fitFactor; }
    bool isPathForward() const { return m_forward; }
    bool isShaping() const { return m_backup != nullptr; }
    void setFactors(float x, float y)
    {
        m_xFactor = x;
        m_yFactor = y;
    }

private:
    // The point of index `index` under the shape's rules: a closed path wraps
    // once, an open one stops at its ends; still outside: (0, 0).
    SPoint pointAt(std::int64_t index) const;
    double angleFrom(const SPoint& from, const SPoint& to) const;
    void place(std::int32_t number, const SPoint& point, double angle);
    std::int32_t copyCount();
    // Whether the path ends where it began (within the closing distance).
    bool isClosed();
    // The closed-shape option.
    bool isClosedShape() const;
    void readPath();
    void releaseShapeDesign();
    void releaseShaping();
    void confirm();
    void cancel();
    void leave();
    UEPI::IDesign* findFirstCopy();

    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
    bool m_hoopCallbackRegistered{false};
    // Counted references.
    UEPI::ICombinedDesign* m_backup{nullptr};
    UEPI::IDesign* m_designToShape{nullptr};
    UEPI::ICombinedDesign* m_shapeDesign{nullptr};
    // Counted, held.
    CModelShapeList* m_shapes{nullptr};
    UIF::CUIFDefaultValueModel* m_copies{nullptr};
    UIF::CUIFDefaultValueModel* m_closed{nullptr};
    UIF::CUIFDefaultValueModel* m_quarterTurns{nullptr};
    UIF::CUIFDefaultValueModel* m_mirroring{nullptr};
    UIF::CUIFDefaultValueModel* m_scale{nullptr};
    float m_fitFactor{1.0f};
    float m_xFactor{1.0f};
    float m_yFactor{1.0f};
    bool m_forward{true};
    float m_spacing{0.0f};
    std::int16_t m_offsetX{0};
    std::int16_t m_offsetY{0};
    CCoordinateMapping m_mapping;
    std::vector<SPoint> m_path;
    std::vector<SPlacement> m_placements;
    std::int32_t m_builtCopies{0};
};

}  // namespace UICEby

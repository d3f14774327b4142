// The embroidery screens' hoop: the hoops the machine knows, the one chosen, the one mounted, the hoop geometry for the presser foot and the needle's position in the hoop.
#pragma once

#include "UICEby/IUIEbyHoopCB.h"

#include "UICUtil/CThingReference.h"

#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UIF/CUIFValueModel.h"

#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"
#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/IStitchIterator.h"

#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace HGD {
class CHoop;
class CHoopMgr;
}  // namespace HGD

namespace UIF {
class CUIFSimpleTextProvider;
}  // namespace UIF

class PegThing;

namespace UICUtil {
class CUISelectedPresentationModel;
}  // namespace UICUtil

namespace UICEby {

class CCoordinateMapping;
class CModelHoopDisplayItem;
class CModelXSensorDetected;
class CModelYSensorDetected;
class CValueModelXSensorDetected;
class CValueModelYSensorDetected;
class CUICEbyModelDetectedEbyHoop;

// One per embroidery application, made and used on the window thread (its
// receivers deliver there). Its value is the index of the selected hoop in
// the hoop list (-1 "No Hoop"); the list is built by `isReady` from the hoop
// manager's hoops for any presser foot, in name order. The hoop observers
// (`IUIEbyHoopCB`) are called synchronously, in registration order, inside
// the operation that caused the change.
//
// Counted: registered as a thing it holds itself from `isReady` to
// `terminate`, which lets go of its sub-models (one of them holds this
// model); the last release ends its behaviour and deletes it.
class CUICEbyModelHoop : public UIF::CUIFValueModel,
                         public UICI::IUIReactiveAndMsgHandler,
                         public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver,
                         public EBYI::CMsgEBYMoveHoopToPosition::CMsgEBYMoveHoopToPositionSender,
                         public EBYI::CMsgEBYDetectHoop::CMsgEBYDetectHoopSender,
                         public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                         public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender,
                         public EBYI::CMsgEBYSelectedVirtualHoop::CMsgEBYSelectedVirtualHoopSender,
                         public EBYI::CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender {
public:
    static constexpr const char* kName = "CUICEbyModelHoop";
    static constexpr const char* kNoHoopText = "No Hoop";
    static constexpr std::int32_t kNoHoop = -1;
    // The defined position that parks the hoop.
    static constexpr std::int32_t kParkPosition = 3;
    static constexpr std::int32_t kParamPresserFootName = 350;
    // The condition item "ValidEbyStitchPos".
    static constexpr std::int32_t kItemValidStitchPos = 4;
    static constexpr std::int32_t kMovingPositionReport = 0;
    static constexpr std::int32_t kMovingHoopReport = 1;
    static constexpr std::int32_t kMovingNotAllowed = 2;
    static constexpr std::int32_t kAssertSecondInstance = 1;

    struct SSize {
        bool ok{false};
        std::int32_t width{0};
        std::int32_t height{0};
    };
    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPoint&) const = default;
    };

    // 1 while the hoop model has an attached hoop, else 0.
    class CModelAttachedHoopIsValid : public UIF::CUIFValueModel {
    public:
        explicit CModelAttachedHoopIsValid(CUICEbyModelHoop* hoop) : m_hoop(hoop) {}
        float value() override;
        // The hoop model lets go of it: it answers 0 from then on.
        void detach() { m_hoop = nullptr; }

    private:
        CUICEbyModelHoop* m_hoop;
    };

    // Null: bound later by `attachThread`. The second model made while one
    // exists is an assertion and replaces it as the instance.
    explicit CUICEbyModelHoop(OMThread* thread = nullptr);
    ~CUICEbyModelHoop() override;

    // Both the framework and the toolkit's small objects have allocators:
    // the model comes from the heap and goes as a reactive object.
    static void* operator new(std::size_t size);
    void operator delete(CUICEbyModelHoop* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    static CUICEbyModelHoop* instance();

    // The hoop manager that `isReady` lists (tests give their own; null: none).
    void setHoopManager(HGD::CHoopMgr* manager) { m_hoopMgr = manager; }

    // Life cycle.
    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The model works through its receivers: a missing message bus is no reason to fail.
    bool activate() override;
    void terminate() override;
    // Lets go of the sub-models and display items and ends the reactive part; once.
    void dispose();

    // Queries.
    virtual std::int32_t getAttachedHoopIndex() const { return m_attachedIndex; }
    std::int32_t getSelectedHoopIndex() const { return m_selectedIndex; }
    virtual bool hasAttachedHoop() const { return m_attachedIndex >= 0; }
    virtual bool hasSelectedHoop() const { return m_selectedIndex >= 0; }
    bool isUserChoice() const { return m_userChoice; }
    HGD::CHoop* getCurrentHoop() const { return m_currentHoop; }
    virtual bool isBasicHoop() const;
    virtual SSize getHoopSize(std::int32_t index) const;
    SSize getAttachedHoopSize() const { return getHoopSize(m_attachedIndex); }
    virtual SSize getCurrentHoopSize() const;
    virtual SPoint getHoopCentre() const;
    virtual bool isInHoop(std::int32_t x, std::int32_t y) const;
    SPoint getPosInHoop() const { return m_pos; }
    static std::string getPresserFootName();
    std::size_t getHoopCount() const { return m_items.size(); }
    CModelHoopDisplayItem* getDisplayItem(std::int32_t index) const;
    CUICEbyModelDetectedEbyHoop* getModelDetectedHoop() const { return m_detectedHoop; }
    CValueModelXSensorDetected* getValueModelXSensor() const { return m_xSensorValue; }
    CValueModelYSensorDetected* getValueModelYSensor() const { return m_ySensorValue; }
    CModelXSensorDetected* getModelXSensor() const { return m_xSensor; }
    CModelYSensorDetected* getModelYSensor() const { return m_ySensor; }
    UICUtil::CUISelectedPresentationModel* getModelSelected() const { return m_selectedModel; }
    CModelAttachedHoopIsValid* getModelAttachedHoopIsValid() const { return m_attachedIsValid; }

    // Commands.
    virtual bool selectHoop(std::int32_t index);
    bool setPosInHoop(std::int32_t x, std::int32_t y);
    bool moveHoopTo(std::int32_t x, std::int32_t y);
    void storePosInHoop() { m_storedPos = m_pos; }
    // Without `apply` the view returns to the stored position; with it the
    // stored position is taken (and the hoop moved) while a stitch position
    // is valid, else the condition is reported violated. Answers whether
    // the position was taken.
    bool confirmPosInHoop(bool apply);
    void refreshHoopForPresserFoot();
    void detectHoop();
    // Parks the hoop.
    virtual void moveHoopToPosition3();

    // The drawing of the hoop (CUICEbyModelHoopDrawing.cpp), into the
    // screen of `widget` through `mapping` (hoop coordinates to pixels). A
    // missing widget is an assertion; the drawing goes on.
    //
    // The current hoop's cross-hair in its own colour.
    virtual void drawCrossHair(PegThing* widget, const CCoordinateMapping& mapping);
    // The outline as a closed polygon in the look of `mode` (0 filled white,
    // 1 its colour, 2 the red warning, 3 its colour filled white, 4 the red
    // warning filled white); without a current hoop the selected hoop's
    // rectangle; nothing without a selected hoop.
    virtual void drawOutline(PegThing* widget, const CCoordinateMapping& mapping, std::int32_t mode);
    // The outline's start points on the screen, closed by the first point
    // again unless the last one is that point; empty without a current hoop.
    std::vector<PegPoint> getOutlinePolygon(const CCoordinateMapping& mapping) const;
    // The needle's position in the hoop: a black cross in a circle with white edges.
    virtual void drawPosInHoop(PegThing* widget, const CCoordinateMapping& mapping);
    // The vertical, then the horizontal grid lines of the current hoop.
    virtual void drawGrid(PegThing* widget, const CCoordinateMapping& mapping);
    // A closed stitch path just inside the current hoop's outline with its
    // points at least `minimumDistance` apart; empty without a selected or
    // a current hoop.
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> createOutlineStitches(std::int32_t minimumDistance) const;
    // A grid colour as drawn: a colour whose mean of red, green and blue is
    // `kGridGreyFrom` or more becomes that grey, so that it shows on white.
    static constexpr std::int32_t kGridGreyFrom = 192;
    static PegColor gridColour(std::uint32_t colour);
    static constexpr std::int32_t kAssertNoWidget = 2;

    // Observers: each at most once, not owned.
    void addHoopCB(IUIEbyHoopCB* callback);
    void removeHoopCB(IUIEbyHoopCB* callback);
    bool hasHoopCB(const IUIEbyHoopCB* callback) const;

    // The value model: the selected index.
    void destroySelf() override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isPressed() override { return m_attachedIndex < 0; }
    bool isSelected() override { return m_attachedIndex >= 0 && m_attachedIndex == m_selectedIndex; }
    float maximum() override { return static_cast<float>(m_items.size()) - 1.0f; }
    // None outside the list.
    UIF::CUIFPresentationModel* itemModel(float index) override;
    float value() override { return static_cast<float>(m_selectedIndex); }
    // The integer part selects; a value that is no number does nothing.
    void setValue(float value) override;

    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    const char* getName() const override { return kName; }
    const char* getReactiveName() const override { return kName; }

private:
    template <typename Call> void notifyHoopCBs(Call call);
    void releaseParts();
    void markSelected(std::int32_t index);
    void markPressed(std::int32_t index);
    void dropText();
    CModelHoopDisplayItem* findReportedItem(HGD::CHoop* reported);

    std::map<std::string, CModelHoopDisplayItem*> m_itemsByName;
    HGD::CHoop* m_currentHoop{nullptr};
    std::int32_t m_attachedIndex{kNoHoop};
    std::int32_t m_selectedIndex{kNoHoop};
    bool m_userChoice{false};
    SPoint m_pos;
    SPoint m_storedPos;
    CModelAttachedHoopIsValid* m_attachedIsValid{nullptr};
    std::vector<CModelHoopDisplayItem*> m_items;
    CModelXSensorDetected* m_xSensor{nullptr};
    CModelYSensorDetected* m_ySensor{nullptr};
    CUICEbyModelDetectedEbyHoop* m_detectedHoop{nullptr};
    UIF::CUIFSimpleTextProvider* m_text{nullptr};
    UICUtil::CUISelectedPresentationModel* m_selectedModel{nullptr};
    CValueModelXSensorDetected* m_xSensorValue{nullptr};
    CValueModelYSensorDetected* m_ySensorValue{nullptr};
    std::vector<IUIEbyHoopCB*> m_callbacks;
    HGD::CHoopMgr* m_hoopMgr{nullptr};
    bool m_built{false};
    bool m_disposed{false};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby

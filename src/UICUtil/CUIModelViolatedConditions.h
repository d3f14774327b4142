// The pending condition items the machine asks the user to fix (presser foot, feed dog, hoop, thread ...), their list for the pop-up, and the user's OK or cancel sent back to the conditions.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UICUtil/CThingReference.h"
#include "UIF/CUIFValueModel.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EXMI/CMsgEXMThrowException.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"

#include <array>
#include <cstdint>
#include <list>
#include <new>

namespace UICUtil {

// One instance, made by the main application on the window thread, where
// its receivers are bound. As a value model it is the list face of the
// pending items: entries 1 to the pending count, oldest first, each a
// `CCondition` whose value is its item id. Announcements, state changes and
// exceptions are taken in every state of the chart; the chart only decides
// when the bus handler (ids 1 and 24) is subscribed.
//
// Counted like every model: the main application holds one reference, the
// build step one until the end, the window and its widgets theirs; the last
// release deletes it (on the window thread).
class CUIModelViolatedConditions
    : public UICI::IUIReactiveAndMsgHandler,
      public UIF::CUIFValueModel,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
      public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedReceiver,
      public CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedSender,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
      public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
      public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
      public EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionReceiver {
public:
    static constexpr const char* kSource = "CUIModelViolatedConditions";
    // Bus messages the handler takes (it does nothing with them).
    static constexpr std::int32_t kBusIdFirst = 1;
    static constexpr std::int32_t kBusIdSecond = 24;
    // Items never listed.
    static constexpr std::int32_t kValidEbyStitchPos = 4;
    static constexpr std::int32_t kEmbroideryModuleCalibrated = 9;
    static constexpr std::int32_t kFeedDogRaised = 20;
    static constexpr std::int32_t kUpperThreadInserted = 34;
    static constexpr std::int32_t kLowerThreadInserted = 36;
    // Exceptions turned into pending thread items.
    static constexpr std::int32_t kThreadBreak = 19;
    static constexpr std::int32_t kThreadRunOut = 20;
    // SEW_FEED_DOG_MONITOR_IS_ON.
    static constexpr std::int32_t kFeedDogMonitorId = 91;
    static constexpr std::size_t kNameSize = 100;
    // Assertion lines of a null model given to the actions and the
    // needs-confirmation model.
    static constexpr std::int32_t kLineNullOK = 131;
    static constexpr std::int32_t kLineNullCancel = 156;
    static constexpr std::int32_t kLineNullNeedsConfirmation = 181;

    // One pending item: its value is the item id, its text the item's name.
    class CCondition : public UIF::CUIFValueModel {
    public:
        explicit CCondition(std::int32_t itemId);
        ~CCondition() override;

        std::int32_t itemId() const { return m_itemId; }
        const char* name() const { return m_name.data(); }

        float value() override { return static_cast<float>(m_itemId); }
        // Made on the first request, held until the entry goes.
        UIF::IUIFTextProvider* textProvider() override;

    private:
        std::int32_t m_itemId;
        std::array<char, kNameSize> m_name{};
        UIF::IUIFTextProvider* m_text{nullptr};
    };

    // 1 while some pending item needs the user's confirmation, else 0;
    // enabled exactly at 1.
    class CModelNeedsUserConfirmation : public UIF::CUIFValueModel {
    public:
        explicit CModelNeedsUserConfirmation(CUIModelViolatedConditions* model);
        float value() override;
        float maximum() override { return 1.0f; }
        bool isEnabled() override { return value() == 1.0f; }

    private:
        CUIModelViolatedConditions* m_model;
    };

    class CActionConfirmOK : public UICI::IUIAction {
    public:
        explicit CActionConfirmOK(CUIModelViolatedConditions* model);
        void run(float context) override;

    private:
        CUIModelViolatedConditions* m_model;
    };

    class CActionConfirmCancel : public UICI::IUIAction {
    public:
        explicit CActionConfirmCancel(CUIModelViolatedConditions* model);
        void run(float context) override;

    private:
        CUIModelViolatedConditions* m_model;
    };

    explicit CUIModelViolatedConditions(OMThread* thread = nullptr);
    ~CUIModelViolatedConditions() override;

    // A reactive object from the free store: its deletion waits for its dispatch.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept { ::operator delete(block); }
    void operator delete(CUIModelViolatedConditions* object, std::destroying_delete_t) { OMReactive::destroy(object); }

    // Makes the two actions and the needs-confirmation model, once.
    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // Lets the actions and the needs-confirmation model go and empties the list.
    void terminateThings() override;

    // Null before `isReady`.
    CActionConfirmOK* getActionConfirmOK() const { return m_ok; }
    CActionConfirmCancel* getActionConfirmCancel() const { return m_cancel; }
    CModelNeedsUserConfirmation* getModelNeedsUserConfirmation() const { return m_needsConfirmation; }

    // Confirms every pending item that asks for it; the list stays.
    void confirmConditions();
    // Cancels every pending item and empties the list.
    void cancelConditions();

    void onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message) override;
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override;
    void onMsgEXMThrowException(const EXMI::CMsgEXMThrowException& message) override;
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message) override;

    // The list face.
    float minimum() override { return 1.0f; }
    float maximum() override { return static_cast<float>(m_count); }
    UIF::CUIFPresentationModel* itemModel(float index) override;

    std::uint32_t pendingCount() const { return m_count; }
    // Whether some pending item needs the user's confirmation.
    bool anyNeedsConfirmation() const;
    bool isFeedDogMonitorOff() const { return m_feedDogMonitorOff; }

    const char* getName() const override { return kSource; }
    const char* getReactiveName() const override { return kSource; }
    const char* getClassName() const override { return kSource; }

private:
    // Adds (remove clear) or takes away (remove set) the first entry of the
    // item and notifies both faces.
    void updateCondition(std::int32_t itemId, bool remove);
    // Appends a new entry for the item.
    void append(std::int32_t itemId);
    bool removeFirst(std::int32_t itemId);
    bool isPending(std::int32_t itemId) const;
    void notifyBoth();
    void clearConditions();

    std::list<CCondition*> m_pending;
    std::uint32_t m_count{0};
    bool m_feedDogMonitorOff{false};
    CActionConfirmOK* m_ok{nullptr};
    CActionConfirmCancel* m_cancel{nullptr};
    CModelNeedsUserConfirmation* m_needsConfirmation{nullptr};
    CThingReference m_reference;
};

}  // namespace UICUtil

// Turns the recognised presser-foot id into its family, loads the selected foot's parameter set and vetoes a start with a foot of another family.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PARI {
class CPublicParamSetPacker;
}

namespace PFRMorvu2 {

class CFootSetApplier;
class CId2PresserFootFamily;

// Made on the component's thread, which serves the set "PFR" (50) and the
// change requests of 350 and 369. Parameter 350 gets its value from the
// foot sets the loader applies.
class CPresserFootLoader : public SERI::IComplexType,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                           public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                           public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "PFRMorvu2_CPresserFootLoader";
    static constexpr const char* kSetName = "PFR";
    static constexpr std::int32_t kCurrentFootNameId = 50;
    static constexpr std::int32_t kFootNameId = 350;
    static constexpr std::int32_t kOpticRecognizedId = 355;
    static constexpr std::int32_t kPossibleNamesId = 368;
    static constexpr std::int32_t kRecognizedId = 369;
    static constexpr std::int32_t kLmsRequiredId = 372;

    CPresserFootLoader();
    ~CPresserFootLoader() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Loads the configuration, then loads and publishes "PFR"; what could not
    // be loaded is an Error line. Answers whether both were.
    bool readConfiguration();
    bool resolveRelations();
    void initialize(SYMI::CTokenRef token);
    void setStarted() { m_started = true; }

    bool loadFootByName(const std::string& footName);
    bool isSelectedFootInFamily();
    void publishPossibleNames();

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& message) override;

    const CId2PresserFootFamily* getCurrentFamily() const { return m_family; }
    bool isLmsRequired() const { return m_lmsRequired; }
    bool hasLoaded() const { return m_lastLoadSucceeded; }
    std::int32_t getConditionItem() const { return m_conditionItem; }

private:
    void onRecognized(std::int32_t id);
    void onCurrentFootNameChanged(const PARI::CParameter& parameter);
    void reportCondition(bool fulfilled);
    void clearCurrentFootName();

    std::uint16_t m_objectId{1};
    bool m_loadOnOpticRecognized{false};
    bool m_rememberLastSelectedFoot{false};
    bool m_saveFoot{true};
    std::string m_wrongFamilyCondition;
    std::vector<std::unique_ptr<CId2PresserFootFamily>> m_families;

    bool m_lmsRequired{false};
    bool m_lastLoadSucceeded{false};
    bool m_started{false};
    bool m_voting{false};
    CId2PresserFootFamily* m_family{nullptr};
    std::int32_t m_conditionItem{0};
    std::unique_ptr<CFootSetApplier> m_applier;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
};

}  // namespace PFRMorvu2

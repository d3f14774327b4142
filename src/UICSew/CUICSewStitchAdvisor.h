// The sewing advisor's model: the fabrics of the advisor's configuration ("SewStitchAdvisor"), each with its techniques and their parameter sets, the fabric, page and technique models the advisor's screens bind, the adapters of the chosen technique's recommendations, and the sequence that applies a technique's pattern and settings.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UICSew/CUICSewControl.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UICSew {

// Its value-model face is the fabric list: the value is the chosen fabric
// (-1 for none). Every query of the list first loads the configuration, once:
// from the persistence manager, else from "SewStitchAdvisor1.xml" on "V:".
// Window thread only.
class CUICSewStitchAdvisor : public SERI::IComplexType,
                             public SERI::IComplexTypeFactory,
                             public UIF::CUIFValueModel,
                             public UICI::IUIThing,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "SewStitchAdvisor";
    static constexpr const char* kFileName = "SewStitchAdvisor1.xml";
    static constexpr const char* kDirectory = "V:";
    static constexpr const char* kSource = "CUICSewStitchAdvisor";
    static constexpr std::int32_t kAssertNoOwner = 615;
    // The pages: 0 the fabrics, 1 a fabric's techniques, 2 a technique's settings.
    static constexpr float kLastPage = 2.0f;
    // The apply sequence's waits.
    static constexpr std::uint32_t kStepMs = 600;
    static constexpr std::uint32_t kResetSettleMs = 50;

    class CFabric;

    // One technique ("CTechnic"): its picture or label, help page and the
    // parameter set it applies. Applying in combination mode leaves it
    // first; the pattern of its `SEW_COMBINATION_NUMBER` is selected, and
    // once the controller has loaded it the stitch settings are reset and
    // every other parameter is asked for.
    class CTechnic : public SERI::IComplexType,
                     public UIF::CUIFDefaultPresentationModel,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                     public MSGI::CMsgTimer::CMsgTimerReceiver,
                     public ISewControlCB,
                     public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender {
    public:
        static constexpr const char* kClassName = "CTechnic";

        // 0 idle, 1 waiting after leaving combination mode, 2 pattern
        // selected, 3 stitch settings reset (the short wait before the
        // parameters).
        enum EApplyState : std::int32_t { kIdle = 0, kLeftCombination = 1, kPatternSelected = 2, kSettingsReset = 3 };

        // A null advisor asserts ("CUICSewStitchAdvisor" 615).
        explicit CTechnic(CUICSewStitchAdvisor* advisor);
        ~CTechnic() override;
        CTechnic(const CTechnic&) = delete;
        CTechnic& operator=(const CTechnic&) = delete;

        const char* getClassName() const override { return kClassName; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return m_objectId; }
        void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

        // The picture only when the pictures hold its name; else the label.
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        UIF::IUIFTextProvider* textProvider() override;
        const char* helpPage() override;

        void apply();
        void onPatternSelected(const PCC::CCatalogNodeRef& entry) override;
        void onTimer(const MSGI::CMsgTimer& message) override;

        const PARI::CReadParamSet& parameters() const { return m_parameters; }
        EApplyState applyState() const { return m_applyState; }
        const std::string& label() const { return m_label; }
        const std::string& image() const { return m_image; }
        // Its advisor goes: nothing more is asked of it.
        void detach();

    private:
        // Registers with the controller and asks it for the pattern of the
        // set's `SEW_COMBINATION_NUMBER`; false when the set has none.
        bool selectPattern();
        void sendParameters();
        void finish();
        ISewPatternSelector* owner() const;

        CUICSewStitchAdvisor* m_advisor{nullptr};
        std::string m_help;
        std::string m_image;
        std::string m_label;
        std::uint16_t m_objectId{0};
        PARI::CReadParamSet m_parameters;
        EApplyState m_applyState{kIdle};
        bool m_registered{false};
        UIF::IUIFBitmapProvider* m_bitmap{nullptr};
        bool m_bitmapAsked{false};
        UIF::IUIFTextProvider* m_text{nullptr};
    };

    // One fabric ("Fabric"): its picture or label, help page and techniques.
    // Its value-model face is its technique list; the value is the advisor's
    // chosen technique.
    class CFabric : public SERI::IComplexType, public SERI::IComplexTypeFactory, public UIF::CUIFDefaultValueModel {
    public:
        static constexpr const char* kClassName = "Fabric";

        // A null advisor asserts ("CUICSewStitchAdvisor" 615).
        explicit CFabric(CUICSewStitchAdvisor* advisor);
        ~CFabric() override;
        CFabric(const CFabric&) = delete;
        CFabric& operator=(const CFabric&) = delete;

        const char* getClassName() const override { return kClassName; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return m_objectId; }
        void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
        // As the advisor's `create`: the collection keeps the techniques only.
        SERI::IComplexType* create(const char* className) override;

        UIF::IUIFBitmapProvider* bitmapProvider() override;
        // The label while the fabric has no picture.
        UIF::IUIFTextProvider* textProvider() override;
        const char* helpPage() override;
        bool isSelected() override;

        float maximum() override { return static_cast<float>(m_techniques.size()) - 1.0f; }
        float minimum() override { return 0.0f; }
        UIF::CUIFPresentationModel* itemModel(float index) override;
        float value() override;
        void setValue(float value) override;

        const std::vector<CTechnic*>& techniques() const { return m_techniques; }
        // The technique at `index`, null outside the list.
        CTechnic* technique(std::int32_t index) const;
        const std::string& label() const { return m_label; }
        void detach();

    private:
        CUICSewStitchAdvisor* m_advisor{nullptr};
        std::string m_help;
        std::string m_image;
        std::string m_label;
        std::uint16_t m_objectId{0};
        std::vector<CTechnic*> m_techniques;
        UIF::IUIFBitmapProvider* m_bitmap{nullptr};
        UIF::IUIFTextProvider* m_text{nullptr};
    };

    // Stands for the chosen fabric's technique list: its figures are the
    // target's, without one 0, -1, no item and value 0; it tells its
    // observers when the target changes or changes itself.
    class CProxyValueModel : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
    public:
        CProxyValueModel() = default;
        ~CProxyValueModel() override;
        CProxyValueModel(const CProxyValueModel&) = delete;
        CProxyValueModel& operator=(const CProxyValueModel&) = delete;

        float value() override;
        float maximum() override;
        float minimum() override;
        void setValue(float value) override;
        UIF::CUIFPresentationModel* itemModel(float index) override;
        void modelChanged() override { notifyObservers(); }

        // Retains and observes `target` (null: none), dropping the one before.
        void setTarget(UIF::CUIFValueModel* target);
        UIF::CUIFValueModel* target() const { return m_target; }

    private:
        UIF::CUIFValueModel* m_target{nullptr};
    };

    // Applies the chosen technique of the chosen fabric; nothing while either
    // is missing.
    class CActionApplySettings : public UICI::IUIAction {
    public:
        // A null advisor asserts ("CUICSewStitchAdvisor" 615); the action then does nothing.
        explicit CActionApplySettings(CUICSewStitchAdvisor* advisor);
        ~CActionApplySettings() override;
        CActionApplySettings(const CActionApplySettings&) = delete;
        CActionApplySettings& operator=(const CActionApplySettings&) = delete;
        void run(float context) override;

    private:
        CUICSewStitchAdvisor* m_advisor{nullptr};
    };

    // `owner` selects the patterns (the sewing controller); a null owner
    // asserts ("CUICSewStitchAdvisor" 615) and no pattern is selected.
    explicit CUICSewStitchAdvisor(ISewPatternSelector* owner);
    ~CUICSewStitchAdvisor() override;
    CUICSewStitchAdvisor(const CUICSewStitchAdvisor&) = delete;
    CUICSewStitchAdvisor& operator=(const CUICSewStitchAdvisor&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // A fabric for "Fabric", a technique for "CTechnic", null for any other
    // class; the fabric list keeps the fabrics only.
    SERI::IComplexType* create(const char* className) override;

    float value() override;
    float maximum() override;
    float minimum() override { return 0.0f; }
    void setValue(float index) override { selectFabric(index); }
    UIF::CUIFPresentationModel* itemModel(float index) override;

    UIF::CUIFValueModel* getFabricModel() { return this; }
    UIF::CUIFValueModel* getPageModel() const { return m_page; }
    UIF::CUIFValueModel* getTechniqueModel() const { return m_proxy; }
    // The adapter showing the chosen technique's value of `id`, made on first use.
    UICI::CUIParamAdapter* getParamAdapter(std::int32_t id);
    // A new action (count 0).
    CActionApplySettings* createActionApplySettings();

    // Loads the configuration once (persistent object first, then the file)
    // and binds the techniques' timers to the calling thread.
    void ensureLoaded();
    // Reads `fileName` on "V:" into the advisor; false with "Failed to
    // load: " and the name (Error, "UICSew") when it is missing or malformed.
    bool loadFromFile(const std::string& fileName);
    // The fabric `index` and its techniques: every parameter model is
    // emptied; an index outside the list chooses none (page 0), another
    // turns the page model to 1.
    void selectFabric(float index);
    // The technique `index` of the chosen fabric (outside its list: none);
    // page 2 with one, else 1 (0 without a fabric).
    void selectTechnique(float index);

    const std::vector<CFabric*>& fabrics() const { return m_fabrics; }
    std::int32_t fabricIndex() const { return m_selectedFabric; }
    std::int32_t techniqueIndex() const { return m_selectedTechnique; }
    CFabric* chosenFabric() const;
    CTechnic* chosenTechnique() const;
    ISewPatternSelector* owner() const { return m_owner; }
    bool isLoaded() const { return m_loaded; }

    // Installed on the advisor window's OK button; supplied by the sewing
    // screens (may be null).
    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }
    void setControllerValueModel(UIF::CUIFValueModel* model);
    // Cleared when the advisor window opens.
    void resetShownFlag() { m_shownFlag = 0; }

private:
    void refreshAdapters();
    void releaseFabrics();

    ISewPatternSelector* m_owner{nullptr};
    bool m_loaded{false};
    bool m_bound{false};
    std::uint16_t m_objectId{1};
    std::int32_t m_selectedFabric{-1};
    std::int32_t m_selectedTechnique{-1};
    std::vector<CFabric*> m_fabrics;
    UIF::CUIFDefaultValueModel* m_page;
    CProxyValueModel* m_proxy;
    std::map<std::int32_t, UICI::CUIParamAdapter*> m_adapters;
    UIF::CUIFValueModel* m_controllerValue{nullptr};
    std::uint8_t m_shownFlag{0};
};

}  // namespace UICSew

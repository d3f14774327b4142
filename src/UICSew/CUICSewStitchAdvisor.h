// The sewing advisor's model: the fabrics to choose from, the chosen fabric's techniques, the recommendations of the chosen technique and the action that applies its settings. Holds two fabrics with two techniques each until the advisor's data is loaded from the machine's files.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UICSew {

// Its value-model face is the fabric list: the value is the chosen fabric
// (-1 for none); choosing one clears the technique and turns the page model
// to 1 (0 for an index outside the list). Window thread only.
class CUICSewStitchAdvisor : public UIF::CUIFValueModel {
public:
    static constexpr std::int32_t kAssertNoOwner = 615;

    // One fabric or technique as a list item shows it: picture and label.
    class CEntry : public UIF::CUIFDefaultPresentationModel {
    public:
        CEntry(std::string label, std::string image, std::string help);
        ~CEntry() override;
        CEntry(const CEntry&) = delete;
        CEntry& operator=(const CEntry&) = delete;

        UIF::IUIFBitmapProvider* bitmapProvider() override;
        UIF::IUIFTextProvider* textProvider() override;
        const char* helpPage() override { return m_help.c_str(); }
        const std::string& label() const { return m_label; }

    private:
        std::string m_label;
        std::string m_image;
        std::string m_help;
        UIF::IUIFTextProvider* m_text{nullptr};
    };

    struct STechnique {
        CEntry* entry;
        // The recommendations and settings the technique applies.
        std::vector<PARI::CParameterRef> parameters;
    };

    struct SFabric {
        CEntry* entry;
        std::vector<STechnique> techniques;
    };

    // The chosen fabric's techniques; setting an index chooses that technique,
    // shows its recommendations and turns the page model to 2.
    class CProxyValueModel : public UIF::CUIFValueModel {
    public:
        explicit CProxyValueModel(CUICSewStitchAdvisor& owner) : m_owner(owner) {}
        float value() override;
        float maximum() override;
        float minimum() override { return 0.0f; }
        void setValue(float index) override;
        UIF::CUIFPresentationModel* itemModel(float index) override;

    private:
        CUICSewStitchAdvisor& m_owner;
    };

    // Asks for every setting of the chosen technique; nothing while no
    // fabric or technique is chosen.
    class CActionApplySettings : public UICI::IUIAction,
                                 public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
    public:
        // A null owner asserts ("CUICSewStitchAdvisor" 615); the action then does nothing.
        explicit CActionApplySettings(CUICSewStitchAdvisor* owner);
        ~CActionApplySettings() override;
        CActionApplySettings(const CActionApplySettings&) = delete;
        CActionApplySettings& operator=(const CActionApplySettings&) = delete;
        void run(float context) override;

    private:
        CUICSewStitchAdvisor* m_owner{nullptr};
    };

    CUICSewStitchAdvisor();
    ~CUICSewStitchAdvisor() override;
    CUICSewStitchAdvisor(const CUICSewStitchAdvisor&) = delete;
    CUICSewStitchAdvisor& operator=(const CUICSewStitchAdvisor&) = delete;

    float value() override { return static_cast<float>(m_fabric); }
    float maximum() override { return static_cast<float>(m_fabrics.size()) - 1.0f; }
    float minimum() override { return 0.0f; }
    void setValue(float index) override;
    UIF::CUIFPresentationModel* itemModel(float index) override;

    UIF::CUIFValueModel* getFabricModel() { return this; }
    // 0 no fabric, 1 a fabric, 2 a technique chosen.
    UIF::CUIFValueModel* getPageModel() const { return m_page; }
    UIF::CUIFValueModel* getTechniqueModel() const { return m_techniques; }
    // The adapter showing the chosen technique's recommendation of `id`, made on first use.
    UICI::CUIParamAdapter* getParamAdapter(std::int32_t id);
    // A new action (count 0).
    CActionApplySettings* createActionApplySettings();
    // Installed on the OK button; supplied by the sewing screens (may be null).
    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }
    void setControllerValueModel(UIF::CUIFValueModel* model);
    // Cleared when the window opens.
    void resetShownFlag() { m_shownFlag = 0; }

    std::int32_t fabricIndex() const { return m_fabric; }
    std::int32_t techniqueIndex() const { return m_technique; }
    // The chosen technique, null while none is chosen.
    const STechnique* chosenTechnique() const;

private:
    void addFabric(const char* label, const char* image, std::vector<STechnique> techniques);
    void chooseTechnique(std::int32_t index);
    void refreshAdapters();
    const SFabric* chosenFabric() const;

    std::vector<SFabric> m_fabrics;
    std::int32_t m_fabric{-1};
    std::int32_t m_technique{-1};
    UIF::CUIFDefaultValueModel* m_page;
    CProxyValueModel* m_techniques;
    std::map<std::int32_t, UICI::CUIParamAdapter*> m_adapters;
    UIF::CUIFValueModel* m_controllerValue{nullptr};
    std::uint8_t m_shownFlag{0};
};

}  // namespace UICSew

#include "UICSew/CUICSewStitchAdvisor.h"

#include "OSSI/Assert.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cmath>
#include <utility>

namespace UICSew {

namespace {

constexpr const char* kSource = "CUICSewStitchAdvisor";

constexpr std::int32_t kCombinationNumberId = 43;
constexpr std::int32_t kFeedDogUpId = 55;
constexpr std::int32_t kReinforcementYarnId = 528;
constexpr std::int32_t kFleeceId = 529;
constexpr std::int32_t kThreadId = 530;
constexpr std::int32_t kPresserFootId = 531;
constexpr std::int32_t kNeedleId = 538;
constexpr std::int32_t kNeedleHelpId = 539;
constexpr std::int32_t kThreadHelpId = 540;
constexpr std::int32_t kPresserFootHelpId = 541;
constexpr std::int32_t kPressureHelpId = 543;
constexpr std::int32_t kReinforcementYarnHelpId = 544;
constexpr std::int32_t kFleeceHelpId = 545;

template <typename T> PARI::CParameterRef setting(std::int32_t id, T value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// What a technique recommends; the help pages are shared by all of them.
struct SRecommendation {
    std::int32_t stitch;
    const char* needle;
    const char* thread;
    const char* foot;
    bool feedDogUp;
    bool reinforcementYarn;
    bool fleece;
};

std::vector<PARI::CParameterRef> settings(const SRecommendation& r)
{
    return {setting(kCombinationNumberId, r.stitch),
            setting(kNeedleId, std::string(r.needle)),
            setting(kThreadId, std::string(r.thread)),
            setting(kPresserFootId, std::string(r.foot)),
            setting(kFeedDogUpId, r.feedDogUp),
            setting(kReinforcementYarnId, r.reinforcementYarn),
            setting(kFleeceId, r.fleece),
            setting(kNeedleHelpId, std::string("advisor_needle.htm")),
            setting(kThreadHelpId, std::string("advisor_thread.htm")),
            setting(kPresserFootHelpId, std::string("advisor_presser_foot.htm")),
            setting(kPressureHelpId, std::string("advisor_presser_foot_pressure.htm")),
            setting(kReinforcementYarnHelpId, std::string("advisor_reinforcement_yarn.htm")),
            setting(kFleeceHelpId, std::string("advisor_stabiliser.htm"))};
}

CUICSewStitchAdvisor::STechnique technique(const char* label, const char* image, const SRecommendation& r)
{
    return CUICSewStitchAdvisor::STechnique{new CUICSewStitchAdvisor::CEntry(label, image, ""), settings(r)};
}

std::int32_t indexIn(float index, std::size_t count)
{
    if (std::isnan(index) || index < 0.0f || index >= static_cast<float>(count)) {
        return -1;
    }
    return static_cast<std::int32_t>(index);
}

}  // namespace

CUICSewStitchAdvisor::CEntry::CEntry(std::string label, std::string image, std::string help)
    : m_label(std::move(label)), m_image(std::move(image)), m_help(std::move(help))
{
}

CUICSewStitchAdvisor::CEntry::~CEntry()
{
    if (m_text != nullptr) {
        m_text->release();
    }
}

UIF::IUIFBitmapProvider* CUICSewStitchAdvisor::CEntry::bitmapProvider()
{
    return UIF::getBitmapProvider(m_image);
}

UIF::IUIFTextProvider* CUICSewStitchAdvisor::CEntry::textProvider()
{
    if (m_text == nullptr) {
        m_text = new UIF::CUIFSimpleTextProvider(m_label.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

float CUICSewStitchAdvisor::CProxyValueModel::value()
{
    return static_cast<float>(m_owner.techniqueIndex());
}

float CUICSewStitchAdvisor::CProxyValueModel::maximum()
{
    const SFabric* const fabric = m_owner.chosenFabric();
    return fabric != nullptr ? static_cast<float>(fabric->techniques.size()) - 1.0f : -1.0f;
}

void CUICSewStitchAdvisor::CProxyValueModel::setValue(float index)
{
    const SFabric* const fabric = m_owner.chosenFabric();
    if (fabric != nullptr) {
        m_owner.chooseTechnique(indexIn(index, fabric->techniques.size()));
    }
}

UIF::CUIFPresentationModel* CUICSewStitchAdvisor::CProxyValueModel::itemModel(float index)
{
    const SFabric* const fabric = m_owner.chosenFabric();
    const std::int32_t entry = fabric != nullptr ? indexIn(index, fabric->techniques.size()) : -1;
    return entry >= 0 ? fabric->techniques[static_cast<std::size_t>(entry)].entry : nullptr;
}

CUICSewStitchAdvisor::CActionApplySettings::CActionApplySettings(CUICSewStitchAdvisor* owner)
{
    if (VXK_CHECK(owner != nullptr, kSource, kAssertNoOwner)) {
        m_owner = owner;
        m_owner->retain();
    }
}

CUICSewStitchAdvisor::CActionApplySettings::~CActionApplySettings()
{
    if (m_owner != nullptr) {
        m_owner->release();
    }
}

void CUICSewStitchAdvisor::CActionApplySettings::run(float /*context*/)
{
    const STechnique* const chosen = m_owner != nullptr ? m_owner->chosenTechnique() : nullptr;
    if (chosen == nullptr) {
        return;
    }
    for (const PARI::CParameterRef& parameter : chosen->parameters) {
        sendMsgPARChangeParameter(PARI::CParameterRef(parameter->clone()));
    }
}

CUICSewStitchAdvisor::CUICSewStitchAdvisor()
    : m_page(new UIF::CUIFDefaultValueModel), m_techniques(new CProxyValueModel(*this))
{
    m_page->retain();
    m_page->setMaximum(2.0f);
    m_techniques->retain();
    // Two fabrics of the twelve kinds, in the kinds' order (light woven first).
    addFabric(
        "Light woven", "advisor_fabric_light_woven",
        {technique("Seam", "advisor_technique_seam", {1, "70", "Cotton 50", "1C", true, false, false}),
         technique("Buttonhole", "advisor_technique_buttonhole", {51, "70", "Cotton 50", "3A", true, true, true})});
    addFabric("Medium woven", "advisor_fabric_medium_woven",
              {technique("Seam", "advisor_technique_seam", {1, "80", "Polyester 40", "1C", true, false, false}),
               technique("Hem", "advisor_technique_hem", {2, "80", "Polyester 40", "5", true, false, true})});
}

CUICSewStitchAdvisor::~CUICSewStitchAdvisor()
{
    for (auto& [id, adapter] : m_adapters) {
        adapter->release();
    }
    for (SFabric& fabric : m_fabrics) {
        for (STechnique& technique : fabric.techniques) {
            technique.entry->release();
        }
        fabric.entry->release();
    }
    m_techniques->release();
    m_page->release();
    UIF::replaceHeld(m_controllerValue, static_cast<UIF::CUIFValueModel*>(nullptr));
}

void CUICSewStitchAdvisor::addFabric(const char* label, const char* image, std::vector<STechnique> techniques)
{
    SFabric fabric{new CEntry(label, image, ""), std::move(techniques)};
    fabric.entry->retain();
    for (STechnique& technique : fabric.techniques) {
        technique.entry->retain();
    }
    m_fabrics.push_back(std::move(fabric));
}

const CUICSewStitchAdvisor::SFabric* CUICSewStitchAdvisor::chosenFabric() const
{
    return m_fabric >= 0 ? &m_fabrics[static_cast<std::size_t>(m_fabric)] : nullptr;
}

const CUICSewStitchAdvisor::STechnique* CUICSewStitchAdvisor::chosenTechnique() const
{
    const SFabric* const fabric = chosenFabric();
    return fabric != nullptr && m_technique >= 0 ? &fabric->techniques[static_cast<std::size_t>(m_technique)] : nullptr;
}

void CUICSewStitchAdvisor::setValue(float index)
{
    m_fabric = indexIn(index, m_fabrics.size());
    m_technique = -1;
    refreshAdapters();
    notifyObservers();
    m_techniques->notifyObservers();
    m_page->setValue(m_fabric >= 0 ? 1.0f : 0.0f);
}

UIF::CUIFPresentationModel* CUICSewStitchAdvisor::itemModel(float index)
{
    const std::int32_t entry = indexIn(index, m_fabrics.size());
    return entry >= 0 ? m_fabrics[static_cast<std::size_t>(entry)].entry : nullptr;
}

void CUICSewStitchAdvisor::chooseTechnique(std::int32_t index)
{
    m_technique = index;
    refreshAdapters();
    m_techniques->notifyObservers();
    m_page->setValue(m_technique >= 0 ? 2.0f : 1.0f);
}

UICI::CUIParamAdapter* CUICSewStitchAdvisor::getParamAdapter(std::int32_t id)
{
    auto found = m_adapters.find(id);
    if (found == m_adapters.end()) {
        auto* adapter = new UICI::CUIParamAdapter(id);
        adapter->retain();
        found = m_adapters.emplace(id, adapter).first;
        refreshAdapters();
    }
    return found->second;
}

void CUICSewStitchAdvisor::refreshAdapters()
{
    const STechnique* const chosen = chosenTechnique();
    for (auto& [id, adapter] : m_adapters) {
        PARI::CParameterRef shown(new PARI::CParameter(static_cast<std::uint16_t>(id)));
        if (chosen != nullptr) {
            for (const PARI::CParameterRef& parameter : chosen->parameters) {
                if (parameter->getId() == id) {
                    shown = parameter;
                }
            }
        }
        adapter->parameterChanged(shown);
    }
}

CUICSewStitchAdvisor::CActionApplySettings* CUICSewStitchAdvisor::createActionApplySettings()
{
    return new CActionApplySettings(this);
}

void CUICSewStitchAdvisor::setControllerValueModel(UIF::CUIFValueModel* model)
{
    UIF::replaceHeld(m_controllerValue, model);
}

}  // namespace UICSew

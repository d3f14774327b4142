#include "PFRMorvu2/CFootSetApplier.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PFRMorvu2 {

std::unique_ptr<PARI::CParamSetPacker> loadParameterSet(const std::string& name)
{
    auto packer = std::make_unique<PARI::CParamSetPacker>(name);
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(packer.get())) {
        TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault, "Parameter set " + name + " not loaded");
        return nullptr;
    }
    return packer;
}

CFootSetApplier::CFootSetApplier() = default;

CFootSetApplier::~CFootSetApplier() = default;

void CFootSetApplier::apply(const PARI::IParameterSet& set)
{
    const PARI::CParamSetPacker* defaults = getDefaults();
    if (defaults == nullptr) {
        sendMsgPARParameterChanged(set);
        return;
    }
    PARI::CRwParamSet copy(set);
    const PARI::CRwParamSet& defaultSet = defaults->getSet();
    for (const auto& [id, parameter] : defaultSet.getParameters()) {
        if (!copy.contains(id)) {
            copy.insertParameter(parameter);
        }
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PFRMorvu2, TCSI::kInfo)) {
        for (const auto& [id, parameter] : copy.getParameters()) {
            if (!defaultSet.contains(id)) {
                TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kInfo, TCSI::kDefault,
                            std::string("Parameter ") + PARI::CParamInfo::getName(id) + " not in Default Parameterset");
            }
        }
    }
    sendMsgPARParameterChanged(copy);
}

void CFootSetApplier::publishRecognized(bool recognized)
{
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kRecognizedId), new PARI::CVariant(recognized),
                             new PARI::CVariant(false), new PARI::CVariant(true))));
}

const PARI::CParamSetPacker* CFootSetApplier::getDefaults()
{
    if (m_defaults == nullptr) {
        m_defaults = loadParameterSet(kDefaultSetName);
    }
    return m_defaults.get();
}

}  // namespace PFRMorvu2

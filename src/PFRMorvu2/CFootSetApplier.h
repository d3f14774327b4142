// Applies a presser foot's parameter set: completes it with the default foot set and broadcasts every parameter.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"

#include <memory>

namespace PARI {
class CParamSetPacker;
class IParameterSet;
}  // namespace PARI

namespace PFRMorvu2 {

// The default set "VXK_PFT_0_DEFAULT" is loaded on first use and kept; one
// that does not load is tried again at the next use, and the set is then
// broadcast as it is.
class CFootSetApplier : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kDefaultSetName = "VXK_PFT_0_DEFAULT";
    static constexpr const char* kFootSetPrefix = "VXK_PFT_";
    static constexpr const char* kFamilySetPrefix = "VXK_PFT_FAMILY";
    static constexpr std::int32_t kRecognizedId = 369;

    CFootSetApplier();
    ~CFootSetApplier() override;

    void apply(const PARI::IParameterSet& set);
    // 369 with the limits false and true.
    void publishRecognized(bool recognized);

private:
    const PARI::CParamSetPacker* getDefaults();

    std::unique_ptr<PARI::CParamSetPacker> m_defaults;
};

// Loads the set of `name` through the persistence manager; a set that is not
// there is an Error line and null.
std::unique_ptr<PARI::CParamSetPacker> loadParameterSet(const std::string& name);

}  // namespace PFRMorvu2

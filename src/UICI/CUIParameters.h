// A window's or a screen area's parameter set: one adapter per parameter id, told of the id's changes, sending the adapters' change requests.
#pragma once

#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParamAdapterSet.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace UICI {

// As every `CUIParamAdapterSet`: listens on the thread that constructs it
// (the window thread), does not hold its adapters, and a set that goes first
// leaves its adapters without an owner and deletes those nobody took.
class CUIParameters : public CUIParamAdapterSet<CUIParameters, CUIParamAdapter> {
public:
    CUIParameters();
    ~CUIParameters() override;

    // The adapter of `id`: the one in the map, else a new one (count 0; its
    // user retains it) that listens to the id and starts from the current
    // parameter.
    CUIParamAdapter* adapter(std::int32_t id);
    // The current parameter of `id` (the parameter store's counted reference).
    static PARI::CParameterRef currentParameter(std::int32_t id);

    const char* getClassName() const override { return "CUIParameters"; }
};

}  // namespace UICI

// A sub-application's set of generic parameter adapters: one per id, in the format of the first request.
#pragma once

#include "UICI/CUIGenericParamAdapter.h"
#include "UICI/CUIParamAdapterSet.h"

#include <cstdint>
#include <string>

namespace UICI {

// As `CUIParameters`, for `CUIGenericParamAdapter`.
class CUIGenericParameters : public CUIParamAdapterSet<CUIGenericParameters, CUIGenericParamAdapter> {
public:
    CUIGenericParameters();
    ~CUIGenericParameters() override;

    // For an id that has an adapter already `format` is ignored.
    CUIGenericParamAdapter* adapter(std::int32_t id, const std::string& format);

    const char* getClassName() const override { return "CUIGenericParameters"; }
};

}  // namespace UICI

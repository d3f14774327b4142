// A sub-application's set of generic parameter adapters: one per id, in the format of the first request.
#pragma once

#include "UICI/CUIGenericParamAdapter.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace UICI {

// As `CUIParameters`, for `CUIGenericParamAdapter`.
class CUIGenericParameters : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIGenericParameters();
    ~CUIGenericParameters() override;

    // For an id that has an adapter already `format` is ignored.
    CUIGenericParamAdapter* adapter(std::int32_t id, const std::string& format);

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIGenericParameters"; }

    void requestChange(std::int32_t id, float value);
    void forget(CUIGenericParamAdapter& adapter);
    std::size_t adapterCount() const { return m_adapters.size(); }

private:
    std::map<std::int32_t, CUIGenericParamAdapter*> m_adapters;
};

}  // namespace UICI

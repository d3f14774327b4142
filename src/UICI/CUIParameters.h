// A window's or a screen area's parameter set: one adapter per parameter id, told of the id's changes, sending the adapters' change requests.
#pragma once

#include "UICI/CUIParamAdapter.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace UICI {

// Listens on the thread that constructs it (the window thread). The map
// does not hold its adapters: an adapter leaves it at its last release, and
// a set that goes first leaves its adapters without an owner, so they
// neither notify nor send any more, and deletes those nobody took.
class CUIParameters : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIParameters();
    ~CUIParameters() override;

    // The adapter of `id`: the one in the map, else a new one (count 0; its
    // user retains it) that listens to the id and starts from the current
    // parameter.
    CUIParamAdapter* adapter(std::int32_t id);
    // The current parameter of `id` (the parameter store's counted reference).
    static PARI::CParameterRef currentParameter(std::int32_t id);

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIParameters"; }

    // For the adapters: a change request of `id` typed by the id's value type
    // (bool: above 0; long: truncated toward zero; else float).
    void requestChange(std::int32_t id, float value);
    // The adapter's last release: the id is no longer listened to.
    void forget(CUIParamAdapter& adapter);
    std::size_t adapterCount() const { return m_adapters.size(); }

private:
    std::map<std::int32_t, CUIParamAdapter*> m_adapters;
};

}  // namespace UICI

// Loads and broadcasts the stored parameter set of the fitted tool when the tool's name changes.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PARI {
class CParamSetPacker;
}

namespace CCV {

// The set of a tool is stored under the key prefix followed by the tool's
// name; a tool without a stored set gets the failure text with the key and
// nothing is broadcast.
class CCVToolLoader : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CCVToolLoader(std::int32_t watchedId, std::string keyPrefix, std::string failureText);
    ~CCVToolLoader() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // Loads the set of `toolName` and broadcasts its parameters; the result of the load.
    bool loadParameters(const std::string& toolName);

    const PARI::CParamSetPacker* getContainer() const { return m_container.get(); }

private:
    const std::int32_t m_watchedId;
    const std::string m_keyPrefix;
    const std::string m_failureText;
    std::unique_ptr<PARI::CParamSetPacker> m_container;
};

}  // namespace CCV

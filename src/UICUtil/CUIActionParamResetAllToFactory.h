// The button action that resets the parameters of some groups (an AppScope mask) to their factory values.
#pragma once

#include "UICUtil/CUIActionParamSettings.h"

#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/IAppScope.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"

#include <cstdint>

namespace UICUtil {

// The masks in use: 4 the embroidery settings, 8 the sewing settings, 12
// both, 16 the thread tensions. A reset that covers the sewing settings (8
// or 12) also resets the sewing controller's stitch settings.
class CUIActionParamResetAllToFactory
    : public CUIActionParamSettings,
      public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender,
      public PARI::IAppScope,
      public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender {
public:
    explicit CUIActionParamResetAllToFactory(std::uint32_t appScope) : m_appScope(appScope) {}

    // The reset request with the mask; for 8 or 12 then the stitch-settings
    // reset (level 2, argument 1).
    void run(float context) override;

    std::uint32_t getAppScope() const override { return m_appScope; }
    void setAppScope(std::uint32_t appScope) override { m_appScope = appScope; }

    const char* getClassName() const override { return "CUIActionParamResetAllToFactory"; }

private:
    std::uint32_t m_appScope;
};

}  // namespace UICUtil

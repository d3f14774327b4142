/*
 * Sends the parameter reset for the scope mask and, for two masks, a stitch-settings reset after
 * it.
 */
#include "UICUtil/CUIActionParamResetAllToFactory.h"

namespace UICUtil {

namespace {

constexpr std::uint32_t kSewingScope = 8;
constexpr std::uint32_t kSewingAndEmbroideryScope = 12;
constexpr std::int32_t kStitchSettingsLevel = 2;
constexpr std::int32_t kStitchSettingsArgument = 1;

}  // namespace

void CUIActionParamResetAllToFactory::run(float /*context*/)
{
    sendMsgPARResetParameterToFactory(static_cast<std::int32_t>(m_appScope));
    // The mask is compared as a whole: 4 stops after the parameter reset, 12 (4 + 8) goes on.
    if (m_appScope == kSewingScope || m_appScope == kSewingAndEmbroideryScope) {
        sendMsgSWCResetStitchSettings(kStitchSettingsLevel, kStitchSettingsArgument);
    }
}

}  // namespace UICUtil

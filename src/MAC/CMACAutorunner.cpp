#include "MAC/CMACAutorunner.h"

#include "CMDI/CCmdExecuter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/FileFormat.h"
#include "SERI/ISerContext.h"
#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MAC {

void CMACAutorunner::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MainMode", m_mainMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("SubMode", m_subMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Script", m_script));
}

bool CMACAutorunner::read()
{
    SERI::CTextFileInput input(kFileName, SERI::kFormatXml);
    if (!input.isGood()) {
        return false;
    }
    input.streamComplexType(*this);
    return input.isGood();
}

bool CMACAutorunner::getModes(std::int32_t& runMode, std::int32_t& subMode) const
{
    bool haveRunMode = false;
    if (!m_mainMode.empty()) {
        runMode = SYMI::findRunModeId(m_mainMode);
        haveRunMode = runMode >= 0;
        if (!haveRunMode) {
            TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                        "autorunner.xml: unknown RunMode: " + m_mainMode);
        }
    }
    bool haveSubMode = true;
    if (m_subMode.empty()) {
        subMode = SYMI::kSubModeIdle;
    } else {
        subMode = SYMI::findSubModeId(m_subMode);
        haveSubMode = subMode >= 0;
        if (!haveSubMode) {
            TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                        "autorunner.xml: unknown SubMode: " + m_subMode);
        }
    }
    return haveRunMode && haveSubMode;
}

bool CMACAutorunner::runScript(CMDI::CCmdExecuterSet& keeper) const
{
    return !m_script.empty() && keeper.run(m_script);
}

}  // namespace MAC

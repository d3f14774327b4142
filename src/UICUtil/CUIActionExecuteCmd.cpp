#include "UICUtil/CUIActionExecuteCmd.h"

#include "CMDI/CCmdExecuter.h"
#include "OSSI/Assert.h"

#include <string>

namespace UICUtil {

namespace {
constexpr const char* kSource = "CUIActionExecuteCmd";
constexpr std::int32_t kAssertNoCommand = 27;
constexpr const char* kScriptEnding = ".xml";
}  // namespace

CUIActionExecuteCmd::CUIActionExecuteCmd(const char* command)
    : m_command(command != nullptr ? command : ""), m_valid(VXK_CHECK(command != nullptr, kSource, kAssertNoCommand))
{
}

bool CUIActionExecuteCmd::namesScriptFile(const std::string& command)
{
    const std::size_t found = command.find(kScriptEnding);
    return found != std::string::npos && found + std::char_traits<char>::length(kScriptEnding) == command.size();
}

void CUIActionExecuteCmd::run(float /*context*/)
{
    if (!m_valid) {
        return;
    }
    auto* executer = new CMDI::CCmdExecuter();
    const bool loaded = namesScriptFile(m_command) ? executer->load(m_command) : executer->loadFromString(m_command);
    if (loaded) {
        executer->run(nullptr, true);
    } else {
        // Nothing runs in it yet: it goes at once.
        delete executer;
    }
}

}  // namespace UICUtil

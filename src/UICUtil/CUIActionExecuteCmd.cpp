#include "UICUtil/CUIActionExecuteCmd.h"

#include "CMDI/CCmdExecuter.h"
#include "OSSI/Assert.h"

#include <string>
#include <utility>

namespace UICUtil {

namespace {
constexpr const char* kCUIActionExecuteCmdSource = "CUIActionExecuteCmd";
constexpr std::int32_t kAssertNoCommand = 27;
constexpr const char* kScriptEnding = ".xml";

// The executers the actions started that have not ended yet, on the window
// thread. Made on the first run, gone with `cancelRunning`.
CMDI::CCmdExecuterSet* g_running = nullptr;
}  // namespace

CUIActionExecuteCmd::CUIActionExecuteCmd(const char* command)
    : m_command(command != nullptr ? command : ""),
      m_valid(VXK_CHECK(command != nullptr, kCUIActionExecuteCmdSource, kAssertNoCommand))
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
    if (!loaded) {
        // Nothing runs in it yet: it goes at once.
        delete executer;
        return;
    }
    // A script outlives the button that started it (it may close the very
    // screen); what still runs when the screens end is cancelled then.
    if (g_running == nullptr) {
        g_running = new CMDI::CCmdExecuterSet();
    }
    g_running->keep(*executer);
    executer->run(nullptr, true);
}

void CUIActionExecuteCmd::cancelRunning()
{
    delete std::exchange(g_running, nullptr);
}

std::size_t CUIActionExecuteCmd::getRunningCount()
{
    return g_running != nullptr ? g_running->getExecuters().size() : 0;
}

}  // namespace UICUtil

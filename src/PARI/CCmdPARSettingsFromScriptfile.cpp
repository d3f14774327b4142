/*
 * Reads a settings script and runs only those entries that change a user setting. `readFile` sorts
 * the entries into accepted and refused, then `runNext` starts one accepted command at a time, and
 * the child callbacks call it again until the list is used up. The counters of refused and failed
 * entries decide the final result. `m_accepted` holds plain pointers into `m_file`, so the two
 * must be replaced together.
 */
#include "PARI/CCmdPARSettingsFromScriptfile.h"

#include "PARI/CCmdPARChangeParameter.h"
#include "PARI/CCmdPARSettingsToScriptfile.h"
#include "PARI/CParamInfo.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/FileFormat.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cstring>

namespace PARI {

CCmdPARSettingsFromScriptfile::CCmdPARSettingsFromScriptfile() = default;

CCmdPARSettingsFromScriptfile::~CCmdPARSettingsFromScriptfile() = default;

void CCmdPARSettingsFromScriptfile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Filename", m_filename));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AppScope", m_appScope));
}

void CCmdPARSettingsFromScriptfile::doExecute()
{
    // Clearing comes before `readFile` replaces `m_file`, which destroys the commands these
    // pointers refer to. The counters restart so that a repeated execution does not add to old
    // results.
    m_accepted.clear();
    m_next = 0;
    m_refused = 0;
    m_failed = 0;
    if (!readFile()) {
        say("No settings to restore: " + m_filename + " cannot be read", TCSI::kError);
        notifyFailed();
        return;
    }
    runNext();
}

bool CCmdPARSettingsFromScriptfile::readFile()
{
    std::string directory = "V:";
    std::string name = m_filename;
    // Splits at the first backslash and leaves it with the directory: "FOLDER\name.xml" gives
    // "FOLDER\" and "name.xml". A name without one is looked up in "V:".
    if (const std::size_t slash = m_filename.find('\\'); slash != std::string::npos) {
        directory = m_filename.substr(0, slash + 1);
        name = m_filename.substr(slash + 1);
    }
    SERI::CTextFileInput input(name, directory, SERI::kFormatByName, false);
    auto file = std::make_unique<CMDI::CCmdComposite>();
    // A file read only in part restores none of it.
    if (!input.isGood() || !file->readScript(input)) {
        m_file.reset();
        return false;
    }
    m_file = std::move(file);
    for (const std::unique_ptr<CMDI::ICmd>& command : m_file->getCommands()) {
        // The class name decides whether the `static_cast` below is valid, so this test must stay
        // ahead of it.
        if (std::strcmp(command->getClassName(), CCmdPARChangeParameter::kClassName) != 0) {
            refuse(std::string("a ") + command->getClassName() + " is no change of a setting");
            continue;
        }
        const auto* change = static_cast<const CCmdPARChangeParameter*>(command.get());
        const std::int32_t id = change->getParamId();
        // The id is tested before `isSavedSetting` sees it, and the message below likewise looks
        // up a name only for an id that is not negative.
        if (id < 0 || !CCmdPARSettingsToScriptfile::isSavedSetting(id, m_appScope)) {
            refuse(std::string(id < 0 ? "an unknown parameter" : CParamInfo::getName(id)) + " is no user setting");
            continue;
        }
        m_accepted.push_back(command.get());
    }
    // With 13 refusals, `refuse` has named 10 and this line reports 3 more.
    if (m_refused > kListedRefusals) {
        say("Refused from " + m_filename + ": " + std::to_string(m_refused - kListedRefusals) + " more entries",
            TCSI::kError);
    }
    return true;
}

void CCmdPARSettingsFromScriptfile::refuse(const std::string& what)
{
    // Counts every refusal, also the unnamed ones, because the total decides the result in
    // `runNext`.
    if (++m_refused <= kListedRefusals) {
        say("Refused from " + m_filename + ": " + what, TCSI::kError);
    }
}

void CCmdPARSettingsFromScriptfile::runNext()
{
    if (m_next < m_accepted.size()) {
        // `m_next` moves on before the child starts, since a child that finishes inside
        // `executeChild` re-enters `runNext`. Nothing may touch the members after that call.
        CMDI::ICmd* command = m_accepted[m_next++];
        attachChild(command);
        executeChild(command);
        return;
    }
    if (m_refused + m_failed == 0) {
        notifySuccessful();
        return;
    }
    // With 5 accepted, 1 of them failed and 2 refused, this reports 4 restored and 3 refused or
    // failed.
    say(std::to_string(m_accepted.size() - m_failed) + " settings restored from " + m_filename + ", " +
            std::to_string(m_refused + m_failed) + " entries refused or failed",
        TCSI::kError);
    notifyFailed();
}

void CCmdPARSettingsFromScriptfile::onChildFailed()
{
    // A failure is only counted here, and the next command still runs.
    ++m_failed;
    runNext();
}

void CCmdPARSettingsFromScriptfile::onCancel()
{
    // `m_next` is one past the child started last, so that child is at `m_next - 1`; at 0 none was
    // started.
    if (m_next > 0 && m_next <= m_accepted.size()) {
        cancelChild(m_accepted[m_next - 1]);
    }
}

void CCmdPARSettingsFromScriptfile::say(const std::string& line, std::int32_t level)
{
    traceText(line, level);
    const CMDI::CCmdSession* session = getSession();
    // Without a session the output goes out under id 0.
    sendMsgCMDOutput(session != nullptr ? static_cast<std::int32_t>(session->getSessionId()) : 0, line);
}

}  // namespace PARI

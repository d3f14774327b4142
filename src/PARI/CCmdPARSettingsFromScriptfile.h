// Script command: restores the settings a settings script file holds, taking only the change requests of user settings from it.
#pragma once

#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdParent.h"
#include "CMDI/CMsgCMDOutput.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PARI {

// "Filename" ("FOLDER\name.xml" below the data directory) and "AppScope" as
// `CCmdPARSettingsToScriptfile` wrote them. The file lies on a storage device
// anyone can write to, so it is not run as a script: it is read afresh at each
// execution and only its `CCmdPARChangeParameter`s of parameters that the
// writer would save for the scopes (persisted with their set, of a scope of
// the mask, served by an owner) are run, one after the other, each on its
// own: one that fails does not keep the others from their owners. Anything
// else in the file (another command, a composite, a parameter that is no user
// setting) is refused and does nothing; the first refusals are named in an
// Error line each, the rest counted in one line, so that a large file
// prepared to flood the console prints a few lines only. The command fails,
// after the accepted changes ran, when the file cannot be read or anything
// was refused or failed; its lines go to the session's output as well.
class CCmdPARSettingsFromScriptfile : public CMDI::CCmdParent, public CMDI::CMsgCMDOutput::CMsgCMDOutputSender {
public:
    static constexpr const char* kClassName = "CCmdPARSettingsFromScriptfile";

    CCmdPARSettingsFromScriptfile();
    ~CCmdPARSettingsFromScriptfile() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onChildFailed() override;
    void onChildSucceeded() override { runNext(); }
    void onCancel() override;

private:
    static constexpr std::size_t kListedRefusals = 10;

    // Reads the file into `m_file` and picks its user settings into
    // `m_accepted`, refusing the rest; false when the file cannot be read.
    bool readFile();
    void refuse(const std::string& what);
    void runNext();
    // `line` at `level` in the trace and in the session's output.
    void say(const std::string& line, std::int32_t level);

    std::string m_filename;
    std::uint32_t m_appScope{0};
    // The file as read, and the commands of it that run (its children).
    std::unique_ptr<CMDI::CCmdComposite> m_file;
    std::vector<CMDI::ICmd*> m_accepted;
    std::size_t m_next{0};
    std::size_t m_refused{0};
    std::size_t m_failed{0};
};

}  // namespace PARI

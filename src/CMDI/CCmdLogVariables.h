// Appends session variables and texts ("Variables") to the session's log line and writes the line to the log text file "FileName".
#pragma once

#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdContext.h"

#include <string>

namespace CMDI {

// Without apostrophes a variable is its value ("%d" when whole, else
// "%.2f") and ", ", any other word the word and a blank; with apostrophes the
// same without separators. "NewLine" false keeps the line open for the next
// log command of the session (whatever its file). Needs the log-to-file
// service of the trace control.
class CCmdLogVariables : public ICmd, public CMsgCMDOutput::CMsgCMDOutputSender {
public:
    // The session's open log line; made on first use, kept with the session.
    class CLogContext : public ICmdContext {
    public:
        std::string& getLine() { return m_line; }

    private:
        std::string m_line;
    };

    static constexpr const char* kClassName = "CCmdLogVariables";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_fileName;
    std::string m_variables;
    bool m_newLine{true};
};

}  // namespace CMDI

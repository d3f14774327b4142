// Script command: the trace log as a text file, one line per record with its severity in front.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace TCS {

// Attribute "Filename": the text file, below the data directory (a drive
// such as "C:" is dropped; a missing last folder is made). Each line: "!!!Fatal: ", "!!Error:  ",
// "!Warning: " or "Info:     " by the record's level, the entry's text form
// and "\r\n". Fails, with an Error line on "TCS", without a file access, a
// trace controller, or when the file cannot be opened.
class CCmdTCSWriteLogToTextfile : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdTCSWriteLogToTextfile";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void setFilename(std::string name) { m_filename = std::move(name); }

    // The 10-character prefix of a line of `level`.
    static const char* levelPrefix(std::int32_t level);

private:
    std::string m_filename;
};

}  // namespace TCS

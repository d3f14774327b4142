// Script command: writes every parameter that has a value as "NAME: value" lines into a text file below the data directory.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace PARI {

// Lines in the key table's name order, each ended by "\r\n"; the file is
// replaced. The file access refuses names that leave the data directory. A
// file whose content could not be written completely fails the command.
class CCmdPARParametersToTextfile : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdPARParametersToTextfile";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    // The file's content as it would be written now.
    static std::string makeListing();

protected:
    // What `doExecute` writes: `makeListing`.
    virtual std::string makeFileContent() const { return makeListing(); }

private:
    std::string m_filename;
};

}  // namespace PARI

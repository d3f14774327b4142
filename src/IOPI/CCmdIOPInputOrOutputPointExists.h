// Script command: succeeds when its point was registered when the script was prepared.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

// "Name" names the point. The registry is asked once, when the script is
// prepared; a point registered later is not seen.
class CCmdIOPInputOrOutputPointExists : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPInputOrOutputPointExists";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

private:
    bool m_exists{false};
    std::string m_name;
};

}  // namespace IOPI

// Script command: registers (or unregisters) a window with the session's window context, for a later `CCmdUMSContextWindowReached`.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace UMSI {

class CCmdUMSContextWindowRegister : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSContextWindowRegister";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_windowName;
    bool m_register{false};
};

}  // namespace UMSI

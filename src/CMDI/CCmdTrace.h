// Traces "Text" at the level named by "Level" and sends it as the script's output line.
#pragma once

#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CMDI {

class CCmdTrace : public ICmd, public CMsgCMDOutput::CMsgCMDOutputSender {
public:
    static constexpr const char* kClassName = "CCmdTrace";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    // Traces `line` at `level` and sends it with the session's id.
    void output(const std::string& line, std::int32_t level);

    std::string m_level;

private:
    std::string m_text;
};

}  // namespace CMDI

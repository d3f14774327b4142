// Stores in "Name" the whole milliseconds since the script was prepared to run.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CMDI {

class CCmdTimeToVariable : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdTimeToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Takes the start time.
    void forwardToChildren() override;
    void doExecute() override;

private:
    std::string m_name;
    // Microseconds of the framework clock, 64 bits: no wrap in a script's life.
    std::uint64_t m_start{0};
    bool m_started{false};
};

}  // namespace CMDI

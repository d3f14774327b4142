// Stores the free memory of the accounted budget, in bytes or in blocks of "BlockSize", in the variable "Result".
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CMDI {

class CCmdGetFreeMemSize : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdGetFreeMemSize";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_blockSize{0};
    std::string m_result;
};

}  // namespace CMDI

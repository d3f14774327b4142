// The bytes of one catalog entry as the host stores or loads them: a storage device writes and reads them as they are.
#pragma once

#include "SDDI/IRawContent.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace ADX {

class CDesignData final : public SERI::IComplexType, public SDDI::IRawContent {
public:
    const char* getClassName() const override { return "CDesignData"; }
    // No attributes: devices take the bytes through `rawBytes`.
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::string& rawBytes() override { return m_bytes; }
    const std::string& getBytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace ADX

// The service screens' access configuration ("UICSrc_ServiceAccess"): the code that guards the service functions
// that only a trained technician may reach.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace UICSrc {

// Object 1 of its class, shipped in "config.zip" as readable XML with the
// element "AccessCode". The code is never traced, listed or written back.
class CServiceAccessConfiguration : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "UICSrc_ServiceAccess";
    static constexpr std::uint16_t kObjectId = 1;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return kObjectId; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    const std::string& accessCode() const { return m_accessCode; }

    // The configured code, read through the persistence manager each time it
    // is asked; empty (with a Warning line that names no code) when there is
    // no manager, no such object or no code in it. An empty code opens
    // nothing.
    static std::string loadAccessCode();

private:
    std::string m_accessCode;
};

}  // namespace UICSrc

// One row of the foot's firmware update table: the application revision a release brings and the bootloader and hardware revisions it fits.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace ASL {

// Revisions in the form "MM.mm" (the character between is not looked at).
class CZrgVersionElement : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "ASL::CZrgVersionElement";

    CZrgVersionElement() = default;
    CZrgVersionElement(std::string hardware, std::string bootloader, std::string application);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const std::string& getHardwareRevision() const { return m_hardware; }
    const std::string& getBootloaderRevision() const { return m_bootloader; }
    const std::string& getApplicationRevision() const { return m_application; }

private:
    std::uint16_t m_objectId{0};
    std::string m_hardware;
    std::string m_bootloader;
    std::string m_application;
};

}  // namespace ASL

// The thread configuration file's object: one configuration item per thread-owner name.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace THM {

class CConfigurationItem;

// Works on the thread manager's configuration map: reading replaces the
// map's items by the file's entries (marked as read from the file).
class CConfigurationLoader : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    using ConfigurationMap = std::map<std::string, std::unique_ptr<CConfigurationItem>>;

    static constexpr const char* kClassName = "ThreadOwnerConfiguration";
    static constexpr std::int32_t kVersion = 1;

    explicit CConfigurationLoader(ConfigurationMap& configuration);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    std::int32_t getVersion() const override { return kVersion; }

    // Items only: another class name in the file makes no object (the map
    // reader reports the entry and skips it).
    SERI::IComplexType* create(const char* className) override;

private:
    ConfigurationMap& m_configuration;
    std::uint16_t m_objectId{0};
};

}  // namespace THM

// The thread configuration file's object: one configuration item per thread-owner name.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

    // Items only: the entry of another class name is read into a stand-in
    // that `dropSkippedEntries` removes, and is noted in `getProblems`.
    SERI::IComplexType* create(const char* className) override;

    // After reading: removes the entries of other classes from the map.
    void dropSkippedEntries();

    // One line per entry of another class than the item's.
    const std::vector<std::string>& getProblems() const { return m_problems; }

private:
    ConfigurationMap& m_configuration;
    std::uint16_t m_objectId{0};
    std::vector<std::string> m_problems;
};

}  // namespace THM

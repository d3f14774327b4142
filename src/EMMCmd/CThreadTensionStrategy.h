// One named embroidery thread-tension strategy with its factor tables.
#pragma once

#include "EMMCmd/CThreadTensionStrategyConfig.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace EMMStrategiesNG {

// Serialised as "CThreadTensionStrategy" with "Name" and
// "OFSStrategyConfiguration" (made with the strategy, part of it).
class CThreadTensionStrategy : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CThreadTensionStrategy";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const std::string& getStrategyName() const { return m_name; }
    void setStrategyName(std::string name) { m_name = std::move(name); }
    CThreadTensionStrategyConfig& getConfig() { return m_config; }
    const CThreadTensionStrategyConfig& getConfig() const { return m_config; }

private:
    std::string m_name;
    CThreadTensionStrategyConfig m_config;
    std::uint16_t m_objectId{0};
};

}  // namespace EMMStrategiesNG

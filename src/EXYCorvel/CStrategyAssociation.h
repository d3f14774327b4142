// A selectable pair of ramp strategies of the XY axes, named by the application that uses it.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace EXYCorvel {

class CNamedRampStrategy;

// Serialised as "CStrategyAssociation" with "Application", "StrategyX" and
// "StrategyY"; the wrappers are resolved after the configuration is read.
class CStrategyAssociation : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CStrategyAssociation";

    CStrategyAssociation() = default;
    CStrategyAssociation(std::string application, std::string strategyX, std::string strategyY)
        : m_application(std::move(application)), m_strategyX(std::move(strategyX)), m_strategyY(std::move(strategyY))
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const std::string& getApplication() const { return m_application; }
    const std::string& getStrategyNameX() const { return m_strategyX; }
    const std::string& getStrategyNameY() const { return m_strategyY; }
    CNamedRampStrategy* getStrategyX() const { return m_resolvedX; }
    CNamedRampStrategy* getStrategyY() const { return m_resolvedY; }
    void setStrategies(CNamedRampStrategy* x, CNamedRampStrategy* y)
    {
        m_resolvedX = x;
        m_resolvedY = y;
    }

private:
    std::uint16_t m_objectId{0};
    std::string m_application;
    std::string m_strategyX;
    std::string m_strategyY;
    CNamedRampStrategy* m_resolvedX{nullptr};
    CNamedRampStrategy* m_resolvedY{nullptr};
};

}  // namespace EXYCorvel

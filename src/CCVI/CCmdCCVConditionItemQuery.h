// The two commands that ask about one condition item at once: is it observed, is it fulfilled.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace CCVI {

// "ConditionItemName"; a name outside the item table writes "Invalid
// ConditionItemName!" and fails. Both complete within their execution.
class CCmdCCVConditionItemQuery : public CMDI::ICmd {
public:
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void setConditionItemName(const std::string& name) { m_conditionItemName = name; }

protected:
    virtual bool isTrueFor(std::int32_t itemId) const = 0;

private:
    std::string m_conditionItemName;
};

// Succeeds while a sensor of a set under evaluation watches the item.
class CCmdCCVIsConditionItemObserved : public CCmdCCVConditionItemQuery {
public:
    static constexpr const char* kClassName = "CCmdCCVIsConditionItemObserved";
    const char* getClassName() const override { return kClassName; }

protected:
    bool isTrueFor(std::int32_t itemId) const override;
};

// Succeeds when the item's published state is fulfilled (or it was never published).
class CCmdCCVConditionItemIsFulfilled : public CCmdCCVConditionItemQuery {
public:
    static constexpr const char* kClassName = "CCmdCCVConditionItemIsFulfilled";
    const char* getClassName() const override { return kClassName; }

protected:
    bool isTrueFor(std::int32_t itemId) const override;
};

}  // namespace CCVI

// The shared part of the condition-set messages: the name of the set, exactly as the sender gave it.
#pragma once

#include "MSGI/IMessage.h"

#include <string>

namespace CCVI {

// "ConditionName".
class CConditionSetMessage : public MSGI::IMessage {
public:
    void describe(SERI::ISerContext& context) override;

    const std::string& getConditionName() const { return m_conditionName; }
    void setConditionName(const std::string& name) { m_conditionName = name; }

private:
    std::string m_conditionName;
};

}  // namespace CCVI

// Script command: copies a numeric point's range limits into two session variables.
#pragma once

#include "IOPI/CIOPointCommand.h"

#include <cstdint>
#include <string>

namespace IOPI {

class INumericIOPoint;

// "Name" names the point; the lower limit goes to "VariableMinRange" first,
// then the upper one to "VariableMaxRange". The point is not opened.
class CCmdIOPRangesToVariables : public CIOPointCommand<INumericIOPoint> {
public:
    static constexpr const char* kClassName = "CCmdIOPRangesToVariables";

    CCmdIOPRangesToVariables();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variableMinRange;
    std::string m_variableMaxRange;
};

}  // namespace IOPI

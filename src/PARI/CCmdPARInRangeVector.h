// Script command: succeeds when "Value" lies in the ranges that a vector parameter lists as [from, to, from, to, ...].
#pragma once

#include "PARI/CCmdPARBase.h"

namespace PARI {

// A long vector is tested with "Value" truncated and a tolerance of 0.1 (only
// an exact hit of a limit counts as on it); a double vector with "Value" and
// "Tolerance". The limits are used in the parameter's order.
class CCmdPARInRangeVector : public CCmdPARBase {
public:
    static constexpr const char* kClassName = "CCmdPARInRangeVector";

    CCmdPARInRangeVector();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onAttached() override { resolveName(); }

private:
    double m_value{0.0};
    double m_tolerance{0.0};
};

}  // namespace PARI

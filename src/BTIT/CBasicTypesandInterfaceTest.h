// The configuration object of the basic-types self test: one fixed-point value, "Pi".
#pragma once

#include "BTI/CFixedPoint.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace BTIT {

class CBasicTypesandInterfaceTest : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "BTIT_CBasicTypesandInterface";

    const char* getClassName() const override { return kClassName; }
    // "Pi" as a number; stored and read through its fixed-point form.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    std::int32_t getVersion() const override { return 1; }

    const BTI::CFixedPoint<20, 11>& getPi() const { return m_pi; }

private:
    std::uint16_t m_objectId{1};
    BTI::CFixedPoint<20, 11> m_pi;
};

}  // namespace BTIT

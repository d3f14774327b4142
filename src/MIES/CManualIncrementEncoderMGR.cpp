/*
 * Owns the knobs from the create step until terminate and finds them by code; the steps between
 * have nothing to do.
 */
#include "MIES/CManualIncrementEncoderMGR.h"

#include "MIES/CManualIncrementEncoder.h"

namespace MIES {

CManualIncrementEncoderMGR::CManualIncrementEncoderMGR() = default;

// Defined where CManualIncrementEncoder is complete, as the vector's unique_ptr must delete it.
CManualIncrementEncoderMGR::~CManualIncrementEncoderMGR() = default;

void CManualIncrementEncoderMGR::doCreateSubSystem()
{
    m_encoders.push_back(std::make_unique<CManualIncrementEncoder>(1));
    m_encoders.push_back(std::make_unique<CManualIncrementEncoder>(2));
}

bool CManualIncrementEncoderMGR::doResolveRelations()
{
    return true;
}

bool CManualIncrementEncoderMGR::doReadConfiguration()
{
    return true;
}

void CManualIncrementEncoderMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CManualIncrementEncoderMGR::doTerminate()
{
    // Pointers handed out by getEncoder dangle from here on.
    m_encoders.clear();
}

MIEI::IManualIncrementEncoder* CManualIncrementEncoderMGR::getEncoder(std::int32_t code) const
{
    // Drops the high bits: 0x10002 finds knob 2.
    const auto wanted = static_cast<std::uint16_t>(code);
    for (const auto& encoder : m_encoders) {
        if (encoder->getCode() == wanted) {
            return encoder.get();
        }
    }
    return nullptr;
}

}  // namespace MIES

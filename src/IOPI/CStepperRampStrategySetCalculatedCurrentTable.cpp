#include "IOPI/CStepperRampStrategySetCalculatedCurrentTable.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <numbers>

namespace IOPI {

namespace {

bool isValidFactor(double factor)
{
    return factor >= 0.0 && factor <= 1.0;
}

// The function's value rounded to 12 decimals, as the tables hold them.
double tableValue(double value)
{
    return std::round(value * 1e12) / 1e12;
}

std::uint32_t coilWord(double value, double factor, std::uint32_t negativeFlag, std::uint32_t offFlag,
                       std::uint32_t shift)
{
    const auto level = static_cast<std::int32_t>(std::trunc(value * factor * 255.0));
    const std::uint32_t flags = level < 0 ? negativeFlag : (level == 0 ? offFlag : 0U);
    return (static_cast<std::uint32_t>(std::abs(level)) << shift) | flags;
}

}  // namespace

CStepperRampStrategySetCalculatedCurrentTable::CStepperRampStrategySetCalculatedCurrentTable(std::uint16_t tableIndex,
                                                                                             double currentFactor,
                                                                                             bool reverseOrder)
    : m_tableIndex(tableIndex), m_currentFactor(currentFactor), m_reverseOrder(reverseOrder)
{
    VXK_CHECK(isValidFactor(currentFactor), kClassName, 64);
    build();
}

void CStepperRampStrategySetCalculatedCurrentTable::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TableIdx", m_tableIndex));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("CurrentFactor", m_currentFactor));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReverseOrder", m_reverseOrder));
    if (isReading()) {
        build();
    }
}

void CStepperRampStrategySetCalculatedCurrentTable::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                             IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->setCurrentTable(m_table, m_tableIndex, *this);
    }
}

std::string CStepperRampStrategySetCalculatedCurrentTable::checkModel() const
{
    return isValidFactor(m_currentFactor) ? std::string() : "\"CurrentFactor\" must lie within 0 ... 1";
}

void CStepperRampStrategySetCalculatedCurrentTable::build()
{
    m_table.clear();
    if (!isValidFactor(m_currentFactor)) {
        return;
    }
    for (std::size_t index = 0; index < kWords; ++index) {
        const std::size_t position = m_reverseOrder && index != 0 ? kWords - index : index;
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(position) / static_cast<double>(kWords);
        const std::uint32_t word = coilWord(tableValue(std::cos(angle)), m_currentFactor, 128, 64, 24) |
                                   coilWord(tableValue(std::sin(angle)), m_currentFactor, 8, 4, 16);
        m_table.push_back(static_cast<std::int32_t>(word));
    }
}

}  // namespace IOPI

#include "IOPI/CStepperRampStrategySetCurrentTableOM2.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <array>
#include <utility>

namespace IOPI {

namespace {

// The codes of the levels -3 ... 3.
constexpr std::array<std::int32_t, 7> kCodes{8, 10, 11, 4, 3, 2, 0};

bool fits(const std::vector<std::int32_t>& levels)
{
    if (levels.size() != CStepperRampStrategySetCurrentTableOM2::kLevels) {
        return false;
    }
    for (const std::int32_t level : levels) {
        if (level < -3 || level > 3) {
            return false;
        }
    }
    return true;
}

}  // namespace

CStepperRampStrategySetCurrentTableOM2::CStepperRampStrategySetCurrentTableOM2(std::uint16_t tableIndex,
                                                                               std::vector<std::int32_t> coilA,
                                                                               std::vector<std::int32_t> coilB)
    : m_tableIndex(tableIndex), m_coilA(std::move(coilA)), m_coilB(std::move(coilB))
{
    VXK_CHECK(fits(m_coilA) && fits(m_coilB), kClassName, 57);
    build();
}

void CStepperRampStrategySetCurrentTableOM2::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TableIdx", m_tableIndex));
    context.streamCollection(SERI::CSimpleCollection("CoilA", m_coilA));
    context.streamCollection(SERI::CSimpleCollection("CoilB", m_coilB));
    if (isReading()) {
        build();
    }
}

void CStepperRampStrategySetCurrentTableOM2::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                      IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->setCurrentTable(m_table, m_tableIndex, *this);
    }
}

std::string CStepperRampStrategySetCurrentTableOM2::checkModel() const
{
    if (!fits(m_coilA) || !fits(m_coilB)) {
        return "\"CoilA\" and \"CoilB\" need 16 levels each within -3 ... 3";
    }
    return {};
}

void CStepperRampStrategySetCurrentTableOM2::build()
{
    m_table.clear();
    if (!fits(m_coilA) || !fits(m_coilB)) {
        return;
    }
    for (std::size_t i = 0; i < kLevels; ++i) {
        m_table.push_back(kCodes[static_cast<std::size_t>(m_coilA[i] + 3)] * 16 +
                          kCodes[static_cast<std::size_t>(m_coilB[i] + 3)]);
    }
}

}  // namespace IOPI

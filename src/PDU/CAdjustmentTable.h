// The adjustment table: integer input values mapped to integer output values, with a resolution and limits.
#pragma once

#include "PARI/CNullableValue.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace PDU {

class CAdjustmentTableEntry : public SERI::IComplexType {
public:
    CAdjustmentTableEntry() = default;
    CAdjustmentTableEntry(std::int32_t index, std::int32_t inValue, std::int32_t outValue)
        : m_index(index), m_inValue(inValue), m_outValue(outValue)
    {
    }

    const char* getClassName() const override { return "CAdjustmentTableEntry"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::int32_t getIndex() const { return m_index; }
    std::int32_t getInValue() const { return m_inValue; }
    std::int32_t getOutValue() const { return m_outValue; }

private:
    std::uint16_t m_objectId{1};
    std::int32_t m_index{0};
    std::int32_t m_inValue{0};
    std::int32_t m_outValue{0};
};

// "Resolution" (0 stands for none), "Min", "Max" and "Table", the entries in
// table order; elements of another class are left out when it is read.
class CAdjustmentTable : public SERI::IComplexType {
public:
    CAdjustmentTable() = default;

    const char* getClassName() const override { return "CAdjustmentTable"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const PARI::CNullableValue<std::int32_t>& getResolution() const { return m_resolution; }
    // 0 makes the resolution null, as a stored 0 does.
    void setResolution(std::int32_t resolution);
    std::int32_t getMin() const { return m_min; }
    std::int32_t getMax() const { return m_max; }
    void setLimits(std::int32_t min, std::int32_t max);
    void addEntry(std::int32_t index, std::int32_t inValue, std::int32_t outValue);
    const std::vector<std::unique_ptr<CAdjustmentTableEntry>>& getEntries() const { return m_entries; }

private:
    std::uint16_t m_objectId{1};
    PARI::CNullableValue<std::int32_t> m_resolution;
    std::int32_t m_max{0};
    std::int32_t m_min{0};
    std::vector<std::unique_ptr<CAdjustmentTableEntry>> m_entries;
};

}  // namespace PDU

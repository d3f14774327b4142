// The step table: stepper steps against positions in millimetres, looked up by the nearest step.
#pragma once

#include "PDU/CSmartMap.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace PDU {

class CStepTableRow : public SERI::IComplexType {
public:
    CStepTableRow() = default;
    CStepTableRow(std::int32_t step, double positionMm) : m_step(step), m_positionMm(positionMm) {}

    const char* getClassName() const override { return "CStepTableRow"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::int32_t getStep() const { return m_step; }
    double getPositionMm() const { return m_positionMm; }

private:
    std::uint16_t m_objectId{1};
    std::int32_t m_step{0};
    double m_positionMm{0.0};
};

// "Table": the rows. `prepare` builds the step map from them once; the rows
// stay, so a table stored after its first use is stored whole.
class CStepTable : public SERI::IComplexType {
public:
    CStepTable() = default;

    const char* getClassName() const override { return "CStepTable"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    void addRow(std::int32_t step, double positionMm);
    const std::vector<std::unique_ptr<CStepTableRow>>& getRows() const { return m_rows; }

    // True; builds the map on the first call.
    bool prepare();
    // False before `prepare` or without rows; else `step` becomes the
    // nearest step of the table and `positionMm` its position.
    bool findNearestStep(std::int32_t& step, double& positionMm);

private:
    std::uint16_t m_objectId{1};
    std::vector<std::unique_ptr<CStepTableRow>> m_rows;
    bool m_prepared{false};
    CSmartMap<std::int32_t, double> m_stepMap;
};

}  // namespace PDU

// The fabric feed's step tables: which feed in millimetres a stepper position really gives, with and without the upper feed.
#pragma once

#include "PDU/CStepTable.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace FFYOM2 {

// One complex attribute, the step table; its rows have "Step" (relative to
// the step origin) and "PositionMm". A table that was not loaded answers no
// lookup.
class CFFYStepperAdjustment : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CFFYStepperAdjustment";

    CFFYStepperAdjustment() : CFFYStepperAdjustment(kClassName, "FFYStepperAdjustmentTable") {}

    const char* getClassName() const override { return m_className; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Loads the table through the persistence manager when it knows the
    // class; false (and not loaded) otherwise.
    bool load();
    // Indexes the rows already held (filled by `load` or by hand).
    void markLoaded();
    bool isLoaded() const { return m_loaded; }
    // The row whose step is nearest to `step`: its step and position.
    // False while not loaded or without rows.
    bool lookup(std::int32_t step, std::int32_t& foundStep, double& positionMm);
    PDU::CStepTable& getTable() { return m_table; }

protected:
    CFFYStepperAdjustment(const char* className, const char* tableName) : m_className(className), m_tableName(tableName)
    {
    }

private:
    const char* m_className;
    const char* m_tableName;
    std::uint16_t m_objectId{1};
    bool m_loaded{false};
    PDU::CStepTable m_table;
};

// The table for sewing with the upper (dual) feed engaged.
class CFFYStepperAdjustmentUFY : public CFFYStepperAdjustment {
public:
    static constexpr const char* kClassName = "CFFYStepperAdjustmentUFY";

    CFFYStepperAdjustmentUFY() : CFFYStepperAdjustment(kClassName, "FFYStepperAdjustmentTableUFY") {}
};

}  // namespace FFYOM2

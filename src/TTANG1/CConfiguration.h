// The thread-tension calibration's configuration "TensionCalibration": the regulation's settings and the calibration points.
#pragma once

#include "TTANG1/CCalibrationPointCollection.h"

#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace TTANG1 {

class CRegulation;

// Made on the owner thread, where it makes the regulation (and starts its
// behaviour); both live as long as the configuration.
class CConfiguration : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "TensionCalibration";

    explicit CConfiguration(OMThread* thread);
    ~CConfiguration() override;
    CConfiguration(const CConfiguration&) = delete;
    CConfiguration& operator=(const CConfiguration&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    CRegulation& getRegulation() { return *m_regulation; }
    CCalibrationPointCollection& getCalibrationPoints() { return m_points; }

private:
    std::uint16_t m_objectId{1};
    std::unique_ptr<CRegulation> m_regulation;
    CCalibrationPointCollection m_points;
};

}  // namespace TTANG1

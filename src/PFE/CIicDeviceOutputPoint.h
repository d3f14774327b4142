// The base of the emulated I2C device points: an expression that is also an I2C device point with a plain point record.
#pragma once

#include "IOPI/IIicDevice.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpression.h"

namespace PFE {

// A base only; the factory makes its kinds ("NgAtmelOutputPoint").
class CIicDeviceOutputPoint : public CExpression, public IOPI::IIicDevice {
public:
    using IOPI::IIicDevice::read;
    using IOPI::IIicDevice::write;
    using SERI::IComplexType::read;
    using SERI::IComplexType::write;

    bool close() override { return true; }
    bool open() override { return true; }
    bool isAvailable() override { return true; }

    void registerIOPoints() override;
    CIOPoint& getPoint() { return m_point; }

protected:
    void resolve() override;
    double evaluate() override { return 0.0; }

private:
    CIOPoint m_point;
};

}  // namespace PFE

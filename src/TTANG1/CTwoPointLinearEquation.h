// A straight line through two configured points, flat before the first and after the second: the shape of the dynamic tension's speed and position terms.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

// The kinds differ only in the names of their four attributes; all report
// the one serialisable type. The owner derives the slope after every read
// (`takeConfiguration`); it keeps its value (1.0 at first) while both x
// values are equal, so such a line answers only its two end values.
class CTwoPointLinearEquation : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CTwoPointLinearEquation";

    CTwoPointLinearEquation();
    ~CTwoPointLinearEquation() override = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // `YStart` below `XStart`, the line below `XEnd`, `YEnd` from there on.
    double getValue(double x) const;
    // The slope from the four values, unless both x are equal.
    void deriveSlope();
    // What follows a read of the configuration: the slope, and what a kind
    // keeps of the values read.
    virtual void takeConfiguration() { deriveSlope(); }
    void setPoints(double xStart, double yStart, double xEnd, double yEnd);

    double getXStart() const { return m_xStart; }
    double getYStart() const { return m_yStart; }
    double getXEnd() const { return m_xEnd; }
    double getYEnd() const { return m_yEnd; }
    double getSlope() const { return m_slope; }

protected:
    // The attribute names of a kind, in the order x start, y start, x end, y end.
    CTwoPointLinearEquation(const char* xStartName, const char* yStartName, const char* xEndName, const char* yEndName);

    void setYStart(double yStart) { m_yStart = yStart; }

private:
    const char* m_xStartName;
    const char* m_yStartName;
    const char* m_xEndName;
    const char* m_yEndName;
    std::uint16_t m_objectId{1};
    double m_xStart{0.0};
    double m_yStart{0.0};
    double m_xEnd{0.0};
    double m_yEnd{0.0};
    double m_slope{1.0};
};

// x: the sewing speed; y: the factor on the table offset. Follows the
// working point: its start factor is the configured one times the working
// point, recomputed only when that moved by more than 0.01.
class CDynamicSpeedFactor : public CTwoPointLinearEquation {
public:
    CDynamicSpeedFactor() : CTwoPointLinearEquation("SpeedStart", "TensionFactorStart", "SpeedEnd", "TensionFactorEnd")
    {
    }
    void takeConfiguration() override;
    void rescale(double workingPoint);
    double getConfiguredStartFactor() const { return m_configuredStartFactor; }

private:
    double m_configuredStartFactor{0.0};
    double m_lastWorkingPoint{0.0};
};

// x: the sewing speed; y: the offset added (tension scale).
class CDynamicSpeedOffset : public CTwoPointLinearEquation {
public:
    CDynamicSpeedOffset() : CTwoPointLinearEquation("SpeedStart", "TensionOffsetStart", "SpeedEnd", "TensionOffsetEnd")
    {
    }
};

// x: the requested tension; y: the factor on the speed factor's start value.
class CDynamicWorkingPoint : public CTwoPointLinearEquation {
public:
    CDynamicWorkingPoint()
        : CTwoPointLinearEquation("TensionStart", "TensionSpeedFactorStart", "TensionEnd", "TensionSpeedFactorEnd")
    {
    }
};

// x: the needle position (mm); y: a tension offset.
class CDynamicLMROffset : public CTwoPointLinearEquation {
public:
    CDynamicLMROffset()
        : CTwoPointLinearEquation("NeedlePositionLeft", "TensionOffsetLeft", "NeedlePositionRight",
                                  "TensionOffsetRight")
    {
    }
    // |value(b) − value(a)|.
    double getOffsetDifference(double a, double b) const;
};

}  // namespace TTANG1

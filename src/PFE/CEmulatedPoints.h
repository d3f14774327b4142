// The emulated I/O points: network nodes that are also named points of the point registry (digital and analog inputs and outputs, clones).
#pragma once

#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "PFE/CInputExpression.h"
#include "PFE/COutputExpression.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace IOPI {
class IInterruptCB;
}

namespace PFE {

// The identity of one point: its registry name and its description.
class CIOPoint {
public:
    virtual ~CIOPoint() = default;

    // "PointId" (when no name was given before) and "Description", both
    // String attributes of `expression`.
    virtual void loadFromExpression(CExpression& expression);
    // Registers `point` under `PointId` when the registry exists.
    void registerPoint(IOPI::IIOPoint* point) const;

    std::string Description;
    std::string PointId;
};

// A point with a value range: "RangeMin" and "RangeMax" (Unsigned).
class CNumericIOPoint : public CIOPoint {
public:
    void loadFromExpression(CExpression& expression) override;
    std::uint32_t getRangeMax() const { return RangeMax; }
    std::uint32_t getRangeMin() const { return RangeMin; }
    // Whether `value` lies within the range; otherwise an Error line on "PFE"
    // naming the point and the value refused.
    bool acceptsValue(std::uint32_t value) const;

    std::uint32_t RangeMax{1};
    std::uint32_t RangeMin{0};
};

// The low 32 bits of `value` truncated toward zero.
std::int32_t pointReading(double value);

// "DigitalInputPoint": reads the cached value of "Value"; every propagated
// change calls the interrupt callback.
class CDigitalInputPoint : public COutputExpression, public IOPI::IDigitalInput {
public:
    const char* getClassName() const override { return "DigitalInputPoint"; }
    using SERI::IComplexType::read;
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }
    bool read(std::int32_t& value) override;
    bool registerInterruptCB(IOPI::IInterruptCB* callback) override;
    bool unregisterInterruptCB(IOPI::IInterruptCB* callback) override;
    void registerIOPoints() override;
    void onValueChanged(double value) override;
    CNumericIOPoint& getPoint() { return m_point; }

protected:
    void resolve() override;
    IOPI::IInterruptCB* m_callback{nullptr};

private:
    CNumericIOPoint m_point;
};

// "DigitalInputPointWithAutoDelete": the bits of "AutoDeleteMask" (Unsigned)
// read 1 once after a propagated change set them, then 0 until the next.
class CDigitalInputPointWithAutoDelete : public CDigitalInputPoint {
public:
    const char* getClassName() const override { return "DigitalInputPointWithAutoDelete"; }
    using SERI::IComplexType::read;
    bool read(std::int32_t& value) override;
    void onValueChanged(double value) override;

protected:
    void resolve() override;

private:
    std::uint32_t m_autoDeleteMask{0};
    // Set under the network lock, taken by readers on their own threads.
    std::atomic<std::uint32_t> m_latched{0};
};

// "DigitalInputPointThreadPreload": a read answers the level (bit 1) and
// what was seen since the previous read: high (2), low (4), a rising (8)
// and a falling edge (16).
class CDigitalInputPointThreadPreload : public COutputExpression, public IOPI::IDigitalInput {
public:
    const char* getClassName() const override { return "DigitalInputPointThreadPreload"; }
    using SERI::IComplexType::read;
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }
    bool read(std::int32_t& value) override;
    bool registerInterruptCB(IOPI::IInterruptCB* callback) override;
    bool unregisterInterruptCB(IOPI::IInterruptCB* callback) override;
    void registerIOPoints() override;
    void onValueChanged(double value) override;

protected:
    void resolve() override;
    double evaluate() override;

private:
    // The history word: the level bit and the bits seen, as a read answers
    // them, and whether the value is set now (not answered).
    static constexpr std::uint32_t kLevel = 1U;
    static constexpr std::uint32_t kSeenHigh = 2U;
    static constexpr std::uint32_t kSeenLow = 4U;
    static constexpr std::uint32_t kRising = 8U;
    static constexpr std::uint32_t kFalling = 16U;
    static constexpr std::uint32_t kNowSet = 1U << 16;

    CNumericIOPoint m_point;
    IOPI::IInterruptCB* m_callback{nullptr};
    // Changed under the network lock, taken by readers on their own threads.
    std::atomic<std::uint32_t> m_history{0};
};

// "AnalogInputPoint": reads the cached value of "Value".
class CAnalogInputPoint : public COutputExpression, public IOPI::IAnalogInput {
public:
    const char* getClassName() const override { return "AnalogInputPoint"; }
    using SERI::IComplexType::read;
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }
    bool read(std::int32_t& value, std::uint16_t filterCount) override;
    void registerIOPoints() override;

protected:
    void resolve() override;

private:
    CNumericIOPoint m_point;
};

// The output points: a written value (unsigned) becomes the input value of
// the network and is carried through it. Values come from scripts and the
// host too: one outside the point's range is refused (false, an Error line)
// and the network keeps the value it has.
template <typename Face> class COutputPoint : public CInputExpression, public Face {
public:
    using SERI::IComplexType::write;
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }
    bool write(std::uint32_t value) override
    {
        if (!m_point.acceptsValue(value)) {
            return false;
        }
        setInputValue(static_cast<double>(value));
        return true;
    }
    void registerIOPoints() override
    {
        m_point.registerPoint(this);
        CInputExpression::registerIOPoints();
    }

protected:
    void resolve() override
    {
        m_point.loadFromExpression(*this);
        CInputExpression::resolve();
    }

private:
    CNumericIOPoint m_point;
};

// "DigitalOutputPoint".
class CDigitalOutputPoint : public COutputPoint<IOPI::IDigitalOutput> {
public:
    const char* getClassName() const override { return "DigitalOutputPoint"; }
};

// "AnalogOutputPoint".
class CAnalogOutputPoint : public COutputPoint<IOPI::IAnalogOutput> {
public:
    const char* getClassName() const override { return "AnalogOutputPoint"; }
};

// "ClonedIOPoint": registers the point of the expression "CloneOf" under a
// second name "PointId". Registered after every ordinary point.
class CClonedIOPoint : public CExpression {
public:
    const char* getClassName() const override { return "ClonedIOPoint"; }
    std::string getClonedPointId() const override { return m_clonedPointId; }
    void registerIOPoints() override;

protected:
    void resolve() override;
    double evaluate() override { return 0.0; }

private:
    std::string m_cloneOf;
    std::string m_pointId;
    std::string m_clonedPointId;
};

// Enters the point and item kinds of the emulator in the expression factory.
void addEmulatorKinds();

}  // namespace PFE

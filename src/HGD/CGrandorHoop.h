// The three-position hoop: one description holding a lower, a middle and an upper position hoop.
#pragma once

#include "HGD/CHoop.h"

#include <cstdint>
#include <memory>

namespace HGD {

// Serialised as "GrandorHoopData": the attributes of a hoop, then
// "MiddleHoopId", "MiddleHoop", "UpperHoopId", "UpperHoop", "LowerHoopId",
// "LowerHoop". The ids read become the position hoops' ids; after reading
// the positions are linked to one another.
class CGrandorHoop : public CHoop {
public:
    static constexpr const char* kClassName = "GrandorHoopData";

    explicit CGrandorHoop(std::uint16_t hoopId = 0);
    ~CGrandorHoop() override;

    const char* getClassName() const override { return kClassName; }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;

    using CHoop::getHoopIdAt;
    using CHoop::isInside;

    // The edges of the three positions (not of the own outline).
    void computeEdgeLines() override;
    // The id of the first of lower, middle and upper that holds the point, else 0.
    std::uint16_t getHoopIdAt(std::int16_t x, std::int16_t y) const override;
    bool isInside(std::int16_t x, std::int16_t y) const override;

    CHoop& getLowerHoop() { return *m_lower; }
    CHoop& getMiddleHoop() { return *m_middle; }
    CHoop& getUpperHoop() { return *m_upper; }

private:
    void linkPositions();

    std::unique_ptr<CHoop> m_lower;
    std::unique_ptr<CHoop> m_middle;
    std::unique_ptr<CHoop> m_upper;
    std::uint16_t m_lowerId{0};
    std::uint16_t m_middleId{0};
    std::uint16_t m_upperId{0};
};

}  // namespace HGD

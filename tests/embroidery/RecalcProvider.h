// A stitch provider for the recalculation tests: input stitches from a list, output stitches into one.
#pragma once

#include "ESPRecalc/IEspDataProvider.h"

#include <cstdint>
#include <vector>

namespace recalctest {

// Codes are compared in order and by count, so {5} and {5, 0} are not equal.
struct SStitch {
    std::int32_t dx{0};
    std::int32_t dy{0};
    std::vector<std::int32_t> codes;
    bool operator==(const SStitch& other) const = default;
};

class CListProvider : public IEspDataProvider {
public:
    explicit CListProvider(std::vector<SStitch> input) : m_input(std::move(input)) {}

    // Fills all `kCodes` places: missing codes become 0, and codes beyond that number are dropped.
    // At the end of the list it returns false and leaves the arguments as they were.
    bool readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes]) override
    {
        if (m_next >= m_input.size()) {
            return false;
        }
        const SStitch& stitch = m_input[m_next++];
        dx = stitch.dx;
        dy = stitch.dy;
        for (int i = 0; i < kCodes; ++i) {
            codes[i] = (i < static_cast<int>(stitch.codes.size())) ? stitch.codes[static_cast<std::size_t>(i)] : 0;
        }
        return true;
    }

    // Leaves out zero codes, so the places 5, 0, 7 are stored as {5, 7} and an expected stitch
    // must be listed without zeros.
    void writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* codes) override
    {
        SStitch stitch{*dx, *dy, {}};
        for (int i = 0; i < kCodes; ++i) {
            if (codes[i] != 0) {
                stitch.codes.push_back(codes[i]);
            }
        }
        m_output.push_back(stitch);
    }

    const std::vector<SStitch>& output() const { return m_output; }
    // Stitches handed out so far; a failed read does not count.
    std::size_t readCount() const { return m_next; }

private:
    std::vector<SStitch> m_input;
    std::vector<SStitch> m_output;
    std::size_t m_next{0};
};

}  // namespace recalctest

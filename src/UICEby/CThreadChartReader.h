// The reader of a thread chart file: one thread a line, comma-separated fields (number, chart name, colour name, an unused field, red, green, blue), 8-bit text with LF or CR LF line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace FSAI {
class IReader;
}

namespace UICEby {

// Reads on the caller's thread; keeps nothing between calls.
class CThreadChartReader {
public:
    // A line keeps at most this many bytes; the rest of a longer one is
    // dropped with one Warning line.
    static constexpr std::size_t kMaxLine = 499;

    struct SThread {
        // Without its leading zeros ("0012" is "12", "0" is "").
        std::string number;
        std::string chart;
        std::string name;
        std::uint8_t red{0};
        std::uint8_t green{0};
        std::uint8_t blue{0};
    };

    enum class ELine : std::uint8_t {
        kThread,
        // Fewer than seven fields, or an empty seventh one.
        kNoThread,
        // A colour field that is not a number.
        kNotNumeric
    };

    // One line without its line end. A colour is read as a decimal number
    // of which the low 8 bits are kept (300 is 44); fields after the
    // seventh are ignored.
    static ELine parseLine(const std::string& line, SThread& thread);

    // Every line of `reader` to its end: each thread to `each`, in file
    // order. Empty lines are skipped; an over-long line and one with a
    // colour that is not a number give one Warning line on "UICEby" naming
    // `source` and the line's number.
    static void read(FSAI::IReader& reader, const std::string& source, const std::function<void(const SThread&)>& each);
};

}  // namespace UICEby

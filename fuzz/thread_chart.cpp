// Fuzz target: a thread chart file from outside, read line by line into threads; every thread's texts stay within a line's length.

#include "support/CFuzzEnvironment.h"
#include "support/CMemoryReader.h"

#include "UICEby/CThreadChartReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    fuzzsupport::CMemoryReader reader(std::string(reinterpret_cast<const char*>(data), size));
    UICEby::CThreadChartReader::read(reader, "Fuzz.tch", [](const UICEby::CThreadChartReader::SThread& thread) {
        if (thread.number.size() + thread.chart.size() + thread.name.size() > UICEby::CThreadChartReader::kMaxLine) {
            std::abort();
        }
    });
    return 0;
}

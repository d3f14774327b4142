// Fuzz target: a thread chart file from outside, read line by line into threads; every thread's texts stay within a line's length.

#include "support/CFuzzEnvironment.h"

#include "UICEby/CThreadChartReader.h"

#include "FSAI/IReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class CBytes : public FSAI::IReader {
public:
    CBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::int32_t tell() override { return static_cast<std::int32_t>(m_at); }
    bool isGood() override { return m_at < m_size; }
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), m_size - m_at);
        if (n > 0) {
            std::memcpy(buffer, m_data + m_at, n);
        }
        m_at += n;
        return static_cast<std::int32_t>(n);
    }
    std::int32_t seek(std::int32_t /*offset*/, std::int32_t /*origin*/) override { return -1; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at{0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    CBytes reader(data, size);
    UICEby::CThreadChartReader::read(reader, "Fuzz.tch", [](const UICEby::CThreadChartReader::SThread& thread) {
        if (thread.number.size() + thread.chart.size() + thread.name.size() > UICEby::CThreadChartReader::kMaxLine) {
            std::abort();
        }
    });
    return 0;
}

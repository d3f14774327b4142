// Reads the displacement the foot's sensor measured since the last reading.
#pragma once

#include "ASL/CFixedReplyCommand.h"

#include <cstdint>

namespace ASL {

// The first good reply after `clearFirstReading` only marks the first
// reading done and reports (0, 0); every later one reports the decoded values.
class CGetXYData : public CFixedReplyCommand {
public:
    CGetXYData(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetXYData", 'Z', 5, 100)
    {
    }

    void checkReply() override;
    void clearFirstReading() { m_firstReadingDone = false; }

    std::int32_t getX() const { return m_x; }
    std::int32_t getY() const { return m_y; }

    // A big-endian 16-bit two's-complement number, widened with its sign.
    static std::int32_t decode(const std::uint8_t* bytes);

private:
    bool m_firstReadingDone{false};
    std::int32_t m_x{0};
    std::int32_t m_y{0};
};

}  // namespace ASL

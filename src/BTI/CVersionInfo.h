// The version record of the program: name, three version numbers and a revision.
#pragma once

#include <cstdint>
#include <string>

namespace BTI {

class CVersionInfo {
public:
    // Each number must be below 100 (asserted).
    CVersionInfo(const char* name, std::uint16_t first, std::uint16_t second, std::uint16_t third,
                 std::int32_t revision);

    // "SimulatorVelmoraQ71_V38.01.40": name, "_V" and the numbers with two digits.
    std::string getShortText() const;
    // The short text, " Rev: ", the revision, the build date ("Mmm dd yyyy") and time ("hh:mm:ss").
    std::string getLongText() const;

    const std::string& getName() const { return m_name; }
    std::uint16_t getFirst() const { return m_first; }
    std::uint16_t getSecond() const { return m_second; }
    std::uint16_t getThird() const { return m_third; }
    std::int32_t getRevision() const { return m_revision; }

private:
    std::uint16_t m_third{0};
    std::uint16_t m_second{0};
    std::uint16_t m_first{0};
    std::string m_name;
    std::int32_t m_revision{0};
};

// The program's own record: "SimulatorVelmoraQ71", 38.01.40, revision 55331.
const CVersionInfo& programVersion();

}  // namespace BTI

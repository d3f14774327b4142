#include "BTI/CVersionInfo.h"

#include "OSSI/Assert.h"

#include <cstdio>

namespace BTI {

namespace {

constexpr std::uint16_t kNumberLimit = 100;
constexpr std::size_t kShortTextLimit = 80;
constexpr std::size_t kLongTextLimit = 160;

// The build tools' date ("Mmm dd yyyy") and time ("hh:mm:ss") of this program.
constexpr const char* kBuildDate = __DATE__;
constexpr const char* kBuildTime = __TIME__;

}  // namespace

CVersionInfo::CVersionInfo(const char* name, std::uint16_t first, std::uint16_t second, std::uint16_t third,
                           std::int32_t revision)
    : m_third(third), m_second(second), m_first(first), m_name(name != nullptr ? name : ""), m_revision(revision)
{
    VXK_CHECK(first < kNumberLimit, "CVersionInfo", 24);
    VXK_CHECK(second < kNumberLimit, "CVersionInfo", 25);
    VXK_CHECK(third < kNumberLimit, "CVersionInfo", 26);
}

std::string CVersionInfo::getShortText() const
{
    char numbers[32] = {};
    std::snprintf(numbers, sizeof(numbers), "_V%02u.%02u.%02u", static_cast<unsigned>(m_first),
                  static_cast<unsigned>(m_second), static_cast<unsigned>(m_third));
    std::string text = m_name + numbers;
    VXK_CHECK(text.size() <= kShortTextLimit, "CVersionInfo", 82);
    return text;
}

std::string CVersionInfo::getLongText() const
{
    char revision[96] = {};
    std::snprintf(revision, sizeof(revision), " Rev: %d %s %s", static_cast<int>(m_revision), kBuildDate, kBuildTime);
    std::string text = getShortText() + revision;
    VXK_CHECK(text.size() <= kLongTextLimit, "CVersionInfo", 100);
    return text;
}

const CVersionInfo& programVersion()
{
    static const CVersionInfo version("SimulatorVelmoraQ71", 38, 1, 40, 55331);
    return version;
}

}  // namespace BTI

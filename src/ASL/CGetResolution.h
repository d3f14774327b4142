// Reads the foot sensor's resolution of one axis, accepted only after the same value came N times.
#pragma once

#include "ASL/CAslConfigurations.h"
#include "ASL/CFixedReplyCommand.h"

#include <array>
#include <cstdint>

namespace ASL {

class CZrgVersions;

// Each reply whose data equal the previous one counts a match, each other
// reply a mismatch. At N matches the value is reported; at N + 1 mismatches
// both counts and the previous data are cleared and the reply counts as
// wrong. Every other reply sends the request again. A value that is not a
// finite number above 0 is a wrong reply: 0.0 is stored, so nothing divides
// by it.
class CGetResolution : public CFixedReplyCommand, public IRetryCountTarget {
public:
    static constexpr std::uint16_t kDefaultRetryMax = 3;

    CGetResolution(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions, const char* name, char letter);

    void checkReply() override;
    // Below 1 counts as 1.
    void setRetryMax(std::uint16_t count) override;
    // The owner's duty before it adds the command.
    void clearMeasurement();

    std::uint16_t getRetryMax() const { return m_retryMax; }
    std::uint16_t getMatchCount() const { return m_matchCount; }
    std::uint16_t getMismatchCount() const { return m_mismatchCount; }

    // The big-endian single-precision number of four bytes.
    static float decode(const std::uint8_t* bytes);

protected:
    virtual void store(float resolution) = 0;
    CZrgVersions& versions() const { return m_versions; }

private:
    void sendAgain();
    void report(float resolution);

    CZrgVersions& m_versions;
    std::uint16_t m_retryMax{kDefaultRetryMax};
    std::uint16_t m_matchCount{0};
    std::uint16_t m_mismatchCount{0};
    std::array<std::uint8_t, 4> m_previous{};
};

class CGetResolutionX : public CGetResolution {
public:
    CGetResolutionX(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CGetResolution(reader, writer, versions, "CGetResolutionX", 'K')
    {
    }

protected:
    void store(float resolution) override;
};

class CGetResolutionY : public CGetResolution {
public:
    CGetResolutionY(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CGetResolution(reader, writer, versions, "CGetResolutionY", 'Y')
    {
    }

protected:
    void store(float resolution) override;
};

}  // namespace ASL

// One ".exp" embroidery design in memory, record by record, stored as a file on the device "MyDesign".
#pragma once

#include "USP/ISwcExpGenerator.h"

#include "SDDI/IRawContent.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace USP {

// Moves go in as micrometres and come out as signed bytes of 0.1 mm, Y
// negated; what a byte cannot hold is carried into the next move. The
// devices store the bytes as the file itself (`SDDI::IRawContent`).
class CSwcExpGenerator : public SERI::IComplexType, public SDDI::IRawContent, public ISwcExpGenerator {
public:
    static constexpr std::int32_t kStepLimit = 12700;
    static constexpr const char* kDeviceName = "MyDesign";

    CSwcExpGenerator() = default;

    // Reads nothing: a design is only ever written.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override { return in; }
    const char* getName() const override { return "CSwcExpGenerator"; }
    // Every byte, in order, through the streamer's single-character write.
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "CSwcExpGenerator"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    std::string& rawBytes() override { return m_bytes; }

    // Empties the bytes and the carried remainders, so that two exports of
    // one combination are equal.
    void clear() override;
    void appendStitch(std::int32_t dx, std::int32_t dy) override;
    void appendJump(std::int32_t dx, std::int32_t dy) override;
    void appendColorChange() override;
    void appendEnd() override;
    // Replaces an entry of that name on "MyDesign" by a read-only one with
    // these bytes; false when the device, the entry or its writer fails.
    bool storeDesign(const std::string& fileName) override;

    static void getMonochromeName(std::string& name) { name = "Sew-Stitch-Monochrome"; }
    static void getMultiColorName(std::string& name) { name = "Sew-Stitch-Multi-Color"; }
    // Cuts a move longer than the step limit on either axis into equal
    // parts (truncated toward zero); answers the number of parts. The
    // records of a split move add up to the whole move: the parts the
    // division drops are spread over them.
    static std::int32_t splitStep(std::int32_t& dx, std::int32_t& dy);

    const std::string& getBytes() const { return m_bytes; }
    std::int32_t getRemainderX() const { return m_remainderX; }
    std::int32_t getRemainderY() const { return m_remainderY; }

private:
    void appendMoves(std::int32_t dx, std::int32_t dy, bool jump);

    std::string m_bytes;
    std::int32_t m_remainderX{0};
    std::int32_t m_remainderY{0};
};

}  // namespace USP

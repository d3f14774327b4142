// Asks the foot in which mode it runs: 'a' application, 'p' bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetMode : public CFixedReplyCommand {
public:
    CGetMode(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetMode", 1, 100, true) {}
    void checkReply() override;
    // Repeated twice, then `commandTimeout`; no reset and no trace line of its own.
    void readTimeout() override;

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 'J';
};

}  // namespace ASL

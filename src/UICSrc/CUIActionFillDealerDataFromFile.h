// The service screen's action that fills the four dealer-data texts from the lines of a text file.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "UICI/IUIAction.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICSrc {

// CR and LF end a line that holds at least one byte; the bytes are kept as
// they are. Lines 1 to 4 go to `VXK_DEALER_DATA_1` to `_4` (284 to 287), one
// change request each; the bytes after the last line end count as one more
// line, even when there are none. A file that cannot be read shows the
// information box "File <name> not found!"; one above `kMaxFileSize` is
// refused with an Error line and the same box, and nothing is sent.
class CUIActionFillDealerDataFromFile : public UICI::IUIAction,
                                        public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kFirstDealerDataId = 284;
    static constexpr std::size_t kDealerDataCount = 4;
    static constexpr std::size_t kMaxFileSize = 64 * 1024;
    static constexpr std::int32_t kBoxTypeInformation = 0;
    static constexpr const char* kDefaultFileName = "PC_CARD\\dealerdata.txt";

    // `fileName` is relative to the data directory.
    explicit CUIActionFillDealerDataFromFile(std::string fileName) : m_fileName(std::move(fileName)) {}

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionFillDealerDataFromFile"; }

    // The lines of `bytes` that are stored, in order (at most four).
    static std::vector<std::string> splitLines(const std::vector<char>& bytes);

private:
    void showNotFound();

    const std::string m_fileName;
};

}  // namespace UICSrc

#include "UICSrc/CUIActionFillDealerDataFromFile.h"

#include "UICUtil/IUIWinMsgBox.h"

#include "FSAI/IAbstractFactory.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cstdio>
#include <memory>

namespace UICSrc {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::size_t kBoxTextSize = 200;
constexpr std::int32_t kReadChunk = 4096;

}  // namespace

std::vector<std::string> CUIActionFillDealerDataFromFile::splitLines(const std::vector<char>& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char byte : bytes) {
        if (byte == kCarriageReturn || byte == kLineFeed) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
        } else {
            line.push_back(byte);
        }
    }
    // What follows the last line end is one more line, empty or not; an
    // empty file has no line at all.
    if (!bytes.empty()) {
        lines.push_back(line);
    }
    if (lines.size() > kDealerDataCount) {
        lines.resize(kDealerDataCount);
    }
    return lines;
}

void CUIActionFillDealerDataFromFile::run(float /*context*/)
{
    FSAI::IAbstractFactory* const files = FSAI::getFileAccessFactory();
    std::unique_ptr<FSAI::IReader> reader(files != nullptr ? files->createReader(m_fileName) : nullptr);
    if (reader == nullptr || !reader->isGood()) {
        showNotFound();
        return;
    }
    // Read up to one byte beyond the limit, so a longer file is seen as such.
    std::vector<char> bytes;
    char chunk[kReadChunk];
    while (bytes.size() <= kMaxFileSize) {
        const std::int32_t got = reader->read(chunk, kReadChunk);
        if (got <= 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    reader.reset();
    if (bytes.size() > kMaxFileSize) {
        TCSI::trace(TCSI::Channel::UICSrc, TCSI::kError, TCSI::kProcessing,
                    "Dealer data file too large (above 64 KiB): " + m_fileName);
        showNotFound();
        return;
    }
    const std::vector<std::string> lines = splitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto id = static_cast<std::uint16_t>(kFirstDealerDataId + static_cast<std::int32_t>(i));
        sendMsgPARChangeParameter(PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(lines[i]))));
    }
}

void CUIActionFillDealerDataFromFile::showNotFound()
{
    const std::size_t slash = m_fileName.rfind('\\');
    const std::string name = slash == std::string::npos ? m_fileName : m_fileName.substr(slash + 1);
    char text[kBoxTextSize];
    std::snprintf(text, sizeof(text), "File %s not found!", name.c_str());
    UICUtil::IUIWinMsgBox::show(kBoxTypeInformation, text, PARI::CParameterRef(), nullptr, "");
}

}  // namespace UICSrc

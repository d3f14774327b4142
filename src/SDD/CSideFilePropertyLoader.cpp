#include "SDD/CSideFilePropertyLoader.h"

#include "SDD/CFolderListing.h"
#include "SDD/ReadWholeFile.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "BTI/CByteArray.h"

#include <cctype>

namespace SDD {

namespace {

constexpr std::int32_t kPropertyThumbnail = 44;
constexpr std::int32_t kPropertyColorInformation = 79;
constexpr std::uint32_t kPictureGap = 3;

void addBytes(PARI::IParameterSet& properties, std::int32_t id, const std::uint8_t* bytes, std::uint32_t size)
{
    // The whole length is kept: a length cut to 16 bits would leave a
    // picture of 64 KiB or more unreadable.
    properties.insertParameter(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(BTI::CByteArray(bytes, size)))));
}

}  // namespace

CSideFilePropertyLoader::CSideFilePropertyLoader(const std::string& fileName, const std::string& folderPath,
                                                 PARI::IParameterSet* properties, FSAI::IAbstractFactory* access,
                                                 const CFolderListing* listing)
    : m_folderPath(folderPath), m_listing(listing)
{
    m_done = true;
    if (properties == nullptr || access == nullptr) {
        return;
    }
    std::string base = fileName;
    std::string extension;
    if (fileName.size() > 4 && fileName[fileName.size() - 4] == '.') {
        base = fileName.substr(0, fileName.size() - 4);
        for (const char c : fileName.substr(fileName.size() - 3)) {
            extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!properties->contains(kPropertyThumbnail) && (extension == "exp" || extension == "usd" || extension.empty())) {
        for (const char* picture : {"bmp", "png", "gif"}) {
            const std::string path = sideFilePath(base, picture);
            std::uint32_t size = 0;
            const auto bytes = path.empty() ? nullptr : readWholeFile(path, access, size, kPictureGap);
            if (bytes) {
                bytes[0] = static_cast<std::uint8_t>(picture[0]);
                bytes[1] = static_cast<std::uint8_t>(picture[1]);
                bytes[2] = static_cast<std::uint8_t>(picture[2]);
                addBytes(*properties, kPropertyThumbnail, bytes.get(), kPictureGap + size);
                break;
            }
        }
    }
    if (!properties->contains(kPropertyColorInformation) && extension == "exp") {
        const std::string path = sideFilePath(base, "inf");
        std::uint32_t size = 0;
        const auto bytes = path.empty() ? nullptr : readWholeFile(path, access, size, 0);
        if (bytes) {
            addBytes(*properties, kPropertyColorInformation, bytes.get(), size);
        }
    }
}

std::string CSideFilePropertyLoader::sideFilePath(const std::string& base, const std::string& extension) const
{
    std::string name = base + "." + extension;
    if (m_listing != nullptr) {
        name = m_listing->find(name);
        if (name.empty()) {
            return {};
        }
    }
    return m_folderPath + "\\" + name;
}

}  // namespace SDD

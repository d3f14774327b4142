#include "UICSew/StitchPictures.h"

#include "UICSew/CStitchOutline.h"
#include "UICSew/SewParamIds.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SDDI/IRawContent.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "BTI/CByteArray.h"
#include "PARI/CVariant.h"
#include "kit/PegPng.h"
#include "oxf/OMThread.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UICSew {
namespace {

// A picture of more bytes than this is not taken for a thumbnail, a pattern file of more not read for one.
constexpr std::uint32_t kLargestPicture = 1u << 20;
constexpr std::size_t kLargestPatternFile = 4u << 20;
// The side of a pattern's picture drawn at load, as the build draws the shipped ones.
constexpr int kPictureSide = 48;

PARI::CParameterRef thumbnailOf(const std::vector<std::uint8_t>& stream)
{
    auto* const value = new PARI::CVariant(BTI::CByteArray(stream.data(), static_cast<std::uint32_t>(stream.size())));
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(param::VXK_THUMBNAIL), value));
}

}  // namespace

std::string stitchPictureName(const std::string& entryName)
{
    const std::size_t dot = entryName.rfind('.');
    return "stitches_" + (dot == std::string::npos || dot == 0 ? entryName : entryName.substr(0, dot));
}

PARI::CParameterRef stitchPictureOf(UIF::IUIFBitmapStreamFactory& factory, const std::string& entryName)
{
    if (entryName.empty()) {
        return {};
    }
    const std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> reader =
        factory.openReader(stitchPictureName(entryName).c_str());
    if (!reader || reader->size() == 0 || reader->size() > kLargestPicture) {
        return {};
    }
    // The bitmap stream: the type tag, then the picture's bytes.
    const std::string tag = reader->type();
    std::vector<std::uint8_t> bytes(tag.begin(), tag.end());
    if (!reader->readAll(bytes) || bytes.size() != tag.size() + reader->size()) {
        return {};
    }
    return thumbnailOf(bytes);
}

PARI::CParameterRef stitchPictureOfPoints(const std::string& elementTree)
{
    // A letter as the alphabets' tiles show the shipped ones: upright, once, below its number.
    const std::vector<std::uint32_t> pixels = CStitchOutline::drawPattern(elementTree, kPictureSide);
    if (pixels.empty()) {
        return {};
    }
    const std::vector<PegColor> colours(pixels.begin(), pixels.end());
    const std::vector<std::uint8_t> png = pegEncodePng(colours.data(), kPictureSide, kPictureSide, kPictureSide);
    std::vector<std::uint8_t> stream{'p', 'n', 'g'};
    stream.insert(stream.end(), png.begin(), png.end());
    return thumbnailOf(stream);
}

PARI::CParameterRef stitchPictureOfFile(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                        const PCC::CCatalogEntry& entry)
{
    // The device is read and waited for: only on the thumbnail generator's thread. Asked on the window thread (a
    // device whose pictures are not made asynchronously) it gives none, so that the screens never wait.
    const OMThread* const current = OMThread::getCurrentThread();
    if (current == nullptr || current->getName() != UICUtil::CAsyncThumbnailGenerator::kThreadName) {
        return {};
    }
    auto* const folderNode =
        folder.isNull() ? nullptr : dynamic_cast<PCC::CCatalogFolder*>(const_cast<PCC::CCatalogNode*>(folder.get()));
    if (device == nullptr || folderNode == nullptr) {
        return {};
    }
    SDDI::CSynchronousStorageDeviceCatalog catalog(device, PCC::CCatalogFolderRef(folderNode));
    const SDDI::CDeviceCatalogReaderRef reader =
        catalog.openReader(PCC::CCatalogEntryRef(const_cast<PCC::CCatalogEntry*>(&entry)));
    SDDI::CRawBytes file;
    if (reader.isNull() || !reader->read(file) || file.rawBytes().size() > kLargestPatternFile) {
        return {};
    }
    return stitchPictureOfPoints(file.rawBytes());
}

}  // namespace UICSew

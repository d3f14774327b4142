// The pictures of stitch patterns drawn from their stitches, as thumbnails of catalog entries.
#pragma once

#include "PARI/CParameter.h"

#include <string>

#include "PCC/CCatalogEntry.h"
#include "PCC/CatalogRefs.h"

namespace SDDI {
class ILogicDevice;
}
namespace UIF {
class IUIFBitmapStreamFactory;
}

namespace UICSew {

// The resource name of the picture of the pattern stored under `entryName`: "stitches_" and the name without its
// ending ("Practical1.xml" gives "stitches_Practical1").
std::string stitchPictureName(const std::string& entryName);

// Window thread. That picture as a counted `VXK_THUMBNAIL` parameter holding its bitmap stream (tag and bytes), or
// none when the resources hold no such picture.
PARI::CParameterRef stitchPictureOf(UIF::IUIFBitmapStreamFactory& factory, const std::string& entryName);

// On the thumbnail generator's thread only (the device is read and waited for; elsewhere: none). The picture drawn
// from the stitches of the pattern file `entry` of the device's folder (its element tree read as text, `CStitchOutline`),
// as a counted `VXK_THUMBNAIL` parameter; none when the file cannot be read or holds no stitches.
PARI::CParameterRef stitchPictureOfFile(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                        const PCC::CCatalogEntry& entry);

// The picture of a pattern's needle points as that parameter (a letter upright below its number, as the shipped
// letters' pictures, `CStitchOutline::drawPattern`); none for fewer than two points.
PARI::CParameterRef stitchPictureOfPoints(const std::string& elementTree);

}  // namespace UICSew

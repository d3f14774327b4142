// The widget tests' headless kit with a font per index the setup styles use and pictures held in memory, each a block of one colour inside a one-pixel white frame, so that a styled widget can be drawn and its pixels told apart.
#pragma once

#include "WidgetFixture.h"

#include "UIM43/application/LookInspector.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"

#include "support/LookLines.h"
#include "support/screen/MemoryPictures.h"

#include <string>
#include <vector>

namespace setupstyletest {

using Lines = std::vector<std::string>;
using testsupport::Bytes;

// One font object per index the setup styles name (1, 3, 5, 8); every other
// index shares the default.
class CIndexFonts : public UIF::IUIFFontProvider {
public:
    const PegFont* fontByIndex(std::int32_t index) override
    {
        switch (index) {
        case 1:
            return &m_small;
        case 3:
            return &m_medium;
        case 8:
            return &m_bold;
        default:
            return &m_default;
        }
    }

private:
    PegFont m_small{1};
    PegFont m_medium{2};
    PegFont m_bold{2};
    PegFont m_default{2};
};

// A picture stream as the resource archives hold it ("png" and the PNG
// file): `width` x `height` pixels of `inside` with a one-pixel frame of
// `frame`. The provider's key colour applies to such a stream.
inline Bytes framedPicture(int width, int height, PegColor inside, PegColor frame = 0xFFFFFF)
{
    std::vector<PegColor> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            pixels.push_back(border ? frame : inside);
        }
    }
    return testsupport::pngPicture(width, height, pixels);
}

using testsupport::withoutVerdict;

class SetupStylesFixture : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_previousFactory = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pictures);
    }
    void TearDown() override
    {
        WidgetFixture::TearDown();
        UIF::setBitmapStreamFactory(m_previousFactory);
    }

    PegColor pixel(int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFFu; }
    void picture(const char* name, int width, int height, PegColor inside, PegColor frame = 0xFFFFFF)
    {
        m_pictures.streams[name] = framedPicture(width, height, inside, frame);
        // A provider made before the picture was there reads it again.
        UIF::getBitmapProvider(name)->freeResources();
    }
    // The aspect lines of `widget`, without the archives' verdict.
    static Lines aspects(UIF::CUIFWidget* widget) { return withoutVerdict(UIM43::describeAspects(widget)); }

    CIndexFonts m_fonts;
    testsupport::CMemoryPictures m_pictures;
    UIF::IUIFBitmapStreamFactory* m_previousFactory{nullptr};
};

}  // namespace setupstyletest

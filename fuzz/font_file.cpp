// Fuzz target: a font file from the data directory, read into segments and used to measure and draw a text.

#include "kit/L32Screen.h"
#include "kit/PegFont.h"
#include "kit/PegFontFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto segments = pegReadFontFile(data, size);
    if (segments == nullptr) {
        return 0;
    }
    const PegFont font(segments.get());
    static L32Screen screen(PegRect(0, 0, 63, 31));
    font.getTextWidth("Aa0 \xE4\n~");
    screen.text(PegPoint{1, 1}, "Aa0 \xE4\n~", font, 0x000000);
    return 0;
}

// A lettering design: text laid out from the glyphs of an embroidery font on a line or an arc, with letter spacing.
#pragma once

#include "UEPExp/CDesign.h"
#include "UEPI/CDesignTransformation.h"
#include "UEPI/ILetteringData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UEPExp {

class CStopLayer;

// A font is an ".exp" stream whose stop layers are the glyphs, one per entry
// of the character list handed over before it is read. The glyphs are kept
// aside; the design's own single stop layer receives the laid-out text, and
// its first point anchors the text. Every transformation applied to the
// design is remembered and applied again after each new layout, so a new
// text, spacing or arc is placed where the old one was.
class CLetteringDesign : public CDesign, public UEPI::ILetteringData {
public:
    // A font's glyphs are walked in steps of at most this much.
    static constexpr float kGlyphStepLimit = 127.0F;

    explicit CLetteringDesign(OMThread* context);
    // Deletes the glyphs, then the design.
    ~CLetteringDesign() override;
    CLetteringDesign(const CLetteringDesign&) = delete;
    CLetteringDesign& operator=(const CLetteringDesign&) = delete;

    // The radius of the arc of `curvature` (not 0).
    static double arcRadius(double curvature);

    // ILetteringData
    const char* getText() override { return m_text.c_str(); }
    // Stores both; 0 lays the text out on a line again, any other value on
    // an arc (an empty text places nothing).
    void setArc(std::int32_t mode, double curvature) override;
    // The same spacing changes nothing; otherwise the text is laid out again
    // in mode 0 (line) and 1 (arc); in other modes the spacing is only stored.
    void setSpacing(std::int32_t spacing) override;
    // The text on a straight line from the anchor; the stored text changes
    // nothing. A character without a glyph takes the space glyph, and is
    // left out when there is none. Null is the empty text.
    void setText(const char* text) override;

    // IDesign and IDesignElement
    UEPI::ILetteringData* getLetteringData() override { return this; }
    // The first glyph takes the thread of the stop layer first, so that a
    // layer made later gets the thread the user chose; the glyphs stay.
    void clear() override;
    // Remembered (a linear part is concatenated, a translation added), then applied.
    void transform(const UEPI::CDesignTransformation& transformation) override;

    // ISerializable: every byte of the streamer read as a font (`readFont`).
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;

    // Reads an ".exp" stream as a font: its stop layers (those of further
    // designs in the stream too) become the glyphs; then the vertical-font
    // rule and, without a glyph of code 32, a space glyph made from the glyph
    // of code 48. Skipped records count as the design's (the caller decides).
    void readFont(const std::uint8_t* bytes, std::size_t size, const char* source);

    // The character list becomes the codes of `text`.
    void setCharacterList(const char* text);
    const std::vector<std::int32_t>& getCharacterList() const { return m_characters; }
    // The place of the first entry `code` of the character list, or -1.
    std::int32_t findGlyphIndex(std::int32_t code) const;
    // The glyph at that place, or null.
    CStopLayer* findGlyph(std::int32_t code) const;
    CStopLayer* getFirstGlyph() const { return m_glyphs; }
    // Deletes the glyphs (and their codes) the stored text does not use; the space glyph stays.
    void dropUnusedGlyphs();
    void layOutArcHorizontal(double curvature);
    void layOutArcVertical(double curvature);

    bool isVerticalFont() const { return m_vertical; }
    std::int32_t getLayoutMode() const { return m_mode; }
    double getCurvature() const { return m_curvature; }
    std::int32_t getSpacing() const { return m_spacing; }
    const UEPI::CDesignTransformation& getStoredTransformation() const { return m_transformation; }

private:
    struct SPosition {
        std::int32_t x{0};
        std::int32_t y{0};
    };

    // The anchor of the next layout (the first point of the stop layer, in
    // the layout's own coordinates); the layer's points are cleared.
    SPosition takeStartPosition();
    // The design's stop layer, made on first use with the first glyph's thread.
    CStopLayer* ensureStopLayer();
    // The glyph of `code`, else the space glyph, else null.
    CStopLayer* glyphFor(std::int32_t code) const;
    // Adds the moves of `glyph` from its first point on to the stop layer.
    // On the arc only a standing jump merges into the last point.
    void walkGlyph(CStopLayer& layer, CStopLayer& glyph, SPosition& at, bool onArc);
    void layOutLine();
    void layOutArc(double curvature, bool vertical);
    // A line again: the stored text emptied and laid out anew.
    void layOutLineAgain();
    // The design's transformation (also without an owner), extents emptied.
    void applyToDesign(const UEPI::CDesignTransformation& transformation);
    void applyStoredTransformation();
    void deleteGlyphs();
    void addSpaceGlyph();

    std::int32_t m_mode{0};
    double m_curvature{0.0};
    std::int32_t m_spacing{0};
    bool m_vertical{false};
    std::vector<std::int32_t> m_characters;
    std::string m_text;
    UEPI::CDesignTransformation m_transformation;
    CStopLayer* m_glyphs{nullptr};
};

}  // namespace UEPExp

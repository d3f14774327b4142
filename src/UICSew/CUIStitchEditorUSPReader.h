// The reader that serves the user's stitch to the sewing controller: the element-tree text of a one-pattern
// combination, read like a stored sewing file.
#pragma once

#include "UICSew/CUIStitchEditor.h"

#include "SDDI/CDeviceCatalogReader.h"

#include <string>
#include <utility>

namespace UICSew {

// Counted like every device reader: the message that carries it keeps it.
// Read on the sewing controller's thread; the text is not changed after
// construction.
class CUIStitchEditor::CUSPReader : public SDDI::CDeviceCatalogReader {
public:
    CUSPReader(bool sidewaysMotion, std::string text) : m_sidewaysMotion(sidewaysMotion), m_text(std::move(text)) {}

    const char* getClassName() const override { return "CUSPReader"; }
    using SDDI::CDeviceCatalogReader::read;
    // Parses the whole text in the file dialect and fills `object` from it;
    // true while the parse and the filling stay good.
    bool read(SERI::IComplexType& object) override;

    bool hasSidewaysMotion() const { return m_sidewaysMotion; }
    const std::string& text() const { return m_text; }

private:
    bool m_sidewaysMotion{false};
    std::string m_text;
};

}  // namespace UICSew

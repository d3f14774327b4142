// Parses an XML document into a tree of `CXMLENVElement`s, one character at a time.
#pragma once

#include "SERI/CXMLENVElement.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BTI {
class ITypedReader;
}

namespace FSAI {
class IReader;
}

namespace SERI {

// The grammar is the small one of the machine's XML files: elements with
// element attributes (values between double or single quotes), text,
// processing instructions and comments (both skipped). Entity and character
// references in attribute values and text are decoded (`decodeXmlEntities`);
// an unknown or malformed one fails the parse. Text loses its
// leading white space; a double-quoted run in text keeps "<" as an ordinary
// character, and inside it a backslash takes the next character along, so a
// quoted and escaped string never ends the run early. End tags close the
// open element whatever their name.
//
// A parse error, a second top element, or elements still open at the end of
// the input give no tree and an Error line on "SERI"; an end tag without an
// open element ends the parse and keeps the tree read so far. Elements
// nested deeper than `kMaxDepth` are a parse error, so a hostile document
// cannot exhaust the stack of the code that walks the tree.
class CXMLENVParser {
public:
    static constexpr std::size_t kBlockSize = 512;
    static constexpr std::size_t kMaxDepth = 1000;
    static_assert(kMaxDepth >= 100, "objects nest up to 100 levels, each one or two elements deep");

    CXMLENVParser() = default;
    CXMLENVParser(const CXMLENVParser&) = delete;
    CXMLENVParser& operator=(const CXMLENVParser&) = delete;

    // Each parse first discards the previous tree. The root element (owned by
    // the parser), or null.
    CXMLENVElement* parse(BTI::ITypedReader& reader);
    CXMLENVElement* parse(FSAI::IReader& reader);
    CXMLENVElement* parse(const char* data, std::size_t length);

    CXMLENVElement* getRoot() const { return m_root.get(); }
    // Hands the tree over to the caller.
    std::unique_ptr<CXMLENVElement> releaseRoot() { return std::move(m_root); }

private:
    enum class State : std::uint8_t {
        kContent,
        kQuotedText,
        kQuotedTextEscape,
        kTagOpen,
        kElementName,
        kAfterName,
        kTagSpace,
        kAttributeName,
        kBeforeEquals,
        kAfterEquals,
        kAttributeValue,
        kEmptyClose,
        kEndTagStart,
        kEndTagName,
        kEndTagSpace,
        kInstruction,
        kComment,
    };

    void begin();
    // False once the parse has failed or ended.
    bool feed(const char* block, std::size_t length);
    CXMLENVElement* finish();
    // False when the character has no way on from the current state.
    bool parseChar(char c);
    bool parseContent(char c);
    bool parseTag(char c);
    // Decodes the references in `text` in place; false after an Error line.
    bool decodeEntities(std::string& text);
    bool openElement();
    void closeElement();
    void traceFailure(char c, const char* block, std::size_t index) const;

    State m_state{State::kContent};
    std::string m_token;
    std::string m_attributeName;
    char m_quote{'\0'};
    std::uint32_t m_dashes{0};
    std::vector<CXMLENVElement*> m_stack;
    std::unique_ptr<CXMLENVElement> m_root;
    bool m_failed{false};
    bool m_ended{false};
};

}  // namespace SERI

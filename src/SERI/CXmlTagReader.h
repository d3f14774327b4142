// Start and end tags of the XML encoding, read token by token from a text typed reader.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// Element names match as in the XML file dialect (`CXMLENVElement::namesMatch`):
// exactly, or with the same length ignoring case; element attribute names are
// kept in upper case, so "type" is "TYPE".
// Comments ("<!-- ... -->") are recognised only in front of a start tag.
// Nothing here asserts: every tag that does not fit is a result the streamer
// turns into a format or read error.
class CXmlTagReader {
public:
    enum class Result {
        kFound,
        // Not the expected element (or no tag at all) in front of the reader.
        kMismatch,
        // The input ended inside or in front of the tag.
        kEndOfInput,
        // The expected element, but its tag is malformed; `getProblem` says why.
        kBadTag,
    };

    struct CStartTag {
        // "<name ... />"
        bool empty{false};
        // In document order, names in upper case.
        std::vector<std::pair<std::string, std::string>> attributes;

        // The value of `upperName`, or null.
        const std::string* find(const char* upperName) const;
    };

    explicit CXmlTagReader(BTI::ITypedReader& reader) : m_reader(&reader) {}

    Result readStartTag(const char* name, CStartTag& tag);
    Result readEndTag(const char* name);
    const std::string& getProblem() const { return m_problem; }

private:
    // Comments in front of a start tag; an unfinished one stops the skipping.
    void skipComments();
    bool nextChar(char& c);
    void stepBack(std::int32_t count);
    // The next character that is not white space, consumed.
    bool skipWhiteSpace(char& c);
    // One of the eight tag characters alone, or a run up to white space or
    // one of them.
    bool readToken(std::string& token);
    bool readTagName(std::string& name);
    // After white space, a value between double or single quotes, its
    // entity references decoded.
    Result readQuoted(std::string& value);
    Result bad(std::string problem);

    BTI::ITypedReader* m_reader{nullptr};
    std::string m_problem;
};

}  // namespace SERI

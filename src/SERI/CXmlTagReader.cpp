/*
 * Reads single tags from a reader that can seek, stepping back over a character that belongs to
 * the next token. `readStartTag` skips comments, checks the name and collects the element
 * attributes, and `readEndTag` takes the closing tag; what lies between is the caller's to read.
 * Both start at the current position and do not rewind on a mismatch or a bad tag. Both also clear
 * `m_problem` first, so its text belongs to the latest call.
 */
#include "SERI/CXmlTagReader.h"

#include "SERI/CXMLENVElement.h"
#include "SERI/SerialTrace.h"
#include "SERI/XmlEntities.h"
#include "BTI/ITypedReader.h"

#include <cctype>

namespace SERI {

namespace {

bool isSpaceXmlTagReader(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Each of these is a token by itself, so "/>" arrives as "/" and then ">".
bool isTagChar(char c)
{
    return c == '<' || c == '-' || c == '/' || c == '=' || c == '>' || c == '!' || c == '?' || c == '"';
}

char toUpper(char c)
{
    // `std::toupper` is defined only for unsigned char values and EOF; a negative char would be
    // undefined behaviour.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

// The comparison is exact, so the argument must already be in upper case. The pointer is good only
// until the tag's attributes change.
const std::string* CXmlTagReader::CStartTag::find(const char* upperName) const
{
    for (const auto& [name, value] : attributes) {
        if (name == upperName) {
            return &value;
        }
    }
    return nullptr;
}

bool CXmlTagReader::nextChar(char& c)
{
    // Tested before the read, so `c` keeps its value when this returns false.
    if (!m_reader->isGood()) {
        return false;
    }
    m_reader->readChar(c);
    return true;
}

void CXmlTagReader::stepBack(std::int32_t count)
{
    const std::int32_t position = m_reader->getPosition() - count;
    // A count larger than the position goes to the start of the input.
    m_reader->seek(position < 0 ? 0 : position);
}

bool CXmlTagReader::skipWhiteSpace(char& c)
{
    while (nextChar(c)) {
        if (!isSpaceXmlTagReader(c)) {
            return true;
        }
    }
    return false;
}

bool CXmlTagReader::readToken(std::string& token)
{
    token.clear();
    char c = '\0';
    if (!skipWhiteSpace(c)) {
        return false;
    }
    token.push_back(c);
    if (isTagChar(c)) {
        return true;
    }
    while (nextChar(c)) {
        if (isSpaceXmlTagReader(c) || isTagChar(c)) {
            // The character that ends a run is given back: after "type" in type="x", the "=" is
            // the next token. A run ended by the input's end is still a token.
            stepBack(1);
            break;
        }
        token.push_back(c);
    }
    return true;
}

bool CXmlTagReader::readTagName(std::string& name)
{
    name.clear();
    char c = '\0';
    if (!skipWhiteSpace(c)) {
        return false;
    }
    // The first character is taken unchecked. In front of "</a>" the name becomes "/a", which does
    // not match "a" and so gives a mismatch.
    name.push_back(c);
    while (nextChar(c)) {
        if (isSpaceXmlTagReader(c) || c == '>' || c == '/') {
            stepBack(1);
            break;
        }
        name.push_back(c);
    }
    return true;
}

CXmlTagReader::Result CXmlTagReader::readQuoted(std::string& value)
{
    value.clear();
    char quote = '\0';
    if (!skipWhiteSpace(quote)) {
        return Result::kEndOfInput;
    }
    if (quote != '"' && quote != '\'') {
        return bad("element attribute value without quotes");
    }
    std::string raw;
    char c = '\0';
    while (nextChar(c)) {
        if (c == quote) {
            std::string problem;
            // Decoded only once the closing quote is found, so a reference that stands for a quote
            // does not end the value.
            if (!decodeXmlEntities(raw, value, problem)) {
                return bad("unknown or malformed entity " + problem + " in an element attribute value");
            }
            return Result::kFound;
        }
        raw.push_back(c);
    }
    return Result::kEndOfInput;
}

CXmlTagReader::Result CXmlTagReader::bad(std::string problem)
{
    m_problem = std::move(problem);
    return Result::kBadTag;
}

// Normally leaves the reader directly in front of the first character that is neither white space
// nor part of a comment, ready for `readStartTag`.
void CXmlTagReader::skipComments()
{
    for (;;) {
        const std::int32_t start = m_reader->getPosition();
        char c = '\0';
        if (!skipWhiteSpace(c)) {
            return;
        }
        if (c != '<') {
            stepBack(1);
            return;
        }
        char bang = '\0';
        if (!nextChar(bang)) {
            stepBack(1);
            return;
        }
        if (bang != '!') {
            // Gives back the "<" and the character after it, so the tag can be read from its
            // beginning.
            stepBack(2);
            return;
        }
        char dash1 = '\0';
        char dash2 = '\0';
        if (!nextChar(dash1) || !nextChar(dash2) || dash1 != '-' || dash2 != '-') {
            // "<!" without "--" is no comment; the tag that follows fails.
            m_reader->seek(start);
            // The saved position may lie before white space, so this moves up to the "<" and stops
            // in front of it. Seeking avoids counting how many characters were really read.
            skipWhiteSpace(c);
            stepBack(1);
            return;
        }
        // Starts false so that the dashes of the opening do not count towards the end: "<!-->" is
        // still an open comment.
        bool dash = false;
        for (;;) {
            if (!nextChar(c)) {
                return;
            }
            if (c == '-' && dash) {
                char close = '\0';
                if (!nextChar(close)) {
                    return;
                }
                // Two dashes must be followed at once by ">". "--->" therefore ends in the
                // warnings, because its third character is a dash.
                if (close == '>') {
                    break;
                }
                traceSerialWarning("-- not followed by >");
                traceSerialWarning("not a valid xml comment!!");
                return;
            }
            dash = c == '-';
        }
    }
}

CXmlTagReader::Result CXmlTagReader::readStartTag(const char* name, CStartTag& tag)
{
    // Clears what an earlier call left, so a reused tag does not carry old element attributes or
    // an old `empty` flag.
    tag = CStartTag();
    m_problem.clear();
    skipComments();
    char c = '\0';
    if (!skipWhiteSpace(c)) {
        return Result::kEndOfInput;
    }
    if (c != '<') {
        // The character, or below the "<" and the name, has been consumed at this point; a caller
        // that wants to try another name must seek back itself.
        return Result::kMismatch;
    }
    std::string found;
    if (!readTagName(found)) {
        return Result::kEndOfInput;
    }
    if (!CXMLENVElement::namesMatch(found, name)) {
        return Result::kMismatch;
    }
    std::string token;
    for (;;) {
        if (!readToken(token)) {
            return Result::kEndOfInput;
        }
        if (token == ">") {
            return Result::kFound;
        }
        if (token == "/") {
            // `readToken` skips white space, so "/ >" closes the tag as well.
            if (!readToken(token)) {
                return Result::kEndOfInput;
            }
            if (token != ">") {
                return bad("\"/\" not followed by \">\"");
            }
            tag.empty = true;
            return Result::kFound;
        }
        // A single letter is a valid name; only a lone tag character is refused.
        if (token.size() == 1 && isTagChar(token[0])) {
            return bad("\"" + token + "\" in place of an element attribute");
        }
        for (char& letter : token) {
            letter = toUpper(letter);
        }
        std::string equals;
        if (!readToken(equals)) {
            return Result::kEndOfInput;
        }
        if (equals != "=") {
            return bad("element attribute " + token + " without \"=\"");
        }
        std::string value;
        const Result quoted = readQuoted(value);
        if (quoted != Result::kFound) {
            // Passes on both the end of the input and a bad value, whose problem text is already
            // set.
            return quoted;
        }
        // Names are in upper case by now, so "type" and "TYPE" count as the same. The check must
        // come before the move below, which gives the name away.
        if (tag.find(token.c_str()) != nullptr) {
            return bad("element attribute " + token + " given twice");
        }
        tag.attributes.emplace_back(std::move(token), std::move(value));
    }
}

CXmlTagReader::Result CXmlTagReader::readEndTag(const char* name)
{
    m_problem.clear();
    std::string token;
    if (!readToken(token)) {
        return Result::kEndOfInput;
    }
    if (token != "<") {
        return bad("\"" + token + "\" in place of the end tag of " + name);
    }
    char c = '\0';
    // Read without skipping white space, so the "/" must directly follow the "<".
    if (!nextChar(c)) {
        return Result::kEndOfInput;
    }
    if (c != '/') {
        return bad(std::string("another element in place of the end tag of ") + name);
    }
    if (!readToken(token)) {
        return Result::kEndOfInput;
    }
    // The same rule as for the start tag: "</ITEM>" closes "item".
    if (!CXMLENVElement::namesMatch(token, name)) {
        return bad("end tag " + token + " in place of " + name);
    }
    if (!readToken(token)) {
        return Result::kEndOfInput;
    }
    if (token != ">") {
        return bad(std::string("end tag of ") + name + " without \">\"");
    }
    return Result::kFound;
}

}  // namespace SERI

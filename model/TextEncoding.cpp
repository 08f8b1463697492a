/*
 * Tests, converts and escapes UTF-8 text. characterLength is the single validator: every function
 * here steps through text by the length it gives and treats 0 as a byte that starts no character.
 * codeAt decodes a character that characterLength has accepted. windows1252ToUtf8 maps each byte
 * forward through kHighControls, and windows1252Byte maps a code point back through the same
 * table. escapedUpTo serves both escaped and shortened.
 */
#include "model/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The length of the UTF-8 character starting at text[at], or 0 where no
// character starts there (a stray, overlong, surrogate or cut sequence).
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The caller keeps at below text.size(); only the continuation bytes are checked against the
    // end, further down.
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    // The lead gives the length and its payload bits, and least is the smallest code point that
    // needs that many bytes, so a longer form is refused as overlong. A continuation byte
    // 0x80-0xBF, or a lead of 0xF8 and above, fails all three tests.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(at + i) & 0x3Fu);
    }
    // Example: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, which is at least 0x80, so the length is 2; C0
    // 80 gives 0, below 0x80, so the result is 0. Code points past U+10FFFF and the surrogate
    // range are refused too.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// The code point of the character of `length` bytes at text[at].
std::uint32_t codeAt(std::string_view text, std::size_t at, std::size_t length) {
    constexpr std::array<std::uint8_t, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
    // kLeadBits is indexed by length, so length must be 1 to 4, as characterLength returns it;
    // each continuation byte then adds six bits.
    std::uint32_t code = static_cast<std::uint8_t>(text[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        code = code << 6 | (static_cast<std::uint8_t>(text[at + i]) & 0x3Fu);
    }
    return code;
}

// Writes at most three bytes, which is enough because its one caller passes a byte or a 16-bit
// table entry, both below 0x10000.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 bytes 0x80-0x9F; the rest is Latin-1.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendHex(std::string& out, std::uint8_t byte) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// A character that shows nothing yet changes how a line reads: a byte order
// mark, a zero-width space, a direction mark, embedding or isolate.
bool invisible(std::uint32_t code) {
    return code == 0x200B || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2064) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

void appendCodePoint(std::string& out, std::uint32_t code) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    out += "<U+";
    // Four hex digits, high nibble first; only three-byte characters reach here, so four digits
    // always suffice.
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[code >> shift & 0xF];
    }
    out += '>';
}

// The text escaped up to `most` characters; `cut` tells whether more followed.
std::string escapedUpTo(std::string_view text, std::size_t most, bool& cut) {
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    // The loop counts characters, not bytes, and a byte that starts no character counts as one.
    for (; at < text.size() && characters < most; ++characters) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t length = characterLength(text, at);
        // A C1 control is U+0080-U+009F, two bytes from C2 80 to C2 9F.
        const bool control =
            lead < 0x20 || lead == 0x7F ||
            (length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0);
        if (length == 0 || control) {
            // An invalid byte has length 0 and is written and skipped alone, so the next byte is
            // tried as a new start; a control writes all its bytes, so C2 85 becomes \xC2\x85.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                appendHex(out, static_cast<std::uint8_t>(text[at + i]));
            }
            at += std::max<std::size_t>(length, 1);
            continue;
        }
        // Every code point that invisible accepts lies between U+0800 and U+FFFF, so only
        // three-byte characters need the test.
        if (length == 3 && invisible(codeAt(text, at, length))) {
            appendCodePoint(out, codeAt(text, at, length));
            at += length;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    // cut is true only when the character limit stopped the loop before the end of the text.
    cut = at < text.size();
    return out;
}

// The code page's byte for a character; nothing where it has none.
std::optional<char> windows1252Byte(std::uint32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code < 0x100)) {
        return static_cast<char>(code);
    }
    // Any other code is looked up in the table, and the index of the match gives the byte: 0x80
    // plus that index.
    const auto high = std::ranges::find(kHighControls, code);
    if (high == kHighControls.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (high - kHighControls.begin()));
}

} // namespace

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Runs of ASCII, which most sheets are, eight bytes at a time.
        std::uint64_t eight = 0;
        // The eight-byte test needs eight bytes left; the tail, or any word with a high bit set,
        // goes one character at a time.
        if (at + sizeof eight <= text.size()) {
            std::memcpy(&eight, text.data() + at, sizeof eight);
            // No byte has its top bit set, so all eight are ASCII; memcpy reads the word because
            // the text need not be aligned for a 64-bit load.
            if ((eight & 0x8080808080808080U) == 0) {
                at += sizeof eight;
                continue;
            }
        }
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Bytes 0x80-0x9F go through the table; every other byte is the code point of the same
        // number, so 0xE9 becomes C3 A9.
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        // An invalid byte or an unmappable character empties the whole result; no partial string
        // is returned.
        const auto byte = length == 0 ? std::nullopt : windows1252Byte(codeAt(text, at, length));
        if (!byte) {
            return std::nullopt;
        }
        out += *byte;
        at += length;
    }
    return out;
}

std::optional<std::string> characterWindows1252Lacks(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            return std::string(text.substr(at, 1));
        }
        if (!windows1252Byte(codeAt(text, at, length))) {
            return std::string(text.substr(at, length));
        }
        at += length;
    }
    return std::nullopt;
}

std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // A byte that starts no character moves one byte forward, so the count still advances and
        // the loop ends.
        at += std::max<std::size_t>(characterLength(text, at), 1);
    }
    return characters;
}

std::string escaped(std::string_view text) {
    bool cut = false;
    // Using the byte count as the limit means nothing is cut, since each character takes at least
    // one byte.
    return escapedUpTo(text, text.size(), cut);
}

std::string lineBreaksAsSlashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        // A CR directly followed by LF skips the LF, so "a\r\nb" gives "a / b", while "a\n\nb"
        // gives two separators.
        at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 1 : 0;
        out += " / ";
    }
    return out;
}

std::string shortened(std::string_view text) {
    bool cut = false;
    std::string out = escapedUpTo(text, kShownCharacters, cut);
    // Text of 40 characters or fewer comes back with no dots.
    return cut ? out + "..." : out;
}

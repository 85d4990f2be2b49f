#pragma once

#include <string>
#include <string_view>

// Text from outside the program (a file's contents or name, a message of the engine or of the GL driver)
// made safe for a terminal, the log and the window, which all take it as UTF-8 and obey some of it:
// - bytes that are no UTF-8 (a stray byte, a sequence cut short, an overlong or a surrogate form) become
//   U+FFFD, one for each broken sequence;
// - control characters, C0 and C1 (U+0080 to U+009F, which a terminal obeys as it does ESC), are
//   written out: "\0", "\n", "\r", "\x1b", "\u009b";
// - the characters that reorder what follows them (bidirectional embeddings, overrides and isolates,
//   U+202A to U+202E and U+2066 to U+2069) are written out too ("\u202e"), so that a line reads in the
//   order of its bytes.
// A tab passes, and line feeds too where `lineEnds` keeps them (a log's message of several lines).
// Everything else passes unchanged, so plain text reads exactly as it was. Any bytes give a result: it
// throws only when memory runs out.
enum class LineEnds
{
    Escaped,
    Kept
};

std::string safeText(std::string_view text, LineEnds lineEnds = LineEnds::Escaped);

// One character of UTF-8 text at byte `at`: its code point, or none where the bytes are broken (a stray
// byte, a sequence cut short, an overlong or a surrogate form), and how many bytes it takes (a broken
// sequence: up to the first byte that does not belong to it, at least one).
struct Utf8Character
{
    bool valid;
    char32_t code;
    std::size_t length;
};

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

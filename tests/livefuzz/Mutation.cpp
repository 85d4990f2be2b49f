/*
 * Turns a Save into the text to write to its file. savedText finds the kind's function in the
 * saveKinds table and applies it to the file's original text. Those functions draw no random
 * numbers: where they need a position or a size they reduce `at` and `amount` by modulo to what
 * fits, so the same Save gives the same text again. Chance enters only in randomSave. describe
 * writes a Save as one line, and parseSave reads such a line.
 */
#include "Mutation.h"

#include <algorithm>
#include <sstream>

namespace live_fuzz
{
namespace
{
// Every line gets a newline, even a last one that had none: "a\nb" comes back from joined as
// "a\nb\n". The kinds that work on lines may therefore also add a final newline.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line + "\n");
    return all;
}

std::string joined(const std::vector<std::string>& all)
{
    std::string text;
    for (const std::string& line : all)
        text += line;
    return text;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string nameOnly(const std::string& file)
{
    return file.substr(file.rfind('/') + 1);
}

std::string flipped(const std::string& text, const Save& s)
{
    if (text.empty())
        return text;
    std::string out = text;
    // Changes a single bit: with amount 10 it is bit 2, which turns 'a' (0x61) into 'e' (0x65).
    out[s.at % out.size()] ^= static_cast<char>(1u << (s.amount % 8));
    return out;
}

std::string cut(const std::string& text, const Save& s)
{
    // The length kept is always below the full size, so at least the last byte goes: 10 bytes with
    // at 23 keep 3.
    return text.substr(0, text.empty() ? 0 : s.at % text.size());
}

std::string lineDeleted(const std::string& text, const Save& s)
{
    std::vector<std::string> all = lines(text);
    if (!all.empty())
        all.erase(all.begin() + static_cast<long>(s.at % all.size()));
    return joined(all);
}

std::string lineDoubled(const std::string& text, const Save& s)
{
    std::vector<std::string> all = lines(text);
    if (!all.empty())
    {
        const auto at = all.begin() + static_cast<long>(s.at % all.size());
        all.insert(at, *at);
    }
    return joined(all);
}

// The place of the brace that `s.at` picks among the file's braces, if it has any.
std::optional<size_t> bracePlace(const std::string& text, const Save& s)
{
    std::vector<size_t> braces;
    // Braces inside comments and strings count too, as nothing is parsed here.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '{' || text[i] == '}')
            braces.push_back(i);
    if (braces.empty())
        return std::nullopt;
    return braces[s.at % braces.size()];
}

std::string braceDeleted(const std::string& text, const Save& s)
{
    std::string out = text;
    if (const auto at = bracePlace(text, s))
        out.erase(*at, 1);
    return out;
}

std::string braceDoubled(const std::string& text, const Save& s)
{
    std::string out = text;
    if (const auto at = bracePlace(text, s))
        out.insert(*at, 1, text[*at]);
    return out;
}

// A line naming another file of the corpus (or the file itself), where a script imports and a shader
// includes: the two may then name each other.
std::string referenceAdded(const std::string& text, const Save& s)
{
    const std::string line = isScript(s.file) ? "import * from \"" + nameOnly(s.other) + "\"\n"
                                              : "#include \"" + nameOnly(s.other) + "\"\n";
    std::vector<std::string> all = lines(text);
    // One more place than there are lines, so the new line can also go after the last.
    all.insert(all.begin() + static_cast<long>(all.empty() ? 0 : s.at % (all.size() + 1)), line);
    return joined(all);
}

bool wordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/';
}

// The word at or after the picked byte made long, as a name of thousands of characters.
std::string nameLengthened(const std::string& text, const Save& s)
{
    if (text.empty())
        return text;
    size_t begin = s.at % text.size();
    while (begin < text.size() && !wordCharacter(text[begin]))
        ++begin;
    size_t end = begin;
    while (end < text.size() && wordCharacter(text[end]))
        ++end;
    // No word character from the picked byte to the end: the text stays as it is.
    if (begin == end)
        return text;
    const std::string word = text.substr(begin, end - begin);
    std::string longName;
    // Whole copies are added until the length is reached, so the name can run over it: "red" with
    // amount 0 needs 86 copies, 258 characters. An empty word would never end this loop, hence the
    // return above.
    while (longName.size() < 256 + s.amount % 8000)
        longName += word;
    return text.substr(0, begin) + longName + text.substr(end);
}

std::string inserted(const std::string& text, const Save& s, const std::string& bytes)
{
    std::string out = text;
    out.insert(text.empty() ? 0 : s.at % (text.size() + 1), bytes);
    return out;
}

std::string nulsInserted(const std::string& text, const Save& s)
{
    // One to eight NUL bytes, built by count because a string literal would end at the first.
    return inserted(text, s, std::string(1 + s.amount % 8, '\0'));
}

// Bytes that no UTF-8 reader may take: a lone continuation byte, an overlong NUL, a high surrogate, a
// byte that never occurs, and a sequence cut short.
std::string badUtf8Inserted(const std::string& text, const Save& s)
{
    static const char* const BAD[] = {"\x80", "\xc0\x80", "\xed\xa0\x80", "\xff\xfe", "\xe2\x82"};
    return inserted(text, s, BAD[s.amount % std::size(BAD)]);
}

std::string emptied(const std::string&, const Save&)
{
    return {};
}

std::string mended(const std::string& text, const Save&)
{
    return text;
}
} // namespace

bool isScript(const std::string& file)
{
    const std::string name = nameOnly(file);
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    return extension == ".material" || extension == ".program";
}

const std::vector<SaveKind>& saveKinds()
{
    static const std::vector<SaveKind> kinds = {
        {"flip", flipped},
        {"cut", cut},
        {"delete-line", lineDeleted},
        {"double-line", lineDoubled},
        {"delete-brace", braceDeleted},
        {"double-brace", braceDoubled},
        {"reference", referenceAdded},
        {"long-name", nameLengthened},
        {"nul", nulsInserted},
        {"bad-utf8", badUtf8Inserted},
        {"empty", emptied},
        {"mend", mended},
    };
    return kinds;
}

const SaveKind* findKind(const std::string& name)
{
    for (const SaveKind& kind : saveKinds())
        if (name == kind.name)
            return &kind;
    return nullptr;
}

std::string savedText(const Texts& originals, const Save& save)
{
    // The kind must be one in the table, since the pointer is used unchecked; a file that is not
    // in `originals` throws.
    return findKind(save.kind)->apply(originals.at(save.file), save);
}

Save randomSave(const Texts& originals, const Choice& choice, std::mt19937& random)
{
    // Needs a count of at least 1: with 0, count - 1 would wrap to the largest size_t.
    const auto pick = [&](size_t count)
    { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    Save save;
    save.kind = choice.kinds[pick(choice.kinds.size())];
    save.file = choice.files[pick(choice.files.size())];
    // The order of the draws is part of what a seed means: moving or adding one changes all the
    // saves that follow.
    save.at = random();
    save.amount = random();
    if (save.kind == "reference")
    {
        std::vector<std::string> alike;
        for (const auto& [file, text] : originals)
            if (isScript(file) == isScript(save.file))
                alike.push_back(file);
        // The picked file is itself among those alike, so a file may be made to name itself.
        save.other = alike[pick(alike.size())];
    }
    return save;
}

std::string describe(const Save& save)
{
    return save.kind + " " + save.file + " " + std::to_string(save.at) + " " + std::to_string(save.amount) +
           " " + save.other;
}

std::optional<Save> parseSave(const std::string& line)
{
    std::istringstream in(line);
    Save save;
    // All five fields are required and are split at blanks, so a file name with a space in it
    // would not be read back. An unknown kind is refused here, which keeps savedText's lookup
    // valid.
    if (!(in >> save.kind >> save.file >> save.at >> save.amount >> save.other) || !findKind(save.kind))
        return std::nullopt;
    return save;
}
} // namespace live_fuzz

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Just the JSON that the pictures' sidecars need: objects of strings, numbers and objects, written and
// read strictly (no other kinds of value, no member missing, unknown or given twice), so that a file
// edited by hand that is not what it should be is refused with where and why.
namespace pictures::json
{

// `text` in quotes, with quotes, backslashes and control characters escaped. Other bytes, UTF-8 or not,
// are kept, so that any name reads back as it was.
std::string quoted(std::string_view text);

// The shortest decimal that reads back as the same float; null for what JSON cannot hold (NaN, infinity),
// which the reader then refuses as not a number.
std::string number(float value);

// Where and why a text is not what was expected: "line 3, column 14: camera.position.x: expected a number".
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads a text from its start; each call throws Error where the text is not what it asks for.
class Reader
{
public:
    struct Member
    {
        const char* key;
        // Reads the member's value; `where` names it ("camera.position").
        std::function<void(Reader&, const std::string& where)> read;
    };

    explicit Reader(std::string_view text) : mText(text) {}

    // An object with exactly `members`, each once, in any order. `where` names it in messages; empty for
    // the text's outermost object.
    void object(const std::string& where, const std::vector<Member>& members);
    std::string string(const std::string& where);
    float real(const std::string& where);
    // A whole number from `low` to `high`.
    int whole(const std::string& where, int low, int high);
    // Nothing but blanks is left.
    void end();

private:
    [[noreturn]] void failAt(std::size_t at, const std::string& why) const;
    [[noreturn]] void fail(const std::string& why) const { failAt(mAt, why); }
    // One member of an object with `members`, marked in `given`.
    void member(const std::string& where, const std::vector<Member>& members, std::vector<bool>& given);
    void skipBlanks();
    bool next(char c);
    std::string_view numberText(const std::string& where);
    unsigned hexDigits(const std::string& where);
    unsigned escapedCodePoint(const std::string& where);
    void escaped(std::string& out, const std::string& where);

    std::string_view mText;
    std::size_t mAt = 0;
};

} // namespace pictures::json

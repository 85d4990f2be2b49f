#pragma once

#include <string>
#include <vector>

class EngineLog;
class Notices;

namespace live
{
// What went wrong in a reload, said once per problem: one line on standard error and a message in the
// window, both naming the file, the message staying until that file reloads without a problem.
// Reloads that work are written to the engine's log only.
class Problems
{
public:
    explicit Problems(Notices& notices) : mNotices(notices) {}

    void failed(const std::string& file, const std::string& what);
    void succeeded(const std::string& file, const std::string& what);

private:
    Notices& mNotices;
};

// The engine's errors and warnings while it lives, kept from standard error so that a reload can say
// them in its own words.
class EngineMessages
{
public:
    explicit EngineMessages(EngineLog* log);
    ~EngineMessages();
    EngineMessages(const EngineMessages&) = delete;
    EngineMessages& operator=(const EngineMessages&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }
    // The first line that contains `text`, or empty.
    std::string firstWith(const std::string& text) const;

private:
    EngineLog* mLog;
    std::vector<std::string> mLines;
};
} // namespace live

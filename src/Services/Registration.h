#pragma once

#include <functional>
#include <utility>

// Something done to an object that another owns, a listener added or a window registered, undone when
// this goes.
class Registration
{
public:
    Registration() = default;
    explicit Registration(std::function<void()> undo) : mUndo(std::move(undo)) {}
    ~Registration() { undo(); }

    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    Registration& operator=(Registration&& other) noexcept
    {
        undo();
        mUndo = std::exchange(other.mUndo, nullptr);
        return *this;
    }

private:
    void undo()
    {
        if (mUndo)
            std::exchange(mUndo, nullptr)();
    }

    std::function<void()> mUndo;
};

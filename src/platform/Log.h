#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The warning log. Messages go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    static void Warning(const std::string& message);
    // Returns the previous sink; an empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

// Collects warnings for the lifetime of the object; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    Log::Sink previous_;
};

} // namespace platform

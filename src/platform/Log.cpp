/*
 * Sends each warning to the installed sink, or to standard error when none is set; LogCapture puts
 * its own sink in place while it lives.
 */
#include "platform/Log.h"

#include <iostream>

namespace platform {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::Warning(const std::string& message) {
    if (CurrentSink()) {
        CurrentSink()(message);
        return;
    }
    std::cerr << "warning: " << message << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = CurrentSink();
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](const std::string& m) { messages_.push_back(m); });
}

// Nested captures must end in reverse order, since each puts back the sink it found.
LogCapture::~LogCapture() {
    Log::SetSink(previous_);
}

} // namespace platform

/*
 * Stores the program's answer function and exposes it to the page as a C function.
 */
#include "frontend/web/PageProbe.h"

#include <emscripten.h>

namespace frontend {

namespace {
PageProbe::Answer& Current() {
    static PageProbe::Answer answer;
    return answer;
}
} // namespace

void PageProbe::Set(Answer answer) {
    Current() = std::move(answer);
}

} // namespace frontend

extern "C" EMSCRIPTEN_KEEPALIVE const char* spellcrypt_probe(const char* query) {
    // Static, so the returned pointer stays valid until the next call.
    static std::string answer;
    const auto& current = frontend::Current();
    answer = current ? current(query != nullptr ? query : "") : "null";
    return answer.c_str();
}

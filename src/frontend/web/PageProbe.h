#pragma once

#include <functional>
#include <string>

namespace frontend {

// Lets the page ask the running game a question (window.Module.ccall('spellcrypt_probe', ...)); the
// program says how to answer. The browser tests read what the game shows through it.
class PageProbe {
public:
    using Answer = std::function<std::string(const std::string& query)>;
    static void Set(Answer answer);
};

} // namespace frontend

/*
 * Keeps a waiting list of distinct notices that one part of the program fills and another empties.
 */
#include "model/PlayerNotices.h"

#include <algorithm>

namespace Assets::Scriptts::Models {

namespace {

// Created on first use, so a post is possible at any time.
std::vector<PlayerNotice>& Waiting() {
    static std::vector<PlayerNotice> waiting;
    return waiting;
}

} // namespace

void PlayerNotices::Post(PlayerNotice notice) {
    auto& waiting = Waiting();
    if (std::find(waiting.begin(), waiting.end(), notice) == waiting.end()) {
        waiting.push_back(notice);
    }
}

std::vector<PlayerNotice> PlayerNotices::Take() {
    std::vector<PlayerNotice> taken;
    // The swap leaves the shared list empty.
    taken.swap(Waiting());
    return taken;
}

void PlayerNotices::Reset() {
    Waiting().clear();
}

} // namespace Assets::Scriptts::Models

/*
 * Each frame this drains the notices waiting in PlayerNotices into a queue and shows them one at a
 * time through a label, switching the label's parent object on and off. Dismiss only ends the
 * current notice; the next Update brings up the one waiting behind it.
 */
#include "scenes/RestZoneNoticeBanner.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Time.h"
#include "scenes/HubCaptions.h"

using Assets::Scriptts::Models::PlayerNotice;
using Assets::Scriptts::Models::PlayerNotices;

namespace {

HubCaption CaptionOf(PlayerNotice notice) {
    switch (notice) {
    case PlayerNotice::RecordSetAside:
        return HubCaption::RecordSetAside;
    case PlayerNotice::SaveFailed:
        return HubCaption::SaveFailed;
    case PlayerNotice::NoDataFolder:
        return HubCaption::NoDataFolder;
    case PlayerNotice::SettingsReset:
        return HubCaption::SettingsReset;
    }
    // Reached by a value that no case names, which then reads as a failed save.
    return HubCaption::SaveFailed;
}

} // namespace

void RestZoneNoticeBanner::Update() {
    for (PlayerNotice notice : PlayerNotices::Take()) {
        queue_.push_back(notice);
    }
    if (showing_) {
        left_ -= engine::Time::DeltaTime();
        if (left_ <= 0.0f) {
            Dismiss();
        }
    }
    // Tested after the expiry above, so a notice that times out is replaced within the same frame.
    if (!showing_ && !queue_.empty()) {
        ShowNext();
    }
}

void RestZoneNoticeBanner::Dismiss() {
    showing_ = false;
    if (text != nullptr) {
        text->gameObject().Parent()->SetActive(false);
    }
}

void RestZoneNoticeBanner::ShowNext() {
    const PlayerNotice notice = queue_.front();
    queue_.pop_front();
    showing_ = true;
    left_ = ShowSeconds;
    if (text != nullptr) {
        text->text = HubCaptions::Text(CaptionOf(notice));
        text->gameObject().Parent()->SetActive(true);
    }
}

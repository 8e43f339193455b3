#include "scenes/RestZoneSaveTransfer.h"

#include "engine/Button.h"
#include "engine/FileTransfer.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/SaveTransfer.h"
#include "platform/Log.h"
#include "scenes/HubCaptions.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/SceneRegistry.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"

using namespace RestZoneTunables;
using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::SaveTransfer;

void BuildRestZoneSaveTransfer(engine::Scene& scene, engine::GameObject& panel,
                               engine::GameObject& exitButton) {
    if (!engine::FileTransfer::Available()) {
        return;
    }
    // A page is closed by the browser, so its row goes to the save.
    exitButton.SetActive(false);
    engine::Label& note = UiBuilder::Text(scene, &panel, "SaveTransferNote",
                                          UiPlace::In(30.0f, 512.0f, 980.0f, 40.0f), "", BodyFont);
    engine::Button& download =
        UiBuilder::CaptionButton(scene, &panel, "BtnExportSave", UiPlace::In(30.0f, 364.0f, 210.0f, 60.0f),
                                 ButtonColor, HubCaption::ExportSave, ButtonFont);
    download.onClick.AddListener([] {
        if (GameManager::Player != nullptr) {
            DataManagement::SaveData();
        }
        engine::FileTransfer::Export(GameManager::DataPath, SaveTransfer::ExportName());
    });
    download.gameObject().AddComponent<btnClickSound>();
    engine::Button& load =
        UiBuilder::CaptionButton(scene, &panel, "BtnImportSave", UiPlace::In(260.0f, 364.0f, 210.0f, 60.0f),
                                 ButtonColor, HubCaption::ImportSave, ButtonFont);
    engine::Label* shown = &note;
    load.onClick.AddListener([shown] {
        engine::FileTransfer::Import([shown](std::vector<std::uint8_t> bytes) {
            std::string error;
            if (SaveTransfer::Import(bytes, error)) {
                // The whole hub shows the loaded record.
                engine::SceneManager::LoadScene(RestZoneSceneName);
                return;
            }
            platform::Log::Warning("Load a save: " + error);
            if (engine::SceneManager::Current() != nullptr && shown != nullptr) {
                shown->text = HubCaptions::Text(HubCaption::SaveNotImported);
            }
        });
    });
    load.gameObject().AddComponent<btnClickSound>();
}

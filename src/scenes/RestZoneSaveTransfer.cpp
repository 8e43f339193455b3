/*
 * Adds a row of two buttons to a panel, one to export the save and one to import it, with a note
 * line for failures. It takes the place of the exit button, and only where file transfer is
 * available. A successful import reloads the hub scene, so nothing built here has to be refreshed
 * by hand.
 */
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
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

using namespace RestZoneTunables;
using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::SaveTransfer;

void BuildRestZoneSaveTransfer(engine::Scene& scene, engine::GameObject& panel,
                               engine::GameObject& exitButton, UiLayout& layout, const UiPlace& tallRow,
                               const UiPlace& tallNote, const SaveTransferShort& low) {
    // Leaves before anything is touched, so elsewhere the exit button keeps its place and no
    // widget is added.
    if (!engine::FileTransfer::Available()) {
        return;
    }
    // A page is closed by the browser, so its row goes to the save.
    exitButton.SetActive(false);
    constexpr float TallFont = 44.0f;
    const UiPlace wideNote = UiPlace::In(30.0f, 512.0f, 980.0f, 40.0f);
    engine::Label& note =
        layout.Add(UiBuilder::Text(scene, &panel, "SaveTransferNote", wideNote, "", BodyFont), wideNote,
                   tallNote, TallFont);
    layout.Short(note, low.note);
    // Splits the tall row into two equal buttons with a gap of 20. A row 1140 wide gives 560 each,
    // and the second starts 580 to the right of the first.
    const float half = (tallRow.size.x - 20.0f) / 2.0f;
    UiPlace tallFirst = tallRow;
    tallFirst.size.x = half;
    UiPlace tallSecond = tallFirst;
    tallSecond.position.x += half + 20.0f;
    const UiPlace wideExport = UiPlace::In(30.0f, 364.0f, 210.0f, 60.0f);
    engine::Button& download =
        layout.Add(UiBuilder::CaptionButton(scene, &panel, "BtnExportSave", wideExport, ButtonColor,
                                            HubCaption::ExportSave, ButtonFont),
                   wideExport, tallFirst, TallFont);
    layout.Short(download, low.download);
    download.onClick.AddListener([] {
        // Saves first, so the export holds the game as it stands now. With no player there is
        // nothing to save, and the export works from what DataPath already holds.
        if (GameManager::Player != nullptr) {
            DataManagement::SaveData();
        }
        engine::FileTransfer::Export(GameManager::DataPath, SaveTransfer::ExportName());
    });
    download.gameObject().AddComponent<btnClickSound>();
    const UiPlace wideImport = UiPlace::In(260.0f, 364.0f, 210.0f, 60.0f);
    engine::Button& load =
        layout.Add(UiBuilder::CaptionButton(scene, &panel, "BtnImportSave", wideImport, ButtonColor,
                                            HubCaption::ImportSave, ButtonFont),
                   wideImport, tallSecond, TallFont);
    layout.Short(load, low.load);
    // The listeners outlive this function, so they copy a pointer to the label and hold no
    // reference to a local.
    engine::Label* shown = &note;
    load.onClick.AddListener([shown] {
        engine::FileTransfer::Import([shown](std::vector<std::uint8_t> bytes) {
            std::string error;
            if (SaveTransfer::Import(bytes, error)) {
                // The whole hub shows the loaded record.
                engine::SceneManager::LoadScene(RestZoneSceneName);
                return;
            }
            // The exact reason goes to the log only; the player gets one general caption, whatever
            // went wrong.
            platform::Log::Warning("Load a save: " + error);
            if (engine::SceneManager::Current() != nullptr && shown != nullptr) {
                shown->text = HubCaptions::Text(HubCaption::SaveNotImported);
            }
        });
    });
    load.gameObject().AddComponent<btnClickSound>();
}

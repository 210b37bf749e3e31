#pragma once
// The save file screen, opened from the settings page: a path field (a dated file in the exports
// folder by default), export and import controls, the exported files to pick from, a status line
// that says in the player's language what happened, and the question asked before an import.
// After an import it raises onImported; the game then has to start again (SaveTransferFeature).
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "savetransfer/SaveTransfer.h"

class LocalizedText;
class PlayerData;

namespace platform {
class Clock;
class GameObject;
class InputField;
class Text;
}  // namespace platform

class SaveTransferScreen : public platform::ComponentOf<SaveTransferScreen> {
public:
    // Wired by the scene.
    PlayerData* player = nullptr;
    const platform::Clock* clock = nullptr;
    const CatalogueData* catalogue = nullptr;
    platform::InputField* pathField = nullptr;
    LocalizedText* status = nullptr;
    platform::Text* statusLabel = nullptr;
    platform::GameObject* fileList = nullptr;  // the scroll content: one button per exported file
    platform::GameObject* noFiles = nullptr;
    platform::GameObject* confirm = nullptr;
    platform::Text* confirmSummary = nullptr;
    // Builds one more row of the file list; the screen names it and sets its text and handler.
    std::function<platform::GameObject&(platform::GameObject& list)> makeRow;
    std::function<void(const TransferOutcome&)> onImported;

    // Shows the screen with a fresh default path and the current list of exports.
    void Open();
    void Export();
    // Checks the file and, when it can be imported, asks before anything is replaced.
    void AskImport();
    void ConfirmImport();
    void CancelImport();
    void Pick(const std::filesystem::path& file);

    static constexpr float RowHeight = 76;
    static constexpr float RowGap = 10;

private:
    // Made when used: the save file's path is known once the player data has been created.
    SaveTransfer Transfer() const;
    void ShowProblem(TransferProblem problem);
    void ShowDone(std::string_view key);
    // Into the path field, as the player would type it.
    void ShowPath(const std::filesystem::path& file);
    void RefreshList();
    void SetRow(platform::GameObject& row, const std::filesystem::path& file);

    std::vector<platform::GameObject*> rows;
};

#include "scene/savetransfer/SaveTransferScreen.h"

#include <string>

#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "localization/Localize.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/services/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "savetransfer/TransferPath.h"
#include "scene/common/Theme.h"

namespace {

constexpr platform::Color Done = platform::Color::FromBytes(120, 210, 130);
constexpr platform::Color Refused = platform::Color::FromBytes(235, 120, 105);

}  // namespace

// Needs `player` and `catalogue` to be set. Built anew for each use, so it follows the player's
// current path.
SaveTransfer SaveTransferScreen::Transfer() const { return SaveTransfer(player->path, *catalogue); }

void SaveTransferScreen::Open() {
    Object().SetActive(true);
    if (confirm) confirm->SetActive(false);
    if (clock) ShowPath(Transfer().DefaultExportPath(clock->LocalNow()));
    status->SetKey("SaveTransferHint");
    statusLabel->color = scene::Theme::TextDim;
    RefreshList();
}

void SaveTransferScreen::Export() {
    const TransferOutcome outcome = Transfer().Export(player->saveData, pathField->GetText());
    if (!outcome.Ok()) return ShowProblem(outcome.problem);
    ShowDone("SaveTransferExported");
    RefreshList();
    // A second export right away gets a name of its own rather than refusing to replace this one.
    if (clock) ShowPath(Transfer().DefaultExportPath(clock->LocalNow()));
}

void SaveTransferScreen::AskImport() {
    const TransferOutcome outcome = Transfer().Inspect(pathField->GetText());
    if (!outcome.Ok()) return ShowProblem(outcome.problem);
    const SaveData& save = outcome.imported;
    // Stored levels count from 0, so a `lvl` of 0 is shown as level 1.
    confirmSummary->text = LocalizeFormat("{0} Gold", FormatGold(save.gold)) + "  ·  " +
                           LocalizeFormat("Level {0}", std::to_string(save.lvl + 1)) + "  ·  " +
                           LocalizeFormat("Items: {0}", std::to_string(save.itemData.size()));
    confirm->SetActive(true);
}

// Checked again: the file may have changed while the question was open.
void SaveTransferScreen::ConfirmImport() {
    confirm->SetActive(false);
    // A pause's save still on its way to the disk must land before the import, never over it.
    player->WaitForSaves();
    const TransferOutcome outcome =
        Transfer().Import(pathField->GetText(), clock ? clock->LocalNow() : platform::CivilTime{});
    if (!outcome.Ok()) return ShowProblem(outcome.problem);
    ShowDone("SaveTransferImported");
    if (onImported) onImported(outcome);
}

void SaveTransferScreen::CancelImport() { confirm->SetActive(false); }

void SaveTransferScreen::Pick(const std::filesystem::path& file) { ShowPath(file); }

void SaveTransferScreen::ShowPath(const std::filesystem::path& file) {
    pathField->SetText(TypedPathFor(file, Transfer().ExportsFolder()));
}

void SaveTransferScreen::ShowProblem(TransferProblem problem) {
    status->SetKey(std::string(TransferProblemKey(problem)));
    statusLabel->color = Refused;
}

void SaveTransferScreen::ShowDone(std::string_view key) {
    status->SetKey(std::string(key));
    statusLabel->color = Done;
}

void SaveTransferScreen::RefreshList() {
    const std::vector<std::filesystem::path> files = Transfer().ListExports();
    // Rows are added but never removed: after five files and then three, rows 3 and 4 are merely
    // switched off and wait for reuse.
    while (rows.size() < files.size()) {
        platform::GameObject& row = makeRow(*fileList);
        const size_t index = rows.size();
        row.SetName("File" + std::to_string(index));
        // Anchored to the top edge and stretched across the list, 40 narrower than it. Row 0 sits
        // at the top and each later one a row height and gap lower.
        row.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -float(index) * (RowHeight + RowGap)}, {-40, RowHeight}};
        rows.push_back(&row);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < files.size());
        if (i < files.size()) SetRow(*rows[i], files[i]);
    }
    // The content's height follows the files shown, not the rows kept, so hidden rows leave no
    // empty space to scroll.
    fileList->rect.sizeDelta.y = float(files.size()) * (RowHeight + RowGap);
    noFiles->SetActive(files.empty());
}

void SaveTransferScreen::SetRow(platform::GameObject& row, const std::filesystem::path& file) {
    if (auto* label = row.Find("Label") ? row.Find("Label")->GetComponent<platform::Text>() : nullptr)
        label->text = file.filename().string();
    auto* button = row.GetComponent<platform::Button>();
    // Rows are reused, so without this a click would also pick the files the row stood for before.
    button->onClick.RemoveAllListeners();
    // The path is copied into the handler because the list it comes from ends with RefreshList.
    button->onClick.AddListener([this, file] { Pick(file); });
}

#include "scene/savetransfer/SaveTransferFeature.h"

#include <string>

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "localization/Localize.h"
#include "localization/LocalizedText.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "scene/common/SceneContext.h"
#include "scene/common/ScrollView.h"
#include "scene/common/SettingsCardLayout.h"
#include "scene/common/UiFactory.h"
#include "scene/savetransfer/SaveTransferScreen.h"
#include "ui/Closable.h"
#include "ui/Scroll.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float BoxWidth = 1900;
constexpr float BoxHeight = 940;

// Gives a bare row: SaveTransferScreen sets its name, place, text and click handler when it fills
// the list, so the size and empty text here are placeholders.
platform::GameObject& BuildFileRow(platform::GameObject& list) {
    platform::Button& row = AddButton(list, "File", At(0, 0, 100, SaveTransferScreen::RowHeight), "", nullptr);
    platform::Text& label = AddLabel(row.Object(), "Label", Fill(24), "", 32, platform::TextAlignment::MiddleLeft);
    // A file name stays on one line, and markup characters in it show as typed. The label ignores
    // the pointer, so clicks reach the button beneath.
    label.wordWrap = false;
    label.richText = false;
    label.raycastTarget = false;
    return row.Object();
}

void BuildConfirm(platform::GameObject& panel, SaveTransferScreen& screen) {
    platform::GameObject& confirm = AddPanel(panel, "Confirm", Fill(), Theme::Shade, 0).Object();
    platform::GameObject& box = AddPanel(confirm, "Box", At(0, 0, 1300, 520)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Question", At(0, 150, 1200, 120), Key{"SaveTransferConfirm"}, 44,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    screen.confirmSummary = &AddLabel(box, "Summary", At(0, 20, 1200, 80), "", 36);
    AddLabel(box, "Kept", At(0, -70, 1200, 70), Key{"SaveTransferKeptNote"}, 30, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    SaveTransferScreen* shown = &screen;
    AddButton(
        box, "Replace", At(-220, -180, 380, 96), Key{"SaveTransferReplace"}, [shown] { shown->ConfirmImport(); },
        Theme::AccentDark);
    AddButton(box, "Cancel", At(220, -180, 380, 96), Key{"Cancel"}, [shown] { shown->CancelImport(); });
    confirm.SetActive(false);
    screen.confirm = &confirm;
}

SaveTransferScreen& BuildScreen(platform::GameObject& canvas) {
    platform::GameObject& panel = AddPanel(canvas, "SaveTransfer", Fill(), Theme::Shade, 0).Object();
    auto& screen = panel.AddComponent<SaveTransferScreen>();
    SaveTransferScreen* shown = &screen;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, BoxWidth, BoxHeight)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 400, 1200, 80), Key{"SaveTransferCaption"}, 52,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    screen.pathField = &AddInputField(box, "Path", At(-300, 290, 1200, 96), Key{"SaveTransferPlaceholder"});
    screen.pathField->characterLimit = 4096;
    AddButton(
        box, "Export", At(455, 290, 270, 96), Key{"SaveTransferExport"}, [shown] { shown->Export(); },
        Theme::AccentDark);
    AddButton(box, "Import", At(755, 290, 290, 96), Key{"SaveTransferImport"}, [shown] { shown->AskImport(); });
    platform::Text& status = AddLabel(box, "Status", At(0, 190, 1800, 90), "", 32);
    screen.statusLabel = &status;
    screen.status = &status.Object().AddComponent<LocalizedText>("", &status);

    AddLabel(box, "FilesCaption", At(-500, 115, 800, 50), Key{"SaveTransferFiles"}, 32,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::GameObject& files = AddPanel(box, "Files", At(0, -125, 1800, 420), Theme::Backdrop, 12).Object();
    screen.fileList = AddScrollView(files, "List", 0).content;
    screen.noFiles = &AddLabel(files, "Empty", Fill(), Key{"SaveTransferNoFiles"}, 32,
                               platform::TextAlignment::MiddleCenter, Theme::TextDim)
                          .Object();
    screen.makeRow = BuildFileRow;

    platform::Button& close =
        AddButton(box, "Close", At(0, -405, 300, 80), Key{"Close"}, [panel = &panel] { panel->SetActive(false); });
    panel.AddComponent<Closable>(&close);
    BuildConfirm(panel, screen);
    panel.SetActive(false);
    return screen;
}

// Covers the whole game: the running state is the old save's, and nothing of it may be used or
// written now, so the player starts the game again to play the imported one; its control closes
// the game.
platform::GameObject& BuildImportedNotice(platform::GameObject& canvas) {
    platform::GameObject& notice = AddPanel(canvas, "SaveImported", Fill(), Theme::Backdrop, 0).Object();
    platform::GameObject& box = AddPanel(notice, "Box", At(0, 0, 1500, 520)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 170, 1400, 80), Key{"SaveTransferImportedCaption"}, 52,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    AddLabel(box, "Restart", At(0, 40, 1400, 140), Key{"SaveTransferRestart"}, 38);
    AddLabel(box, "Kept", At(0, -100, 1400, 120), "", 30, platform::TextAlignment::MiddleCenter, Theme::TextDim);
    AddButton(
        box, "Quit", At(0, -200, 420, 90), Key{"SaveTransferQuit"}, [] { platform::Application::RequestQuit(); },
        Theme::AccentDark);
    notice.SetActive(false);
    return notice;
}

void ShowImported(platform::GameObject& notice, PlayerData& player, const TransferOutcome& outcome) {
    // Comes first, so that the running game cannot write its old state over the save just
    // imported.
    player.HoldSavesUntilRestart();
    // The path repeats the object names given in BuildImportedNotice; rename them together.
    platform::Text& kept = *notice.Find("Box/Kept")->GetComponent<platform::Text>();
    // With no kept copy the line stays blank rather than naming an empty path.
    kept.text = outcome.keptCopy.empty() ? "" : LocalizeFormat("SaveTransferKeptAs", outcome.keptCopy.string());
    notice.SetActive(true);
}

}  // namespace

void AddSaveTransferFeature(SceneContext& context) {
    PlayerData& player = *context.managers.player;
    SaveTransferScreen& screen = BuildScreen(context.Canvas());
    screen.player = &player;
    screen.clock = &context.services.clock;
    screen.catalogue = context.managers.catalogue;
    context.layers.Place(Layer::Panels, screen.Object());

    platform::GameObject& notice = BuildImportedNotice(context.Canvas());
    context.layers.Place(Layer::Overlays, notice);
    platform::GameObject* shownNotice = &notice;
    PlayerData* owner = &player;
    screen.onImported = [shownNotice, owner](const TransferOutcome& outcome) {
        ShowImported(*shownNotice, *owner, outcome);
    };

    platform::GameObject* settingsCard = context.pages.Find("Settings/Card");
    if (!settingsCard) return;
    AddLabel(*settingsCard, "SaveFileCaption", At(SettingsCaptionX, SettingsBottomRowY, 560, 60),
             Key{"SettingsSaveFile"}, 38, platform::TextAlignment::MiddleLeft, Theme::TextDim);
    SaveTransferScreen* opened = &screen;
    AddButton(*settingsCard, "SaveFile", At(345, SettingsBottomRowY, 710, 84), Key{"SaveTransferOpen"},
              [opened] { opened->Open(); });
}

}  // namespace scene

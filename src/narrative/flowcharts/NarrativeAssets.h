#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/AppState.h"
#include "engine/object/Ref.h"

class CharactersAssetRecord;
class Flowchart;
class FlowchartAssetRecord;
class MarrowCharacter;
class MarrowFlowchart;
class MarrowMenuAssetRecord;
class MenuDialog;
class SayDialog;
class SayDialogAssetRecord;

/// Finds the templates of the dialogue by key, makes one live copy of each on first request, and hands that out from
/// then on. A copy that has been destroyed is made again.
class NarrativeAssets {
public:
    /// The flowchart whose dialogue ran last.
    static inline PerApp<Ref<Flowchart>> lastFlowChart;

    /// Empty, with nothing logged, for an unknown key.
    static Ref<MarrowFlowchart> GetActiveFlowchart(std::string_view key);
    static void AssignLastFlowchart(Ref<Flowchart> last) { *lastFlowChart = last; }
    /// Stops the last flowchart and those below it, and forgets it.
    static void StopAllBlocksInLastFlowcharts();
    static void ResetAllActiveSayDialogs();

    /// An unknown key gets a hidden copy of the default dialog, which serves that key from then on.
    static Ref<SayDialog> GetSayDialogue(std::string_view key);
    static Ref<SayDialog> GetDefault(std::string_view key);
    static Ref<MenuDialog> GetMenuDialog(std::string_view key);
    static Ref<MenuDialog> GetDefaultMenuDialog(std::string_view key);

    /// Finds only what the characters' record already holds.
    static Ref<MarrowCharacter> GetCharacter(std::string_view key);
    static std::optional<std::vector<std::string>> GetDialogNames();
    /// Destroys the live flowcharts and dialogs, but not the characters.
    static void CleanSceneNarrativeAssets();

    /// Each is empty while its asset is missing.
    static Ref<FlowchartAssetRecord> Flowcharts();
    static Ref<CharactersAssetRecord> Characters();
    static Ref<SayDialogAssetRecord> Dialogs();
    static Ref<MarrowMenuAssetRecord> Menus();
};

/*
 * Reports which option the player chose, and after how long, before running what the option does.
 * ConfigMenuButton stores the configuration, notes the time and binds the click, and the click
 * handler builds the event from that state. The time taken therefore runs from the latest
 * configuration.
 */
#include "dialogue/menu/MenuDialogButton.h"

#include "core/time/NTimeManager.h"
#include "engine/flowchart/Block.h"
#include "engine/widgets/Text.h"

namespace {

std::string NameOf(Ref<Block> block) {
    return block ? block->BlockName() : "";
}

}  // namespace

std::string MenuDialogConfiguration::ToString() const {
    return fmt::format("Cost: {}, CallerBlock : {}, TargetBlock : {}, QuestionText : {}", cost,
                       NameOf(commandParentBlock), NameOf(dialogActionTargetBlock), questionText);
}

void MenuDialogButton::Describe(Schema<MenuDialogButton>& s) {
    s.Extends<Button>();
    s.Field("title", &MenuDialogButton::title).Required();
    s.Field("menuType", &MenuDialogButton::menuType);
}

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration configuration) {
    configTime = NTimeManager::CurrentTime();
    config = std::move(configuration);
    // Without this, a button configured a second time would report and run its choice twice for
    // one click.
    onClick.Clear();
    onClick.Add(this, &MenuDialogButton::MenuDialogButtonOnClick);
}

void MenuDialogButton::MenuDialogButtonOnClick() {
    if (!config) return;
    // With no calling block there is nothing to name the event after, so the report is skipped,
    // but the choice still takes effect.
    if (const Ref<Block> block = config->commandParentBlock)
        onButtonPress->Raise("Menu_" + block->BlockName(), block->GetFlowchart(), *block, ChoiceParameters());
    config->call();
}

StringVariablesDictionary MenuDialogButton::ChoiceParameters() const {
    const TimeSpan taken = NTimeManager::CurrentTime() - configTime;
    StringVariablesDictionary parameters;
    parameters.Add("Type", menuType);
    parameters.Add("Cost", config->cost.empty() ? "0" : config->cost);
    // Whole seconds only, as the integer division drops the rest: 2.9 seconds are written as "2".
    parameters.Add("TimeTaken", std::to_string(taken.Ticks() / TimeSpan::kTicksPerSecond));
    parameters.Add("QuestionText", config->questionText);
    parameters.Add("ResponseText", title->text);
    parameters.Add("TargetBlock", NameOf(config->dialogActionTargetBlock));
    return parameters;
}

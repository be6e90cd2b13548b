/*
 * Records calls to outside services and answers them with outcomes chosen by `Tell`. `Ask` logs a
 * call and queues its answer, and `Update` gives the queued answers later.
 */
#include "device/StandIns.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

/// For each kind of call, so that a long session does not grow without end.
constexpr std::size_t kMaxRememberedCalls = 1000;

}  // namespace

void StandIns::Tell(std::string_view name, Outcome outcome) {
    outcomes[std::string(name)] = outcome;
}

Outcome StandIns::OutcomeOf(std::string_view call) const {
    // The exact name wins over its group: "SavedGames.Open" is looked up first, then "SavedGames".
    // A name without a dot is simply looked up twice.
    for (const std::string_view name : {call, call.substr(0, call.find('.'))}) {
        if (const auto found = outcomes.find(name); found != outcomes.end()) return found->second;
    }
    return Outcome::Succeed;
}

bool StandIns::Call(std::string_view call, std::string_view details) {
    Log::Info("outside: {}{}{}", call, details.empty() ? "" : " ", details);
    std::vector<std::string>& calls = history[std::string(call)];
    if (calls.size() == kMaxRememberedCalls) calls.erase(calls.begin());
    calls.emplace_back(details);
    return OutcomeOf(call) == Outcome::Succeed;
}

void StandIns::Ask(std::string_view call, std::string_view details, Answer answer) {
    // The result is ignored, because the outcome is looked up in `Update`; a `Tell` made in
    // between still counts.
    Call(call, details);
    questions.push_back({std::string(call), std::move(answer)});
}

std::vector<std::string> StandIns::Calls(std::string_view call) const {
    const auto found = history.find(call);
    return found != history.end() ? found->second : std::vector<std::string>{};
}

void StandIns::Update() {
    std::vector<Question> stalled;
    // The queue is emptied first, so a question asked from within an answer waits for the next
    // update.
    for (Question& question : std::exchange(questions, {})) {
        const Outcome outcome = OutcomeOf(question.call);
        if (outcome == Outcome::Stall) {
            stalled.push_back(std::move(question));
        } else if (question.answer) {
            RunGuarded(question.call, [&] { question.answer(outcome); });
        }
    }
    // Stalled questions go back in front of newly asked ones, which keeps the order of asking.
    questions.insert(questions.begin(), std::move_iterator(stalled.begin()), std::move_iterator(stalled.end()));
}

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// How a call to an outside service turns out.
enum class Outcome { Succeed, Fail, Cancel, Stall };

/// What all local stand-ins for outside services share: `Service<StandIns>()`. It logs their calls, answers them on a
/// later frame, and lets a test say how they turn out.
///
/// A call is named "Service.Call" and logged as "outside: Service.Call details". Keep secrets out of the details.
class StandIns {
public:
    using Answer = std::function<void(Outcome)>;

    /// Sets the outcome of one call ("Links.Open") or of a whole service ("Links"); the call's own setting wins. Calls
    /// that were stalled go on to the new outcome.
    void Tell(std::string_view name, Outcome outcome);
    Outcome OutcomeOf(std::string_view call) const;

    /// For a call that gives no answer: logs it, and says whether to carry it out.
    bool Call(std::string_view call, std::string_view details = {});
    /// Logs the call and runs `answer` on a later frame, never with `Stall`: a stalled call just waits.
    void Ask(std::string_view call, std::string_view details, Answer answer);

    /// The details of each call of this name so far.
    std::vector<std::string> Calls(std::string_view call) const;

    /// Gives the answers that are due, in the order of asking. The app calls it every frame.
    void Update();

private:
    struct Question {
        std::string call;
        Answer answer;
    };

    std::map<std::string, Outcome, std::less<>> outcomes;
    std::map<std::string, std::vector<std::string>, std::less<>> history;
    std::vector<Question> questions;
};

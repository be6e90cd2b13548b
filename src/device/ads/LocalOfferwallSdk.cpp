/*
 * Imitates an offerwall whose money and tags are kept in the preferences. Content is requested,
 * shown once and then has to be requested again, with each step answered through `StandIns` on a
 * later frame. Completing an offer only raises the stored balance; the game learns of the earnings
 * when it next calls `GetCurrencyBalance`, which compares the balance with the figure it last
 * reported.
 */
#include "device/ads/LocalOfferwallSdk.h"

#include "device/OverGame.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "device/ads/PlaceholderAd.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

const ContentName kWallTemplate{"asset", "Device/Offerwall"};

constexpr char kCurrency[] = "Cash";
constexpr char kUnreachable[] = "The offerwall cannot be reached";
constexpr std::string_view kBalanceKey = "OfferwallBalance";
constexpr std::string_view kReportedBalanceKey = "OfferwallReportedBalance";
constexpr std::string_view kTagsKey = "OfferwallUserTags";

void StoreTags(const std::vector<std::string>& tags) {
    Prefs().SetString(kTagsKey, Strings::Join(tags, ","));
}

}  // namespace

void LocalOfferwallSdk::Connect(Text) {
    Service<StandIns>().Ask("Offerwall.Connect", {}, [this](Outcome outcome) {
        connected = outcome == Outcome::Succeed;
        (connected ? onConnectSuccess : onConnectFailure).Raise();
    });
}

bool LocalOfferwallSdk::CreatePlacement(Text placement) {
    // `Call` stands first so that the attempt is logged even without a connection.
    return Service<StandIns>().Call("Offerwall.CreatePlacement", placement) && connected;
}

void LocalOfferwallSdk::RequestContent(Text placement) {
    // Capturing `placement` by value copies the string behind the reference, so the name lasts
    // until the answer.
    Service<StandIns>().Ask("Offerwall.RequestContent", placement, [this, placement](Outcome outcome) {
        // Only one placement has content at a time: an answer for one takes it away from any
        // other, even when the request fails.
        placementWithContent.reset();
        if (!connected || outcome == Outcome::Fail) return onRequestFailure.Raise(placement, kUnreachable);
        if (outcome == Outcome::Succeed) placementWithContent = placement;
        onRequestSuccess.Raise(placement);
        if (outcome == Outcome::Succeed) onContentReady.Raise(placement);
    });
}

void LocalOfferwallSdk::ShowContent(Text placement) {
    if (!IsContentAvailable(placement)) return;
    // Used up on asking, so a second call before the answer finds nothing available and returns.
    placementWithContent.reset();
    Service<StandIns>().Ask("Offerwall.ShowContent", placement, [this, placement](Outcome outcome) {
        const auto wall = outcome == Outcome::Succeed ? ShowOverGame<PlaceholderOfferwall>(kWallTemplate) : nullptr;
        // A wall that never opened is reported as dismissed too, so a caller waiting for the end
        // is not left hanging.
        if (!wall) return onContentDismissed.Raise(placement);
        wall->onOfferCompleted = &LocalOfferwallSdk::Credit;
        wall->onClosed = [this, placement] { onContentDismissed.Raise(placement); };
        onContentShown.Raise(placement);
    });
}

void LocalOfferwallSdk::Credit(int amount) {
    Prefs().SetInt(kBalanceKey, Prefs().GetInt(kBalanceKey) + amount);
}

void LocalOfferwallSdk::GetCurrencyBalance() {
    Service<StandIns>().Ask("Offerwall.GetBalance", {}, [this](Outcome outcome) {
        if (!connected || outcome != Outcome::Succeed) return onBalanceFailure.Raise(kUnreachable);
        const int balance = Prefs().GetInt(kBalanceKey);
        // A reported figure that is no whole number from nought to the balance is damaged, and earns nothing.
        const bool reportedBefore = Prefs().HasKey(kReportedBalanceKey);
        // The default of -1 counts as nought on the first report, so the whole balance is earned.
        // For a key that exists, -1 is out of range and fails the check below.
        const int reported = Prefs().GetInt(kReportedBalanceKey, -1);
        const bool sound = !reportedBefore || (reported >= 0 && reported <= balance);
        if (!sound)
            Log::Error("The preference {} cannot be read: {}", kReportedBalanceKey,
                       Prefs().Get(kReportedBalanceKey).Dump());
        const int earned = sound ? balance - std::max(reported, 0) : 0;
        // With 100 reported and a balance of 150, 50 is earned and 150 is stored, so asking again
        // earns nothing. This also replaces a damaged figure, which is why it is logged first.
        Prefs().SetInt(kReportedBalanceKey, balance);
        onBalance.Raise(kCurrency, balance);
        if (earned > 0) onEarnedCurrency.Raise(kCurrency, earned);
    });
}

std::vector<std::string> LocalOfferwallSdk::UserTags() const {
    // The comma is the separator, so a tag must not contain one. Dropping empty pieces makes an
    // empty preference an empty list.
    return Strings::Split(Prefs().GetString(kTagsKey), ',', Strings::Empty::Drop);
}

void LocalOfferwallSdk::AddUserTag(Text tag) {
    if (!Service<StandIns>().Call("Offerwall.AddUserTag", tag)) return;
    std::vector<std::string> tags = UserTags();
    if (std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
    StoreTags(tags);
}

void LocalOfferwallSdk::RemoveUserTag(Text tag) {
    if (!Service<StandIns>().Call("Offerwall.RemoveUserTag", tag)) return;
    std::vector<std::string> tags = UserTags();
    std::erase(tags, tag);
    StoreTags(tags);
}

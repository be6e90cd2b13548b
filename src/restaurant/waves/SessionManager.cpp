/*
 * Decides when customers come and whether they form a new wave or continue the saved one.
 * SetSessionWavesBehaviour compares the saved reset time with the clock: a due wave is scheduled
 * as new, otherwise the saved one goes on while a timer waits for the next. Both ways end in
 * SetNewWave, which prepares the session data and starts the spawning. isNewSession carries the
 * choice to that point, and hasStarted marks a due wave that is scheduled but not yet spawned.
 * Leaving and returning to the app move the reset time and ask the same question again.
 */
#include "restaurant/waves/SessionManager.h"

#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/PerRestaurant.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "ui/hud/HudFace.h"

namespace {

constexpr double kWaveDelaySeconds = 1;
constexpr double kPollSeconds = 1;
/// A return this long after the start counts as a new start.
constexpr int kMinutesOfOneStart = 5;

int WholeMinutesSince(DateTime time) {
    // Part minutes are cut off, so 90 seconds give 1. The cap keeps a very old time from
    // overflowing the int.
    return static_cast<int>(std::min<double>((NTimeManager::CurrentTime() - time).TotalMinutes(), INT32_MAX));
}

}  // namespace

void SessionManager::Describe(Schema<SessionManager>& s) {
    s.Field("sessionData", &SessionManager::sessionData).Required();
    s.Field("timeOfExit", &SessionManager::timeOfExit).Required();
    s.Field("timeOfStart", &SessionManager::timeOfStart).Required();
    s.Action("SetNewWave", &SessionManager::SetNewWave);
}

void SessionManager::OnCreate() {
    customerManager = KNGameManager::CustomerManager();
    // The data of the current restaurant has to be fetched first: SetSessionOnRestaurantLoad
    // fetches it only when there is none, and would otherwise keep that of the previous
    // restaurant.
    NSceneManager::OnSceneIsReady->Add(this, &SessionManager::GetCurrentSessionData);
    NSceneManager::OnSceneIsReady->Add(this, &SessionManager::SetSessionOnRestaurantLoad);
}

void SessionManager::OnStart() {
    if (FirstRun::IsFinished()) SetNewStartTime();
    // Session data already present means that the scene-ready handlers have done the rest.
    if (currentSessionData) return;
    GetCurrentSessionData();
    SetSessionOnRestaurantLoad();
}

void SessionManager::GetCurrentSessionData() {
    currentSessionData = OfCurrentRestaurant(sessionData);
}

void SessionManager::SetSessionOnRestaurantLoad() {
    if (!FirstRun::IsFinished()) return;
    if (!currentSessionData) GetCurrentSessionData();
    SetSessionWavesBehaviour();
}

void SessionManager::SetSessionWavesBehaviour() {
    if (!FirstRun::IsFinished() || !currentSessionData) return;
    const bool isDue = RefillCooldownHasPassed();
    // The due wave is already on its way; asking again must not restart its delay.
    if (isDue && hasStarted) return;

    // A reload asks twice, and a return may overtake the timer: either would bring the wave twice.
    CancelWaves();
    isNewSession = isDue;
    hasStarted = isDue;
    if (isDue) {
        currentSessionData->SetWaveComesFromAd(false);
    } else {
        // Runs beside the continued wave and brings the new one when the reset time is reached.
        sessionTimer = StartRoutine(SetSessionTimer());
    }
    comingWave = CallAfter(kWaveDelaySeconds, &SessionManager::SetNewWave);
}

// Stops only what is still waiting. A wave that is already spawning runs on the customer manager
// and goes on.
void SessionManager::CancelWaves() {
    sessionTimer.Stop();
    comingWave.Stop();
    hasStarted = false;
}

Routine SessionManager::SetSessionTimer() {
    while (!RefillCooldownHasPassed()) co_await Seconds{kPollSeconds};
    // The continued wave may still be inside its one-second delay; left alone, it would come on
    // top of the new one.
    comingWave.Stop();
    isNewSession = true;
    SetNewWave();
}

void SessionManager::SetNewWave() {
    ResetVariablesForNewSession();
    customerManager->StartRoutine(customerManager->SpawnCustomerWave());
}

void SessionManager::ResetVariablesForNewSession() {
    // Only a new wave gets a fresh count, one customer for each available path; a continued wave
    // keeps the saved number. With 8 paths it starts at 8, and ReduceRemainingCustomers brings it
    // to 7, then 6.
    if (isNewSession) {
        currentSessionData->SetChefCooldownPosition(0);
        currentSessionData->SetNewClientAppeared(false);
        currentSessionData->SetWaveRemainingCustomers(customerManager->PathManager()->GetAvailablePathsCount());
        if (HudFace* hud = HudFace::Current()) hud->SetAdWatched(false);
        customerManager->isStoryWave = true;
    }
    currentSessionData->SetWaveComesFromAd(false);
    // Cleared after use, so a later SetNewWave counts as a continuation unless the flag is set
    // again.
    isNewSession = false;
    hasStarted = false;
}

void SessionManager::ReduceRemainingCustomers() {
    currentSessionData->SetWaveRemainingCustomers(std::max(0, currentSessionData->WaveRemainingCustomers() - 1));
}

bool SessionManager::RefillCooldownHasPassed() const {
    // A reset time equal to now counts as passed. Without session data the answer is false, which
    // also keeps NoteLeaving from writing to data that is not there.
    return currentSessionData && currentSessionData->WaveResetTime() <= NTimeManager::CurrentTime();
}

void SessionManager::SetRestaurantRefillTime() {
    currentSessionData->SetWaveResetTime(NTimeManager::CurrentTime().AddMinutes(currentSessionData->MinutesForWave()));
}

void SessionManager::SetNewStartTime() {
    SetTimeOfStart(NTimeManager::CurrentTime());
}

int SessionManager::CheckMinutesSinceStart() const {
    return WholeMinutesSince(TimeOfStart());
}

int SessionManager::CheckMinutesSinceExit() const {
    return WholeMinutesSince(TimeOfExit());
}

void SessionManager::OnAppQuit() {
    NoteLeaving();
}

void SessionManager::OnAppFocus(bool focus) {
    if (focus) {
        NoteReturning();
    } else {
        NoteLeaving();
    }
}

void SessionManager::NoteLeaving() {
    timeOfExit.SetValue(NTimeManager::CurrentTime());
    // A wait that is still running is left as it is. With a reset time of 14:30 and 30 minutes for
    // a wave, leaving at 14:10 changes nothing, while leaving at 14:40 moves it to 15:10.
    if (RefillCooldownHasPassed()) SetRestaurantRefillTime();
}

void SessionManager::NoteReturning() {
    // Measured from the last start, not from the exit: after a start at 10:00, a return at 10:04
    // keeps it and one at 10:05 renews it, however short the absence.
    if (CheckMinutesSinceStart() >= kMinutesOfOneStart) SetNewStartTime();
    if (!FirstRun::IsFinished() || !RefillCooldownHasPassed()) return;

    const Ref<KNGameManager> game = KNGameManager::Instance();
    // The player is brought back and the sitting customers are reset before the new wave is
    // scheduled, because that wave counts the available paths when it comes.
    if (game->IsCookingStationOn()) game->BackToRestaurantAfterFocus();
    customerManager->ResetSittingCustomers();
    SetSessionWavesBehaviour();
}

#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "services/backend/GraphqlConfig.h"
#include "services/backend/User.h"

/// A client of the game's account service, spoken over GraphQL: reads, creates, updates and deletes the signed-in
/// account. Each call sends one request with `AuthToken` as its bearer credential, and calls back on the main thread
/// when its own reply comes; a request that fails, or a reply that cannot be read, calls nobody back and is logged.
///
///     GraphqlServices::AuthToken = token;
///     GraphqlServices::Instance()->CurrentUserQuery({this, &Account::Show}, {this, &Account::Ask});
class GraphqlServices : public Component {
public:
    static constexpr std::string_view kDocument = "User";
    static constexpr std::string_view kDeviceIdKey = "CloudDeviceId";

    static void Describe(Schema<GraphqlServices>& s);

    /// Empty when no scene holds one.
    static Ref<GraphqlServices> Instance() { return *instance; }
    /// Made once and kept in the preferences: 20 to 22 characters, which may hold "/".
    static std::string GetCloudDeviceId();

    /// Sends nothing, and calls neither, without a token.
    void CurrentUserQuery(Callback<const User&> onUserFound, Callback<> onNoUser);
    /// Writes the save and avatar data into the signed-in account. An empty name is "guest" and the Unix seconds.
    /// A reply that carries errors is logged and calls neither.
    void ChangeUser(const std::string& userName, const std::string& userEmail, const std::string& avatarData,
                    const std::string& rawDta, Callback<> onUserFound, Callback<> onNoUser);
    void CreateUserMutation(const std::string& userName, const std::string& userEmail, Callback<> onCreateSuccess,
                            Callback<> onCreateFailure);
    /// `onDone` is told whether the service will delete the account.
    void ScheduleUserDelete(Callback<bool> onDone);

    void OnCreate() override;
    void OnDestroyed() override;

    /// The bearer credential of every request. Never logged.
    static inline PerApp<std::string> AuthToken;

private:
    /// The `data` of a reply, and its `errors`, which is null when there are none.
    using Answer = Callback<const Json& /*data*/, const Json& /*errors*/>;

    static std::string NameOrGuest(const std::string& userName);

    /// Logs and drops a call whose operation the configuration lacks, and a request or reply that fails.
    void Send(std::string_view operation, Json variables, Answer answer);
    Routine AwaitReply(std::string operation, std::shared_ptr<const WebRequest> request, Answer answer);

    static inline PerApp<Ref<GraphqlServices>> instance;

    Ref<GraphqlConfig> config;
};

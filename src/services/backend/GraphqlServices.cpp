/*
 * Sends the account operations as GraphQL POST requests and hands each reply to the callback of
 * its call. The public methods build the variables and an answer lambda, `Send` looks up the text
 * and address, and `AwaitReply` waits for the request and decides whether the reply is fit for
 * that lambda. `ChangeUser` chains two requests, a query and then the update. The requests share
 * the static `AuthToken`, read at the moment of sending, so a token must be set before a call.
 */
#include "services/backend/GraphqlServices.h"

#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/base/Base64.h"
#include "engine/base/Guid.h"
#include "engine/net/HttpClient.h"

namespace {

// The GUID's text without its dashes is 32 hex digits, read in pairs into 16 bytes: "0a" gives 10
// and "ff" gives 255.
std::vector<unsigned char> BytesOf(const Guid& guid) {
    std::string hex = guid.ToString();
    std::erase(hex, '-');
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

void GraphqlServices::Describe(Schema<GraphqlServices>& s) {
    s.Field("config", &GraphqlServices::config).Required();
}

void GraphqlServices::OnCreate() {
    *instance = Ref<GraphqlServices>(this);
}

// Clears the shared reference only while it still points here, so a component created later keeps
// its place when this one goes.
void GraphqlServices::OnDestroyed() {
    if (instance->Get() == this) *instance = {};
}

std::string GraphqlServices::GetCloudDeviceId() {
    std::string id = Prefs().GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    // Sixteen bytes encode to 24 Base64 characters, the last two of them "=" padding. Dropping the
    // padding leaves 22, and each "+" dropped takes one more.
    const std::vector<unsigned char> bytes = BytesOf(Guid::Generate(Chance()));
    id = Base64::Encode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    std::erase_if(id, [](char c) { return c == '=' || c == '+'; });
    // Stored before it is returned, so the next call finds it and gives the same id.
    // `CloudManager::AfterUserRemoved` deletes this key, after which a new id is made.
    Prefs().SetString(kDeviceIdKey, id);
    return id;
}

// At 1700000000 Unix seconds an empty name becomes "guest1700000000". Each call reads the clock
// again, so two calls can give different names.
std::string GraphqlServices::NameOrGuest(const std::string& userName) {
    return userName.empty() ? fmt::format("guest{}", Time::DeviceUtcNow().UnixSeconds()) : userName;
}

void GraphqlServices::CurrentUserQuery(Callback<const User&> onUserFound, Callback<> onNoUser) {
    if (AuthToken->empty()) return;
    Log::Info("graphql: User.CurrentUser.Query");
    Send("CurrentUser", Json::Object(),
         [onUserFound = std::move(onUserFound), onNoUser = std::move(onNoUser)](const Json& data, const Json&) {
             const Json& me = data["me"];
             // Only an object counts as an account; a null `me` is the service's way to a reply
             // without a user, and leads to `onNoUser`.
             if (me.IsObject()) {
                 if (onUserFound) onUserFound(User::FromJson(me));
             } else if (onNoUser) {
                 onNoUser();
             }
         });
}

void GraphqlServices::ChangeUser(const std::string& userName, const std::string& userEmail,
                                 const std::string& avatarData, const std::string& rawDta, Callback<> onUserFound,
                                 Callback<> onNoUser) {
    // The update runs when the query's reply comes, and this component may be gone by then. The
    // reference is therefore tested before use, where a captured `this` would dangle.
    const Ref<GraphqlServices> self(this);
    const auto update = [self, userName, userEmail, avatarData, rawDta, onUserFound](const User& user) {
        if (!self) return;
        Log::Info("loaded user with uid: {}", user.uid);
        const Json payload = Json::Object({{"name", NameOrGuest(userName)},
                                           {"email", userEmail},
                                           {"deviceId", GetCloudDeviceId()},
                                           {"avatar", avatarData},
                                           {"raw", rawDta}});
        Log::Info("graphql: User.UpdateUser.Mutation");
        self->Send("UpdateUser", Json::Object({{"payload", payload}}), [onUserFound](const Json&, const Json& errors) {
            // An update the service refused has saved nothing.
            if (!errors.IsNull()) return Log::Error("graphql: User.UpdateUser failed: {}", errors.Dump());
            if (onUserFound) onUserFound();
        });
    };
    // The update hangs on the query's success, so an account that is not found is never written
    // to, and `onNoUser` is called instead. Without a token the query returns at once and neither
    // callback runs.
    CurrentUserQuery(update, std::move(onNoUser));
}

void GraphqlServices::CreateUserMutation(const std::string& userName, const std::string& userEmail,
                                         Callback<> onCreateSuccess, Callback<> onCreateFailure) {
    // Worked out once, so that the log and the payload carry the same guest name even when the
    // second changes in between.
    const std::string name = NameOrGuest(userName);
    Log::Info("graphql: User.CreateUser.Mutation, name: {}, email: {}", name, userEmail);
    const Json payload = Json::Object({{"name", name}, {"email", userEmail}, {"deviceId", GetCloudDeviceId()}});
    Send("CreateUser", Json::Object({{"payload", payload}}),
         [onCreateSuccess = std::move(onCreateSuccess), onCreateFailure = std::move(onCreateFailure)](const Json& data,
                                                                                                      const Json&) {
             const bool created = data["createUser"].AsBool();
             Log::Error("{}", created ? "True" : "False");
             if (created && onCreateSuccess) onCreateSuccess();
             if (!created && onCreateFailure) onCreateFailure();
         });
}

void GraphqlServices::ScheduleUserDelete(Callback<bool> onDone) {
    Send("ScheduleUserDelete", Json::Object({{"days", 0}}),
         [onDone = std::move(onDone)](const Json& data, const Json& errors) {
             if (!errors.IsNull()) Log::Error("there were an issue with deleting user");
             // `onDone` hears the service's own flag, also when the reply came with errors.
             if (onDone) onDone(data["scheduleUserDelete"].AsBool());
         });
}

// Each early return drops `answer` uncalled, so a caller must not count on hearing back. The
// operation name does double duty: it picks the text from the configuration and tells the server
// which operation in that text to run.
void GraphqlServices::Send(std::string_view operation, Json variables, Answer answer) {
    const GraphqlOperation* found = config ? config->FindOperation(kDocument, operation) : nullptr;
    if (!found) return Log::Fault("graphql: the configuration has no operation {}.{}", kDocument, operation);
    const std::string endpoint = config->Endpoint();
    if (endpoint.empty()) return Log::Info("graphql: no account server is set; {} is not sent", operation);
    const Json body = Json::Object(
        {{"query", found->text}, {"operationName", std::string(operation)}, {"variables", std::move(variables)}});
    HttpRequest request{.method = "POST", .url = endpoint, .body = RawBody{body.Dump(), "application/json"}};
    request.headers.push_back({"Authorization", "Bearer " + *AuthToken});
    StartRoutine(AwaitReply(std::string(operation), Service<HttpClient>().Send(request), std::move(answer)));
}

// The parameters are taken by value because the routine outlives the call that started it; a view
// or reference to the caller's data would dangle after the first wait.
Routine GraphqlServices::AwaitReply(std::string operation, std::shared_ptr<const WebRequest> request, Answer answer) {
    co_await Until{[&] { return request->IsDone(); }};
    const Json reply = request->Succeeded() ? Json::ParseOrNull(request->body) : Json();
    if (!request->Succeeded()) {
        Log::Error("graphql: User.{} failed: {}", operation, request->error);
    } else if (!reply.IsObject() || (!reply["data"].IsObject() && reply["errors"].IsNull())) {
        Log::Error("graphql: User.{} got an unreadable reply", operation);
    } else {
        if (!reply["errors"].IsNull()) Log::Warning("graphql: User.{} errors: {}", operation, reply["errors"].Dump());
        answer(reply["data"], reply["errors"]);
    }
}

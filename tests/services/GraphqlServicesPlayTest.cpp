/*
 * Drives the account client over real HTTP requests to a local server. Each call ends in one of
 * two callbacks, found or none, or in neither when there is no token or the reply is refused or
 * unreadable. The helpers start the client, make a call, wait for the reply and return the counts.
 * The token is static and stays in force until a test sets another. The last test swaps in a
 * server whose replies it writes itself.
 */
#include "device/Preferences.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"
#include "services/backend/GraphqlServices.h"

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

namespace {

/// What one call ended with.
struct Told {
    // Counts callbacks and not accounts. If both counts stay zero, the call ended without telling
    // anyone.
    int found = 0;
    int none = 0;
    std::vector<User> users;
};

/// The account client alone in a scene of its own, against a local account service.
class GraphqlServicesPlay : public ServicesPlay {
protected:
    // The address and the scene must be set before the launch that creates the client. A failed
    // assertion here leaves only this function, not the test that called it.
    void Start(const LocalServer& against) {
        UseSettings(Json::Object({{"accountServer", against.Url("/graphql")}}));
        AddAsset("scenes/AccountClient.json", R"({ "children": [{ "name": "Account", "components": {
            "GraphqlServices": { "config": "Backend/GraphqlConfig" } } }] })");
        Launch("AccountClient");
        client = GraphqlServices::Instance();
        ASSERT_TRUE(client);
    }

    // Sets the token for this call and for those after it, which Change relies on.
    Told Current(const std::string& token) {
        *GraphqlServices::AuthToken = token;
        Told outcome;
        // The callbacks write to a local variable, so the reply has to arrive before this function
        // returns; the wait below sees to that.
        client->CurrentUserQuery([&](const User& user) { ++outcome.found, outcome.users.push_back(user); },
                                 [&] { ++outcome.none; });
        Settle();
        return outcome;
    }

    // Uses whatever token was set last. The email and avatar are fixed, so tests can look for them
    // in the account afterwards.
    Told Change(const std::string& name, const std::string& raw) {
        Told outcome;
        client->ChangeUser(
            name, "reef@players.example", "coral-hat", raw, [&] { ++outcome.found; }, [&] { ++outcome.none; });
        Settle();
        return outcome;
    }

    /// Long enough for any reply of the local server.
    void Settle() { game.Wait(3s); }

    LocalServer server;
    Ref<GraphqlServices> client;
};

TEST_F(GraphqlServicesPlay, TheSignedInAccountIsFoundByItsBearerToken) {
    Start(server);
    const Told marisol = Current("token-marisol");
    ASSERT_THAT(marisol.users, SizeIs(1));
    EXPECT_EQ(marisol.none, 0);
    EXPECT_EQ(marisol.users[0].uid, "u-2301");
    EXPECT_EQ(marisol.users[0].name, "Marisol Reef");
    const ServerRequest sent = server.Requests().back();
    EXPECT_EQ(sent.headers.find("authorization")->second, "Bearer token-marisol");
    EXPECT_THAT(sent.headers.find("content-type")->second, HasSubstr("application/json"));
    EXPECT_EQ(Json::Parse(sent.body)["operationName"].AsString(), "CurrentUser");
    EXPECT_THAT(Json::Parse(sent.body)["query"].AsString(), HasSubstr("query CurrentUser"));

    // A token the server does not know is an ordinary answer, "no account", and not a failure, so
    // the second callback runs.
    const Told stranger = Current("token-stranger");
    EXPECT_EQ(stranger.found, 0);
    EXPECT_EQ(stranger.none, 1);

    // Without a token nothing is asked and nobody is told.
    const std::size_t before = server.Requests().size();
    const Told unset = Current("");
    EXPECT_EQ(unset.found + unset.none, 0);
    EXPECT_THAT(server.Requests(), SizeIs(before));
    // Covers the log of all the calls above: the token may travel in the header but must not be
    // written to the log.
    EXPECT_THAT(game.TakeLog(), Not(Contains(HasSubstr("token-marisol"))));
}

TEST_F(GraphqlServicesPlay, ChangeUserWritesTheSaveIntoTheAccountUnderAGuestName) {
    Start(server);
    *GraphqlServices::AuthToken = "token-teodor";
    const Told changed = Change("", "{\"coins\":120}");
    EXPECT_EQ(changed.found, 1);
    EXPECT_EQ(changed.none, 0);

    // Asks the server again, so the checks below are on what it stored and not on what the client
    // sent.
    const Told read = Current("token-teodor");
    ASSERT_THAT(read.users, SizeIs(1));
    EXPECT_EQ(read.users[0].raw, "{\"coins\":120}");
    EXPECT_EQ(read.users[0].avatar, "coral-hat");
    EXPECT_EQ(read.users[0].email, "reef@players.example");
    // The test never passes a device id; the client adds its own.
    EXPECT_EQ(read.users[0].deviceId, GraphqlServices::GetCloudDeviceId());
    EXPECT_THAT(read.users[0].name, MatchesRegex("guest[0-9]+"));

    *GraphqlServices::AuthToken = "token-stranger";
    const Told nobody = Change("Ana", "{}");
    EXPECT_EQ(nobody.found, 0);
    EXPECT_EQ(nobody.none, 1);
}

TEST_F(GraphqlServicesPlay, AccountsAreCreatedOnceAndDeletedOnlyWhenSignedIn) {
    Start(server);
    int created = 0;
    int refused = 0;
    *GraphqlServices::AuthToken = "token-new";
    // The same token asks twice, and waiting in between keeps the order fixed: the first request
    // creates the account and the second is refused.
    for (int i = 0; i < 2; ++i) {
        client->CreateUserMutation(
            "Nerea", "nerea@players.example", [&] { ++created; }, [&] { ++refused; });
        Settle();
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(refused, 1);
    ASSERT_THAT(Current("token-new").users, SizeIs(1));

    std::vector<bool> done;
    client->ScheduleUserDelete([&](bool deleted) { done.push_back(deleted); });
    Settle();
    // After the deletion the same token is still accepted as a request but no longer leads to an
    // account.
    EXPECT_EQ(Current("token-new").none, 1);

    *GraphqlServices::AuthToken = "";
    // Empties the log, so the message looked for below can only come from the deletion without a
    // sign-in.
    game.TakeLog();
    client->ScheduleUserDelete([&](bool deleted) { done.push_back(deleted); });
    Settle();
    // Deletion answers in both cases, unlike the account query, which stays silent without a
    // token.
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("there were an issue with deleting user")));
}

TEST_F(GraphqlServicesPlay, TheDeviceIdIsMadeOnceUntilItIsForgotten) {
    Start(server);
    const std::string id = GraphqlServices::GetCloudDeviceId();
    EXPECT_EQ(GraphqlServices::GetCloudDeviceId(), id);
    // The id is kept in the preferences, which is why the second call returns the same one and
    // deleting the key leads to a new one.
    EXPECT_EQ(Prefs().GetString("CloudDeviceId"), id);
    EXPECT_THAT(id, MatchesRegex("[A-Za-z0-9/]{20,22}"));
    Prefs().DeleteKey("CloudDeviceId");
    EXPECT_NE(GraphqlServices::GetCloudDeviceId(), id);
}

// Against a service that answers each operation with a reply the test chooses.
TEST_F(GraphqlServicesPlay, RefusedFailedAndUnreadableRepliesCallNobodyBack) {
    // The first two fields are the replies to the account query and to the update, and the status
    // goes with both. The last two are the callback counts expected.
    struct Case {
        std::string current;
        std::string update;
        int status;
        int found;
        int none;
    };
    const std::string me = R"({"data": {"me": {"uid": "u-1", "name": "Ana"}}})";
    // ChangeUser asks for the account first and updates it only if there is one. In the first row
    // the account is found but the update is refused, so nobody is called; in the last the account
    // is null, so the second callback runs and no update is needed.
    const Case cases[] = {
        {me, R"({"data": {"me": null}, "errors": [{"message": "payload too large"}]})", 200, 0, 0},
        {me, R"({"data": {"me": {"uid": "u-1"}}})", 200, 1, 0},
        {"not json at all", "", 200, 0, 0},
        {R"({"nodata": true})", "", 200, 0, 0},
        {me, "", 500, 0, 0},
        {R"({"data": {"me": null}})", "", 200, 0, 1},
    };
    // The server's handler reads these by reference, so each pass can change the replies while the
    // server runs. They are declared before the server so that they outlive it.
    std::string current;
    std::string update;
    int status = 200;
    Routes routes;
    routes.Add("/graphql", [&](const ServerRequest& request) {
        // The client sends both operations to one address, so the operation name in the body
        // decides which reply is due.
        const bool asksCurrent = Json::ParseOrNull(request.body)["operationName"].AsString() == "CurrentUser";
        return ServerReply{status, asksCurrent ? current : update, "application/json"};
    });
    LocalServer canned(std::move(routes));
    Start(canned);
    *GraphqlServices::AuthToken = "token";
    for (const Case& c : cases) {
        current = c.current;
        update = c.update;
        status = c.status;
        const Told outcome = Change("Ana", "{}");
        EXPECT_EQ(outcome.found, c.found) << c.current << " / " << c.update;
        EXPECT_EQ(outcome.none, c.none) << c.current << " / " << c.update;
    }
}

}  // namespace

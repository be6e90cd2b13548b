// A stand-in for the game's account service: a GraphQL endpoint that knows its operations by name and its accounts by
// bearer token. It reads the operation's name and variables, not the query text.

#include <memory>

#include "server/Routes.h"

namespace {

// Answers GraphQL account operations from a map in memory, so changes last no longer than the
// service. Each request is reduced to an operation name, its variables and a bearer token; the
// token is looked up once, and the account found, or null, goes to that operation's branch. An
// account marked for deletion stays in the map but counts as missing, which lets its token create
// a new one. Refused operations are reported inside the JSON reply, while a wrong method or a
// malformed body gets a 4xx status.
struct Account {
    Json user;
    bool deleting = false;
};

/// Two invented players; any other token may create an account of its own.
std::map<std::string, Account> InventedAccounts() {
    const auto user = [](const char* uid, const char* name, const char* email) {
        return Json::Object({{"uid", uid},
                             {"name", name},
                             {"email", email},
                             {"deviceId", ""},
                             {"raw", ""},
                             {"avatar", ""},
                             {"export", ""}});
    };
    std::map<std::string, Account> accounts;
    accounts["token-marisol"].user = user("u-2301", "Marisol Reef", "marisol@players.example");
    accounts["token-teodor"].user = user("u-2302", "Teodor Kelp", "teodor@players.example");
    return accounts;
}

ServerReply Data(Json data) {
    return ServerReply::OfJson(Json::Object({{"data", std::move(data)}}));
}

ServerReply Errors(Json data, const std::string& message) {
    const Json error = Json::Object({{"message", message}});
    return ServerReply::OfJson(Json::Object({{"data", std::move(data)}, {"errors", Json::Array{error}}}));
}

class AccountService {
public:
    ServerReply Answer(const ServerRequest& request) {
        if (request.method != "POST") return {405, "GraphQL takes POST"};
        const Json body = Json::ParseOrNull(request.body);
        if (!body.IsObject()) return {400, "Expected a JSON object"};
        const std::string& operation = body["operationName"].AsString();
        const Json& variables = body["variables"];
        const std::string token = BearerToken(request);
        Account* account = Find(token);
        // A caller without an account gets an empty user here and no error, unlike in the update
        // and delete operations.
        if (operation == "CurrentUser") return Data(Json::Object({{"me", account ? account->user : Json()}}));
        if (operation == "UpdateUser") return Update(account, variables["payload"]);
        if (operation == "CreateUser") return Create(token, variables["payload"]);
        if (operation == "ScheduleUserDelete") {
            if (!account) return Errors(Json::Object({{"scheduleUserDelete", false}}), "Not signed in");
            account->deleting = true;
            return Data(Json::Object({{"scheduleUserDelete", true}}));
        }
        return Errors(Json(), "Unknown operation " + operation);
    }

private:
    static std::string BearerToken(const ServerRequest& request) {
        const auto found = request.headers.find("authorization");
        // The scheme must match exactly, and its seven characters, space included, are cut off:
        // "Bearer token-teodor" gives "token-teodor". Anything else gives an empty token, which
        // has no account because Create refuses it.
        if (found == request.headers.end() || !found->second.starts_with("Bearer ")) return "";
        return found->second.substr(7);
    }

    Account* Find(const std::string& token) {
        const auto found = accounts.find(token);
        return found == accounts.end() || found->second.deleting ? nullptr : &found->second;
    }

    static ServerReply Update(Account* account, const Json& payload) {
        if (!account) return Errors(Json::Object({{"me", Json()}}), "Not signed in");
        if (!payload.IsObject()) return Errors(Json::Object({{"me", Json()}}), "Expected a payload");
        // The uid and export fields are left out, so a client cannot change them. A field that is
        // absent or no string keeps its old value: {"name": "Ana", "avatar": 5} changes the name
        // alone.
        for (const char* field : {"name", "email", "deviceId", "avatar", "raw"}) {
            if (payload[field].IsString()) account->user.Set(field, payload[field]);
        }
        return Data(Json::Object({{"me", account->user}}));
    }

    ServerReply Create(const std::string& token, const Json& payload) {
        if (token.empty() || Find(token) || !payload["email"].IsString() || payload["email"].AsString().empty()) {
            return Data(Json::Object({{"createUser", false}}));
        }
        Account& account = accounts[token];
        // The token may still lead to an account marked for deletion; without this reset the mark
        // would stay and Find would hide the new account.
        account = {};
        account.user = Json::Object({{"uid", "u-" + std::to_string(nextUid++)},
                                     {"name", payload["name"]},
                                     {"email", payload["email"]},
                                     {"deviceId", payload["deviceId"]},
                                     {"raw", ""},
                                     {"avatar", ""},
                                     {"export", ""}});
        return Data(Json::Object({{"createUser", true}}));
    }

    std::map<std::string, Account> accounts = InventedAccounts();
    // Gives u-3000, u-3001 and so on, clear of the invented players' numbers.
    int nextUid = 3000;
};

}  // namespace

void AddAccountRoutes(Routes& routes) {
    // The handler shares ownership, which keeps the accounts alive after this function returns.
    const auto service = std::make_shared<AccountService>();
    routes.Add("/graphql", [service](const ServerRequest& request) { return service->Answer(request); });
}

/*
 * Sends requests from the running game to a local server and compares what the server recorded
 * with what comes back. Most tests go through HttpRequestCore, whose replies land in one shared
 * vector by way of a single callback; the others hand a request to HttpClient and run frames until
 * it is done. After a send, TheOneReply runs the frames, checks the number of replies and empties
 * the vector, so it has to be called before the next send.
 */
#include "engine/net/HttpClient.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"
#include "services/http/HttpRequestCore.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

class HttpPlay : public PlayTest {
protected:
    void SetUp() override {
        LaunchIntoGame();
        http = HttpRequestCore::Instance();
    }

    WebRequest TheOneReply() {
        // The limit has to outlast the stalled reply of the timeout test, which is still missing
        // after 29 s.
        game.Until([this] { return !replies.empty(); }, 40s);
        // A second callback for the same request would arrive unseen without this extra second;
        // with it, the size check reports 2.
        game.Wait(1s);
        EXPECT_THAT(replies, SizeIs(1));
        return std::exchange(replies, {}).front();
    }

    LocalServer server;
    Ref<HttpRequestCore> http;
    std::vector<WebRequest> replies;
    const HttpRequestCore::Reply note = [this](const WebRequest& request) { replies.push_back(request); };
};

TEST_F(HttpPlay, ReservedCharactersArriveIntactByEveryMethod) {
    const std::string url = server.Url("/echo");
    const HttpFields fields{{"v", "a&b"}, {"k y", "ñ=#?+%26"}};
    const MultipartForm sections({{"v", "a&b"}, {"k y", "ñ=#?+%26"}});
    const std::pair<std::string, std::function<void()>> calls[] = {
        {"GET", [&] { http->HTTPGET(url, fields, note); }},
        {"POST", [&] { http->HTTPPOST(url, fields, note); }},
        {"POST", [&] { http->HTTPPOST(url, sections, note); }},
        {"PATCH", [&] { http->HTTPPATCH(url, fields, note); }},
        {"PATCH", [&] { http->HTTPPATCH(url, sections, note); }},
    };
    for (const auto& [method, send] : calls) {
        send();
        const WebRequest reply = TheOneReply();
        EXPECT_TRUE(reply.Succeeded()) << reply.error;
        EXPECT_EQ(Json::ParseOrNull(reply.body)["method"].AsString(), method);
        // The literal %26 must come back as three characters, so its percent sign has to be
        // encoded too, or the server would read an ampersand. ElementsAre checks the order: "k y"
        // is expected first although it was sent second.
        EXPECT_THAT(server.Requests().back().parameters, ElementsAre(Pair("k y", "ñ=#?+%26"), Pair("v", "a&b")));
    }
    http->HTTPPOST(url, HttpFields{}, note);
    EXPECT_TRUE(TheOneReply().Succeeded());
}

TEST_F(HttpPlay, HeadersAndARawBodyArriveAsSentButNoHeaderMayBreakALine) {
    HttpRequest request{.method = "POST", .url = server.Url("/echo"), .body = RawBody{R"({"a":"ñ&="})", "text/x-j"}};
    // Written out as it stands, this value would end its line and begin a second header. Neither
    // name may arrive, so the header is dropped whole and not cut at the break.
    request.headers = {{"Authorization", "Bearer k&=1"}, {"X-Sneak", "a\r\nX-Injected: 1"}};
    const auto reply = Service<HttpClient>().Send(request);
    game.Until([&] { return reply->IsDone(); });
    ASSERT_TRUE(reply->Succeeded()) << reply->error;
    const ServerRequest sent = server.Requests().back();
    EXPECT_EQ(sent.body, R"({"a":"ñ&="})");
    EXPECT_EQ(sent.headers.find("authorization")->second, "Bearer k&=1");
    EXPECT_EQ(sent.headers.find("content-type")->second, "text/x-j");
    EXPECT_FALSE(sent.headers.contains("x-sneak"));
    EXPECT_FALSE(sent.headers.contains("x-injected"));
}

TEST_F(HttpPlay, EachFailureCallsBackOnceOnALaterFrame) {
    using enum WebRequest::Result;
    // The temporary server is destroyed at the end of this statement, which leaves a URL with
    // nothing listening behind it.
    const std::string closedPort = LocalServer().Url();
    const std::tuple<std::string, WebRequest::Result, int> cases[] = {
        {server.Url("/status"), ProtocolError, 500},
        {closedPort, ConnectionError, 0},
        {"", ConnectionError, 0},
        {"file:///dev/null", ConnectionError, 0},
    };
    for (const auto& [url, result, code] : cases) {
        http->HTTPGET(url, {{"code", "500"}}, note);
        // No frame has run since the call, so even a URL that can be refused at once must not call
        // back from inside HTTPGET.
        EXPECT_THAT(replies, IsEmpty());
        const WebRequest reply = TheOneReply();
        EXPECT_EQ(reply.result, result) << url;
        EXPECT_EQ(reply.responseCode, code);
        EXPECT_NE(reply.error, "");
    }
}

TEST_F(HttpPlay, FramesGoOnThroughAStalledReplyUntilItTimesOut) {
    Service<HttpClient>().patienceSeconds = 0;
    http->HTTPGET(server.Url("/stall"), note);
    // Nothing may arrive in the first 29 s, and TheOneReply then allows 40 s more, so the timeout
    // has to fall between 29 and 69 s.
    game.Wait(29s);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_EQ(TheOneReply().error, "Request timeout");
}

TEST_F(HttpPlay, OversizedReplyIsRefused) {
    const auto request = Service<HttpClient>().Send({.url = server.Url("/echo"), .maxReplyBytes = 10});
    game.Until([&] { return request->IsDone(); });
    EXPECT_EQ(request->error, "The reply is too large");
}

TEST_F(HttpPlay, NothingHappensWithoutACallbackOrAfterTheComponent) {
    http->HTTPGET(server.Url("/echo"), {});
    game.Wait(1s);
    EXPECT_THAT(server.Requests(), IsEmpty());

    http->HTTPGET(server.Url("/echo"), note);
    // The request is still under way here; destroying the owner has to drop its callback as well
    // as clear the instance.
    http->Owner().Destroy();
    game.Wait(1s);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_FALSE(HttpRequestCore::Instance());
}

}  // namespace

/*
 * Runs HTTP requests on curl's multi interface, driven once a frame from the input phase. `Send`
 * wraps a request in a `Transfer` and hands out the shared result, to which the transfer itself
 * holds only a weak pointer. `Update` calls `Pump`, which lets curl work, passes on finished
 * transfers, fails the refused and the late ones, and then drops those that are answered or whose
 * result nobody holds any more.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>

#include "engine/App.h"
#include "engine/Time.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kPatientPollMilliseconds = 10;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// This machine is never reached through a proxy, whatever else the environment exempts.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

struct HttpClient::Session {
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
};

/// One request, for as long as the library works on it.
class HttpClient::Transfer {
public:
    // A request that cannot start only records a `refusal`. The next `Pump` reports it, so the
    // caller sees it fail on a later frame like any other. The body goes before the headers, since
    // it may add a `Content-Type` to the same list.
    Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<WebRequest> result)
        : multi(multi),
          result(std::move(result)),
          deadline(Time::Real() + request.timeoutSeconds),
          maxReplyBytes(request.maxReplyBytes) {
        const bool secure = request.url.starts_with("https://");
        if (!secure && !request.url.starts_with("http://")) {
            refusal = "Not an http or https address";
            return;
        }
        Configure(request, secure);
        std::visit([this](const auto& form) { SetBody(form); }, request.body);
        SetHeaders(request.headers);
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) refusal = "The request could not be started";
    }
    // The handle has to leave the multi handle before it is cleaned up, which happens when the
    // members are destroyed after this body.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    bool Is(const CURL* handle) const { return easy.get() == handle; }
    /// Answered, or no longer wanted.
    bool IsOver() const { return result.expired(); }

    void Finish(CURLcode code) {
        // Tested first, because curl reports a refused block merely as a write error.
        if (tooLarge) return Fail("The reply is too large");
        if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WebRequest reply{WebRequest::Result::Success, static_cast<int>(status), {}, std::move(received)};
        // A 404 becomes a `ProtocolError` with the text "HTTP 404", and still carries the reply's
        // body.
        if (status >= kFirstErrorStatus) {
            reply.result = WebRequest::Result::ProtocolError;
            reply.error = fmt::format("HTTP {}", status);
        }
        Answer(std::move(reply));
    }

    void FailIfHopeless() {
        if (refusal) {
            Fail(refusal);
        } else if (Time::Real() >= deadline) {
            Fail("Request timeout");
        }
    }

    // True until the end of the first `Update` after `Send`; `WaitForNewTransfers` waits only for
    // such transfers.
    bool isNew = true;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Configure(const HttpRequest& request, bool secure) {
        Set(CURLOPT_URL, request.url.c_str());
        // Left to the library, a POST that is redirected turns into a GET, as servers expect.
        if (request.method != "GET" && request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The empty form makes this a POST even if the request has no body. A real body, set after
        // this, takes its place.
        if (request.method == "POST") SetBody(HttpFields{});
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // curl copies string options, so a temporary is enough here and for the address.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or cancelling would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // curl keeps this pointer, so a transfer must stay at one address; the client holds each
        // by `unique_ptr`.
        Set(CURLOPT_WRITEDATA, this);
    }

    // A request without a body sets nothing.
    void SetBody(std::monostate) {}

    void SetBody(const HttpFields& fields) { Set(CURLOPT_COPYPOSTFIELDS, EncodeFields(fields).c_str()); }

    void SetBody(const MultipartForm& form) {
        mime.reset(curl_mime_init(easy.get()));
        for (const MultipartForm::Section& section : form.sections) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, mime.get());
    }

    void SetBody(const RawBody& body) {
        // The size must be set before the copy, or curl would stop copying at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.data.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.data.c_str());
        if (!body.contentType.empty()) AddHeader("Content-Type", body.contentType);
    }

    void SetHeaders(const HttpFields& fields) {
        for (const HttpField& field : fields) AddHeader(field.name, field.value);
        // curl does not copy this list, so the transfer owns it until the handle is gone.
        if (headers) Set(CURLOPT_HTTPHEADER, headers.get());
    }

    /// A line break would start another header, or a body.
    void AddHeader(std::string_view name, std::string_view value) {
        constexpr std::string_view breaks = "\r\n";
        if (name.find_first_of(breaks) != name.npos || value.find_first_of(breaks) != value.npos) return;
        const std::string line = fmt::format("{}: {}", name, value);
        // Appending returns the head of the list, or null on failure, when the old list stays as
        // it was. The old pointer is released first because `reset` would otherwise free nodes
        // that `longer` still contains.
        if (curl_slist* longer = curl_slist_append(headers.get(), line.c_str())) {
            (void)headers.release();
            headers.reset(longer);
        }
    }

    /// Taking less than it is given ends the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Checked before appending, so `received` never exceeds the limit. With a limit of 10 and
        // 8 bytes held, 2 more are taken but 3 are refused.
        self.tooLarge = self.received.size() + count > self.maxReplyBytes;
        if (self.tooLarge) return 0;
        self.received.append(data, count);
        return count;
    }

    void Fail(const char* why) { Answer({WebRequest::Result::ConnectionError, 0, why}); }

    void Answer(WebRequest reply) {
        // The exchange empties `result`, which makes `IsOver` true and turns a second answer into
        // nothing. So a reply that `Pump` has just delivered is not overwritten by a timeout in
        // the same pass.
        if (const auto waiting = std::exchange(result, {}).lock()) *waiting = std::move(reply);
    }

    CURLM* multi;
    // Members are destroyed in reverse order: `easy` goes before the `headers` and `mime` that it
    // points to. Keep it declared after them.
    std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> mime;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy{curl_easy_init()};
    std::weak_ptr<WebRequest> result;
    double deadline;
    std::size_t maxReplyBytes;
    std::string received;
    bool tooLarge = false;
    /// Why it was never started.
    const char* refusal = nullptr;
};

HttpClient::HttpClient() {
    App::On(Phase::Input).Add(this, &HttpClient::Update);
}

// Defined here, where `Transfer` and `Session` are complete. `transfers` is declared after
// `session`, so the transfers are destroyed first, while the multi handle still exists.
HttpClient::~HttpClient() = default;

std::shared_ptr<const WebRequest> HttpClient::Send(const HttpRequest& request) {
    if (!session) {
        // curl's global set-up is done once per process, whereas the session belongs to this
        // client and is made anew with the next one.
        [[maybe_unused]] static const CURLcode onceForTheProcess = curl_global_init(CURL_GLOBAL_DEFAULT);
        session = std::make_unique<Session>();
    }
    const auto result = std::make_shared<WebRequest>();
    transfers.push_back(std::make_unique<Transfer>(session->multi.get(), request, result));
    return result;
}

void HttpClient::Update() {
    // This also covers the time before the first `Send`, when there is no session to pump.
    if (transfers.empty()) return;
    Pump();
    if (patienceSeconds > 0) WaitForNewTransfers();
    for (const auto& transfer : transfers) transfer->isNew = false;
}

void HttpClient::Pump() {
    int count = 0;
    curl_multi_perform(session->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->Is(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    for (const auto& transfer : transfers) transfer->FailIfHopeless();
    // Erasing waits until the messages are read, since removing a handle from curl invalidates its
    // messages.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

void HttpClient::WaitForNewTransfers() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(patienceSeconds);
    // Older transfers do not hold up the frame. Each poll ends after 10 ms at the latest, so that
    // deadlines and `limit` are looked at again.
    while (std::ranges::any_of(transfers, &Transfer::isNew) && std::chrono::steady_clock::now() < limit) {
        curl_multi_poll(session->multi.get(), nullptr, 0, kPatientPollMilliseconds, nullptr);
        Pump();
    }
}

/*
 * Shapes GET, POST and PATCH calls into one `HttpRequest` form and brings them together in `Send`,
 * which starts the request and a routine that waits for it. Only GET puts its fields into the
 * address; the other two carry them as the request's form data.
 */
#include "services/http/HttpRequestCore.h"

#include "core/hub/Singleton.h"
#include "engine/net/HttpClient.h"

namespace {

// Both parameters are taken by value because the routine outlives the call that started it: its
// own frame keeps the request alive until the callback returns. The wait tests only that the
// request is done, so the callback must check for success itself.
Routine AnswerWhenDone(std::shared_ptr<const WebRequest> request, HttpRequestCore::Reply callback) {
    co_await Until{[&] { return request->IsDone(); }};
    callback(*request);
}

}  // namespace

Ref<HttpRequestCore> HttpRequestCore::Instance() {
    return FindCached<HttpRequestCore>();
}

std::string HttpRequestCore::ProcessParameters(const HttpFields& parameters) {
    // The question mark is added only when there are fields, so a plain `url` passes through
    // `HTTPGET` unchanged.
    return parameters.empty() ? "" : "?" + EncodeFields(parameters);
}

void HttpRequestCore::HTTPGET(const std::string& url, Reply callback) {
    HTTPGET(url, {}, std::move(callback));
}

void HttpRequestCore::HTTPGET(const std::string& url, const HttpFields& parameters, Reply callback) {
    Send({"GET", url + ProcessParameters(parameters)}, std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const HttpFields& formData, Reply callback) {
    Send({"POST", url, formData}, std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const MultipartForm& formData, Reply callback) {
    Send({"POST", url, formData}, std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const HttpFields& formData, Reply callback) {
    Send({"PATCH", url, formData}, std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const MultipartForm& formData, Reply callback) {
    Send({"PATCH", url, formData}, std::move(callback));
}

void HttpRequestCore::Send(const HttpRequest& request, Reply callback) {
    if (callback) StartRoutine(AnswerWhenDone(Service<HttpClient>().Send(request), std::move(callback)));
}

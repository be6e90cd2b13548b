#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"

/// How the game's clients reach their servers. Each call hands the finished request to its callback once, on a later
/// frame, however it went; with no callback nothing is sent. Nothing is retried. A request ends unanswered with this
/// component.
///
///     HttpRequestCore::Instance()->HTTPGET(url, {{"code", code}}, {this, &Promo::OnReply});
///     void Promo::OnReply(const WebRequest& request);
class HttpRequestCore : public Component {
public:
    using Reply = Callback<const WebRequest&>;

    /// Empty when no scene holds one.
    static Ref<HttpRequestCore> Instance();
    /// "?a=1&b=2", percent-encoded; empty for no parameters.
    static std::string ProcessParameters(const HttpFields& parameters);

    void HTTPGET(const std::string& url, Reply callback);
    /// `url` must not hold a query of its own. Give the parameters as they are: they are encoded here.
    void HTTPGET(const std::string& url, const HttpFields& parameters, Reply callback);
    void HTTPPOST(const std::string& url, const HttpFields& formData, Reply callback);
    void HTTPPOST(const std::string& url, const MultipartForm& formData, Reply callback);
    void HTTPPATCH(const std::string& url, const HttpFields& formData, Reply callback);
    void HTTPPATCH(const std::string& url, const MultipartForm& formData, Reply callback);

private:
    void Send(const HttpRequest& request, Reply callback);
};

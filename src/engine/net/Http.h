#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

struct HttpField {
    bool operator==(const HttpField&) const = default;

    std::string name;
    std::string value;
};

/// A query, or a form that is sent URL-encoded. The fields keep their order.
using HttpFields = std::vector<HttpField>;

struct MultipartForm {
    struct Section {
        std::string name;
        std::string data;
        /// These two may be empty.
        std::string fileName;
        std::string contentType;
    };

    /// Explicit, so that a braced list of fields is never taken for one of these.
    explicit MultipartForm(std::vector<Section> sections) : sections(std::move(sections)) {}

    std::vector<Section> sections;
};

/// A body sent as it stands, such as a JSON document.
struct RawBody {
    std::string data;
    std::string contentType;
};

struct HttpRequest {
    std::string method = "GET";
    /// Anything but an http or https address fails without touching the network.
    std::string url;
    std::variant<std::monostate, HttpFields, MultipartForm, RawBody> body;
    /// Sent beside the library's own. Their values may be secret: they are never logged.
    HttpFields headers;
    /// For the whole exchange, in the app's real time.
    double timeoutSeconds = 30;
    std::size_t maxReplyBytes = 8 << 20;
};

/// A request that has been sent, and in the end its reply.
struct WebRequest {
    /// `ProtocolError` is a status of 400 or more. Everything else that can go wrong is a `ConnectionError`.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    bool IsDone() const { return result != Result::InProgress; }
    bool Succeeded() const { return result == Result::Success; }

    Result result = Result::InProgress;
    /// 0 when no whole reply came.
    int responseCode = 0;
    /// Empty on success. It never holds the address, whose query may be secret.
    std::string error;
    std::string body;
};

/// "a=1&b=x%26y"
std::string EncodeFields(const HttpFields& fields);

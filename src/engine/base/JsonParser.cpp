// The only file that includes the JSON library, which takes seconds to compile.

#include <fmt/format.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Json.h"

namespace {

/// Deeper documents are refused, since copying and freeing a value recurse.
constexpr std::size_t kMaxDepth = 200;

/// Tells the line of the last token read. A line break counts once something follows it, because the parser looks one
/// character past a number before it reports the number.
struct LineCounter {
    int line = 1;
    int pendingBreaks = 0;

    void Read(char c) {
        if (c == '\n') {
            ++pendingBreaks;
        } else {
            line += std::exchange(pendingBreaks, 0);
        }
    }
};

struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    LineCounter* lines;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        lines->Read(*at++);
        return *this;
    }
    bool operator==(const CountingIterator&) const = default;
};

/// Builds a `Json` from the parser's events; the lower-case names are the library's.
class Builder {
public:
    Builder(const char* file, const LineCounter& lines) : file(file), lines(lines) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (file && open.back().Find(name)) Fail(fmt::format("\"{}\" is given twice", name));
        open.back().EditEntries().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        std::string_view reason = error.what();
        if (const std::size_t colon = reason.find(": "); colon != std::string_view::npos)
            reason.remove_prefix(colon + 2);
        Fail(reason);
    }

    Json root;

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw JsonError(fmt::format("{}{}{}: {}", file ? file : "line", file ? ':' : ' ', lines.line, reason));
    }

    bool Add(Json value) {
        value.place = {file, lines.line};
        return Attach(std::move(value));
    }

    bool Open(Json container) {
        if (open.size() == kMaxDepth) Fail("nested too deeply");
        container.place = {file, lines.line};
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        return Attach(std::move(finished));
    }

    bool Attach(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Append(std::move(value));
        } else {
            open.back().EditEntries().back().value = std::move(value);
        }
        return true;
    }

    const char* file;
    const LineCounter& lines;
    std::vector<Json> open;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
    LineCounter lines;
    Builder builder(file.empty() ? nullptr : Place::In(file).file, lines);
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the pair of iterators carries the end
    const CountingIterator first{text.data(), &lines};
    const CountingIterator last{text.data() + text.size(), &lines};
    nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

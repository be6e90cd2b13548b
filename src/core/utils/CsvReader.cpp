/*
 * Splits CSV text into rows by taking characters off the front of one shared view. `Parse` calls
 * `TakeRow` until the view is empty, and `TakeRow` leaves quoted parts to `TakeQuoted`.
 */
#include "core/utils/CsvReader.h"

#include "engine/base/Strings.h"

namespace {

/// Takes the rest of a quoted part, up to and with its closing quote.
void TakeQuoted(std::string_view& text, std::string& field) {
    while (!text.empty()) {
        const char character = text.front();
        text.remove_prefix(1);
        if (character == '"') {
            // A doubled quote stands for one: the second is dropped and the first added, so "a""b"
            // in quotes reads as a"b.
            if (!text.starts_with('"')) return;
            text.remove_prefix(1);
        }
        field += character;
    }
}

std::vector<std::string> TakeRow(std::string_view& text) {
    std::vector<std::string> row(1);
    while (!text.empty()) {
        const char character = text.front();
        text.remove_prefix(1);
        if (character == '\r' || character == '\n') break;
        if (character == ',') {
            row.emplace_back();
        } else if (character == '"' && !text.empty()) {
            TakeQuoted(text, row.back());
        } else {
            row.back() += character;
        }
    }
    return row;
}

}  // namespace

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    if (text.size() == 1 && Strings::IsBlank(text)) return rows;
    // A row ends at the '\r' of a "\r\n"; the trim then removes the '\n', which would otherwise
    // make an empty row.
    for (; !text.empty(); text = Strings::TrimStart(text)) rows.push_back(TakeRow(text));
    return rows;
}

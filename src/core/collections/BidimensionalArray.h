#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <vector>

#include "engine/object/Schema.h"

template <class T, class R, class C>
class BidimensionalArrayEnumerator;

/// A table of `T` by row key and column key, stored row after row. A key or an index that it lacks throws
/// `std::out_of_range`.
template <class T, class R = std::string, class C = std::string>
class BidimensionalArray {
public:
    static void Describe(Schema<BidimensionalArray>& s) {
        s.Field("innerList", &BidimensionalArray::innerList);
        s.Field("rank", &BidimensionalArray::rank).Required();
        s.Field("rows", &BidimensionalArray::rows);
        s.Field("columns", &BidimensionalArray::columns);
    }

    BidimensionalArray() = default;
    BidimensionalArray(std::vector<T> list, std::vector<R> rows, std::vector<C> columns)
        : innerList(std::move(list)), rank(2), rows(std::move(rows)), columns(std::move(columns)) {}

    T& At(const R& row, const C& column) { return innerList[Offset(IndexOf(rows, row), IndexOf(columns, column))]; }
    const T& At(const R& row, const C& column) const {
        return innerList[Offset(IndexOf(rows, row), IndexOf(columns, column))];
    }

    int Length() const { return static_cast<int>(innerList.size()); }
    int Rank() const { return rank; }
    const std::vector<T>& InnerList() const { return innerList; }
    const std::vector<R>& Rows() const { return rows; }
    const std::vector<C>& Columns() const { return columns; }

    std::vector<T> GetRowValues(int row) const {
        CheckIndex(row, rows.size());
        std::vector<T> values;
        values.reserve(columns.size());
        for (int column = 0; column < std::ssize(columns); ++column) values.push_back(innerList[Offset(row, column)]);
        return values;
    }

    std::vector<T> GetColumnValues(int column) const {
        CheckIndex(column, columns.size());
        std::vector<T> values;
        values.reserve(rows.size());
        for (int row = 0; row < std::ssize(rows); ++row) values.push_back(innerList[Offset(row, column)]);
        return values;
    }

    /// The number of rows for dimension 0, of columns for dimension 1.
    int GetLength(int dimention) const {
        if (dimention < 0 || dimention >= rank) {
            throw std::out_of_range(
                "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.");
        }
        return static_cast<int>(dimention == 0 ? rows.size() : columns.size());
    }

    BidimensionalArrayEnumerator<T, R, C> GetEnumerator() const { return BidimensionalArrayEnumerator<T, R, C>(*this); }

    /// Indexed by row, then by column.
    std::vector<std::vector<T>> ToArray() const {
        std::vector<std::vector<T>> array;
        array.reserve(rows.size());
        for (int row = 0; row < std::ssize(rows); ++row) array.push_back(GetRowValues(row));
        return array;
    }

private:
    static int CheckIndex(std::ptrdiff_t index, std::size_t count) {
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(count)) {
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<int>(index);
    }

    template <class Key>
    static int IndexOf(const std::vector<Key>& keys, const Key& key) {
        return CheckIndex(std::find(keys.begin(), keys.end(), key) - keys.begin(), keys.size());
    }

    int Offset(int row, int column) const { return CheckIndex(column + row * std::ssize(columns), innerList.size()); }

    std::vector<T> innerList;
    int rank = 0;
    std::vector<R> rows;
    std::vector<C> columns;
};

/// Data writes a table in either of two forms, which load the same table. As it is stored, the values row after row:
///
///     { "rank": 2, "columns": ["level0", "level1"], "rows": ["rice", "nori"], "innerList": [5, 6, 4, 5] }
///
/// or keyed by row name, each row's values in the order of the columns, where a row can be found by its name:
///
///     { "columns": ["level0", "level1"], "rows": { "rice": [5, 6], "nori": [4, 5] } }
///
/// A keyed row without a name, a name given twice or a row with a value too many or too few is a problem, which names
/// that row's line, and the row is left out. It is written in the stored form.
template <class T, class R, class C>
struct Codec<BidimensionalArray<T, R, C>> {
    using Table = BidimensionalArray<T, R, C>;

    static void Read(Table& table, const Json& json, Reader& reader) {
        if (json["rows"].IsObject()) return ReadKeyed(table, json, reader);
        reader.ReadFields(TypeOf<Table>(), &table, json);
    }
    static Json Write(const Table& table) { return TypeOf<Table>().Write(&table); }
    static void Copy(const Table& from, Table& to, const Remap& remap) { TypeOf<Table>().Copy(&from, &to, remap); }

private:
    static void ReadKeyed(Table& table, const Json& json, Reader& reader) {
        if constexpr (std::constructible_from<R, const std::string&>) {
            for (const auto& [member, value] : json.Entries()) {
                if (member == "columns" || member == "rows") continue;
                reader.Problem(
                    value, fmt::format("a table keyed by row name has no \"{}\"; expected columns and rows", member));
            }
            std::vector<C> columns;
            if (json["columns"].IsNull()) {
                reader.Problem(json, "a table keyed by row name needs its \"columns\"");
            } else {
                Codec<std::vector<C>>::Read(columns, json["columns"], reader);
            }

            std::vector<R> rows;
            std::vector<T> values;
            for (const auto& [name, written] : json["rows"].Entries()) {
                if (name.empty()) {
                    reader.Problem(written, "expected a row name");
                } else if (std::ranges::find(rows, R(name)) != rows.end()) {
                    reader.Problem(written, fmt::format("the row \"{}\" is given twice", name));
                } else if (written.Items().size() != columns.size()) {
                    reader.Expected(written, fmt::format("a list of {} values for the row \"{}\", one for each column",
                                                         columns.size(), name));
                } else {
                    std::vector<T> row;
                    Codec<std::vector<T>>::Read(row, written, reader);
                    rows.emplace_back(name);
                    values.insert(values.end(), row.begin(), row.end());
                }
            }
            table = Table(std::move(values), std::move(rows), std::move(columns));
        } else {
            reader.Problem(json, "only a table whose rows are named by texts can be keyed by row name");
        }
    }
};

/// Walks a table row by row. The table must outlive it.
template <class T, class R, class C>
class BidimensionalArrayEnumerator {
public:
    explicit BidimensionalArrayEnumerator(const BidimensionalArray<T, R, C>& table) : table(&table) {}

    bool MoveNext() {
        if (index >= table->GetLength(0)) return false;
        current = table->GetRowValues(index++);
        return true;
    }
    const std::vector<T>& Current() const { return current; }
    void Reset() {
        current.clear();
        index = 0;
    }

private:
    const BidimensionalArray<T, R, C>* table;
    int index = 0;
    std::vector<T> current;
};

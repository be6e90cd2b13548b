/*
 * Holds keyed values as a list of pairs, so that they keep the order in which they were added,
 * also when read or copied. The codec handles each value through the codec of its own type, which
 * lets one template serve plain data and references alike.
 */
#pragma once

// The parameters of a dialogue's events, in the order in which they are written.

#include "engine/flowchart/Links.h"

class Character;

template <class T>
class DialogueDictionary {
public:
    struct Entry {
        std::string key;
        T value;
    };

    // Keys are not compared, so adding one twice keeps both entries.
    void Add(std::string key, T value) { entries.push_back({std::move(key), std::move(value)}); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

template <class T>
struct Codec<DialogueDictionary<T>> {
    static void Read(DialogueDictionary<T>& dictionary, const Json& json, Reader& reader) {
        // Anything but an object is reported, and the dictionary stays as it was.
        if (!json.IsObject()) return reader.Expected(json, "an object");
        for (const auto& [key, written] : json.Entries()) {
            T value;
            Codec<T>::Read(value, written, reader);
            // Appends to what the dictionary already holds. Nothing is cleared first.
            dictionary.Add(key, std::move(value));
        }
    }
    static Json Write(const DialogueDictionary<T>&) { return {}; }
    static void Copy(const DialogueDictionary<T>& from, DialogueDictionary<T>& to, const Remap& remap) {
        for (const auto& [key, original] : from) {
            T value;
            // The remap is passed on to each value, which matters for values that are references,
            // such as characters.
            Codec<T>::Copy(original, value, remap);
            to.Add(key, std::move(value));
        }
    }
};

using StringVariablesDictionary = DialogueDictionary<StringData>;
using IntVariablesDictionary = DialogueDictionary<IntegerData>;
using FloatVariablesDictionary = DialogueDictionary<FloatData>;
using StringCharacterDictionary = DialogueDictionary<Ref<Character>>;

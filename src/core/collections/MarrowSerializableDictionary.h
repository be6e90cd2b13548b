/*
 * Keeps a sorted map for use at run time and converts it to and from a pair of lists for storage.
 * Reading fills the lists and then rebuilds the map from them; writing and copying first refill
 * the lists from the map. The lists are only a staging area: changes to the map don't show in them
 * until BeforeStore runs.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/object/Schema.h"

class GameObject;

/// A dictionary that data holds as two parallel lists, "keys" and "values", so its keys need not be texts.
template <class K, class V>
class MarrowSerializableDictionary : public std::map<K, V> {
public:
    // Walks the map, so pairs go out in key order, whatever order they were read in. Starting from
    // fresh lists keeps pairs of an earlier load or store from staying behind.
    void BeforeStore() {
        stored = {};
        for (const auto& [key, value] : *this) {
            stored.keys.push_back(key);
            stored.values.push_back(value);
        }
    }

    /// Throws `std::invalid_argument` on lists of unequal length, and at the first repeated key.
    void AfterLoad() {
        this->clear();
        // Checked before the loop, which indexes both lists by the length of the first.
        if (stored.keys.size() != stored.values.size()) {
            throw std::invalid_argument(
                fmt::format("there are {} keys and {} values after deserialization. Make sure that both key and value "
                            "types are serializable.",
                            stored.keys.size(), stored.values.size()));
        }
        for (std::size_t i = 0; i < stored.keys.size(); ++i) {
            // `emplace` never overwrites, so the first value of a key stays. With keys a, b, a it
            // throws at number 2, and a and b remain in the map.
            if (!this->emplace(stored.keys[i], stored.values[i]).second) {
                throw std::invalid_argument(fmt::format("key number {} repeats an earlier one", i));
            }
        }
    }

private:
    friend struct Codec<MarrowSerializableDictionary>;

    struct Lists {
        static void Describe(Schema<Lists>& s) {
            s.Field("keys", &Lists::keys);
            s.Field("values", &Lists::values);
        }

        std::vector<K> keys;
        std::vector<V> values;
    };

    Lists stored;
};

template <class K, class V>
struct Codec<MarrowSerializableDictionary<K, V>> {
    using Dictionary = MarrowSerializableDictionary<K, V>;
    using Lists = Codec<typename Dictionary::Lists>;

    static void Read(Dictionary& dictionary, const Json& json, Reader& reader) {
        Lists::Read(dictionary.stored, json, reader);
        try {
            dictionary.AfterLoad();
        } catch (const std::invalid_argument& error) {
            // Bad lists become a problem reported at this piece of the data, so the exception
            // doesn't leave the read.
            reader.Problem(json, error.what());
        }
    }
    // Taken by value: BeforeStore changes the lists, and this way it changes those of the copy,
    // not the caller's.
    static Json Write(Dictionary dictionary) {
        dictionary.BeforeStore();
        return Lists::Write(dictionary.stored);
    }
    // The remap is applied to the lists, so the target's map must be rebuilt from them afterwards.
    static void Copy(Dictionary from, Dictionary& to, const Remap& remap) {
        from.BeforeStore();
        Lists::Copy(from.stored, to.stored, remap);
        to.AfterLoad();
    }
};

/// The objects of dialogue characters, by name.
using MarrowDictionaryStringSceneObject = MarrowSerializableDictionary<std::string, Ref<GameObject>>;
